// The one-line edit: cleaning what comes in, the limit, the caret and the selection.
#include "platform/ui/line_edit.h"

#include <algorithm>
#include <utility>

#include "platform/core/strings.h"
#include "platform/core/utf8.h"

namespace rt::ui {

namespace {

// Keeps one line of UTF-8 text with a caret, an anchor and a running length in units. Edits work
// on byte ranges, adjust that length and note the lowest changed byte, which TakeChangedFrom hands
// out and resets. Caret moves go through Place, which takes the anchor along unless the selection
// is being extended.
constexpr uint32_t kReplacement = 0xFFFD;

bool IsControl(uint32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

}  // namespace

std::string CleanInput(std::string_view text, int64_t max_units) {
    std::string out;
    int64_t units = 0;
    for (size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeUtf8(text, i);
        i += std::max<size_t>(c.bytes, 1);
        if (c.valid() && IsControl(c.code)) continue;
        units += c.units;
        // Stops at the first character that does not fit, even if a later one would: with 2 units,
        // "aøb" gives "a".
        if (max_units > 0 && units > max_units) break;
        if (c.valid()) {
            out.append(text.substr(i - c.bytes, c.bytes));
        } else {
            AppendUtf8(kReplacement, out);
        }
    }
    return out;
}

LineEdit::LineEdit(std::string text, int64_t limit) {
    SetLimit(limit);
    SetText(std::move(text));
}

std::string_view LineEdit::selected() const {
    const size_t from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
    return std::string_view(text_).substr(from, to - from);
}

void LineEdit::SetText(std::string text) {
    text_ = std::move(text);
    units_ = text::Len(text_);
    anchor_ = 0;
    caret_ = text_.size();
    NoteChange(0);
}

size_t LineEdit::TakeChangedFrom() {
    // npos is the largest size_t, so the next NoteChange, which takes the minimum, sets its own
    // position.
    return std::exchange(changed_from_, std::string::npos);
}

size_t LineEdit::Erase(size_t from, size_t to) {
    // Only the characters next to the gap can change, a stray lead byte of the three before it joining
    // stray bytes of the three after it: the few characters around the gap are counted again.
    size_t lo = from, hi = to;
    for (int k = 0; k < 3; ++k) {
        lo = PreviousCharBoundary(text_, lo);
        hi = NextCharBoundary(text_, hi);
    }
    units_ -= text::Len(std::string_view(text_).substr(lo, hi - lo));
    text_.erase(from, to - from);
    hi -= to - from;
    units_ += text::Len(std::string_view(text_).substr(lo, hi - lo));
    size_t at = from;
    while (!IsCharBoundary(text_, at))
        --at;
    NoteChange(at);
    return at;
}

bool LineEdit::Insert(std::string_view typed) {
    const size_t from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
    std::string clean;
    // The selection will be replaced, so its units count as free: 6 units with 2 selected under a
    // limit of 6 leave room for 2.
    const int64_t kept = units_ - text::Len(selected());
    if (limit_ > 0) {
        // Must return here, because CleanInput would take a remaining room of 0 or less as no
        // limit.
        if (kept >= limit_) return false;
        clean = CleanInput(typed, limit_ - kept);
    } else {
        clean = CleanInput(typed);
    }
    if (clean.empty()) return false;
    text_.replace(from, to - from, clean);
    units_ = kept + text::Len(clean);
    NoteChange(from);
    caret_ = anchor_ = from + clean.size();
    return true;
}

bool LineEdit::RemoveSelection() {
    if (!has_selection()) return false;
    const size_t from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
    caret_ = anchor_ = Erase(from, to);
    return true;
}

bool LineEdit::Backspace() {
    if (RemoveSelection()) return true;
    if (caret_ == 0) return false;
    caret_ = anchor_ = Erase(PreviousCharBoundary(text_, caret_), caret_);
    return true;
}

bool LineEdit::Delete() {
    if (RemoveSelection()) return true;
    if (caret_ >= text_.size()) return false;
    caret_ = anchor_ = Erase(caret_, NextCharBoundary(text_, caret_));
    return true;
}

std::string LineEdit::CutSelection() {
    // Copied before the removal, since selected() is only a view into the text.
    std::string cut(selected());
    RemoveSelection();
    return cut;
}

void LineEdit::Place(size_t position, Select select) {
    caret_ = position;
    if (select == Select::No) anchor_ = position;
}

void LineEdit::Left(Select select) {
    // A plain move with a selection only collapses it to its near end: caret 5 and anchor 2 give
    // 2.
    if (select == Select::No && has_selection()) {
        Place(std::min(caret_, anchor_), Select::No);
        return;
    }
    Place(PreviousCharBoundary(text_, caret_), select);
}

void LineEdit::Right(Select select) {
    if (select == Select::No && has_selection()) {
        Place(std::max(caret_, anchor_), Select::No);
        return;
    }
    Place(NextCharBoundary(text_, caret_), select);
}

void LineEdit::Home(Select select) {
    Place(0, select);
}

void LineEdit::End(Select select) {
    Place(text_.size(), select);
}

void LineEdit::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

void LineEdit::SetCaret(size_t position, Select select) {
    position = std::min(position, text_.size());
    // Steps back out of a multi-byte character: in "Osloø" position 5 lies inside the "ø" and
    // becomes 4.
    while (position > 0 && !IsCharBoundary(text_, position))
        --position;
    Place(position, select);
}

}  // namespace rt::ui
