// The panel's check list as the user sees it, and what it means: the intent of the ticked values when OK
// is pressed, and what the list should hold when the panel opens for a column.
//
//   std::vector<ListEntry> list = ReadList(panel.dw_vandrelmark->engine());
//   std::optional<ColumnIntent> intent = TicksIntent(list, "(Blank)", select_all, Kind::Text);
//   std::string broken = JudgeList(list, "(Blank)", column, grid, shown, oracle.Intent(name), combined);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fuzz/roads/grid.h"
#include "fuzz/roads/oracle.h"

namespace rt::dw {
class DataWindow;
}

namespace roads {

struct ListEntry {
    std::string item;  // the value's text, or the "(Blank)" entry's
    bool ticked = false;
};

// The list's rows in order (a null item reads as "", a check other than "1" as not ticked).
std::vector<ListEntry> ReadList(const rt::dw::DataWindow& list);

// What OK makes of the list: nullopt when the column ends unfiltered ("(Select All)" ticked, no value
// ticked, every value ticked, no values); otherwise the ticked values, where a value that the list does
// not hold is kept only when the unticked values are fewer than the ticked ones (the filter then names
// the unticked values).
std::optional<ColumnIntent> TicksIntent(const std::vector<ListEntry>& list, const std::string& blank,
                                        bool select_all, Kind kind);

// Judges the list of column `column` (GridColumns() index) as the panel opened it over the rows `shown`
// (emp_ids): every shown row's value is listed once, an unfiltered column lists only the values shown, all
// ticked, and, while the service's joined filter is in force, a filtered column's values are ticked as its
// filter keeps them. "" when it holds, else what is wrong.
std::string JudgeList(const std::vector<ListEntry>& list, const std::string& blank, int column,
                      const Grid& grid, const std::vector<int64_t>& shown, const ColumnIntent* intent,
                      bool combined);

}  // namespace roads
