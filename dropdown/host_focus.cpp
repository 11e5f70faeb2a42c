// The keyboard handed back to the host.
#include "dropdown/host_focus.h"

#include "platform/ui/context.h"
#include "platform/ui/focus.h"
#include "platform/ui/window.h"

namespace vandrelmark {

void FocusHost(const rt::ui::Ref<rt::ui::DataWindowControl>& dw) {
    if (rt::ui::IsValid(dw)) {
        dw->SetFocus();
        return;
    }
    // Reached only when the host DataWindow is gone; a control that still shows then keeps the
    // focus.
    rt::ui::GraphicObject* focus = rt::ui::GetFocus();
    if (focus && rt::ui::IsShown(*focus)) return;
    rt::ui::Window* window = focus ? focus->HoldingWindow() : rt::ui::Runtime().active_window();
    if (window) window->SetFocus();
}

void FocusHostFromHidden(const rt::ui::Ref<rt::ui::DataWindowControl>& dw) {
    // A focus on a visible control is left alone even while the host DataWindow is valid, whereas
    // FocusHost would move it there.
    rt::ui::GraphicObject* focus = rt::ui::GetFocus();
    if (!focus || !rt::ui::IsShown(*focus)) FocusHost(dw);
}

}  // namespace vandrelmark
