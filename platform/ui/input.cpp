// Routing injected pointer and key input to controls.
#include "platform/ui/input.h"

#include "platform/ui/buttons.h"
#include "platform/ui/context.h"
#include "platform/ui/response.h"
#include "platform/ui/tab_order.h"

namespace rt::ui {

namespace {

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
    return {in.screen_x - w->WorkSpaceX() - at.x, in.screen_y - w->WorkSpaceY() - at.y};
}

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

}  // namespace

void InjectPointerMove(Window& window, int32_t x, int32_t y) {
    Context* ctx = window.context();
    if (!ctx) return;
    DispatchScope scope(ctx);
    auto& in = ctx->input();
    in.screen_x = window.WorkSpaceX() + x;
    in.screen_y = window.WorkSpaceY() + y;
    in.pointer_window = Ref<Window>(&window);
    ctx->NoteChange();
    Control* target = in.capture.get();
    if (!target) {
        if (!InputAllowed(window)) {
            in.hover.Reset();
            return;
        }
        target = HitTest(window, {x, y}).control;
    }
    in.hover = Ref<Control>(target);
    if (!target || !IsEnabledInTree(*target)) return;
    target->InputPointerMove(PointerFlagsNow(in), LocalPointer(*target, in));
}

void InjectButtonDown(MouseButton button) {
    Context& ctx = Runtime();
    DispatchScope scope(ctx);
    auto& in = ctx.input();
    in.held[Code(ButtonKey(button))] = true;
    if (button != MouseButton::Left) return;
    Window* w = in.pointer_window.get();
    if (!w || !InputAllowed(*w)) return;
    Hit hit = HitTest(*w, {w->PointerX(), w->PointerY()});
    Control* target = hit.control;
    if (!target || !IsEnabledInTree(*target)) return;  // a disabled control swallows the press
    Ref<Control> ref(target);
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
    in.capture.Reset();
    Control* c = target.get();
    if (!c) return;
    Window* w = c->HoldingWindow();
    const bool inside =
        w && in.pointer_window == w && IsShown(*c) && Contains(*c, {w->PointerX(), w->PointerY()});
    c->InputRelease(LocalPointer(*c, in), inside);
}

void InjectKeyDown(KeyCode key, uint32_t flags) {
    Context& ctx = Runtime();
    DispatchScope scope(ctx);
    auto& in = ctx.input();
    const int32_t code = static_cast<int32_t>(key);
    if (code >= 0 && code <= 255) in.held[static_cast<size_t>(code)] = true;
    GraphicObject* focus = ctx.focus();
    Window* window = focus ? focus->HoldingWindow() : ctx.active_window();
    if (!window || !InputAllowed(*window)) return;
    Ref<Window> window_ref(window);
    Ref<Control> control(dynamic_cast<Control*>(focus));
    if (control && IsEnabledInTree(*control)) {
        if (control->InputKey(key, flags) == 1) return;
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
            GraphicObject* next =
                control ? NextInTabOrder(*control, (flags & ShiftFlag) != 0) : FirstInTabOrder(*window_ref);
            if (next) next->SetFocus();
            return;
        }
        default:
            if (control && IsEnabledInTree(*control)) control->InputDefaultKey(key, flags);
            return;
    }
}

void InjectKeyUp(KeyCode key) {
    Context& ctx = Runtime();
    DispatchScope scope(ctx);
    const int32_t code = static_cast<int32_t>(key);
    if (code >= 0 && code <= 255) ctx.input().held[static_cast<size_t>(code)] = false;
}

void PointAt(Control& control, int32_t dx, int32_t dy) {
    Window* w = control.HoldingWindow();
    if (!w) return;
    Point at = control.WindowPosition();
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
    if (!IsValid(ref)) return;
    InjectButtonDown();
    InjectButtonUp();
}

void PressKey(KeyCode key, uint32_t flags) {
    auto& held = Runtime().input().held;
    struct Modifier {
        uint32_t flag;
        KeyCode key;
    };
    const Modifier modifiers[] = {
        {ShiftFlag, KeyCode::Shift}, {ControlFlag, KeyCode::Control}, {AltFlag, KeyCode::Alt}};
    bool pressed[3] = {false, false, false};
    for (int i = 0; i < 3; ++i) {
        if ((flags & modifiers[i].flag) && !held[Code(modifiers[i].key)]) {
            held[Code(modifiers[i].key)] = true;
            pressed[i] = true;
        }
    }
    InjectKeyDown(key, flags);
    InjectKeyUp(key);
    for (int i = 0; i < 3; ++i) {
        if (pressed[i]) held[Code(modifiers[i].key)] = false;
    }
}

Control* HoverControl() {
    return Runtime().input().hover.get();
}
Control* CaptureControl() {
    return Runtime().input().capture.get();
}

}  // namespace rt::ui
