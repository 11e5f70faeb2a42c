// The column kinds the value list and the filter building know: for each kind key (the first five letters
// of a column's type in lower case) how its values are read and written, which column of the value list
// holds them, and how a filter writes a value of the kind.
//
//   const ColumnKind* k = FindColumnKind("decim");
//   k->list_column;      // "numericitem"
//   k->delim_front;      // "" (numbers stand plain in a filter)
#pragma once

#include <string>
#include <string_view>

#include "platform/core/nullable.h"

namespace vandrelmark {

// How a kind's values are read from the host and typed in the value list.
enum class KindClass {
    Text,      // "char(", "char": GetItemString, no typed copy
    Number,    // "int", "long", "ulong", "numbe", "real": GetItemNumber, typed copy in numericitem
    Decimal,   // "decim": GetItemDecimal, typed copy in numericitem
    Date,      // "date": GetItemDate, typed copy in dateitem
    DateTime,  // "datet", "times": GetItemDateTime, typed copy in datetimeitem
    Time,      // "time": GetItemTime, typed copy in timeitem
};

struct ColumnKind {
    std::string_view key;
    KindClass kind_class;
    // The value list's column that is shown, sorted and filtered for the kind.
    std::string_view list_column;
    // The value list's column as the condition and month filters name it (spelled as they write it).
    std::string_view condition_column;
    // What a filter writes before and after a value of the kind.
    std::string_view delim_front;
    std::string_view delim_back;
    // A decimal comma in a value text becomes a point ("numbe", "real", "decim").
    bool check_decimal;
    // The column holds doubles ("numbe", "real"): a typed value is taken when it reads to a finite double,
    // where the other number kinds take only what a decimal holds exactly.
    bool holds_doubles;

    bool is_text() const { return kind_class == KindClass::Text; }
};

// The kind for `key`, compared exactly ("time" and "times" are different kinds); nullptr for any other key.
const ColumnKind* FindColumnKind(std::string_view key);
// The same for `key` in any case, as the menus and the custom filter dialog read a kind ("DATET" is
// "datet"); nullptr for a null key.
const ColumnKind* FindColumnKindIgnoringCase(const rt::NString& key);

// The message text for a kind the value list, OK or the month filter does not know: the key followed by
// " column type for is_ColType not recognized".
std::string UnknownKindText(std::string_view key);
// The same for the custom filter: the key followed by " column type for ls_ColType not recognized".
std::string UnknownConditionKindText(std::string_view key);

}  // namespace vandrelmark
