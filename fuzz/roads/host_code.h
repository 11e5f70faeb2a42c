// What the host's own code does to the grid in the roads fuzzer: the filters and sorts it sets directly on
// its DataWindow, each with what it keeps or how it orders, in the fuzzer's own terms.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "fuzz/roads/grid.h"
#include "fuzz/roads/oracle.h"

namespace roads {

// A filter the host sets, and what it keeps; none depends on a row's position. An expression the
// DataWindow refuses has no `keeps` (the filter in force stays).
struct HostFilter {
    std::string_view text;
    bool (*keeps)(const Grid&, int64_t id);
};
const std::vector<HostFilter>& HostFilters();
// The rows `filter` keeps, by emp_id - 1.
std::vector<Tri> RowsKept(const Grid& grid, const HostFilter& filter);

// A sort the host sets, as keys; nullopt for one the DataWindow refuses (the sort in force stays).
struct HostSort {
    std::string_view text;
    std::optional<SortKeys> keys;
};
const std::vector<HostSort>& HostSorts();

}  // namespace roads
