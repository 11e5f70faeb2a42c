// The table of column kinds shared by the value list and the filter building.
#include "filterlogic/column_kinds.h"

#include <array>

#include "platform/core/strings.h"

namespace vandrelmark {
namespace {

constexpr std::string_view kQuote = "\"";

// Rows are matched on the whole key, so their order is free: a "datetime" column cut to five
// letters is "datet" and cannot hit the "date" row. The delimiters enclose the value directly, so
// a date row yields date("2025-01-31"). Keep the array size equal to the rows written; a spare
// element would have an empty key and be found for "".
constexpr std::array<ColumnKind, 12> kKinds{{
    {"char(", KindClass::Text, "item", "Item", kQuote, kQuote, false, false},
    {"char", KindClass::Text, "item", "Item", kQuote, kQuote, false, false},
    {"date", KindClass::Date, "dateitem", "dateitem", "date(\"", "\")", false, false},
    {"datet", KindClass::DateTime, "datetimeitem", "datetimeItem", "datetime(\"", "\")", false, false},
    {"times", KindClass::DateTime, "datetimeitem", "DateTimeItem", "datetime(\"", "\")", false, false},
    {"time", KindClass::Time, "timeitem", "TimeItem", "time(\"", "\")", false, false},
    {"int", KindClass::Number, "numericitem", "numericItem", "", "", false, false},
    {"long", KindClass::Number, "numericitem", "numericItem", "", "", false, false},
    {"ulong", KindClass::Number, "numericitem", "numericItem", "", "", false, false},
    {"numbe", KindClass::Number, "numericitem", "numericItem", "", "", true, true},
    {"real", KindClass::Number, "numericitem", "numericItem", "", "", true, true},
    {"decim", KindClass::Decimal, "numericitem", "numericItem", "", "", true, false},
}};

}  // namespace

const ColumnKind* FindColumnKind(std::string_view key) {
    for (const ColumnKind& k : kKinds) {
        // The loop variable must stay a reference: the pointer handed out is into the static
        // table, so it stays valid and callers never free it.
        if (k.key == key) return &k;
    }
    return nullptr;
}

const ColumnKind* FindColumnKindIgnoringCase(const rt::NString& key) {
    // Null is tested before the dereference. Only the case is changed, nothing is cut: "DateTime"
    // becomes "datetime" and finds no row.
    return key.IsNull() ? nullptr : FindColumnKind(rt::text::Lower(*key));
}

std::string UnknownKindText(std::string_view key) {
    return std::string(key) + " column type for is_ColType not recognized";
}

std::string UnknownConditionKindText(std::string_view key) {
    return std::string(key) + " column type for ls_ColType not recognized";
}

}  // namespace vandrelmark
