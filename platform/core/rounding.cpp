// The decimal-to-integer rule.
#include "platform/core/rounding.h"

#include <cmath>
#include <limits>

namespace rt {

int32_t RoundToInt32(const Decimal& d) {
    auto v = d.RoundToInt64();
    // With no 64-bit result to narrow, the sign alone picks the end of the range to saturate at.
    if (!v) return d.IsNegative() ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    if (*v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (*v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(*v);
}

int32_t RoundToInt32(double d) {
    if (std::isnan(d)) return 0;
    double r = std::round(d);  // halves away from zero
    // Both limits are exact as doubles, and they are tested before the cast because converting an
    // out-of-range double to int32_t is undefined.
    if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

}  // namespace rt
