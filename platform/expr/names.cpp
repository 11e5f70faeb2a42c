// Replacing names in an expression text, token by token, so that quoted texts are never touched.
#include "platform/expr/expr.h"
#include "platform/expr/internal/lexer.h"

namespace rt::expr {

std::optional<std::string> ReplaceNames(
    std::string_view text, const std::function<std::optional<std::string>(std::string_view)>& replacement) {
    Error error;
    const std::optional<std::vector<detail::Token>> tokens = detail::Tokenize(text, error);
    if (!tokens) return std::nullopt;
    std::string out;
    size_t copied = 0;
    for (const detail::Token& t : *tokens) {
        if (t.kind != detail::Tok::Ident) continue;
        const std::optional<std::string> by = replacement(t.raw);
        if (!by) continue;
        out.append(text.substr(copied, t.pos - copied));
        out.append(*by);
        copied = t.pos + t.raw.size();
    }
    out.append(text.substr(copied));
    return out;
}

}  // namespace rt::expr
