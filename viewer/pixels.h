// Runtime units on the screen: every position and size the viewer paints or reads back goes through the
// runtime's own conversion (platform/ui/units.h), so that edges shared by two objects meet on one pixel.
#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>

#include "platform/ui/control.h"
#include "platform/ui/units.h"

namespace vandrelmark::viewer {

inline int PxX(int64_t units) {
    return rt::ui::UnitsToPixels(static_cast<int32_t>(units), rt::ui::Axis::Horizontal);
}
inline int PxY(int64_t units) {
    return rt::ui::UnitsToPixels(static_cast<int32_t>(units), rt::ui::Axis::Vertical);
}

// The pixel rectangle of a box in runtime units: both edges converted, so neighbours share their edge.
inline QRect PixelRect(int64_t x, int64_t y, int64_t width, int64_t height) {
    const int left = PxX(x), top = PxY(y);
    return QRect(QPoint(left, top), QPoint(PxX(x + width) - 1, PxY(y + height) - 1));
}

// A pixel position as runtime units.
inline rt::ui::Point UnitsAt(QPoint pixels) {
    return {rt::ui::PixelsToUnits(pixels.x(), rt::ui::Axis::Horizontal),
            rt::ui::PixelsToUnits(pixels.y(), rt::ui::Axis::Vertical)};
}

// A line thickness in runtime units as pixels: at least one pixel when it is not 0.
inline int PenWidth(int64_t units) {
    if (units <= 0) return 0;
    const int px = PxX(units);
    return px < 1 ? 1 : px;
}

}  // namespace vandrelmark::viewer
