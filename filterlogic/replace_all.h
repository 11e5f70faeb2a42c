// The add-on's one replace-all routine: the escaping of filter values and command texts uses it, and the
// service, the drop-down panel and the custom filter dialog each carry it as their of_replace.
//
//   std::string s = "aaa";
//   ReplaceAll(s, "a", "aa");   // "aaaaaa": inserted text is never searched again
#pragma once

#include <string>
#include <string_view>

#include "platform/core/nullable.h"

namespace vandrelmark {

// Replaces every occurrence of `old_text` in `text` by `new_text`, left to right, case-sensitive; each
// search resumes just after the text inserted last. Occurrences begin and end on character boundaries, as
// Pos finds them (an ASCII `old_text` matches wherever its bytes stand). An empty `old_text` changes
// nothing.
void ReplaceAll(std::string& text, std::string_view old_text, std::string_view new_text);

// The same on the runtime's nullable texts: a null `text`, a null `old_text` or a null `new_text` leave
// `text` unchanged.
void ReplaceAll(rt::NString& text, const rt::NString& old_text, const rt::NString& new_text);

}  // namespace vandrelmark
