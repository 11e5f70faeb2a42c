// The parser of the expression language: tokens into a syntax tree, with a cap on nesting so that no
// input can exhaust the stack. Internal to platform/expr.
#pragma once

#include <string_view>

#include "platform/expr/expr.h"
#include "platform/expr/internal/syntax.h"

namespace rt::expr::detail {

// Deepest nesting of parentheses, calls and prefix operators the parser accepts.
inline constexpr int kMaxNesting = 100;
// Tallest syntax tree accepted (operators that cannot be flattened into one list add a level each).
inline constexpr int kMaxHeight = 400;

// The words the parser reads as operators wherever they stand, and the words it reads as values.
inline constexpr std::string_view kOperatorWords[] = {"and", "or", "not", "like", "in"};
inline constexpr std::string_view kValueWords[] = {"true", "false"};

// The syntax tree of `source`, or nullptr with `error` set.
SyntaxPtr Parse(std::string_view source, Error& error);

}  // namespace rt::expr::detail
