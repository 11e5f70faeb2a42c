// The filter expressions the panel builds: one or two conditions of a custom filter request, a quarter or a
// month, and the in-list of the values checked in the value list. Each comes as a pair where the Parts of
// the panel need one: the column filter over the host DataWindow's column, and the same test over the value
// list's column, which re-checks the column's value store.
//
//   ConditionRequest r{.operator1 = "begins with", .value1 = "Ber"};
//   ConditionResult c = BuildConditions(r, {.column = "city", .kind = "char(", .blank_text = "(Blank)"});
//   c.filters.column_filter;   // (((LOWER(String(city)) Like "ber%")))
//   c.filters.list_filter;     // ((LOWER(String(Item)) Like "ber%"))
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "filterlogic/column_kinds.h"
#include "platform/core/nullable.h"

namespace vandrelmark {

// The message text of a condition, month or value that cannot be written into a filter.
inline constexpr std::string_view kInvalidValueText =
    "Error in Filter Options, the value is not valid for this column";

// Whether a "*" or "?" in a value is the user's wildcard (a typed value) or the character itself (a value
// taken from a cell, which the quick filter matches exactly).
enum class Wildcards { Yes, No };

// One or two conditions as a column's request record holds them: operator keys (the fixed English names,
// any case), value texts, the joining word and Match Case.
struct ConditionRequest {
    rt::NString operator1;
    rt::NString value1;
    rt::NString operator2;
    rt::NString value2;
    rt::NString join;
    bool match_case = false;
    Wildcards wildcards = Wildcards::Yes;
};

// What the conditions test: the field of the host DataWindow (the column, or its display-value field), its
// kind key ("char" for a display-value field) and the blank entry's text.
struct ConditionTarget {
    std::string column;
    std::string kind;
    std::string blank_text;
};

struct ConditionFilters {
    std::string column_filter;  // over the host's field, in one outer pair of parentheses
    std::string list_filter;    // over the value list's column
    bool second = false;        // the second condition was built
    // The record's operator fields as they stand after the building: an "equals" whose value held a
    // wildcard, and the key "like", are kept as "Equals".
    rt::NString operator1;
    rt::NString operator2;
};

enum class ConditionRefusal {
    None,
    UnknownKind,   // the kind is not one of the table (UnknownConditionKindText)
    InvalidValue,  // an unknown or null operator key, a null value, a value that its kind cannot read, or
                   // the blank value under an operator that a number, date or time kind cannot apply to
};

struct ConditionResult {
    ConditionRefusal refusal = ConditionRefusal::None;
    ConditionFilters filters;  // set only when refusal is None
    bool ok() const { return refusal == ConditionRefusal::None; }
};

// True when the request has a second condition: a second operator key and a second value, both neither
// null nor empty.
bool HasSecondCondition(const ConditionRequest& request);

// True when the joining word is "and" in any case (else the conditions are joined with "or").
bool JoinsWithAnd(const rt::NString& join);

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
