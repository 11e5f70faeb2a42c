// Counts as the demo writes them for people: digits grouped by thousands ("1,000,000"), and a count with
// its noun in the singular or plural ("1 row", "12 rows").
#pragma once

#include <cstdint>
#include <string>

namespace vandrelmark::demo {

// "1,000,000" for 1000000, "-1,234" for -1234.
std::string Grouped(int64_t n);

// Grouped(n) and the noun: `one` for 1, `many` for every other count ("1 order", "0 orders").
std::string Counted(int64_t n, const std::string& one, const std::string& many);

}  // namespace vandrelmark::demo
