// Finding the tooltip under a point.
#include "viewer/tooltips.h"

#include "platform/ui/datawindow_control.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/static_controls.h"

namespace vandrelmark::viewer {

// Finds the control under the point and reads its tip, from a picture's own field or, for a
// DataWindow, from the engine by object name and row; other controls have none.
std::string ToolTipAt(rt::ui::Window& window, rt::ui::Point point) {
    const rt::ui::Hit hit = rt::ui::HitTest(window, point);
    if (!hit.control) return {};
    if (hit.control->TypeOf() == rt::ui::ObjectType::Picture) {
        return static_cast<const rt::ui::Picture&>(*hit.control).PowerTipText;
    }
    if (hit.control->TypeOf() == rt::ui::ObjectType::DataWindow) {
        const auto& dw = static_cast<const rt::ui::DataWindowControl&>(*hit.control);
        const rt::ui::DwHit at = dw.HitTestAt(hit.local);
        if (at.object.name.empty()) return {};
        std::string tip = dw.engine().AttributeAt(at.object.name, "tooltip.tip", at.row);
        // These two answers are markers and not texts to show, so they count as no tip.
        if (tip == "?" || tip == "!") return {};
        return tip;
    }
    return {};
}

}  // namespace vandrelmark::viewer
