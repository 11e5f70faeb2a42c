// Keys between Qt and the runtime: a Qt key and its modifiers as the runtime's key code and key flags,
// and back (the demo's scripts type keys through Qt so that they take the same road as a person's).
#pragma once

#include <Qt>
#include <cstdint>

#include "platform/ui/keys.h"

namespace vandrelmark::viewer {

// The runtime's code for a Qt key; KeyCode::None for a key the runtime has no code for. Backtab (what Qt
// reports for Shift+Tab) is Tab.
rt::ui::KeyCode KeyCodeOf(int qt_key);

// The runtime's key flags (Shift, Ctrl, Alt) for Qt's modifiers.
uint32_t KeyFlagsOf(Qt::KeyboardModifiers modifiers);

// The Qt key for a runtime code (Qt::Key_unknown for none); the inverse of KeyCodeOf.
int QtKeyOf(rt::ui::KeyCode code);

}  // namespace vandrelmark::viewer
