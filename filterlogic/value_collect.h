// Collecting a column's values into its value store, the second half of the value list's filling: the
// value text and typed copy of each shown host row, appended to the store, then sorted by the list column
// with duplicates filtered out and discarded (of_getvalues), or looked up and appended until an item limit
// (of_getvaluesoriginal).
//
// Each collecting has two roads to one result. Row by row is the recipe as written: one store row per host
// row, or one Find per value. Each value once reads every distinct value of the host column once and
// appends only the first host row that has it, or looks the texts up in a hash set; the sort, the duplicate
// filter and the blank entry then leave the store exactly as row by row does (rows, order, every item,
// check states and row status). Where it could not (a store with filtered rows, or two values of one sort
// key with different texts), it takes the road row by row.
//
//   bool blank = CollectDistinct(host, "city", *FindColumnKind("char("), store);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "filterlogic/column_kinds.h"
#include "platform/core/nullable.h"
#include "platform/core/value.h"
#include "platform/dw/datawindow.h"

namespace vandrelmark {

enum class Collecting { RowByRow, EachValueOnce };

// The value text of a host item as GetItem read it (null for an empty value: a null, a text of blanks
// only, a number that is not finite), the typed copy for the list column in `typed`. `as_read` takes the
// text of the number kinds from the floating-point number as read.
rt::NString ValueText(const std::optional<rt::Value>& item, KindClass k, rt::Value& typed,
                      bool as_read = false);

// The Find expression of the store rows whose value text is `text`: Item = "text", escaped.
std::string ItemEquals(std::string_view text);

// Appends the values of `column` in the host's primary buffer to `store`, sorts it by the kind's list
// column, keeps the first row of each run of equal value texts and discards the others. True when an
// empty value was read.
bool CollectDistinct(const rt::dw::DataWindow& host, const std::string& column, const ColumnKind& kind,
                     rt::dw::DataWindow& store, Collecting how = Collecting::EachValueOnce);

// Reads the host's rows in order and appends each value text the store does not hold yet, until an
// addition leaves the store with more than `max_items` rows; then sorts the store by the list column.
// True when an empty value was read before reading stopped.
bool CollectFirstValues(const rt::dw::DataWindow& host, const std::string& column, const ColumnKind& kind,
                        rt::dw::DataWindow& store, int64_t max_items,
                        Collecting how = Collecting::EachValueOnce);

}  // namespace vandrelmark
