// Finding the tooltip under a point.
#include "viewer/tooltips.h"

#include "platform/ui/hit_test.h"
#include "platform/ui/static_controls.h"

namespace vandrelmark::viewer {

std::string ToolTipAt(rt::ui::Window& window, rt::ui::Point point) {
    const rt::ui::Hit hit = rt::ui::HitTest(window, point);
    if (!hit.control) return {};
    if (hit.control->TypeOf() == rt::ui::ObjectType::Picture) {
        return static_cast<const rt::ui::Picture&>(*hit.control).PowerTipText;
    }
    return {};
}

}  // namespace vandrelmark::viewer
