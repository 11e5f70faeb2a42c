// Key codes, key flags and the held-key query. Codes are the Windows virtual-key codes, as the runtime's
// keycode values are; 1, 2 and 4 are the left, right and middle mouse buttons.
//
//   if (KeyDown(KeyCode::LeftButton)) ...      // the left button is held
//   if (key == KeyCode::Down) ...              // in a key event
#pragma once

#include <cstdint>

namespace rt::ui {

enum class KeyCode : int32_t {
    None = 0,
    LeftButton = 1,
    RightButton = 2,
    MiddleButton = 4,
    Back = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Control = 17,
    Alt = 18,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Insert = 45,
    Delete = 46,
    Key0 = 48,
    Key9 = 57,
    A = 65,
    C = 67,
    V = 86,
    X = 88,
    Z = 90,
    F1 = 112,
    F4 = 115,
    F12 = 123,
    // The punctuation keys, named by what they type on a US keyboard without Shift.
    Semicolon = 186,
    Equals = 187,
    Comma = 188,
    Minus = 189,
    Period = 190,
    Slash = 191,
    Backquote = 192,
    LeftBracket = 219,
    Backslash = 220,
    RightBracket = 221,
    Quote = 222,
};

// The modifier flags a key event receives (the runtime's keyflags): 1 Shift, 2 Ctrl, 3 both. Alt is 4.
enum KeyFlags : uint32_t { NoKeyFlags = 0, ShiftFlag = 1, ControlFlag = 2, AltFlag = 4 };

// The flags a pointer-move event receives: which buttons and modifiers are held.
enum PointerFlags : uint32_t {
    LeftButtonFlag = 1,
    RightButtonFlag = 2,
    ShiftKeyFlag = 4,
    ControlKeyFlag = 8,
    MiddleButtonFlag = 16,
};

// True while `key` (or mouse button) is held down in the current context. A code outside 0..255 is
// never held.
bool KeyDown(KeyCode key);
bool KeyDown(int32_t key);

}  // namespace rt::ui
