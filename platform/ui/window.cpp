// Windows: frame and work space, opening, closing, closing with an answer, and resizing by the window
// system.
#include "platform/ui/window.h"

#include <algorithm>

#include "platform/core/rounding.h"
#include "platform/ui/context.h"
#include "platform/ui/response.h"
#include "platform/ui/tab_order.h"

namespace rt::ui {

Window::Window(std::string class_name, WindowType type)
    : GraphicObject(ObjectType::Window, std::move(class_name)),
      ControlContainer(static_cast<Object&>(*this)),
      type_(type) {}

namespace {
int32_t FrameAcross(const Window& w) {
    return w.Border ? Window::kBorderWidth : 0;
}
int32_t FrameTop(const Window& w) {
    // With both parts the top takes 12 + 76 = 88 units, so the default 2000 by 1200 window has a
    // work space of 1972 by 1100.
    return (w.Border ? Window::kBorderHeight : 0) + (w.TitleBar ? Window::kTitleBarHeight : 0);
}
int32_t FrameBottom(const Window& w) {
    return w.Border ? Window::kBorderHeight : 0;
}
}  // namespace

int32_t Window::WorkSpaceX() const {
    return X + FrameAcross(*this);
}
int32_t Window::WorkSpaceY() const {
    return Y + FrameTop(*this);
}
int32_t Window::WorkSpaceWidth() const {
    return std::max<int32_t>(0, Width - 2 * FrameAcross(*this));
}
int32_t Window::WorkSpaceHeight() const {
    return std::max<int32_t>(0, Height - FrameTop(*this) - FrameBottom(*this));
}

void Window::ResizeWorkSpace(int32_t width, int32_t height) {
    RequireLive("ResizeWorkSpace");
    Width = width + 2 * FrameAcross(*this);
    Height = height + FrameTop(*this) + FrameBottom(*this);
}

// Negative when the pointer is left of the work space; 0 without a context.
int32_t Window::PointerX() const {
    RequireLive("PointerX");
    const Context* c = context();
    return c ? c->input().screen_x - WorkSpaceX() : 0;
}

int32_t Window::PointerY() const {
    RequireLive("PointerY");
    const Context* c = context();
    return c ? c->input().screen_y - WorkSpaceY() : 0;
}

int Window::Move(int32_t x, int32_t y) {
    RequireLive("Move");
    X = x;
    Y = y;
    return 1;
}

int Window::Resize(int32_t width, int32_t height) {
    RequireLive("Resize");
    Width = width;
    Height = height;
    return 1;
}

int Window::SetRedraw(bool redraw) {
    RequireLive("SetRedraw");
    redraw_ = redraw;
    if (Context* c = context()) c->NoteChange();
    return 1;
}

int WindowResized(Window& window, SizeType type, int32_t width, int32_t height) {
    if (!window.is_open() || window.IsDestroyed() || width < 0 || height < 0) return -1;
    DispatchScope scope(window.context());
    // Minimising reports 0 by 0; applying that would shrink the window to its bare frame and lose
    // the size it returns to.
    if (type != SizeType::Minimized) window.ResizeWorkSpace(width, height);
    window.resize(type, width, height);
    return 1;
}

void Window::DestroyOwned() {
    // Cleared first, so that a window destroyed without Close already counts as closed while its
    // controls go.
    open_ = false;
    DestroyControls();
}

// Scripts run at several steps here and may close or destroy the window, so `self` and open_ are
// tested again after them. Such a window still returns 1, as it did open.
int OpenWindow(std::unique_ptr<Window> window, Window* parent, const std::optional<Parm>& parm) {
    if (!window) return -1;
    Context* ctx = window->context();
    if (!ctx) return -1;
    DispatchScope scope(ctx);
    Window& w = *window;
    // Read before SetActiveWindow below, after which the active window would be this one.
    if (!parent && w.type_ == WindowType::Response) parent = ctx->active_window();
    w.parent_window_ = Ref<Window>(parent);
    w.focus_before_open_ = Ref<GraphicObject>(ctx->focus());
    // The context owns the window from here on; `window` is empty and only `w` and `self` may be
    // used.
    ctx->AdoptWindow(std::move(window));
    Ref<Window> self(&w);
    if (parm) ctx->message().Set(*parm);
    Construct(w);
    if (!IsValid(self)) return 1;
    // Centring follows the constructor events, so a size they set counts: a width of 2000 on a
    // screen 5000 across gives X 1500.
    if (w.Center) {
        w.X = RoundToInt32((ctx->screen_width() - w.Width) / 2.0);
        w.Y = RoundToInt32((ctx->screen_height() - w.Height) / 2.0);
    }
    // Set before the open event, because Close answers -1 for a window that is not open and the
    // script may want to close it.
    w.open_ = true;
    ctx->SetActiveWindow(&w);
    w.open();
    if (!IsValid(self) || !w.open_) return 1;
    GraphicObject* focus = ctx->focus();
    if (!focus || focus->HoldingWindow() != &w) {
        GraphicObject* first = FirstInTabOrder(w);
        (first ? first : &w)->SetFocus();  // without a tab stop the window itself takes the keyboard
    }
    if (w.type_ == WindowType::Response && IsValid(self) && w.open_) detail::RunModalLoop(w);
    return 1;
}

namespace {
// After `window` has gone: the focus returns to where it was before the window opened, if it was inside.
void RestoreFocus(Context* ctx, const Ref<GraphicObject>& before) {
    // A focus that some other object already holds is left alone.
    if (!ctx || ctx->focus() != nullptr) return;
    if (GraphicObject* g = before.get(); g && IsShown(*g)) g->SetFocus();
}

}  // namespace

void Window::FinishClose(Window& w) {
    Context* ctx = w.context();
    // From here Close and ForceClose turn this window away, so its close event and its children's
    // closing cannot start a second close.
    w.closing_ = true;
    Ref<Window> self(&w);
    w.close();
    if (ctx) {
        for (Window* other : ctx->Windows()) {
            // ForceClose comes back through FinishClose, so the children's own children close as
            // well.
            if (other != &w && other->ParentWindow() == &w && other->is_open()) ForceClose(*other);
        }
    }
    if (!IsValid(self)) return;
    w.open_ = false;
    // The answer and the earlier focus are taken out of the window before Destroy, since `w` must
    // not be touched after it.
    std::optional<Parm> answer = std::move(w.return_value_);
    Ref<GraphicObject> before = w.focus_before_open_;
    Destroy(w);
    // Set last, so that scripts run during the close cannot overwrite the answer before the opener
    // reads it.
    if (ctx && answer) ctx->message().Set(*answer);
    RestoreFocus(ctx, before);
}

int Close(Window& window) {
    if (!window.open_ || window.closing_ || window.IsDestroyed()) return -1;
    DispatchScope scope(window.context());
    Ref<Window> self(&window);
    if (window.closequery() == 1) {
        // A refused close drops the answer of CloseWithReturn; otherwise a later plain Close would
        // deliver it.
        if (IsValid(self)) window.return_value_.reset();
        return 0;
    }
    // The closequery script may itself have closed the window, which counts as success.
    if (!IsValid(self) || !window.open_ || window.closing_) return 1;
    Window::FinishClose(window);
    return 1;
}

void ForceClose(Window& window) {
    if (!window.open_ || window.closing_ || window.IsDestroyed()) return;
    DispatchScope scope(window.context());
    Window::FinishClose(window);
}

int CloseWithReturn(Window& window, const Parm& value) {
    if (!window.open_ || window.closing_ || window.IsDestroyed()) return -1;
    // Stored only after the check, so a window already closing keeps its first answer; FinishClose
    // delivers it.
    window.return_value_ = value;
    return Close(window);
}

}  // namespace rt::ui
