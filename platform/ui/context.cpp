// The runtime context: dispatch, posted events, focus, handlers, and the current-context entry point.
#include "platform/ui/context.h"

#include <cassert>
#include <exception>

#include "platform/ui/driver.h"
#include "platform/ui/graphic.h"
#include "platform/ui/units.h"
#include "platform/ui/window.h"

namespace rt::ui {

namespace {
// Runs one context at a time as the current one and manages its life: nested dispatch, posted
// calls, deferred destruction, window ownership, focus and replaceable services. A depth counter
// tracks nesting; when the outermost dispatch leaves, posted calls run and retired objects are
// freed in turn until both queues are empty. An object retired while a script may still be running
// is therefore parked, not freed. A scoped context can take the place of the current one and put
// it back afterwards.
Context* g_current = nullptr;
}  // namespace

// Until a handler is set, recorded_boxes_ and message_boxes_ share one object. This relies on
// recorded_boxes_ being declared before message_boxes_, as members are initialized in declaration
// order.
Context::Context()
    : recorded_boxes_(std::make_shared<RecordedMessageBoxes>()),
      message_boxes_(recorded_boxes_),
      driver_(std::make_shared<ScriptedDriver>()),
      registry_(std::make_shared<dw::ObjectRegistry>()),
      screen_width_(PixelsToUnits(1920, Axis::Horizontal)),
      screen_height_(PixelsToUnits(1080, Axis::Vertical)) {}

Context::~Context() {
    // Set first, so that destructor events raised below can neither queue new calls nor start
    // settling.
    tearing_down_ = true;
    posted_.clear();
    // Close nothing politely: the windows are destroyed, raising their destructor events.
    while (!windows_.empty()) {
        Window* w = windows_.back().get();
        Destroy(*w);
        // Guarantees progress: a window that Destroy left in the list would otherwise keep this
        // loop running forever.
        if (!windows_.empty() && windows_.back().get() == w) windows_.pop_back();  // not released: drop
    }
    while (!graveyard_.empty())
        FreeRetired();
    // Objects still alive (shared non-visual objects held elsewhere) outlive the context: detach them.
    for (Object* o : live_)
        o->context_ = nullptr;
    live_.clear();
    if (g_current == this) g_current = nullptr;
}

std::vector<Window*> Context::Windows() const {
    std::vector<Window*> out;
    out.reserve(windows_.size());
    for (const auto& w : windows_) {
        // A window can be marked destroyed while the list still owns it; such a window is left
        // out.
        if (!w->IsDestroyed()) out.push_back(w.get());
    }
    return out;
}

void Context::Leave() {
    assert(depth_ > 0);
    if (--depth_ > 0) return;
    // Destructor events raised while settling can bring the depth back to 0, and settling_ stops
    // them from starting a second round. During stack unwinding the queues are left for a later
    // dispatch.
    if (settling_ || tearing_down_ || std::uncaught_exceptions() > 0) return;
    settling_ = true;
    ++revision_;
    while (!posted_.empty() || !graveyard_.empty()) {
        // Posted calls go first, so an object retired by one of them is freed in the same pass.
        RunPosted();
        FreeRetired();  // freeing may release shared objects, whose destructor events may post more
    }
    if (pointer_shape_ != "Arrow!") {  // SetPointer lasts until the script returns to the runtime
        SetPointerShape("Arrow!");
        ++revision_;
    }
    settling_ = false;
}

void Context::SetPointerShape(std::string shape) {
    if (shape == pointer_shape_) return;
    pointer_shape_ = std::move(shape);
    if (pointer_listener_) pointer_listener_(pointer_shape_);
}

void Context::Post(Object& receiver, std::string event, std::function<void()> call) {
    if (tearing_down_) return;
    trace_.Record({TraceKind::Post, receiver.Name(), event, {}});
    // The name is stored beside the reference so that a drop can still be traced when the receiver
    // is no longer valid.
    posted_.push_back({Ref<Object>(&receiver), receiver.Name(), std::move(event), std::move(call)});
}

void Context::RunPosted() {
    while (!posted_.empty() && !tearing_down_) {
        // Taken off the queue before it runs, because the call may itself post and change the
        // queue.
        detail::PostedCall next = std::move(posted_.front());
        posted_.pop_front();
        if (!IsValid(next.receiver)) {
            trace_.Record({TraceKind::Drop, next.object, next.event, {}});
            continue;
        }
        ++depth_;  // the call is its own dispatch; the queue is not settled from inside it
        next.call();
        --depth_;
    }
}

// Takes ownership. The object is freed at once only outside any dispatch and outside settling;
// otherwise callers further up the stack may still be using it.
void Context::Retire(std::unique_ptr<Object> object) {
    if (!object) return;
    const Object& retired = *object;
    graveyard_.push_back(std::move(object));
    if (depth_ == 0 && !settling_) {
        FreeRetired();  // no script can be running: free at once
    } else {
        detail::PoisonRetired(retired);  // a use of it until then is reported (retired.h)
    }
}

void Context::FreeRetired() {
    // The batch moves to a local first, since a destructor may retire more objects and grow
    // graveyard_ during the loop. All are unpoisoned before any is freed, so destructors may touch
    // one another's objects.
    auto dead = std::move(graveyard_);
    graveyard_.clear();
    for (const auto& object : dead)
        detail::UnpoisonRetired(*object);
    dead.clear();
}

void Context::AdoptWindow(std::unique_ptr<Window> window) {
    // The holder is the way back: it lets the window be released from windows_ through
    // WindowHolder::Release, whose cast relies on it being given to windows only.
    window->holder_ = &window_holder_;
    windows_.push_back(std::move(window));
}

std::unique_ptr<Object> Context::WindowHolder::Release(Object& object) {
    return context_.ReleaseWindow(static_cast<Window*>(&object));
}

std::unique_ptr<Window> Context::ReleaseWindow(Window* window) {
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
        if (it->get() == window) {
            std::unique_ptr<Window> out = std::move(*it);
            windows_.erase(it);
            return out;
        }
    }
    return nullptr;
}

GraphicObject* Context::focus() const {
    return focus_.get();
}

Window* Context::active_window() const {
    if (Window* w = active_window_.get(); w && w->is_open()) return w;
    // Falls back to the open window adopted last: with A, B and C adopted in that order and C not
    // open, the result is B.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        if ((*it)->is_open()) return it->get();
    }
    return nullptr;
}

void Context::SetActiveWindow(Window* window) {
    active_window_ = Ref<Window>(window);
}

int Context::SetFocusTo(GraphicObject* target) {
    if (!IsValid(target) || target->context() != this || !target->AcceptsFocus()) return -1;
    if (!IsEnabledInTree(*target)) return -1;
    if (focus_.get() == target) return 1;
    DispatchScope scope(*this);
    Ref<GraphicObject> previous = focus_;
    // Focus moves before either event is raised, so a lose-focus script already sees the new
    // holder.
    focus_ = Ref<GraphicObject>(target);
    if (Window* w = target->HoldingWindow()) SetActiveWindow(w);
    NoteChange();
    if (GraphicObject* old = previous.get()) old->RaiseLoseFocus();
    // The lose-focus script may have moved the focus on or destroyed the target; get-focus is then
    // skipped, yet the result is still 1.
    if (focus_.get() == target && IsValid(target)) target->RaiseGetFocus();
    return 1;
}

void Context::Deactivate() {
    if (deactivated_) return;
    deactivated_ = true;
    // Keys held now come up in the other application: none is held when the user comes back.
    input_.held.fill(false);
    DispatchScope scope(*this);
    Ref<GraphicObject> previous = focus_;
    // The early return above protects this value: a second call would overwrite it with the focus
    // already cleared.
    focus_before_deactivation_ = previous;
    focus_.Reset();
    NoteChange();
    if (GraphicObject* old = previous.get()) old->RaiseLoseFocus();
}

void Context::Activate() {
    if (!deactivated_) return;
    deactivated_ = false;
    Ref<GraphicObject> back = std::move(focus_before_deactivation_);
    focus_before_deactivation_.Reset();
    // A hidden control keeps no keyboard that the user cannot see.
    if (!focus_.get() && back.get() && IsShown(*back)) SetFocusTo(back.get());
}

void Context::SetMessageBoxHandler(std::shared_ptr<MessageBoxHandler> handler) {
    if (!handler) handler = std::make_shared<RecordedMessageBoxes>();
    // Becomes null for a handler of another type. The cast must precede the move below, which
    // empties `handler`.
    recorded_boxes_ = std::dynamic_pointer_cast<RecordedMessageBoxes>(handler);
    message_boxes_ = std::move(handler);
}

void Context::SetResponseDriver(std::shared_ptr<ResponseDriver> driver) {
    driver_ = driver ? std::move(driver) : std::make_shared<ScriptedDriver>();
}

void Context::SetClock(std::shared_ptr<const Clock> clock) {
    clock_ = std::move(clock);
    if (g_current == this) InstallClock(clock_);
}

void Context::SetObjectRegistry(std::shared_ptr<dw::ObjectRegistry> registry) {
    registry_ = registry ? std::move(registry) : std::make_shared<dw::ObjectRegistry>();
    if (g_current == this) dw::InstallRegistry(registry_);
}

void Context::SetScreenSize(int32_t width, int32_t height) {
    // A value of zero or less keeps that dimension: (0, 500) changes only the height.
    screen_width_ = width > 0 ? width : screen_width_;
    screen_height_ = height > 0 ? height : screen_height_;
    NoteChange();
}

Context& Runtime() {
    if (!g_current) {
        static Context process_context;
        g_current = &process_context;
        dw::InstallRegistry(process_context.registry_);
    }
    return *g_current;
}

ScopedRuntime::ScopedRuntime() : previous_(g_current) {
    previous_clock_ = InstallClock(nullptr);
    context_ = std::make_unique<Context>();
    g_current = context_.get();
    previous_registry_ = dw::InstallRegistry(context_->registry_);
}

ScopedRuntime::~ScopedRuntime() {
    // Destroyed while still current, so destructor events that call Runtime() reach this context;
    // only then is the previous one restored. Nested scopes must therefore end in reverse order.
    context_.reset();
    g_current = previous_;
    InstallClock(std::move(previous_clock_));
    dw::InstallRegistry(std::move(previous_registry_));
}

void RunAsDispatch(const std::function<void()>& script) {
    DispatchScope scope(Runtime());
    script();
}

}  // namespace rt::ui
