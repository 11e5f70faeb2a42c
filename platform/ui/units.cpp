// Conversion between runtime units and pixels at 96 dpi, exact in whole numbers.
#include "platform/ui/units.h"

#include <limits>

namespace rt::ui {

namespace {
// pixels = units * kPixelNumerator / denominator: 197 thousandths of an inch at 96 dpi, over 87 or 76
// units of a thousand.
constexpr int64_t kPixelNumerator = 197 * 96;
constexpr int64_t Denominator(Axis axis) {
    return axis == Axis::Horizontal ? 87'000 : 76'000;
}

// num / den rounded to the nearest whole number, halves away from zero, saturated to 32 bits.
int32_t RoundQuotient(int64_t num, int64_t den) {
    const int64_t q = (2 * num + (num < 0 ? -den : den)) / (2 * den);
    if (q > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (q < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(q);
}
}  // namespace

double PixelsPerUnit(Axis axis) {
    return static_cast<double>(kPixelNumerator) / static_cast<double>(Denominator(axis));
}

double ToPixels(double units, Axis axis) {
    return units * PixelsPerUnit(axis);
}
double ToUnits(double pixels, Axis axis) {
    return pixels / PixelsPerUnit(axis);
}

int32_t UnitsToPixels(int32_t units, Axis axis) {
    return RoundQuotient(int64_t{units} * kPixelNumerator, Denominator(axis));
}

NInt UnitsToPixels(const NInt& units, Axis axis) {
    if (IsNull(units)) return NInt::Null();
    return UnitsToPixels(*units, axis);
}

int32_t PixelsToUnits(int32_t pixels, Axis axis) {
    return RoundQuotient(int64_t{pixels} * Denominator(axis), kPixelNumerator);
}

}  // namespace rt::ui
