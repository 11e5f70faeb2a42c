// The runtime context: everything the window layer keeps that is not part of one object. Focus, the
// pointer, the held keys, the posted-event queue, the message-box handler, the response-window driver, the
// clock, the user-object classes, the DataWindow object registry, the Message object, the open windows and
// the event trace, the clipboard and the text metrics all live here, in one explicit object.
//
// Runtime() is the one entry point to the current context; the global runtime functions (GetFocus,
// MessageBox, KeyDown, ...) reach it through that. A test makes a fresh context for itself:
//
//   TEST(Panel, ClosesOnEsc) {
//       ScopedRuntime runtime;                 // a fresh context, current until the end of the test
//       runtime->classes().Register<u_panel>("u_panel");
//       ...
//   }
//
// Dispatch: every raised event and every runtime entry that raises events (input injection, Close,
// SetFocus, a modal loop step) runs inside a DispatchScope. Posted events run, in order, when the outermost
// scope ends, and objects destroyed meanwhile are freed then.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/clock.h"
#include "platform/dw/registry.h"
#include "platform/ui/classes.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/message.h"
#include "platform/ui/message_box.h"
#include "platform/ui/object.h"
#include "platform/ui/ref.h"
#include "platform/ui/text_metrics.h"
#include "platform/ui/trace.h"

namespace rt::ui {

class Control;
class GraphicObject;
class Window;
class ResponseDriver;

namespace detail {

// Pointer, buttons and keys as the input functions (input.h) keep them.
struct InputState {
    int32_t screen_x = 0;  // the pointer, in runtime units from the screen's top-left corner
    int32_t screen_y = 0;
    Ref<Window> pointer_window;  // the window the pointer was last moved over
    Ref<Control> capture;        // the control that holds the mouse between press and release
    Ref<Control> hover;          // the control under the pointer (or the capture) after the last move
    Ref<Control> popup;          // the control whose popup (an open drop-down list) lies over the window
    std::array<bool, 256> held{};
};

// What one posted event carries.
struct PostedCall {
    Ref<Object> receiver;
    std::string object;
    std::string event;
    std::function<void()> call;
};

}  // namespace detail

class Context {
  public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // ---- Objects and windows ----
    ClassRegistry& classes() { return classes_; }
    // The open windows, in the order they were opened.
    std::vector<Window*> Windows() const;
    // Counts every change a viewer would paint: properties, objects created and destroyed, focus, and the
    // end of every outermost dispatch (whose scripts may have changed a DataWindow's rows or attributes).
    uint64_t revision() const { return revision_; }
    void NoteChange() { ++revision_; }

    // ---- Dispatch and posted events ----
    int dispatch_depth() const { return depth_; }
    // Queues `call` for `receiver`, to run after the current dispatch; dropped if the receiver is gone.
    void Post(Object& receiver, std::string event, std::function<void()> call);
    size_t posted_count() const { return posted_.size(); }
    // Runs the posted events now, in order, including those they post (a modal loop does this).
    void RunPosted();

    // ---- Focus ----
    // The object that has the focus, or nullptr.
    GraphicObject* focus() const;
    // The one place where the focus changes (see focus.h for the rule). 1 on success, -1 when `target`
    // cannot take the focus.
    int SetFocusTo(GraphicObject* target);
    // The window that last received the focus or was last opened.
    Window* active_window() const;
    // The application lost the activation to another one: the focus leaves its control, whose losefocus
    // runs with the focus on nothing, and no key or button counts as held any more (they come up in the
    // other application). Nothing happens while the application is inactive already.
    void Deactivate();
    // The application is active again: the control that lost the focus at the deactivation gets it back,
    // unless something else took the focus meanwhile, or it is hidden now or can no longer take it.
    void Activate();
    bool application_active() const { return !deactivated_; }

    // ---- Input ----
    detail::InputState& input() { return input_; }
    const detail::InputState& input() const { return input_; }
    // The pointer shape set by SetPointer for the current dispatch ("Arrow!" when none was set).
    const std::string& pointer_shape() const { return pointer_shape_; }
    // Sets it and tells the listener at once, while the script that set it still runs; the end of the
    // outermost dispatch puts the arrow back the same way.
    void SetPointerShape(std::string shape);
    // Who hears every change of the pointer shape (a viewer that shows it); nullptr for no one.
    void SetPointerShapeListener(std::function<void(const std::string&)> listener) {
        pointer_listener_ = std::move(listener);
    }
    // The clipboard the edit controls cut, copy and paste through (clipboard.h: a viewer links it to the
    // system's), and the widths of texts where a click lands in an edit (text_metrics.h).
    Clipboard& clipboard() { return clipboard_; }
    TextMetrics& text_metrics() { return text_metrics_; }
    const TextMetrics& text_metrics() const { return text_metrics_; }

    // ---- Message boxes, response windows, the Message object ----
    MessageBoxHandler& message_box_handler() { return *message_boxes_; }
    void SetMessageBoxHandler(std::shared_ptr<MessageBoxHandler> handler);
    // The recording handler a fresh context starts with (nullptr once another handler is set).
    RecordedMessageBoxes* recorded_message_boxes() const { return recorded_boxes_.get(); }
    ResponseDriver& response_driver() { return *driver_; }
    void SetResponseDriver(std::shared_ptr<ResponseDriver> driver);
    Message& message() { return message_; }

    // ---- DataWindow objects ----
    // The registry in which DataObject names are found; it is the engine's registry while this context is
    // current. A fresh context starts with an empty one.
    dw::ObjectRegistry& object_registry() { return *registry_; }
    void SetObjectRegistry(std::shared_ptr<dw::ObjectRegistry> registry);

    // ---- Clock, trace, screen ----
    // Installs `clock` as the runtime's clock while this context is current (nullptr: the system clock).
    void SetClock(std::shared_ptr<const Clock> clock);
    const std::shared_ptr<const Clock>& clock() const { return clock_; }
    EventTrace& trace() { return trace_; }
    // The screen in runtime units (1920 by 1080 pixels at 96 dpi unless set).
    int32_t screen_width() const { return screen_width_; }
    int32_t screen_height() const { return screen_height_; }
    void SetScreenSize(int32_t width, int32_t height);

    // ---- Internal: used by the object, window and modal-loop code ----
    void Register(Object* object) { live_.insert(object); }
    void Unregister(Object* object) { live_.erase(object); }
    void Retire(std::unique_ptr<Object> object);
    void AdoptWindow(std::unique_ptr<Window> window);
    std::unique_ptr<Window> ReleaseWindow(Window* window);
    std::vector<Ref<Window>>& modal_stack() { return modal_stack_; }
    void SetActiveWindow(Window* window);

  private:
    friend class DispatchScope;
    friend class ScopedRuntime;
    friend Context& Runtime();
    friend class detail::RaiseScope;
    void Enter() { ++depth_; }
    void Leave();
    // Frees the destroyed objects retired so far.
    void FreeRetired();

    class WindowHolder : public detail::Holder {
      public:
        explicit WindowHolder(Context& context) : context_(context) {}
        std::unique_ptr<Object> Release(Object& object) override;

      private:
        Context& context_;
    };

    ClassRegistry classes_;
    WindowHolder window_holder_{*this};
    std::unordered_set<Object*> live_;
    std::vector<std::unique_ptr<Window>> windows_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::deque<detail::PostedCall> posted_;
    int depth_ = 0;
    bool settling_ = false;
    bool tearing_down_ = false;
    uint64_t revision_ = 0;

    Ref<GraphicObject> focus_;
    Ref<Window> active_window_;
    bool deactivated_ = false;
    Ref<GraphicObject> focus_before_deactivation_;
    detail::InputState input_;
    std::string pointer_shape_ = "Arrow!";
    std::function<void(const std::string&)> pointer_listener_;
    Clipboard clipboard_;
    TextMetrics text_metrics_;
    std::vector<Ref<Window>> modal_stack_;

    std::shared_ptr<RecordedMessageBoxes> recorded_boxes_;
    std::shared_ptr<MessageBoxHandler> message_boxes_;
    std::shared_ptr<ResponseDriver> driver_;
    Message message_;
    std::shared_ptr<const Clock> clock_;
    std::shared_ptr<dw::ObjectRegistry> registry_;
    EventTrace trace_;
    int32_t screen_width_;
    int32_t screen_height_;
};

// The current context. A process that installs none gets one context of its own, made on first use.
Context& Runtime();

// Makes a fresh context current for its lifetime (a test's), then puts the previous one back.
class ScopedRuntime {
  public:
    ScopedRuntime();
    ~ScopedRuntime();
    ScopedRuntime(const ScopedRuntime&) = delete;
    ScopedRuntime& operator=(const ScopedRuntime&) = delete;

    Context& operator*() { return *context_; }
    Context* operator->() { return context_.get(); }
    Context& get() { return *context_; }

  private:
    std::unique_ptr<Context> context_;
    Context* previous_;
    std::shared_ptr<const Clock> previous_clock_;
    std::shared_ptr<const dw::ObjectRegistry> previous_registry_;
};

// One runtime dispatch: nested scopes count up; when the outermost ends, the posted events run and the
// destroyed objects are freed. A null context makes the scope do nothing.
class DispatchScope {
  public:
    explicit DispatchScope(Context* context) : context_(context) {
        if (context_) context_->Enter();
    }
    explicit DispatchScope(Context& context) : DispatchScope(&context) {}
    ~DispatchScope() {
        if (context_) context_->Leave();
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

  private:
    Context* context_;
};

// Runs `script` as one dispatch, as the runtime runs an event: what it posts runs after it.
void RunAsDispatch(const std::function<void()>& script);

}  // namespace rt::ui
