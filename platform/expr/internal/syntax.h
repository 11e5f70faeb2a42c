// The syntax tree the parser builds: what was written, with positions, before names are resolved.
// Internal to platform/expr.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt::expr::detail {

enum class SynOp : uint8_t { And, Or, Add, Sub, Mul, Div, Pow, Eq, Ne, Lt, Gt, Le, Ge };

struct Syntax {
    enum class Kind : uint8_t {
        Number,   // text: the digits as written (a leading "-" when negated in place)
        String,   // text: the resolved text
        Boolean,  // flag: the value
        Name,     // text: the name; has_offset/offset for Name[offset]
        Call,     // text: the function's name; kids: the arguments; flag: "for all" was written
        Negate,   // kids[0]
        Not,      // kids[0]
        Chain,    // kids joined by ops[i-1] between kids[i-1] and kids[i] (and, or, + -, * /, ^)
        Compare,  // kids[0] ops[0] kids[1]
        Like,     // kids[0] like kids[1]
        In,       // kids[0] in (kids[1..])
    };

    Kind kind = Kind::Number;
    size_t pos = 0;  // where the construct starts (for an operator: the operator)
    std::string text;
    bool flag = false;
    bool has_offset = false;
    int64_t offset = 0;
    std::vector<SynOp> ops;
    std::vector<size_t> op_pos;
    std::vector<std::unique_ptr<Syntax>> kids;
    // In: the list's plain texts and numbers (kind String or Number, the text as for those kinds), which
    // stand among kids[1..] by their positions; an in-list of many values is read without a node a value.
    struct Literal {
        Kind kind = Kind::Number;
        size_t pos = 0;
        std::string text;
    };
    std::vector<Literal> literals;
    int height = 1;  // 1 for a leaf
};

using SyntaxPtr = std::unique_ptr<Syntax>;

}  // namespace rt::expr::detail
