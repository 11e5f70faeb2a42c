// The cases of the replace-all routine that the service, the panel and the custom filter dialog each carry
// as their of_replace: one behaviour for every argument, so every suite checks its object on the same table.
//
//   for (const ReplaceCase& c : kReplaceCases) {
//       rt::NString s = c.text;
//       object.of_replace(s, c.old_text, c.new_text);
//       EXPECT_EQ(Shown(s), Shown(c.expected));
//   }
#pragma once

#include <string>

#include "platform/core/nullable.h"

namespace vandrelmark::testing {

struct ReplaceCase {
    const char* label;
    rt::NString text, old_text, new_text, expected;
};

inline const rt::NString kNullText = rt::NString::Null();

inline const ReplaceCase kReplaceCases[] = {
    {"every occurrence, inserted text not searched again", "aaa", "a", "aa", "aaaaaa"},
    {"the pair a removal forms is not searched", "aabb", "ab", "", "ab"},
    {"to nothing", "(Blank)x(Blank)", "(Blank)", "", "x"},
    {"a tilde before every quote", "a'b'c", "'", "~'", "a~'b~'c"},
    {"case-sensitive", "Abab", "ab", "x", "Abx"},
    {"no occurrence", "abc", "x", "y", "abc"},
    {"characters of two units", "café é", "é", "e", "cafe e"},
    {"next to characters of two units", "语a语", "a", "b", "语b语"},
    {"the blank entry's definition", "(Blank)\tif(item = '(Blank)','(Blank)','')", "(Blank)", "(空白)",
     "(空白)\tif(item = '(空白)','(空白)','')"},
    {"never inside a character", "a\xC3\xA9z", "\xA9", "x", "a\xC3\xA9z"},
    {"a stray byte is a character of its own", "a\xA9z", "\xA9", "x", "axz"},
    {"an empty text", "", "a", "b", ""},
    {"an empty search text changes nothing", "abc", "", "y", "abc"},
    {"a null search text changes nothing", "abc", kNullText, "y", "abc"},
    {"a null text stays null", kNullText, "a", "b", kNullText},
    {"a null replacement of a found text changes nothing", "abc", "b", kNullText, "abc"},
    {"a null replacement of nothing found changes nothing", "abc", "x", kNullText, "abc"},
};

// A text as a test message shows it: quoted, or "null".
inline std::string Shown(const rt::NString& s) {
    return s.IsNull() ? std::string("null") : "\"" + *s + "\"";
}

}  // namespace vandrelmark::testing
