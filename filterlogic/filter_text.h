// Text helpers of the filter building: the escaping of values written into a filter expression and of texts
// written into a Modify command, and the cut of a header button's tooltip.
//
//   EscapeFilterValue("say \"hi\" ~");     // say ~"hi~" ~~
//   TooltipCommand(3, "O'Brien");          // b_vandrelmark3.ToolTip.Tip='O~'Brien'
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "filterlogic/replace_all.h"
#include "platform/core/nullable.h"

namespace vandrelmark {

// A value for a filter expression between double quotes: each "~" doubled first, then a tilde put before
// each double quote, so the expression reads the value back exactly.
std::string EscapeFilterValue(std::string_view value);

// A text for a Modify command between single quotes: each "~" doubled, then a tilde before each double
// quote and each apostrophe.
std::string EscapeCommandText(std::string_view text);

// The longest tooltip text kept whole, in the runtime's counting (an ASCII character 1, any other 2).
inline constexpr int64_t kTooltipLimit = 150;

// A tooltip longer than kTooltipLimit becomes its first kTooltipLimit units, never cutting a character,
// followed by "..."; a shorter one, and a null, stay as they are.
rt::NString CutTooltip(const rt::NString& tip);

// The Modify command that sets the tooltip of column `column`'s header button to `tip` (escaped here);
// null when `tip` is null, so that the button keeps its tooltip.
rt::NString TooltipCommand(int32_t column, const rt::NString& tip);

}  // namespace vandrelmark
