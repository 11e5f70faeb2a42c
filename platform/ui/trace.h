// The ordered record of what the runtime raised and did, kept by each context so that tests can state the
// order of events ("cb_ok.losefocus" before "dw_1.getfocus").
//
// Each entry names the object (its Name), the event, and the arguments as text. Entries that are not raised
// events carry their kind in their text: "post cb_cancel.clicked" when an event is queued, "drop
// cb_cancel.clicked" when its receiver was gone by the time it would run, and runtime actions such as
// "MessageBox" or "close-forced w_prompt".
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace rt::ui {

enum class TraceKind : uint8_t { Event, Post, Drop, Action };

struct TraceEntry {
    TraceKind kind = TraceKind::Event;
    std::string object;     // the object's name ("" for an action without one)
    std::string event;      // "clicked", "getfocus"; for an action its name ("MessageBox")
    std::string arguments;  // "40,0"; "" without arguments

    // "cb_ok.clicked", "post cb_cancel.clicked", "drop cb_cancel.clicked", "MessageBox", "close-forced
    // w_prompt".
    std::string Text() const;
};

class EventTrace {
  public:
    void Record(TraceEntry entry);
    void Clear() { entries_.clear(); }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

    const std::vector<TraceEntry>& entries() const { return entries_; }
    // Text() of each entry, in order.
    std::vector<std::string> Texts() const;
    // Text() followed by the arguments in parentheses, for each entry.
    std::vector<std::string> TextsWithArguments() const;
    // Texts() of the raised events named one of `events` ("getfocus", "losefocus", ...), in order.
    std::vector<std::string> Only(std::initializer_list<std::string_view> events) const;

  private:
    std::vector<TraceEntry> entries_;
    bool enabled_ = true;
};

}  // namespace rt::ui
