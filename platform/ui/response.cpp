// The modal loop of response windows.
#include "platform/ui/response.h"

#include "platform/ui/context.h"
#include "platform/ui/driver.h"

namespace rt::ui {

Window* ModalWindow() {
    auto& stack = Runtime().modal_stack();
    // Searched from the newest entry back; a window that has closed stays on the stack until its
    // own loop removes it, so such entries are skipped.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (Window* w = it->get(); w && w->is_open()) return w;
    }
    return nullptr;
}

namespace detail {

int OpenWithParmByClass(Ref<Window>& variable, const Parm& parm, std::string_view class_name,
                        Window* parent) {
    std::unique_ptr<Object> made = Runtime().classes().Create(class_name);
    // Covers a null result as well as an object of another type, which `made` frees on return;
    // `variable` is not touched yet.
    if (!dynamic_cast<Window*>(made.get())) return -1;
    std::unique_ptr<Window> window(static_cast<Window*>(made.release()));
    // Assigned before OpenWindow, which may block until the window has closed, so scripts can use
    // the variable meanwhile.
    variable = Ref<Window>(window.get());
    return OpenWindow(std::move(window), parent, parm);
}

void RunModalLoop(Window& window) {
    Context* ctx = window.context();
    if (!ctx) return;
    // Posted events, driver steps and Close can each destroy the window, so the loop goes through
    // this Ref and tests it after each of them.
    Ref<Window> self(&window);
    ctx->modal_stack().push_back(self);
    int refused = 0;
    int steps = 0;
    auto open = [&] { return IsValid(self) && self->is_open(); };
    while (open()) {
        ctx->RunPosted();
        if (!open()) break;
        bool worked = false;
        if (steps < kMaxDriverSteps) {
            ++steps;
            DispatchScope scope(ctx);
            worked = ctx->response_driver().Step(*self);
        }
        if (!open()) break;
        if (worked) continue;
        // Three refused requests bring `refused` to 3, and the next idle round forces the close.
        if (refused >= kMaxRefusedCloses || steps >= kMaxDriverSteps) {
            ctx->trace().Record({TraceKind::Action, self->Name(), "close-forced", {}});
            ForceClose(*self);
            break;
        }
        ctx->trace().Record({TraceKind::Action, self->Name(), "close-requested", {}});
        if (Close(*self) == 0) ++refused;
    }
    auto& stack = ctx->modal_stack();
    // A Ref to a destroyed window never compares equal, even to itself, so stale entries need the
    // IsValid test to be removed.
    std::erase_if(stack, [&](const Ref<Window>& r) { return !IsValid(r) || r == self; });
}

}  // namespace detail

}  // namespace rt::ui
