// What a person's click asks of a column's filter, read from what shows when the click comes: the values
// ticked in the panel's list when OK is pressed, the conditions the custom filter dialog shows when its OK
// is, the quarter or month of the month menu's row, the command row clicked.
//
//   Asked asked = TicksAsked(panel);          // before the click on OK
//   oracle.SetColumn(asked.column, *asked.intent);   // once the filter reached the DataWindow
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/roads/conditions.h"
#include "fuzz/roads/oracle.h"

namespace vandrelmark {
class u_vandrelmark_dropdown;
class u_vandrelmark_monthopts;
class w_vandrelmark_custom;
}  // namespace vandrelmark

namespace roads {

// A column's new filter as asked, or nothing the fuzzer models (the filter applied is then learned from
// the rows).
struct Asked {
    bool modelled = false;
    std::string column;                  // lower case; "" for the panel's column
    std::optional<ColumnIntent> intent;  // nullopt: the column ends unfiltered
};

// The column the panel is open for (or was last), lower case.
std::string PanelColumn(const vandrelmark::u_vandrelmark_dropdown& panel);

// OK of the panel: its column filtered on the values its list shows ticked.
Asked TicksAsked(const vandrelmark::u_vandrelmark_dropdown& panel);
// A typed request on `column` (the custom filter dialog's, the quick filter's).
Asked ConditionAsked(std::string_view column, const Request& request);
// OK of the custom filter dialog open for `column`: the operators it shows picked, the values typed or
// picked, And or Or, Match Case; `blank` is the panel's "(Blank)" text. Not modelled while a cell's list
// is open (what a click beside it picks is the runtime's).
Asked DialogAsked(const vandrelmark::w_vandrelmark_custom& dialog, std::string_view column,
                  const std::string& blank);
// Row `row` of the month menu, for the panel's date column `column`.
Asked MonthAsked(const vandrelmark::u_vandrelmark_monthopts& menu, int64_t row, std::string_view column);

// What a click on the panel's command row `row` does: nothing (a grey row, the typed-filters row, beside
// the rows), clear the column's filter, or sort it.
enum class CommandRow : uint8_t { Nothing, Clear, SortAscending, SortDescending };
CommandRow CommandRowAt(const vandrelmark::u_vandrelmark_dropdown& panel, int64_t row);

}  // namespace roads
