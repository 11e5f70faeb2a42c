// The roads fuzzer's input read as a person's and a host's choices: the next byte, a fraction of a span,
// a text (a word people type more often than random bytes, or bytes as they come), a key.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/keys.h"

namespace roads {

// Words a person types more often than random bytes: values of the grid in other cases and with blanks,
// wildcards, quotes, tildes, numbers in other forms, dates, the blank entry's text.
inline constexpr std::string_view kWords[] = {
    "Active",   "Sales", "Bob",    "bob",    "BOB",     " Bob",    "Bo*",
    "b?b",      "1000",  "1200.5", "-3.5",   "0.1",     "1,200.5", "2020-02-01",
    "08:30:00", "*",     "?",      "%",      "_",       "\"",      "'",
    "~",        "S",     "12",     "",       "(Blank)", "North",   "north",
    "   ",      "a_b",   "50%",    "Senior", "17",      "e",       "2021-01-02 00:00:00"};
inline constexpr rt::ui::KeyCode kKeys[] = {
    rt::ui::KeyCode::Up,    rt::ui::KeyCode::Down,   rt::ui::KeyCode::Left,   rt::ui::KeyCode::Right,
    rt::ui::KeyCode::Enter, rt::ui::KeyCode::Escape, rt::ui::KeyCode::Tab,    rt::ui::KeyCode::Space,
    rt::ui::KeyCode::Home,  rt::ui::KeyCode::End,    rt::ui::KeyCode::PageUp, rt::ui::KeyCode::PageDown,
    rt::ui::KeyCode::Back,  rt::ui::KeyCode::Delete, rt::ui::KeyCode::F4,     rt::ui::KeyCode::A};

// The bytes still to act on; zeros once they run out.
class Bytes {
  public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    // A fraction of `span`.
    int32_t Within(int32_t span) { return static_cast<int32_t>(int64_t{Next()} * std::max(span, 1) / 256); }
    std::string Text() {
        const uint8_t b = Next();
        if (b < 160) return std::string(kWords[b % std::size(kWords)]);
        const size_t n = std::min<size_t>(1 + b % 8, size_ - std::min(at_, size_));
        std::string text(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return text;
    }
    rt::ui::KeyCode Key() { return kKeys[Next() % std::size(kKeys)]; }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

}  // namespace roads
