// The context's event trace.
#include "platform/ui/trace.h"

#include <algorithm>

namespace rt::ui {

// Keeps what happened in the order it was recorded and turns it into text on request. Record is
// the way in; the listing methods build fresh strings through Text and leave the entries
// untouched, so they can be called repeatedly.
std::string TraceEntry::Text() const {
    std::string target = object.empty() ? event : object + "." + event;
    switch (kind) {
        case TraceKind::Event:
            return target;
        case TraceKind::Post:
            return "post " + target;
        case TraceKind::Drop:
            return "drop " + target;
        case TraceKind::Action:
            return object.empty() ? event : event + " " + object;
    }
    return target;
}

void EventTrace::Record(TraceEntry entry) {
    // While disabled, new entries are discarded, but those already kept stay.
    if (enabled_) entries_.push_back(std::move(entry));
}

std::vector<std::string> EventTrace::Texts() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_)
        out.push_back(e.Text());
    return out;
}

std::vector<std::string> EventTrace::TextsWithArguments() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_)
        out.push_back(e.Text() + "(" + e.arguments + ")");
    return out;
}

std::vector<std::string> EventTrace::Only(std::initializer_list<std::string_view> events) const {
    std::vector<std::string> out;
    for (const auto& e : entries_) {
        // The kind check leaves out queued and dropped events of the same name; names must match
        // exactly, case included.
        if (e.kind == TraceKind::Event && std::find(events.begin(), events.end(), e.event) != events.end()) {
            out.push_back(e.Text());
        }
    }
    return out;
}

}  // namespace rt::ui
