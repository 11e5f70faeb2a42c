// The parser: recursive descent over the precedence levels or < and < not < comparison < + - < * / <
// unary minus < ^ < primary. Runs of the same level (a or b or c, a + b - c) become one list node, so
// long expressions stay shallow; nesting beyond kMaxNesting is refused.
#include "platform/expr/internal/parser.h"

#include <algorithm>
#include <charconv>

#include "platform/core/strings.h"
#include "platform/expr/internal/lexer.h"

namespace rt::expr::detail {
namespace {

class Parser {
  public:
    // The token list must not be empty, and ParseAll relies on its last token being End. `error`
    // is kept by reference and must outlive the parser.
    Parser(std::vector<Token> tokens, Error& error) : toks_(std::move(tokens)), error_(error) {}

    SyntaxPtr ParseAll() {
        if (Peek().kind == Tok::End) return Fail(0, "the expression is empty");
        SyntaxPtr e = ParseOr();
        if (!e) return nullptr;
        // ParseOr stops at the first token it cannot use, so leftovers such as the second "<" in a
        // < b < c are refused here.
        if (Peek().kind != Tok::End) return Unexpected();
        return e;
    }

  private:
    const Token& Peek(size_t k = 0) const { return toks_[std::min(p_ + k, toks_.size() - 1)]; }
    const Token& Next() { return toks_[std::min(p_++, toks_.size() - 1)]; }
    bool IsWord(const Token& t, std::string_view w) const {
        return t.kind == Tok::Ident && text::EqualsAsciiNoCase(t.raw, w);
    }
    bool IsReserved(const Token& t) const {
        return std::any_of(std::begin(kOperatorWords), std::end(kOperatorWords),
                           [&](std::string_view w) { return IsWord(t, w); });
    }

    // Keeps the first error and ignores later ones. The null result lets callers write `return
    // Fail(...)`.
    SyntaxPtr Fail(size_t pos, std::string message) {
        if (!failed_) error_ = Error{pos, std::move(message)};
        failed_ = true;
        return nullptr;
    }
    // Reports the current token, so it must be called before that token is consumed.
    SyntaxPtr Unexpected() {
        const Token& t = Peek();
        if (t.kind == Tok::End) return Fail(t.pos, "the expression ends too early");
        return Fail(t.pos, "unexpected " + Describe(t));
    }

    // Nesting guard for every recursive descent.
    bool Enter(size_t pos) {
        // With the cap at 100, the 101st open level is refused. Parentheses, calls, "in" lists,
        // "not", signs and exponents share one counter, so mixing them does not get deeper.
        if (++depth_ > kMaxNesting) {
            Fail(pos, "the expression is nested too deeply (more than " + std::to_string(kMaxNesting) +
                          " levels)");
            return false;
        }
        return true;
    }
    void Leave() { --depth_; }

    SyntaxPtr Node(Syntax::Kind kind, size_t pos) {
        auto s = std::make_unique<Syntax>();
        s->kind = kind;
        s->pos = pos;
        return s;
    }
    // Call this once the kids are complete, as the height is taken from them. A call without
    // arguments gets 0 + 1 = 1, like a leaf.
    SyntaxPtr Finish(SyntaxPtr s) {
        int h = 0;
        for (const auto& k : s->kids)
            h = std::max(h, k->height);
        s->height = h + 1;
        // The nesting cap alone would not do, since one nesting level can hold several operators:
        // a*b+c=d and e or f has height 6 without parentheses. Destroying a tree recurses through
        // its kids, so this cap bounds that too.
        if (s->height > kMaxHeight) {
            return Fail(s->pos, "the expression is nested too deeply (more than " +
                                    std::to_string(kMaxHeight) + " levels of operators)");
        }
        return s;
    }

    // A run of operands at one level joined by the operators that `op_of` recognises.
    template <class Sub, class OpOf>
    SyntaxPtr ParseChain(Sub sub, OpOf op_of) {
        SyntaxPtr first = (this->*sub)();
        if (!first) return nullptr;
        SynOp op;
        // A lone operand is returned without a Chain around it, so unused levels add no height.
        if (!op_of(Peek(), op)) return first;
        SyntaxPtr chain = Node(Syntax::Kind::Chain, first->pos);
        chain->kids.push_back(std::move(first));
        // a + b - c gives the kids a, b, c and the ops Add, Sub at height 2. In (a + b) + c the
        // inner run stays a Chain of its own, and the height is 3.
        while (op_of(Peek(), op)) {
            // `op` still holds the operator that op_of has just recognised. ops and op_pos grow
            // together and end one entry shorter than kids.
            chain->op_pos.push_back(Next().pos);
            chain->ops.push_back(op);
            SyntaxPtr rhs = (this->*sub)();
            if (!rhs) return nullptr;
            chain->kids.push_back(std::move(rhs));
        }
        return Finish(std::move(chain));
    }

    SyntaxPtr ParseOr() {
        return ParseChain(&Parser::ParseAnd, [this](const Token& t, SynOp& op) {
            // Set even when the word does not match; ParseChain uses `op` only after a true
            // result.
            op = SynOp::Or;
            return IsWord(t, "or");
        });
    }
    SyntaxPtr ParseAnd() {
        return ParseChain(&Parser::ParseNot, [this](const Token& t, SynOp& op) {
            op = SynOp::And;
            return IsWord(t, "and");
        });
    }
    SyntaxPtr ParseNot() {
        // "not" binds looser than a comparison: not a = b is Not over the whole of a = b.
        if (!IsWord(Peek(), "not")) return ParseComparison();
        size_t pos = Next().pos;
        if (!Enter(pos)) return nullptr;
        SyntaxPtr operand = ParseNot();
        Leave();
        if (!operand) return nullptr;
        SyntaxPtr n = Node(Syntax::Kind::Not, pos);
        n->kids.push_back(std::move(operand));
        return Finish(std::move(n));
    }

    // Reads at most one comparison, so a further one needs parentheses. Both sides are additive,
    // so a + 1 < b compares the sum with b.
    SyntaxPtr ParseComparison() {
        SyntaxPtr lhs = ParseAdditive();
        if (!lhs) return nullptr;
        const Token& t = Peek();
        SynOp op;
        switch (t.kind) {
            case Tok::Eq:
                op = SynOp::Eq;
                break;
            case Tok::Ne:
                op = SynOp::Ne;
                break;
            case Tok::Lt:
                op = SynOp::Lt;
                break;
            case Tok::Gt:
                op = SynOp::Gt;
                break;
            case Tok::Le:
                op = SynOp::Le;
                break;
            case Tok::Ge:
                op = SynOp::Ge;
                break;
            default: {
                bool negated = false;
                size_t not_pos = t.pos;
                // Looks one token further before taking "not". If neither "like" nor "in" follows,
                // the word stays in place and lhs is returned, so a not b ends as an unexpected
                // token.
                if (IsWord(t, "not") && (IsWord(Peek(1), "like") || IsWord(Peek(1), "in"))) {
                    negated = true;
                    Next();
                }
                SyntaxPtr r;
                if (IsWord(Peek(), "like")) {
                    r = ParseLike(std::move(lhs));
                } else if (IsWord(Peek(), "in")) {
                    r = ParseIn(std::move(lhs));
                } else {
                    return lhs;
                }
                if (!r || !negated) return r;
                // a not like b becomes Not over Like, the same shape as not a like b.
                SyntaxPtr n = Node(Syntax::Kind::Not, not_pos);
                n->kids.push_back(std::move(r));
                return Finish(std::move(n));
            }
        }
        // The switch only looked at the operator; it is consumed here, and its position becomes
        // that of the node.
        SyntaxPtr c = Node(Syntax::Kind::Compare, Next().pos);
        c->ops.push_back(op);
        SyntaxPtr rhs = ParseAdditive();
        if (!rhs) return nullptr;
        c->kids.push_back(std::move(lhs));
        c->kids.push_back(std::move(rhs));
        return Finish(std::move(c));
    }

    SyntaxPtr ParseLike(SyntaxPtr lhs) {
        SyntaxPtr l = Node(Syntax::Kind::Like, Next().pos);
        SyntaxPtr rhs = ParseAdditive();
        if (!rhs) return nullptr;
        l->kids.push_back(std::move(lhs));
        l->kids.push_back(std::move(rhs));
        return Finish(std::move(l));
    }

    SyntaxPtr ParseIn(SyntaxPtr lhs) {
        SyntaxPtr in = Node(Syntax::Kind::In, Next().pos);
        if (Peek().kind != Tok::LParen) return Fail(Peek().pos, "expected '(' after 'in'");
        size_t open = Next().pos;
        if (!Enter(open)) return nullptr;
        in->kids.push_back(std::move(lhs));
        if (Peek().kind == Tok::RParen) return Fail(Peek().pos, "the list after 'in' is empty");
        while (true) {
            // A plain text or number, the common item, is kept as its text.
            const Tok after = Peek(1).kind;
            const Tok kind = Peek().kind;
            if ((kind == Tok::String || kind == Tok::Number) &&
                (after == Tok::Comma || after == Tok::RParen)) {
                const Token& t = Next();
                in->literals.push_back({kind == Tok::String ? Syntax::Kind::String : Syntax::Kind::Number,
                                        t.pos, kind == Tok::String ? TextOf(t) : std::string(t.raw)});
            } else {
                SyntaxPtr item = ParseOr();
                if (!item) return nullptr;
                in->kids.push_back(std::move(item));
            }
            if (Peek().kind == Tok::Comma) {
                Next();
                continue;
            }
            if (Peek().kind == Tok::RParen) break;
            if (Peek().kind == Tok::End) return Fail(open, "the list after 'in' has no closing ')'");
            return Unexpected();
        }
        Next();
        Leave();
        return Finish(std::move(in));
    }

    // In a -5 the minus is taken here as a subtraction, since ParseUnary sees a sign only where an
    // operand starts.
    SyntaxPtr ParseAdditive() {
        return ParseChain(&Parser::ParseMultiplicative, [](const Token& t, SynOp& op) {
            if (t.kind == Tok::Plus) op = SynOp::Add;
            if (t.kind == Tok::Minus) op = SynOp::Sub;
            return t.kind == Tok::Plus || t.kind == Tok::Minus;
        });
    }
    SyntaxPtr ParseMultiplicative() {
        return ParseChain(&Parser::ParseUnary, [](const Token& t, SynOp& op) {
            if (t.kind == Tok::Star) op = SynOp::Mul;
            if (t.kind == Tok::Slash) op = SynOp::Div;
            return t.kind == Tok::Star || t.kind == Tok::Slash;
        });
    }

    SyntaxPtr ParseUnary() {
        const Token& t = Peek();
        if (t.kind != Tok::Minus && t.kind != Tok::Plus) return ParsePower();
        const bool minus = t.kind == Tok::Minus;
        size_t pos = Next().pos;
        // "-5" is one negative number, unless a power follows it (-5^2 is -(5^2)).
        if (minus && Peek().kind == Tok::Number && Peek(1).kind != Tok::Caret) {
            // The sign joins the text, so no Negate is made, and the node is placed at the minus.
            SyntaxPtr n = Node(Syntax::Kind::Number, pos);
            n->text = "-" + std::string(Next().raw);
            return n;
        }
        if (!Enter(pos)) return nullptr;
        // Calling itself accepts runs of signs: - -5 is a Negate over the number -5.
        SyntaxPtr operand = ParseUnary();
        Leave();
        // A plus leaves no node behind, though it used a nesting level while its operand was read.
        if (!operand || !minus) return operand;
        SyntaxPtr n = Node(Syntax::Kind::Negate, pos);
        n->kids.push_back(std::move(operand));
        return Finish(std::move(n));
    }

    SyntaxPtr ParsePower() {
        SyntaxPtr base = ParsePrimary();
        if (!base || Peek().kind != Tok::Caret) return base;
        size_t pos = Next().pos;
        // The right side recurses, so a^b^c nests instead of forming one flat Chain and has to be
        // counted.
        if (!Enter(pos)) return nullptr;
        // Going through ParseUnary also allows a signed exponent, as in 2^-1.
        SyntaxPtr exponent = ParseUnary();  // right to left: 2^3^2 is 2^(3^2)
        Leave();
        if (!exponent) return nullptr;
        SyntaxPtr c = Node(Syntax::Kind::Chain, base->pos);
        c->ops.push_back(SynOp::Pow);
        c->op_pos.push_back(pos);
        c->kids.push_back(std::move(base));
        c->kids.push_back(std::move(exponent));
        return Finish(std::move(c));
    }

    SyntaxPtr ParsePrimary() {
        const Token& t = Peek();
        switch (t.kind) {
            case Tok::Number: {
                SyntaxPtr n = Node(Syntax::Kind::Number, t.pos);
                n->text = std::string(Next().raw);
                return n;
            }
            case Tok::String: {
                SyntaxPtr n = Node(Syntax::Kind::String, t.pos);
                n->text = TextOf(Next());
                return n;
            }
            case Tok::LParen: {
                size_t open = Next().pos;
                if (!Enter(open)) return nullptr;
                SyntaxPtr inner = ParseOr();
                if (!inner) return nullptr;
                if (Peek().kind != Tok::RParen) {
                    if (Peek().kind == Tok::End) return Fail(open, "this '(' has no closing ')'");
                    return Unexpected();
                }
                Next();
                Leave();
                return inner;
            }
            case Tok::Ident:
                break;
            default:
                return Unexpected();
        }
        if (IsReserved(t)) return Unexpected();
        const Token& name = Next();
        if (Peek().kind == Tok::LParen) return ParseCall(name);
        if (Peek().kind == Tok::LBracket) return ParseOffset(name);
        if (IsWord(name, kValueWords[0]) || IsWord(name, kValueWords[1])) {
            SyntaxPtr b = Node(Syntax::Kind::Boolean, name.pos);
            b->text = std::string(name.raw);
            b->flag = IsWord(name, kValueWords[0]);
            return b;
        }
        SyntaxPtr n = Node(Syntax::Kind::Name, name.pos);
        n->text = std::string(name.raw);
        return n;
    }

    // Entered with "(" as the current token. Empty parentheses are accepted here, unlike after
    // "in".
    SyntaxPtr ParseCall(const Token& name) {
        SyntaxPtr call = Node(Syntax::Kind::Call, name.pos);
        call->text = std::string(name.raw);
        size_t open = Next().pos;
        if (!Enter(open)) return nullptr;
        if (Peek().kind != Tok::RParen) {
            while (true) {
                SyntaxPtr arg = ParseOr();
                if (!arg) return nullptr;
                call->kids.push_back(std::move(arg));
                if (Peek().kind == Tok::Comma) {
                    Next();
                    continue;
                }
                // Looked for only after a complete argument: sum(x for all) sets the flag, but in
                // sum(for all) the word "for" is read as a name and "all" is then unexpected.
                if (IsWord(Peek(), "for")) {
                    size_t for_pos = Next().pos;
                    if (!IsWord(Peek(), "all"))
                        return Fail(for_pos, "only 'for all' is supported after 'for'");
                    Next();
                    call->flag = true;
                    if (Peek().kind != Tok::RParen) return Unexpected();
                }
                break;
            }
        }
        if (Peek().kind != Tok::RParen) {
            if (Peek().kind == Tok::End) return Fail(open, "this '(' has no closing ')'");
            return Unexpected();
        }
        Next();
        Leave();
        return Finish(std::move(call));
    }

    // Entered with "[" as the current token; price[-1] gives the name price with offset -1, and
    // price[+2] gives 2.
    SyntaxPtr ParseOffset(const Token& name) {
        SyntaxPtr n = Node(Syntax::Kind::Name, name.pos);
        n->text = std::string(name.raw);
        Next();  // '['
        bool negative = false;
        if (Peek().kind == Tok::Minus || Peek().kind == Tok::Plus) negative = Next().kind == Tok::Minus;
        const Token& num = Peek();
        int64_t value = 0;
        // from_chars stops without an error at the first character that is no digit and would read
        // 1.5 as 1, so the digits are checked separately.
        bool digits_only = num.kind == Tok::Number && std::all_of(num.raw.begin(), num.raw.end(), [](char c) {
                               return c >= '0' && c <= '9';
                           });
        auto res = std::from_chars(num.raw.data(), num.raw.data() + num.raw.size(), value);
        // A number too long for int64_t shows in res.ec. An accepted value is never negative, so
        // negating it below cannot overflow.
        if (!digits_only || res.ec != std::errc() || value > 2147483647) {
            return Fail(num.pos, "a row offset in [ ] must be a whole number such as -1 or 1");
        }
        Next();
        if (Peek().kind != Tok::RBracket) return Fail(Peek().pos, "expected ']' after the row offset");
        Next();
        n->has_offset = true;
        n->offset = negative ? -value : value;
        return n;
    }

    std::vector<Token> toks_;
    size_t p_ = 0;
    Error& error_;
    bool failed_ = false;
    int depth_ = 0;
};

}  // namespace

// The tree holds its own copies of the texts, so it stays usable after the parser and its tokens
// are gone.
SyntaxPtr Parse(std::string_view source, Error& error) {
    auto tokens = Tokenize(source, error);
    if (!tokens) return nullptr;
    Parser parser(std::move(*tokens), error);
    return parser.ParseAll();
}

}  // namespace rt::expr::detail
