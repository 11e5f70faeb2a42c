// Escaping and the tooltip cut of the filter building.
#include "filterlogic/filter_text.h"

#include "platform/core/strings.h"

namespace vandrelmark {

std::string EscapeFilterValue(std::string_view value) {
    std::string out(value);
    ReplaceAll(out, "~", "~~");
    ReplaceAll(out, "\"", "~\"");
    return out;
}

std::string EscapeCommandText(std::string_view text) {
    std::string out(text);
    ReplaceAll(out, "~", "~~");
    ReplaceAll(out, "\"", "~\"");
    ReplaceAll(out, "'", "~'");
    return out;
}

rt::NString CutTooltip(const rt::NString& tip) {
    if (tip.IsNull() || rt::text::Len(*tip) <= kTooltipLimit) return tip;
    return rt::NString(std::string(rt::text::Left(*tip, kTooltipLimit)) + "...");
}

rt::NString TooltipCommand(int32_t column, const rt::NString& tip) {
    if (tip.IsNull()) return rt::NString::Null();
    return rt::NString("b_vandrelmark" + std::to_string(column) + ".ToolTip.Tip='" + EscapeCommandText(*tip) +
                       "'");
}

}  // namespace vandrelmark
