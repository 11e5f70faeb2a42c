// Typed events of runtime objects. An object declares each of its events as a member; the event script is
// bound when the object is built, usually to a member function of the object or of its parent:
//
//   class w_prompt : public Window {
//   public:
//       w_prompt() { cb_ok->clicked.Bind(this, &w_prompt::cb_ok_clicked); }
//       long cb_ok_clicked();
//   };
//
// Raising an event (`cb_ok->clicked()`) runs its script at once, inside a runtime dispatch: events posted
// meanwhile run when the outermost dispatch ends, and an object destroyed by the script stays in memory
// until then, so a script may destroy its own object. Every raise is recorded in the context's trace.
// Names are used only at the edges: TriggerEvent and PostEvent by name (object.h) and the trace.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace rt::ui {

class Object;
class Context;

class EventBase {
  public:
    EventBase(Object* owner, const char* name);
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    const char* name() const { return name_; }
    Object& owner() const { return *owner_; }
    virtual bool HasScript() const = 0;
    // Raises the event with default arguments (zeros, empty texts); 1 when a script ran, -1 when the
    // event has no script.
    virtual int TriggerWithDefaults() = 0;
    // Queues the event with default arguments, to run after the current dispatch.
    void PostWithDefaults();

  protected:
    // Leaves the owner's table of events (an event may be declared apart from its owner, in a test).
    ~EventBase();

    Object* owner_;
    const char* name_;
};

namespace detail {

// Entered for each raise: counts the dispatch depth of the owner's context and records the trace entry.
class RaiseScope {
  public:
    explicit RaiseScope(const EventBase& event);
    ~RaiseScope();
    RaiseScope(const RaiseScope&) = delete;
    RaiseScope& operator=(const RaiseScope&) = delete;

    bool tracing() const { return tracing_; }
    void Record(std::string arguments);

  private:
    const EventBase& event_;
    Context* context_;
    bool tracing_;
};

// Queues `call` for `owner` in its context; the call is dropped when the owner is gone by then.
void PostCall(Object& owner, const char* event_name, std::function<void()> call);

// Text of one event argument in the trace.
std::string TraceText(bool v);
std::string TraceText(const std::string& v);
std::string TraceText(std::string_view v);
std::string TraceText(const char* v);
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) std::string TraceText(T v) {
    return std::to_string(v);
}
template <class T>
requires std::is_enum_v<T> std::string TraceText(T v) {
    return std::to_string(static_cast<std::underlying_type_t<T>>(v));
}

template <class... A>
std::string TraceArguments(const A&... args) {
    std::string out;
    ((out += (out.empty() ? "" : ","), out += TraceText(args)), ...);
    return out;
}

}  // namespace detail

template <class Sig>
class Event;

template <class R, class... A>
class Event<R(A...)> final : public EventBase {
  public:
    using Script = std::function<R(A...)>;
    using EventBase::EventBase;

    // Binds the event's script; a later Bind replaces it.
    void Bind(Script script) { script_ = std::move(script); }
    template <class C>
    void Bind(C* self, R (C::*member)(A...)) {
        script_ = [self, member](A... args) -> R { return (self->*member)(std::forward<A>(args)...); };
    }
    void Unbind() { script_ = nullptr; }
    bool HasScript() const override { return static_cast<bool>(script_); }

    // Raises the event: runs its script at once and returns its result (R() without a script).
    R operator()(A... args) { return Trigger(std::forward<A>(args)...); }
    R Trigger(A... args) {
        detail::RaiseScope scope(*this);
        if (scope.tracing()) scope.Record(detail::TraceArguments(args...));
        Script script = script_;  // a script may rebind its own event while it runs
        if (!script) return R();
        return script(std::forward<A>(args)...);
    }

    // Queues the event, to be raised with these arguments after the current dispatch has ended.
    void Post(A... args) {
        detail::PostCall(*owner_, name_, [this, ... a = std::decay_t<A>(args)]() mutable { Trigger(a...); });
    }

    int TriggerWithDefaults() override {
        const bool had_script = HasScript();
        Trigger(std::decay_t<A>()...);
        return had_script ? 1 : -1;
    }

  private:
    Script script_;
};

}  // namespace rt::ui
