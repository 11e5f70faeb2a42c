// The blank text written into a value list's t_blank.
#include "filterlogic/blank_text.h"

#include <string>

#include "filterlogic/filter_text.h"
#include "platform/dw/syntax.h"

namespace vandrelmark {
namespace {

constexpr std::string_view kDesignBlank = "(Blank)";

// One attribute of t_blank as Describe answers it: plain, or in double quotes the default, a tab and the
// expression, escaped. The blank text goes plain into the default and escaped into the expression's
// literals; the command writes both back between double quotes.
void RewriteAttribute(rt::dw::DataWindow& list, std::string_view attribute, std::string_view blank) {
    const std::string path = "t_blank." + std::string(attribute);
    std::string answer = list.Describe(path);
    if (answer == "!" || answer == "?") return;
    if (answer.size() >= 2 && answer.front() == '"' && answer.back() == '"') {
        answer = rt::dw::DecodeTildes(std::string_view(answer).substr(1, answer.size() - 2));
    }
    std::string value = answer, expression;
    const size_t tab = answer.find('\t');
    if (tab != std::string::npos) {
        value = answer.substr(0, tab);
        expression = answer.substr(tab + 1);
        ReplaceAll(expression, kDesignBlank, EscapeCommandText(blank));
    }
    ReplaceAll(value, kDesignBlank, blank);
    std::string command = path + "=\"" + rt::dw::EscapeForDoubleQuotes(value);
    if (tab != std::string::npos) command += "~t" + rt::dw::EscapeForDoubleQuotes(expression);
    list.Modify(command + "\"");
}

}  // namespace

void WriteBlankText(rt::dw::DataWindow& list, std::string_view blank) {
    RewriteAttribute(list, "text", blank);
    RewriteAttribute(list, "visible", blank);
}

}  // namespace vandrelmark
