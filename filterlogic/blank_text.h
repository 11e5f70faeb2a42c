// The blank entry's text in a value list: the text object t_blank of the value-list objects stands over
// the row whose item is the blank text and shows that text. Its design reads "(Blank)"; a list is given the
// blank text of its language, in the plain text and inside the expressions' quoted literals.
//
//   WriteBlankText(list, "(Vide)");   // t_blank shows "(Vide)" on the row whose item is "(Vide)"
#pragma once

#include <string_view>

#include "platform/dw/datawindow.h"

namespace vandrelmark {

// Puts `blank` in place of the design's "(Blank)" in t_blank's text and visible attributes of `list`,
// escaped wherever it stands inside quotes; a list without t_blank is left alone.
void WriteBlankText(rt::dw::DataWindow& list, std::string_view blank);

}  // namespace vandrelmark
