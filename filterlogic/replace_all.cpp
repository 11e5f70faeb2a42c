// The replace-all routine, in one pass over the text.
#include "filterlogic/replace_all.h"

#include "platform/core/utf8.h"

namespace vandrelmark {

void ReplaceAll(std::string& text, std::string_view old_text, std::string_view new_text) {
    // An empty `old_text` would match without moving `from`, so the loop below would never end.
    if (old_text.empty()) return;
    const std::string_view s = text;
    std::string out;
    size_t from = 0;  // the original text before `from` has been written to `out`
    size_t at = s.find(old_text);
    bool changed = false;
    while (at != std::string_view::npos) {
        if (rt::IsCharBoundary(s, at) && rt::IsCharBoundary(s, at + old_text.size())) {
            out.append(s.substr(from, at - from));
            out.append(new_text);
            from = at + old_text.size();
            changed = true;
            at = s.find(old_text, from);
        } else {
            // A match that splits a character is passed by one byte only, since a valid match may
            // overlap it; `from` stays, so the passed bytes are still copied.
            at = s.find(old_text, at + 1);
        }
    }
    if (!changed) return;
    out.append(s.substr(from));
    // `s` views `text`, so `text` is overwritten only after the last read.
    text = std::move(out);
}

void ReplaceAll(rt::NString& text, const rt::NString& old_text, const rt::NString& new_text) {
    if (text.IsNull() || old_text.IsNull() || new_text.IsNull()) return;
    // Working on a copy lets `old_text` or `new_text` be the same object as `text`.
    std::string s = *text;
    ReplaceAll(s, *old_text, *new_text);
    text = rt::NString(std::move(s));
}

}  // namespace vandrelmark
