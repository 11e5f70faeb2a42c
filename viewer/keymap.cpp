// The table of keys the runtime and Qt both name.
#include "viewer/keymap.h"

#include <array>
#include <utility>

namespace vandrelmark::viewer {

namespace {

using rt::ui::KeyCode;

constexpr std::array<std::pair<int, KeyCode>, 21> kKeys = {{
    {Qt::Key_Backspace, KeyCode::Back},  {Qt::Key_Tab, KeyCode::Tab},
    {Qt::Key_Return, KeyCode::Enter},    {Qt::Key_Shift, KeyCode::Shift},
    {Qt::Key_Control, KeyCode::Control}, {Qt::Key_Alt, KeyCode::Alt},
    {Qt::Key_Escape, KeyCode::Escape},   {Qt::Key_Space, KeyCode::Space},
    {Qt::Key_PageUp, KeyCode::PageUp},   {Qt::Key_PageDown, KeyCode::PageDown},
    {Qt::Key_End, KeyCode::End},         {Qt::Key_Home, KeyCode::Home},
    {Qt::Key_Left, KeyCode::Left},       {Qt::Key_Up, KeyCode::Up},
    {Qt::Key_Right, KeyCode::Right},     {Qt::Key_Down, KeyCode::Down},
    {Qt::Key_Insert, KeyCode::Insert},   {Qt::Key_Delete, KeyCode::Delete},
    {Qt::Key_Enter, KeyCode::Enter},     {Qt::Key_Backtab, KeyCode::Tab},
    {Qt::Key_Meta, KeyCode::None},
}};

}  // namespace

KeyCode KeyCodeOf(int qt_key) {
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (qt_key - Qt::Key_A));
    }
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Key0) + (qt_key - Qt::Key_0));
    }
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (qt_key - Qt::Key_F1));
    }
    for (const auto& [qt, code] : kKeys) {
        if (qt == qt_key) return code;
    }
    return KeyCode::None;
}

uint32_t KeyFlagsOf(Qt::KeyboardModifiers modifiers) {
    uint32_t flags = rt::ui::NoKeyFlags;
    if (modifiers & Qt::ShiftModifier) flags |= rt::ui::ShiftFlag;
    if (modifiers & Qt::ControlModifier) flags |= rt::ui::ControlFlag;
    if (modifiers & Qt::AltModifier) flags |= rt::ui::AltFlag;
    return flags;
}

int QtKeyOf(KeyCode code) {
    const int c = static_cast<int>(code);
    if (c >= static_cast<int>(KeyCode::A) && c <= static_cast<int>(KeyCode::Z)) {
        return Qt::Key_A + (c - static_cast<int>(KeyCode::A));
    }
    if (c >= static_cast<int>(KeyCode::Key0) && c <= static_cast<int>(KeyCode::Key9)) {
        return Qt::Key_0 + (c - static_cast<int>(KeyCode::Key0));
    }
    if (c >= static_cast<int>(KeyCode::F1) && c <= static_cast<int>(KeyCode::F12)) {
        return Qt::Key_F1 + (c - static_cast<int>(KeyCode::F1));
    }
    for (const auto& [qt, k] : kKeys) {
        if (k == code && code != KeyCode::None) return qt;
    }
    return Qt::Key_unknown;
}

}  // namespace vandrelmark::viewer
