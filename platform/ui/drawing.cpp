// Lines: their bounding box follows their points.
#include "platform/ui/drawing.h"

#include <algorithm>

namespace rt::ui {

void Line::FitBox(Object& self) {
    auto& l = static_cast<Line&>(self);
    l.X.SetQuietly(std::min<int32_t>(l.BeginX, l.EndX));
    l.Y.SetQuietly(std::min<int32_t>(l.BeginY, l.EndY));
    // X was set just above and is the smaller end: points at 60 and 10 give X 10 and Width 50.
    l.Width.SetQuietly(std::max<int32_t>(l.BeginX, l.EndX) - l.X);
    l.Height.SetQuietly(std::max<int32_t>(l.BeginY, l.EndY) - l.Y);
}

int Line::Move(int32_t x, int32_t y) {
    // Both shifts are taken before any point changes, because setting a point refits the box and
    // so moves X or Y.
    const int32_t dx = x - X, dy = y - Y;
    BeginX = BeginX + dx;
    EndX = EndX + dx;
    BeginY = BeginY + dy;
    EndY = EndY + dy;
    return 1;
}

}  // namespace rt::ui
