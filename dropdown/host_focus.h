// Where the keyboard goes once the panel or one of its menus has been put away: back to the host.
#pragma once

#include "platform/ui/datawindow_control.h"
#include "platform/ui/ref.h"

namespace vandrelmark {

// Gives the focus to the host DataWindow `dw`. When that is gone, a focus left on a hidden control (or on
// nothing) goes to the window that holds it (or to the active window), so that no hidden or destroyed
// control of the add-on keeps the keyboard.
void FocusHost(const rt::ui::Ref<rt::ui::DataWindowControl>& dw);
// The same, only when the focus is on a control that does not show (or on nothing): for the roads that put
// the panel away while the user may be elsewhere (the host's re-placing of the buttons, the quick filter).
void FocusHostFromHidden(const rt::ui::Ref<rt::ui::DataWindowControl>& dw);

}  // namespace vandrelmark
