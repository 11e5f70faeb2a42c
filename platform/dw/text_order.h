// The one total order of texts used by Sort: case-folded first, then by bytes.
#pragma once

#include <cstdint>
#include <string_view>

namespace rt::dw {

// <0, 0 or >0.
int CompareText(std::string_view a, std::string_view b);
// The first seven folded bytes as a big-endian number, for a sort key that agrees with CompareText.
uint64_t FoldedPrefix56(std::string_view s);

}  // namespace rt::dw
