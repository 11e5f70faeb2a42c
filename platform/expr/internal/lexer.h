// The lexer of the expression language: turns the text into tokens with their byte positions.
// Internal to platform/expr.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/expr/expr.h"

namespace rt::expr::detail {

enum class Tok : uint8_t {
    End,
    Ident,   // a name or keyword, in any case
    Number,  // digits, an optional fraction, an optional exponent
    String,  // a quoted text; TextOf gives it with the tilde escapes resolved
    LParen,
    RParen,
    LBracket,
    RBracket,
    Comma,
    Plus,
    Minus,
    Star,
    Slash,
    Caret,
    Eq,
    Ne,
    Lt,
    Gt,
    Le,
    Ge,
};

struct Token {
    Tok kind = Tok::End;
    size_t pos = 0;
    std::string_view raw;  // the token's bytes in the source
};

// All tokens of `source`, ending with one Tok::End; or the first error.
std::optional<std::vector<Token>> Tokenize(std::string_view source, Error& error);

// A String token's text: between its quotes, with "~t", "~n" and "~r" read as a tab, a line feed and a
// carriage return and a tilde before any other character read as that character.
std::string TextOf(const Token& t);

// A readable form of a token for messages: "'abc'", "end of expression".
std::string Describe(const Token& t);

}  // namespace rt::expr::detail
