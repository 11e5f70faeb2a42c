// Raising and posting events: the dispatch scope and trace entry of each raise.
#include "platform/ui/event.h"

#include <vector>

#include "platform/ui/context.h"
#include "platform/ui/object.h"

namespace rt::ui {

EventBase::EventBase(Object* owner, const char* name) : owner_(owner), name_(name) {
    owner->events_.push_back(this);
}

EventBase::~EventBase() {
    // Reaches into the owner's table, so the owner's events_ must still exist when an event is
    // destroyed.
    std::erase(owner_->events_, this);
}

void EventBase::PostWithDefaults() {
    // The queued call holds a bare pointer to this event, and is dropped only if the owner is
    // gone, so the event must last as long as its owner.
    detail::PostCall(*owner_, name_, [this] { TriggerWithDefaults(); });
}

namespace detail {

// A destroyed object raises no event: code that goes on after a script destroyed it is reported here.
static const EventBase& LiveEvent(const EventBase& event) {
    // In poisoned memory the event's owner and name are read once the report is certain.
    if (IsRetired(&event)) [[unlikely]]
        UnpoisonRetired(*RetiredOwner(&event));
    event.owner().RequireLive(event.name());
    return event;
}

RaiseScope::RaiseScope(const EventBase& event)
    : event_(LiveEvent(event)),
      context_(event.owner().context()),
      tracing_(context_ && context_->trace().enabled()) {
    if (context_) context_->Enter();
}

RaiseScope::~RaiseScope() {
    if (context_) context_->Leave();
}

void RaiseScope::Record(std::string arguments) {
    if (context_) {
        context_->trace().Record(
            {TraceKind::Event, event_.owner().Name(), event_.name(), std::move(arguments)});
    }
}

void PostCall(Object& owner, const char* event_name, std::function<void()> call) {
    // Without a context there is no queue, and the call is discarded unrun.
    if (Context* c = owner.context()) c->Post(owner, event_name, std::move(call));
}

std::string TraceText(bool v) {
    return v ? "true" : "false";
}
std::string TraceText(const std::string& v) {
    return "'" + v + "'";
}
std::string TraceText(std::string_view v) {
    return "'" + std::string(v) + "'";
}
std::string TraceText(const char* v) {
    // A null pointer is written without quotes, which tells it apart from the text 'null'.
    return v ? TraceText(std::string_view(v)) : "null";
}

}  // namespace detail

}  // namespace rt::ui
