// The place of every text of a pool in the one text order (strings.h CompareText: case-folded first, then
// by bytes): what a sort by a text column compares instead of the texts.
//
//   StringPool pool;  pool.Intern("b");  pool.Intern("A");
//   TextRanks(pool);   // {0, 2, 1}: "" first, then "A", then "b"
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/string_pool.h"

namespace rt {

// By code, the rank of each text of `pool` from 0; equal ranks never occur (the texts are distinct).
std::vector<uint32_t> TextRanks(const StringPool& pool);

}  // namespace rt
