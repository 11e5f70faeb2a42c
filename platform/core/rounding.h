// The one rule by which a decimal or a double becomes a 32-bit integer, used wherever the runtime stores a
// fractional number into an integer or long (positions, sizes, counts).
//
// Rule: round to the nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3); values beyond the
// 32-bit range saturate at its ends; NaN gives 0.
#pragma once

#include <cstdint>

#include "platform/core/decimal.h"

namespace rt {

int32_t RoundToInt32(const Decimal& d);
int32_t RoundToInt32(double d);

}  // namespace rt
