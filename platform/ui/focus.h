// The focus rule, in one place (Context::SetFocusTo), and the global GetFocus.
//
// SetFocus(t): nothing happens when t already has the focus. Otherwise the focus moves to t, then the
// control that had it runs its losefocus event to the end (during it GetFocus() names t), then t runs its
// getfocus event if it still has the focus. Hidden controls may take the focus; disabled ones, drawing
// objects and static texts cannot (-1). A destroyed focus holder leaves the focus on nothing, silently.
//
// When the application loses the activation to another one (Context::Deactivate) the focus moves to
// nothing and the control that had it runs its losefocus; when it is activated again that control gets
// the focus back, unless a script gave the focus elsewhere meanwhile or the control is hidden now.
#pragma once

#include "platform/ui/graphic.h"

namespace rt::ui {

// The object that has the focus in the current context, or nullptr.
GraphicObject* GetFocus();

}  // namespace rt::ui
