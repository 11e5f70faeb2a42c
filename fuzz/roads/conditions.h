// What a typed condition, a quarter or a month asks of a column's values, as a person means it, in the
// fuzzer's own small model: the twelve operators, "*" and "?" as wildcards (while "%" and "_" are plain
// characters), Match Case, And and Or, the "(Blank)" entry, nulls; a text operator over a whole number,
// a date or a time tests its default text form. Where the model is not sure what the add-on should do (an
// empty value, a value the column refuses, a text operator over a decimal), it says so and the oracle
// does not judge that filter.
//
//   Request r{{"begins with", "b"}, {}, "and", false, true, "(Blank)"};
//   std::optional<CellTest> keeps = ConditionTest(r, Kind::Text);
//   (*keeps)(cell);                       // true for "Bob", "bob", "b?b"; false for null and " Bob"
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/roads/grid.h"

namespace roads {

// Whether a filter keeps a row with this cell.
using CellTest = std::function<bool(const Cell&)>;

struct Condition {
    std::string op;  // an operator key in any case ("Begins With", "is less than"), "" for none
    std::string value;
};

struct Request {
    Condition first;
    Condition second;
    std::string join;  // "and" in any case joins with And; anything else with Or
    bool match_case = false;
    bool wildcards = true;  // "*" and "?" are wildcards (typed in the dialog), or plain (the quick filter)
    std::string blank;      // the "(Blank)" entry's text in the panel's language
};

// The test of a custom filter request over a column listed as `kind`, or nullopt where it is not
// modelled.
std::optional<CellTest> ConditionTest(const Request& request, Kind kind);

// The test of the month menu's row `key` ("Quarter 2", "March", any case), or nullopt for another key.
std::optional<CellTest> MonthTest(std::string_view key);

// Texts as the grid's sort and the expression language's <, <=, >, >= order them: case-folded first,
// then by bytes (ASCII texts).
int CompareText(std::string_view a, std::string_view b);

}  // namespace roads
