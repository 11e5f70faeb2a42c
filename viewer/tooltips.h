// What tooltip the runtime shows at a point of a window: a picture's PowerTipText, and, over a DataWindow,
// the tooltip (ToolTip.Tip) of the object under the point at its row.
#pragma once

#include <string>

#include "platform/ui/control.h"
#include "platform/ui/window.h"

namespace vandrelmark::viewer {

// The tooltip at `point` (runtime units in the window's work space); "" for none.
std::string ToolTipAt(rt::ui::Window& window, rt::ui::Point point);

}  // namespace vandrelmark::viewer
