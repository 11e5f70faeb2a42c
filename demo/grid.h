// The DataWindow objects of the demo host: the grid over a data set's columns, in the form a host
// application's painter would save (a header text named after each column with "_t", a column object per
// column in the detail band), and the drop-down child of the orders' region column.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "demo/columns.h"
#include "platform/dw/registry.h"

namespace vandrelmark::demo {

inline constexpr const char* kGridName = "d_demo_grid";
inline constexpr const char* kRegionsName = "d_demo_regions";

// Sizes of the grid, in DataWindow units (the runtime's own: units=0).
inline constexpr int kHeaderHeight = 80;
inline constexpr int kDetailHeight = 72;
inline constexpr int kGridLeft = 9;
// A grouped grid's group header, trailer and summary.
inline constexpr int kGroupHeaderHeight = 76;
inline constexpr int kTrailerHeight = 20;
inline constexpr int kSummaryHeight = 76;

// The width of a column: its own when set, else one from its kind and its title.
int ColumnWidth(const DemoColumn& column);

// The definition text of the grid: header texts `<name>_t` over the columns, left to right from x 9,
// columns with their code tables, drop-down children and display formats. Grouped by the column
// `group_by` (when it is one of them), the rows are sorted by it, a group header shows its displayed
// value, a line in the trailer ends the group, and the summary counts the rows shown.
std::string GridDefinition(const std::vector<DemoColumn>& columns, std::string_view group_by = "");

// The drop-down child: region codes and names.
std::string RegionsDefinition();

// A registry holding the grid for `columns` and the regions child; an error text when a definition does
// not read (a fault of this program, never of the data).
std::shared_ptr<rt::dw::ObjectRegistry> DemoRegistry(const std::vector<DemoColumn>& columns,
                                                     std::string& error, std::string_view group_by = "");

}  // namespace vandrelmark::demo
