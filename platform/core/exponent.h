// The exponent of a number text ("1.5e300"), read so that adding the shift its digits make ("0.0001"
// moves the point four places) never changes what the two say together.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rt {

// Beyond any shift the digits of a text in memory can make, and far inside int64_t with it.
inline constexpr int64_t kExponentLimit = 100'000'000'000'000'000;

// The decimal digits of `text` from byte `i` on as one number, at most kExponentLimit; `i` moves past them.
inline int64_t ReadExponentDigits(std::string_view text, size_t& i) {
    int64_t exponent = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        exponent = std::min<int64_t>(exponent * 10 + (text[i] - '0'), kExponentLimit);
    return exponent;
}

}  // namespace rt
