// The replace-all routine that the service, the drop-down panel and the custom filter dialog each carry
// as their of_replace.
//
//   rt::NString s = "aaa";
//   ReplaceAll(s, "a", "aa");   // "aaaaaa": inserted text is never searched again
#pragma once

#include "platform/core/nullable.h"

namespace vandrelmark {

// Replaces every occurrence of `old_text` in `text` by `new_text`, left to right, case-sensitive; each
// search resumes just after the text inserted last. Occurrences begin and end on character boundaries, as
// Pos finds them. A null `text`, a null or empty `old_text` or a null `new_text` leave `text` unchanged.
void ReplaceAll(rt::NString& text, const rt::NString& old_text, const rt::NString& new_text);

}  // namespace vandrelmark
