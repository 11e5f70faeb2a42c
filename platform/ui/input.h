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
// dwnkey) sees the state from before the key and may return 1 to stop the runtime's handling, which is:
// Enter presses the focused push button or else the window's Default button, Esc the Cancel button, Tab
// and Shift+Tab move through the tab order (tab_order.h), Space presses the focused button or box, and a
// DataWindow moves its current row.
//
// While a response window is open, input to other windows is ignored.
//
//   Click(*w->cb_ok);                  // pointer to the button's middle, press, release
//   PressKey(KeyCode::Tab, ShiftFlag); // Shift+Tab
#pragma once

#include <cstdint>

#include "platform/ui/hit_test.h"
#include "platform/ui/keys.h"

namespace rt::ui {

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

// Conveniences built from the calls above.
// Moves the pointer over `control`, to (dx, dy) from its top-left corner (its middle by default).
void PointAt(Control& control, int32_t dx = -1, int32_t dy = -1);
// Moves the pointer to (x, y) of `window`, presses and releases the left button.
void ClickAt(Window& window, int32_t x, int32_t y);
// Points at `control` as PointAt does, then presses and releases the left button.
void Click(Control& control, int32_t dx = -1, int32_t dy = -1);
// Presses and releases `key` with `flags`.
void PressKey(KeyCode key, uint32_t flags = NoKeyFlags);

// The control under the pointer (or holding the mouse) after the last move, or nullptr.
Control* HoverControl();
// The control holding the mouse between a press and its release, or nullptr.
Control* CaptureControl();

}  // namespace rt::ui
