// The replace-all routine, in one pass over the text.
#include "service/replace_all.h"

#include <string>
#include <string_view>

#include "platform/core/utf8.h"

namespace vandrelmark {

void ReplaceAll(rt::NString& text, const rt::NString& old_text, const rt::NString& new_text) {
    if (text.IsNull() || old_text.IsNull() || new_text.IsNull() || old_text->empty()) return;
    const std::string_view s = *text;
    const std::string_view find = *old_text;
    std::string out;
    size_t from = 0;  // the original text before `from` has been written to `out`
    size_t at = s.find(find);
    bool changed = false;
    while (at != std::string_view::npos) {
        if (rt::IsCharBoundary(s, at) && rt::IsCharBoundary(s, at + find.size())) {
            out.append(s.substr(from, at - from));
            out.append(*new_text);
            from = at + find.size();
            changed = true;
            at = s.find(find, from);
        } else {
            at = s.find(find, at + 1);
        }
    }
    if (!changed) return;
    out.append(s.substr(from));
    text = rt::NString(std::move(out));
}

}  // namespace vandrelmark
