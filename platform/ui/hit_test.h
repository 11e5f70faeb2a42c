// Hit testing: which control lies under a point of a window. The topmost shown control wins; containers
// (user objects, tabs, the selected tab page) pass the test on to their own controls and answer for
// themselves where none of those lies; drawing objects are never hit.
#pragma once

#include "platform/ui/window.h"

namespace rt::ui {

struct Hit {
    Control* control = nullptr;  // nullptr over the window's own background
    Point local;                 // the point relative to the control's top-left corner
};

// The control under `point` (in `window`'s work space).
Hit HitTest(Window& window, Point point);

// True when `point` (in the window's work space) lies inside `control`'s rectangle.
bool Contains(const Control& control, Point point);

}  // namespace rt::ui
