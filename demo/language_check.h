// Which of the add-on's languages the language table carries texts for. The table has a column for
// English and five further ones, but only English and Simplified Chinese are filled in; a host that picks
// another column gets an add-on without texts, so the demo warns about it.
#pragma once

#include <string>

namespace vandrelmark::demo {

// A warning for the language number `language` (0 to 5) when its column of the table lacks some of the
// add-on's texts, naming the column and how many texts it holds; "" when the column holds them all.
std::string LanguageWarning(int language);

}  // namespace vandrelmark::demo
