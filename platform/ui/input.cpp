// Routing injected pointer and key input to controls.
#include "platform/ui/input.h"

#include <algorithm>
#include <functional>

#include "platform/core/utf8.h"
#include "platform/ui/buttons.h"
#include "platform/ui/context.h"
#include "platform/ui/datawindow_control.h"
#include "platform/ui/response.h"
#include "platform/ui/tab_order.h"

namespace rt::ui {

namespace {

// Turns injected pointer, button, key, wheel and text input into calls on controls. The functions
// share the context's input state: held keys, the pointer's window and screen position, hover,
// capture and the open popup. A move records where the pointer is, and later button and wheel
// calls read it, so they need a move first. A left press sets the capture, which later moves and
// the release follow. Keys go to the focused control first and then to window-wide handling.
// Events may destroy objects, so targets needed after such a call are kept in a Ref and checked
// again.
size_t Code(KeyCode k) {
    return static_cast<size_t>(static_cast<int32_t>(k));
}

KeyCode ButtonKey(MouseButton b) {
    switch (b) {
        case MouseButton::Left:
            return KeyCode::LeftButton;
        case MouseButton::Right:
            return KeyCode::RightButton;
        case MouseButton::Middle:
            return KeyCode::MiddleButton;
    }
    return KeyCode::LeftButton;
}

// Collects the held buttons and modifiers as bits: the left button with Shift gives 1 + 4 = 5.
// These are PointerFlags, whose values differ from the key events' KeyFlags, where Shift is 1.
uint32_t PointerFlagsNow(const detail::InputState& in) {
    uint32_t f = 0;
    if (in.held[Code(KeyCode::LeftButton)]) f |= LeftButtonFlag;
    if (in.held[Code(KeyCode::RightButton)]) f |= RightButtonFlag;
    if (in.held[Code(KeyCode::Shift)]) f |= ShiftKeyFlag;
    if (in.held[Code(KeyCode::Control)]) f |= ControlKeyFlag;
    if (in.held[Code(KeyCode::MiddleButton)]) f |= MiddleButtonFlag;
    return f;
}

// Input reaches `window` unless a response window is open that is neither it nor one of its parents.
bool InputAllowed(const Window& window) {
    Window* modal = ModalWindow();
    if (!modal) return true;
    for (const Window* w = &window; w; w = w->ParentWindow()) {
        if (w == modal) return true;
    }
    return false;
}

// The pointer relative to `control`'s top-left corner.
Point LocalPointer(const Control& control, const detail::InputState& in) {
    Window* w = control.HoldingWindow();
    if (!w) return {};
    Point at = control.WindowPosition();
    // Screen position less the work space origin gives window coordinates, and less the control's
    // position gives local ones: 500 - 300 - 50 = 150. During a drag the result may be negative or
    // lie past the control's size.
    return {in.screen_x - w->WorkSpaceX() - at.x, in.screen_y - w->WorkSpaceY() - at.y};
}

// The control whose open popup lies under `point` of `window`, or nullptr.
Control* PopupAt(const detail::InputState& in, const Window& window, Point point) {
    Control* popup = in.popup.get();
    if (!popup || popup->HoldingWindow() != &window || !IsShown(*popup) || !IsEnabledInTree(*popup))
        return nullptr;
    const Point at = popup->WindowPosition();
    // The point is made relative to the control but not checked against its rectangle, since an
    // open list may reach beyond it.
    return popup->PopupContains({point.x - at.x, point.y - at.y}) ? popup : nullptr;
}

// Searches depth first in the order of Controls(). A marked button that is hidden or disabled is
// passed over, so a later one can still answer.
PushButtonBase* FindButton(ControlContainer& container, bool want_default) {
    for (Control* c : container.Controls()) {
        if (PushButtonBase* b = AsPushButton(c)) {
            const bool marked = want_default ? b->Default.get() : b->Cancel.get();
            if (marked && IsShown(*b) && IsEnabledInTree(*b)) return b;
        }
        if (ControlContainer* inner = AsContainer(c)) {
            if (PushButtonBase* b = FindButton(*inner, want_default)) return b;
        }
    }
    return nullptr;
}

// Holds the modifier keys that `flags` name (those not held already) while `body` runs.
void WithModifiersHeld(uint32_t flags, const std::function<void()>& body) {
    auto& held = Runtime().input().held;
    struct Modifier {
        uint32_t flag;
        KeyCode key;
    };
    const Modifier modifiers[] = {
        {ShiftFlag, KeyCode::Shift}, {ControlFlag, KeyCode::Control}, {AltFlag, KeyCode::Alt}};
    // Remembers which modifiers this call pressed itself, so that one held before the call stays
    // held after it.
    bool pressed[3] = {false, false, false};
    for (int i = 0; i < 3; ++i) {
        if ((flags & modifiers[i].flag) && !held[Code(modifiers[i].key)]) {
            held[Code(modifiers[i].key)] = true;
            pressed[i] = true;
        }
    }
    body();
    for (int i = 0; i < 3; ++i) {
        if (pressed[i]) held[Code(modifiers[i].key)] = false;
    }
}

}  // namespace

void InjectPointerMove(Window& window, int32_t x, int32_t y) {
    Context* ctx = window.context();
    if (!ctx) return;
    DispatchScope scope(ctx);
    auto& in = ctx->input();
    // Kept in screen coordinates, so LocalPointer can still place the pointer for a capturing
    // control whose window is not the one the move came through.
    in.screen_x = window.WorkSpaceX() + x;
    in.screen_y = window.WorkSpaceY() + y;
    in.pointer_window = Ref<Window>(&window);
    ctx->NoteChange();
    // A control that holds the mouse gets the move wherever the pointer is, without the response
    // window check or a hit test.
    Control* target = in.capture.get();
    if (!target) {
        if (!InputAllowed(window)) {
            in.hover.Reset();
            return;
        }
        target = PopupAt(in, window, {x, y});
        if (!target) target = HitTest(window, {x, y}).control;
    }
    // Set before the enabled check, so HoverControl() also names a disabled control, though that
    // control receives no move.
    in.hover = Ref<Control>(target);
    if (!target || !IsEnabledInTree(*target)) return;
    target->InputPointerMove(PointerFlagsNow(in), LocalPointer(*target, in));
}

void InjectButtonDown(MouseButton button) {
    Context& ctx = Runtime();
    DispatchScope scope(ctx);
    auto& in = ctx.input();
    // Recorded before any early return, so KeyDown answers for the button even when no control
    // takes the press.
    in.held[Code(ButtonKey(button))] = true;
    if (button != MouseButton::Left) return;
    Window* w = in.pointer_window.get();
    if (!w || !InputAllowed(*w)) return;
    const Point point{w->PointerX(), w->PointerY()};
    Control* target = PopupAt(in, *w, point);
    if (!target) {
        // Closing the popup may destroy the window or the target, so both are held by Ref across
        // the call. A lost window ends the press, and a lost target comes back as nullptr and is
        // caught below.
        Ref<Window> window(w);
        target = HitTest(*w, point).control;
        // A press beside an open popup closes it; its own control decides for a press on itself.
        if (Control* popup = in.popup.get(); popup && popup != target) {
            Ref<Control> target_ref(target);
            popup->ClosePopup();
            if (!IsValid(window)) return;
            target = target_ref.get();
        }
    }
    if (!target || !IsEnabledInTree(*target)) return;  // a disabled control swallows the press
    Ref<Control> ref(target);
    // The capture is in place before the focus moves, so the focus events already see it in
    // CaptureControl(). Those events may destroy the control, hence the check before the press is
    // delivered.
    in.capture = ref;
    if (target->FocusOnClick()) target->SetFocus();
    if (IsValid(ref)) ref->InputPress(LocalPointer(*ref, in));
}

void InjectButtonUp(MouseButton button) {
    Context& ctx = Runtime();
    DispatchScope scope(ctx);
    auto& in = ctx.input();
    in.held[Code(ButtonKey(button))] = false;
    if (button != MouseButton::Left) return;
    Ref<Control> target = in.capture;
    // Cleared before the release is delivered, so code run by the release finds no capture, and a
    // new move there is hit tested again.
    in.capture.Reset();
    Control* c = target.get();
    if (!c) return;
    Window* w = c->HoldingWindow();
    // Tells the control whether the release came over its own rectangle in its own window. With X
    // 10 and Width 80, a pointer at 89 counts as inside and one at 90 does not.
    const bool inside =
        w && in.pointer_window == w && IsShown(*c) && Contains(*c, {w->PointerX(), w->PointerY()});
    c->InputRelease(LocalPointer(*c, in), inside);
}

void InjectKeyDown(KeyCode key, uint32_t flags) {
    Context& ctx = Runtime();
    DispatchScope scope(ctx);
    auto& in = ctx.input();
    const int32_t code = static_cast<int32_t>(key);
    // The held table is indexed by codes 0 to 255; a key outside that range leaves it alone but is
    // still routed below.
    if (code >= 0 && code <= 255) in.held[static_cast<size_t>(code)] = true;
    GraphicObject* focus = ctx.focus();
    // Without a focus holder the active window takes the key, so Enter, Escape and Tab still work
    // there.
    Window* window = focus ? focus->HoldingWindow() : ctx.active_window();
    if (!window || !InputAllowed(*window)) return;
    Ref<Window> window_ref(window);
    // The focus holder may be a window, in which case the cast gives nullptr and only the
    // window-wide handling applies.
    Ref<Control> control(dynamic_cast<Control*>(focus));
    if (control && IsEnabledInTree(*control)) {
        if (control->InputKey(key, flags) == 1) return;
        // The key event may have destroyed the control, so it is checked again before it is
        // offered the key.
        if (IsValid(control) && control->InputClaimKey(key, flags)) return;
    }
    if (!IsValid(window_ref)) return;
    switch (key) {
        case KeyCode::Enter: {
            PushButtonBase* b = AsPushButton(control.get());
            if (!b || !IsShown(*b)) b = FindButton(*window_ref, true);
            if (b) b->clicked();
            return;
        }
        case KeyCode::Escape:
            if (PushButtonBase* b = FindButton(*window_ref, false)) b->clicked();
            return;
        case KeyCode::Tab: {
            // With no focused control, Tab enters the tab order at its first stop. When there is
            // no next object the focus stays put.
            GraphicObject* next =
                control ? NextInTabOrder(*control, (flags & ShiftFlag) != 0) : FirstInTabOrder(*window_ref);
            if (next) next->SetFocus();
            return;
        }
        default:
            // Checked anew because the key event above may have disabled or destroyed the control.
            if (control && IsEnabledInTree(*control)) control->InputDefaultKey(key, flags);
            return;
    }
}

void InjectKeyUp(KeyCode key) {
    Context& ctx = Runtime();
    DispatchScope scope(ctx);
    const int32_t code = static_cast<int32_t>(key);
    // A release only clears the held state and is not held back by a response window, so a key
    // cannot stay down because one opened meanwhile.
    if (code >= 0 && code <= 255) ctx.input().held[static_cast<size_t>(code)] = false;
}

void InjectText(std::string_view text) {
    Context& ctx = Runtime();
    DispatchScope scope(ctx);
    GraphicObject* focus = ctx.focus();
    Window* window = focus ? focus->HoldingWindow() : nullptr;
    auto* control = dynamic_cast<Control*>(focus);
    // Text has no fallback to the active window as keys have: without a focused, enabled control
    // it is dropped.
    if (!control || !window || !InputAllowed(*window) || !IsEnabledInTree(*control)) return;
    control->InputText(text);
}

bool InjectWheel(int32_t notches) {
    Context& ctx = Runtime();
    DispatchScope scope(ctx);
    auto& in = ctx.input();
    Window* w = in.pointer_window.get();
    if (!w || !InputAllowed(*w) || notches == 0) return false;
    const Point point{w->PointerX(), w->PointerY()};
    // An open popup lies over the window, so it is asked before the controls beneath it.
    Control* target = PopupAt(in, *w, point);
    if (!target) target = HitTest(*w, point).control;
    if (!target || !IsEnabledInTree(*target)) return false;
    const Point at = target->WindowPosition();
    return target->InputWheel({point.x - at.x, point.y - at.y}, notches);
}

void InjectDropDownPointerMove(DataWindowControl& control, int32_t x, int32_t y) {
    const DataWindowControl::DropDownView list = control.DropDown();
    Window* w = control.HoldingWindow();
    if (!list.open || !w) return;
    const Point at = control.WindowPosition();
    // The list's area counts from the control: a control at 40 with its list at 5 and x = 3 gives
    // 48 in the window.
    InjectPointerMove(*w, at.x + list.area.x + x, at.y + list.area.y + y);
}

void PointAt(Control& control, int32_t dx, int32_t dy) {
    Window* w = control.HoldingWindow();
    if (!w) return;
    Point at = control.WindowPosition();
    // Each axis falls back to the middle by itself: dx = 5 with dy = -1 points 5 from the left at
    // half the height. Odd sizes round down, so a width of 81 gives 40.
    InjectPointerMove(*w, at.x + (dx < 0 ? control.Width / 2 : dx),
                      at.y + (dy < 0 ? control.Height / 2 : dy));
}

void ClickAt(Window& window, int32_t x, int32_t y) {
    InjectPointerMove(window, x, y);
    InjectButtonDown();
    InjectButtonUp();
}

void Click(Control& control, int32_t dx, int32_t dy) {
    Ref<Control> ref(&control);
    PointAt(control, dx, dy);
    // The move may run events that destroy the control; pressing then would hit whatever lies at
    // that spot instead.
    if (!IsValid(ref)) return;
    InjectButtonDown();
    InjectButtonUp();
}

void PressKey(KeyCode key, uint32_t flags) {
    // The modifiers stay held around both calls, so KeyDown(KeyCode::Shift) agrees with the flags
    // during the key event.
    WithModifiersHeld(flags, [&] {
        InjectKeyDown(key, flags);
        InjectKeyUp(key);
    });
}

void TypeText(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeUtf8(text, i);
        // At least one byte is consumed each round, so the loop always ends.
        const size_t bytes = std::max<size_t>(c.bytes, 1);
        const std::string_view one = text.substr(i, bytes);
        i += bytes;
        KeyCode key = KeyCode::None;
        uint32_t flags = NoKeyFlags;
        const uint32_t code = c.code;
        if (code >= 'a' && code <= 'z') {
            // Both cases of a letter share one key, and only the Shift flag tells them apart: 'c'
            // is 65 + 2 = 67, KeyCode::C.
            key = static_cast<KeyCode>(static_cast<int32_t>(KeyCode::A) + static_cast<int32_t>(code - 'a'));
        } else if (code >= 'A' && code <= 'Z') {
            key = static_cast<KeyCode>(static_cast<int32_t>(KeyCode::A) + static_cast<int32_t>(code - 'A'));
            flags = ShiftFlag;
        } else if (code >= '0' && code <= '9') {
            key =
                static_cast<KeyCode>(static_cast<int32_t>(KeyCode::Key0) + static_cast<int32_t>(code - '0'));
        } else if (code == ' ') {
            key = KeyCode::Space;
        }
        if (key == KeyCode::None) {
            InjectText(one);
            continue;
        }
        // InjectText looks up the focus afresh, so if the key event moves it, the text goes to the
        // new holder. The text is sent even when the event returned 1.
        WithModifiersHeld(flags, [&] {
            InjectKeyDown(key, flags);
            InjectText(one);
            InjectKeyUp(key);
        });
    }
}

// Answers from what the last move stored, without a new hit test.
Control* HoverControl() {
    return Runtime().input().hover.get();
}
Control* CaptureControl() {
    return Runtime().input().capture.get();
}

}  // namespace rt::ui
