// The tab order: which control Tab and Shift+Tab move the focus to, and which one a window gives the focus
// to when it opens.
//
// Tab moves within the container of the focused control (its window, user object or tab page), through the
// controls whose TabOrder is above 0 that are shown and enabled and can take the focus, in TabOrder and then
// creation order, wrapping around at the end. The radio buttons of one container are one stop: the checked
// one (buttons.h). A user object, tab or tab page reached this way passes the focus on to its own first
// control in tab order (or keeps it when it has none).
#pragma once

#include "platform/ui/container.h"

namespace rt::ui {

// The first control of `container` in tab order (descending into nested containers), or nullptr.
GraphicObject* FirstInTabOrder(ControlContainer& container);
// The control Tab (forward) or Shift+Tab (backward) moves to from `from`, or nullptr when there is none.
GraphicObject* NextInTabOrder(const Control& from, bool backward);

}  // namespace rt::ui
