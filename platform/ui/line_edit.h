// A one-line text edit as the runtime's edit controls keep it: the text, the caret and the selection, and
// the changes a keyboard makes, capped by a limit counted as the runtime counts (an ASCII character 1
// unit, any other character 2). Positions are byte offsets into the UTF-8 text and always lie on a
// character boundary, so no change ever splits a character; a deletion that brings stray bytes of malformed
// UTF-8 together into one character leaves the caret at that character's start. No events, no painting:
// the DataWindow control's edit drives one of these.
//
//   LineEdit e("Oslo", 6);   // the text, a limit of 6 units (0: none)
//   e.End(Select::No);
//   e.Insert("ø");           // "Osloø": the 2 units fit; a further "x" would not
//   e.Home(Select::Yes);     // the whole text selected, the caret at 0, the anchor at the end
//
// Typed and pasted text is cleaned before it goes in (CleanInput): a byte of malformed UTF-8 becomes
// U+FFFD and control characters (U+0000 to U+001F, U+007F to U+009F: NUL, tabs, line breaks ...) are left
// out. What does not fit the limit is cut at the last whole character that fits.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt::ui {

enum class Select : uint8_t { No, Yes };

// `text` as an edit takes it in: malformed UTF-8 replaced by U+FFFD, control characters left out; with
// `max_units` above 0, only the whole characters that fit that many units.
std::string CleanInput(std::string_view text, int64_t max_units = 0);

class LineEdit {
  public:
    LineEdit() = default;
    explicit LineEdit(std::string text, int64_t limit = 0);

    const std::string& text() const { return text_; }
    // The caret and the selection's other end; the selection is the text between them.
    size_t caret() const { return caret_; }
    size_t anchor() const { return anchor_; }
    bool has_selection() const { return caret_ != anchor_; }
    std::string_view selected() const;
    // The cap in units (0 for none). A text longer than the cap, set by SetText, stays whole; only what
    // is typed or pasted is held to it.
    int64_t limit() const { return limit_; }
    void SetLimit(int64_t units) { limit_ = units > 0 ? units : 0; }

    // Replaces the whole text as it is (not cleaned, not cut) and selects all of it, the caret at the end.
    void SetText(std::string text);

    // ---- Changes; each answers whether the text changed ----
    // Puts `typed` (cleaned, then cut to the room the limit leaves) in place of the selection, or at the
    // caret. With nothing that fits, the text and the selection stay as they were.
    bool Insert(std::string_view typed);
    // Removes the selection, or else the character before (Backspace) or after (Delete) the caret.
    bool Backspace();
    bool Delete();
    // Removes the selection and answers what it held ("" without a selection).
    std::string CutSelection();

    // ---- Caret and selection ----
    void Left(Select select);
    void Right(Select select);
    void Home(Select select);
    void End(Select select);
    void SelectAll();
    // Puts the caret at byte `position` (moved back to the character's start inside one, to the end past
    // it); with Select::Yes the anchor stays and the selection grows or shrinks to it.
    void SetCaret(size_t position, Select select);

    // The first byte at which the text changed since the last call (0 at first; npos when it did not),
    // for one who remembers things about the text, such as the widths of its beginnings.
    size_t TakeChangedFrom();

  private:
    void Place(size_t position, Select select);
    bool RemoveSelection();
    // Takes bytes [from, to) out of the text and answers the boundary the caret goes to: `from`, or the
    // start of the character that stray bytes on both sides of the gap joined into.
    size_t Erase(size_t from, size_t to);
    void NoteChange(size_t from) { changed_from_ = std::min(changed_from_, from); }

    std::string text_;
    // The text's length in units, kept so that a key need not count a long text.
    int64_t units_ = 0;
    size_t caret_ = 0;
    size_t anchor_ = 0;
    int64_t limit_ = 0;
    size_t changed_from_ = 0;
};

}  // namespace rt::ui
