// The filter expressions the panel builds: one or two conditions of a custom filter request, a quarter or a
// month, and the in-list of the values checked in the value list. Each comes as a pair where the Parts of
// the panel need one: the column filter over the host DataWindow's column, and the same test over the value
// list's column, which re-checks the column's value store.
//
//   ConditionRequest r{.operator1 = "begins with", .value1 = "Ber"};
//   ConditionResult c =
//       BuildConditions(r, {.column = "city", .kind = FindColumnKind("char("), .blank_text = "(Blank)"});
//   c.filters.column_filter;   // (((LOWER(String(city)) Like "ber%")))
//   c.filters.list_filter;     // ((LOWER(String(Item)) Like "ber%"))
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "filterlogic/column_kinds.h"
#include "filterlogic/condition_request.h"
#include "platform/core/nullable.h"

namespace vandrelmark {

// The message text of a condition, month or value that cannot be written into a filter.
inline constexpr std::string_view kInvalidValueText =
    "Error in Filter Options, the value is not valid for this column";

// What the conditions test: the field of the host DataWindow (the column, or its display-value field), its
// kind as the caller resolved it (the kind "char" for a display-value field; nullptr for a kind the table
// does not know) and the blank entry's text.
struct ConditionTarget {
    std::string column;
    const ColumnKind* kind = nullptr;
    std::string blank_text;
};

struct ConditionFilters {
    std::string column_filter;  // over the host's field, in one outer pair of parentheses
    std::string list_filter;    // over the value list's column
    bool second = false;        // the second condition was built
    // The record's operator fields as they stand after the building: the keys' texts as given, except
    // that an "equals" whose value held a wildcard, and the key "like", are kept as "Equals".
    rt::NString operator1;
    rt::NString operator2;
};

enum class ConditionRefusal {
    None,
    UnknownKind,   // the target has no kind (UnknownConditionKindText)
    InvalidValue,  // a key that names no operator, a null value, a value that its kind cannot read, or
                   // the blank value under an operator that a number, date or time kind cannot apply to
};

struct ConditionResult {
    ConditionRefusal refusal = ConditionRefusal::None;
    ConditionFilters filters;  // set only when refusal is None
    bool ok() const { return refusal == ConditionRefusal::None; }
};

// Builds both filters of `request` over `target`. Text values are escaped (EscapeFilterValue); values of
// number kinds are read as the grid shows numbers (commas grouping thousands dropped, else a decimal comma
// turned into a point for "numbe", "real" and "decim"), strictly and as the column holds them (a finite
// double in "numbe" and "real" columns, else only what a decimal holds exactly), and written in their
// canonical form, as are dates, datetimes and times; under the text
// operators (begins with, contains, ... and the Like that a wildcard makes) every kind is compared as
// text. Only "*" and "?" are wildcards: a value holding "%" or "_" is tested with Match, so that they match
// themselves.
ConditionResult BuildConditions(const ConditionRequest& request, const ConditionTarget& target);

// ---- Quarters and months ----

struct MonthFilters {
    std::string column_filter;  // ((month(C) in (04,05,06)))
    std::string list_filter;    // (month(dateitem) in (04,05,06))
};

// The month filter of `column` of kind `kind`: `operator_key` "in" (any case) with a parenthesised list
// of month numbers such as "(04,05,06)", or "equals" with one month number such as "03" (months 1 to 12,
// one or two digits each). nullopt for any other key or month text.
std::optional<MonthFilters> BuildMonthFilters(const rt::NString& operator_key, const rt::NString& months,
                                              std::string_view column, const ColumnKind& kind);

// ---- The checked values ----

// The in-list of `items` (value texts in the value list's order) over `column`, negated with "Not " when
// `negate`; the blank entry (an item equal to `blank_text`, wherever it stands) becomes a test for a null
// or empty value. "" when there are no items. Null items are left out.
std::string ValueListFilter(std::string_view column, const ColumnKind& kind,
                            const std::vector<rt::NString>& items, bool negate, std::string_view blank_text);

}  // namespace vandrelmark
