// Rules the roads fuzzer checks on the grid and on the focus, reading the state without changing it. Each
// answers "" when it holds, else what is broken.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/roads/grid.h"
#include "fuzz/roads/oracle.h"
#include "platform/dw/datawindow.h"

namespace roads {

// The emp_ids of a buffer's rows, in order (-1 for a row without one).
std::vector<int64_t> Ids(const rt::dw::DataWindow& dw, rt::dw::Buffer buffer);

// The primary and filter buffers hold every row of `grid` once and none is deleted; the rows shown, and
// their order, are those the oracle expects (it learns where it does not know).
std::string JudgeGrid(const rt::dw::DataWindow& dw, const Grid& grid, Oracle& oracle);

// The focus is on a live object that shows, or on nothing where `nothing_allowed`.
std::string JudgeFocus(bool nothing_allowed);

}  // namespace roads
