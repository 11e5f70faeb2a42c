// Names in an expression text: replacing them token by token, so that quoted texts are never touched, and
// the words that cannot be names.
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/expr/expr.h"
#include "platform/expr/internal/lexer.h"
#include "platform/expr/internal/parser.h"

namespace rt::expr {

// Rewrites identifiers by tokenizing the expression and splicing replacements into the original
// text, and supplies the words the parser keeps for operators and values. Both rewriting functions
// move a cursor, `copied`, over the source: whatever lies between replaced tokens is carried over
// verbatim, and text that cannot be tokenized gives nullopt. The second one also reads a bracketed
// row offset behind each name and passes it to its callback.
const std::vector<std::string_view>& ReservedWords() {
    static const std::vector<std::string_view> words = [] {
        std::vector<std::string_view> w(std::begin(detail::kOperatorWords), std::end(detail::kOperatorWords));
        w.insert(w.end(), std::begin(detail::kValueWords), std::end(detail::kValueWords));
        return w;
    }();
    return words;
}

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
        // With "b" replaced by "xy" in "a + b", this copies "a + ", appends "xy" and moves the
        // cursor to 5.
        out.append(text.substr(copied, t.pos - copied));
        out.append(*by);
        copied = t.pos + t.raw.size();
    }
    out.append(text.substr(copied));
    return out;
}

namespace {

// The row offset written as tokens[at..]: "[", an optional sign, digits, "]". Its value and the index of
// the token after it; nullopt for anything else.
std::optional<std::pair<int64_t, size_t>> RowOffset(const std::vector<detail::Token>& tokens, size_t at) {
    if (at >= tokens.size() || tokens[at].kind != detail::Tok::LBracket) return std::nullopt;
    size_t i = at + 1;
    bool negative = false;
    if (i < tokens.size() && (tokens[i].kind == detail::Tok::Minus || tokens[i].kind == detail::Tok::Plus)) {
        negative = tokens[i++].kind == detail::Tok::Minus;
    }
    if (i + 1 >= tokens.size() || tokens[i].kind != detail::Tok::Number ||
        tokens[i + 1].kind != detail::Tok::RBracket) {
        return std::nullopt;
    }
    const std::string_view digits = tokens[i].raw;
    int64_t value = 0;
    // from_chars stops at the first non-digit and still succeeds, so "1.5" would pass as 1 without
    // this check; a value too large for int64_t fails in from_chars itself.
    const bool whole = std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!whole || std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc()) {
        return std::nullopt;
    }
    // For x[-1], called with at = 1, the digit is token 3 and the result is {-1, 5}. Negating
    // cannot overflow, since value is never negative here.
    return std::make_pair(negative ? -value : value, i + 2);
}

}  // namespace

std::optional<std::string> ReplaceFieldReferences(
    std::string_view text,
    const std::function<std::optional<std::string>(std::string_view name, int64_t offset)>& replacement) {
    Error error;
    const std::optional<std::vector<detail::Token>> tokens = detail::Tokenize(text, error);
    if (!tokens) return std::nullopt;
    std::string out;
    size_t copied = 0;
    for (size_t i = 0; i < tokens->size(); ++i) {
        const detail::Token& t = (*tokens)[i];
        if (t.kind != detail::Tok::Ident) continue;
        const std::optional<std::pair<int64_t, size_t>> offset = RowOffset(*tokens, i + 1);
        // A name without a well-formed offset passes 0, so the callback cannot tell it from
        // name[0].
        const std::optional<std::string> by = replacement(t.raw, offset ? offset->first : 0);
        if (!by) continue;
        out.append(text.substr(copied, t.pos - copied));
        out.append(*by);
        if (offset) {
            const detail::Token& close = (*tokens)[offset->second - 1];
            copied = close.pos + close.raw.size();
            // The replacement covers the brackets too, so the loop resumes behind them; when the
            // callback declines, they stay in the text as written.
            i = offset->second - 1;
        } else {
            copied = t.pos + t.raw.size();
        }
    }
    out.append(text.substr(copied));
    return out;
}

}  // namespace rt::expr
