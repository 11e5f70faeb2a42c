// Keys between Qt and the runtime: a Qt key and its modifiers as the runtime's key code and key flags,
// and back (the demo's scripts type keys through Qt so that they take the same road as a person's); and
// the text a key types on a US keyboard, which is how the scripts' keys carry their text.
#pragma once

#include <QKeyEvent>
#include <QString>
#include <Qt>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/keys.h"

namespace vandrelmark::viewer {

// The runtime's code for a Qt key; KeyCode::None for a key the runtime has no code for. Backtab (what Qt
// reports for Shift+Tab) is Tab; a shifted character names the key that types it (Qt::Key_Exclam is 1,
// Qt::Key_Colon the semicolon key).
rt::ui::KeyCode KeyCodeOf(int qt_key);

// The runtime's key flags (Shift, Ctrl, Alt) for Qt's modifiers.
uint32_t KeyFlagsOf(Qt::KeyboardModifiers modifiers);

// The Qt key for a runtime code (Qt::Key_unknown for none): the key without Shift, the inverse of
// KeyCodeOf.
int QtKeyOf(rt::ui::KeyCode code);

// The text a key event hands on to the runtime as typed (UTF-8): what Qt says the key produced, unless Ctrl
// or Alt is held or the key produces a control character (Enter, Tab, Esc, Backspace are keys, not text).
std::string TypedText(const QKeyEvent& event);

// The character `code` types on a US keyboard with `flags` ("a", "A" with Shift, "!" for Shift+1, " " for
// Space); "" for a key that types nothing, and with Ctrl or Alt.
QString UsKeyText(rt::ui::KeyCode code, uint32_t flags);

// The US keyboard's key for a typed character: its code, ShiftFlag where Shift is needed, and the Qt key
// that Qt reports for it; nullopt for a character no key of that keyboard types (those come through an
// input method).
struct KeyStroke {
    rt::ui::KeyCode code = rt::ui::KeyCode::None;
    uint32_t flags = 0;
    int qt_key = Qt::Key_unknown;
};
std::optional<KeyStroke> UsKeyFor(char32_t character);

}  // namespace vandrelmark::viewer
