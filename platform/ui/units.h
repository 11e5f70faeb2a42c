// Runtime units and screen pixels. The runtime positions everything in its own units, which the screen
// shows at 96 dots per inch: 87 units across are 0.197 inch and 76 units down are 0.197 inch, the same
// proportions as the factors by which a DataWindow in thousandths of an inch converts (2.264368 across,
// 2.592105 down; 197/87 and 197/76).
//
//   UnitsToPixels(1000, Axis::Horizontal);   // 217
//   UnitsToPixels(1000, Axis::Vertical);     // 249
#pragma once

#include <cstdint>

#include "platform/core/nullable.h"

namespace rt::ui {

enum class Axis : uint8_t { Horizontal, Vertical };

// Pixels per runtime unit, exactly.
double PixelsPerUnit(Axis axis);

// The runtime's UnitsToPixels: a length in runtime units as whole pixels, by the one rounding rule. Null
// stays null.
int32_t UnitsToPixels(int32_t units, Axis axis);
NInt UnitsToPixels(const NInt& units, Axis axis);
// The runtime's PixelsToUnits: whole pixels as runtime units, by the one rounding rule.
int32_t PixelsToUnits(int32_t pixels, Axis axis);

// For painting: a length or position in units as fractional pixels, and back.
double ToPixels(double units, Axis axis);
double ToUnits(double pixels, Axis axis);

}  // namespace rt::ui
