// Input injection: what a test or the viewer feeds the runtime. Each call is one runtime dispatch (posted
// events run when it ends).
//
// Pointer: the position is updated first, then the topmost shown control under it (hit_test.h), or the
// control that holds the mouse, receives the move. A press moves the focus to the control under the pointer
// (when a click can give it the focus), lets the control react and captures the mouse until the release,
// which goes to the same control (a drag keeps its capture). The left button's held state is what
// KeyDown(KeyCode::LeftButton) answers.
//
// Keys: the held state is updated first; the focused control's key event (keydown, or a DataWindow's
// dwnkey) sees the state from before the key and may return 1 to stop the runtime's handling. Then the
// control may claim the key for itself (a DataWindow's open drop-down list takes Enter, Esc and the arrows;
// its edit takes Tab while a further column follows); otherwise Enter presses the focused push button or
// else the window's Default button, Esc the Cancel button, Tab and Shift+Tab move through the tab order
// (tab_order.h), Space presses the focused button or box, and a DataWindow moves its current row or edits.
//
// Text: the text a key produces travels apart from the key, as the viewer gets it (the key first, then
// its text; an input method commits text without a key). It goes to the focused control, which cleans it
// (line_edit.h: malformed UTF-8 replaced, control characters left out).
//
// Popups: a DataWindow's open drop-down list lies over the window and may reach past the control. Pointer
// input over it goes to its control; a press anywhere else closes it first.
//
// While a response window is open, input to other windows is ignored.
//
//   Click(*w->cb_ok);                  // pointer to the button's middle, press, release
//   PressKey(KeyCode::Tab, ShiftFlag); // Shift+Tab
//   TypeText("Zürich");                // keys and their text, character by character
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ui/hit_test.h"
#include "platform/ui/keys.h"

namespace rt::ui {

class DataWindowControl;

enum class MouseButton : uint8_t { Left, Right, Middle };

// Moves the pointer to (x, y) in `window`'s work space.
void InjectPointerMove(Window& window, int32_t x, int32_t y);
// Presses or releases a mouse button where the pointer is. Only the left button acts on controls; the
// others only change what KeyDown answers.
void InjectButtonDown(MouseButton button = MouseButton::Left);
void InjectButtonUp(MouseButton button = MouseButton::Left);
// Presses or releases a key; `flags` go to the key event as its keyflags (PressKey also holds the modifier
// keys they name for the length of the key).
void InjectKeyDown(KeyCode key, uint32_t flags = NoKeyFlags);
void InjectKeyUp(KeyCode key);
// Hands typed text (UTF-8, any bytes) to the focused control: what a key produced, after its key down, or
// what an input method committed.
void InjectText(std::string_view text);
// The mouse wheel turned by `notches` (positive: down) where the pointer is. True when the runtime used it
// (an open drop-down list scrolls three rows a notch); otherwise the viewer scrolls what lies there itself.
bool InjectWheel(int32_t notches);
// Moves the pointer to (x, y) of `control`'s open drop-down list, from the list's top-left corner (as a
// popup widget of the viewer has it); presses and releases then go through InjectButtonDown and Up.
// Nothing happens while the control has no open list.
void InjectDropDownPointerMove(DataWindowControl& control, int32_t x, int32_t y);

// Conveniences built from the calls above.
// Moves the pointer over `control`, to (dx, dy) from its top-left corner (its middle by default).
void PointAt(Control& control, int32_t dx = -1, int32_t dy = -1);
// Moves the pointer to (x, y) of `window`, presses and releases the left button.
void ClickAt(Window& window, int32_t x, int32_t y);
// Points at `control` as PointAt does, then presses and releases the left button.
void Click(Control& control, int32_t dx = -1, int32_t dy = -1);
// Presses and releases `key` with `flags`.
void PressKey(KeyCode key, uint32_t flags = NoKeyFlags);
// Types `text` character by character as a keyboard does: a letter, digit or space presses its key (a
// capital letter with Shift held) and hands on its text before the key comes up; any other character, as
// an input method does, arrives as text alone. Control characters go in as text too (and are left out by
// the edit): Enter, Tab and Backspace are keys, for PressKey.
void TypeText(std::string_view text);

// The control under the pointer (or holding the mouse) after the last move, or nullptr.
Control* HoverControl();
// The control holding the mouse between a press and its release, or nullptr.
Control* CaptureControl();

}  // namespace rt::ui
