// The lexer: names, numbers, quoted texts with tilde escapes, operators and punctuation.
#include "platform/expr/internal/lexer.h"

namespace rt::expr::detail {
namespace {

// Turns expression text into tokens in one left-to-right pass and turns single tokens back into
// text. Tokenize skips blanks, picks the kind of token from its first byte and stops at the first
// error. Each token is a view into the source, so the source bytes must outlive the tokens. A
// quoted text stays raw, quotes and tildes included, until TextOf resolves it, while Describe
// shortens a token for use in messages.
bool IsIdentStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
// "$" and "#" may continue a name but not start one: "a$1" is one name, while "$a" fails as an
// unexpected character.
bool IsIdentChar(char c) {
    return IsIdentStart(c) || (c >= '0' && c <= '9') || c == '$' || c == '#';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

// A successful result is never empty: its last token is End, with pos at s.size() and an empty
// raw. `error` is written only on failure.
std::optional<std::vector<Token>> Tokenize(std::string_view s, Error& error) {
    std::vector<Token> out;
    out.reserve(s.size() / 4 + 4);  // a token for every few bytes, as in-lists have them
    size_t i = 0;
    auto fail = [&](size_t pos, std::string message) -> std::optional<std::vector<Token>> {
        error = Error{pos, std::move(message)};
        return std::nullopt;
    };
    while (true) {
        while (i < s.size() && IsBlank(s[i]))
            ++i;
        Token t;
        t.pos = i;
        if (i >= s.size()) {
            t.kind = Tok::End;
            out.push_back(std::move(t));
            return out;
        }
        const char c = s[i];
        size_t start = i;
        if (IsIdentStart(c)) {
            while (i < s.size() && IsIdentChar(s[i]))
                ++i;
            t.kind = Tok::Ident;
        } else if (IsDigit(c) || (c == '.' && i + 1 < s.size() && IsDigit(s[i + 1]))) {
            // A sign is not part of the number, so "-1" becomes Minus and Number. For ".5" this
            // loop takes nothing and the fraction branch does the work; "1." is accepted too.
            while (i < s.size() && IsDigit(s[i]))
                ++i;
            if (i < s.size() && s[i] == '.') {
                ++i;
                while (i < s.size() && IsDigit(s[i]))
                    ++i;
            }
            if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
                // Looks ahead with k and moves i only once a digit is found. "2e-3" is taken
                // whole; for "2e+" i stays at the "e" and the check below reports '2e'.
                size_t k = i + 1;
                if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
                if (k < s.size() && IsDigit(s[k])) {
                    while (k < s.size() && IsDigit(s[k]))
                        ++k;
                    i = k;
                }
            }
            // Without this check "12abc" would split silently into the number 12 and the name abc.
            if (i < s.size() && IsIdentStart(s[i])) {
                return fail(start, "a number runs into a name: '" +
                                       std::string(s.substr(start, i + 1 - start)) + "'");
            }
            t.kind = Tok::Number;
        } else if (c == '"' || c == '\'') {
            ++i;
            bool closed = false;
            while (i < s.size()) {
                const char d = s[i];
                if (d == c) {
                    closed = true;
                    ++i;
                    break;
                }
                if (d == '~') {
                    // A tilde as the very last byte has nothing to escape, so the text counts as
                    // unclosed.
                    if (i + 1 >= s.size()) break;
                    // Both bytes are skipped together, so an escaped quote cannot end the text.
                    i += 2;  // ~" ~' ~~ ~t and a tilde before any other character
                    continue;
                }
                ++i;
            }
            if (!closed) return fail(start, "the text that starts here has no closing quote");
            t.kind = Tok::String;
        } else {
            // From here s[i] is the byte after c, which the "<" and ">" cases test for a
            // two-character operator.
            ++i;
            switch (c) {
                case '(':
                    t.kind = Tok::LParen;
                    break;
                case ')':
                    t.kind = Tok::RParen;
                    break;
                case '[':
                    t.kind = Tok::LBracket;
                    break;
                case ']':
                    t.kind = Tok::RBracket;
                    break;
                case ',':
                    t.kind = Tok::Comma;
                    break;
                case '+':
                    t.kind = Tok::Plus;
                    break;
                case '-':
                    t.kind = Tok::Minus;
                    break;
                case '*':
                    t.kind = Tok::Star;
                    break;
                case '/':
                    t.kind = Tok::Slash;
                    break;
                case '^':
                    t.kind = Tok::Caret;
                    break;
                case '=':
                    t.kind = Tok::Eq;
                    break;
                case '<':
                    if (i < s.size() && s[i] == '>') {
                        t.kind = Tok::Ne;
                        ++i;
                    } else if (i < s.size() && s[i] == '=') {
                        t.kind = Tok::Le;
                        ++i;
                    } else {
                        t.kind = Tok::Lt;
                    }
                    break;
                case '>':
                    if (i < s.size() && s[i] == '=') {
                        t.kind = Tok::Ge;
                        ++i;
                    } else {
                        t.kind = Tok::Gt;
                    }
                    break;
                default: {
                    unsigned char u = static_cast<unsigned char>(c);
                    // Bytes outside printable ASCII are reported by number, as one byte of a
                    // longer UTF-8 character is not readable alone.
                    if (u < 0x20 || u >= 0x7F)
                        return fail(start, "unexpected character (byte " + std::to_string(u) + ")");
                    return fail(start, std::string("unexpected character '") + c + "'");
                }
            }
        }
        t.raw = s.substr(start, i - start);
        out.push_back(std::move(t));
    }
}

// Needs a String token from Tokenize: raw then holds at least its two quotes, and the length minus
// two cannot wrap.
std::string TextOf(const Token& t) {
    const std::string_view inner = t.raw.substr(1, t.raw.size() - 2);
    std::string out;
    out.reserve(inner.size());
    for (size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] != '~' || i + 1 >= inner.size()) {
            out.push_back(inner[i]);
            continue;
        }
        // Stepping past the escaped character keeps it from being read as a new escape: "~~t"
        // gives a tilde and a "t", not a tab.
        const char e = inner[++i];
        out.push_back(e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : e);
    }
    return out;
}

std::string Describe(const Token& t) {
    if (t.kind == Tok::End) return "the end of the expression";
    std::string_view raw = t.raw;
    // Keeps messages short when the token is a long quoted text; exactly 40 bytes are still shown
    // whole.
    if (raw.size() > 40) return "'" + std::string(raw.substr(0, 40)) + "...'";
    return "'" + std::string(raw) + "'";
}

}  // namespace rt::expr::detail
