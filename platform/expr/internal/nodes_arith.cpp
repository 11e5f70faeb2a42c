// Arithmetic and concatenation. Integers combine into exact decimals (no overflow, no wrapping), a double
// operand makes the result a double, division by zero and results beyond range give null.
#include <cmath>

#include "platform/expr/internal/nodes.h"

namespace rt::expr::detail {
namespace {

// Computes arithmetic as a chain of Num values and joins texts in a scratch buffer. A numeric node
// asks its operands for numbers with ReadNum, combines them here or with Decimal's functions, and
// hands the result back through Eval, GetDec or GetDbl, which fit it to the form asked for. A null
// operand or a failed step ends the work with false, and that travels up the tree as null. One
// double operand makes the running value a double, and later steps of the same chain then stay in
// double.
bool Apply(ArithOp op, Num& acc, const Num& rhs) {
    if (acc.k == Cat::Dbl || rhs.k == Cat::Dbl) {
        const double a = NumToDbl(acc), b = NumToDbl(rhs);
        double r = 0;
        switch (op) {
            case ArithOp::Add:
                r = a + b;
                break;
            case ArithOp::Sub:
                r = a - b;
                break;
            case ArithOp::Mul:
                r = a * b;
                break;
            case ArithOp::Div:
                if (b == 0) return false;
                r = a / b;
                break;
        }
        // Catches overflow, such as 1e308 * 10, and turns it into null.
        if (!std::isfinite(r)) return false;
        acc.k = Cat::Dbl;
        acc.f = r;
        return true;
    }
    // Integers are widened to decimals first, so adding 1 to the largest int64_t does not wrap.
    auto a = NumToDec(acc), b = NumToDec(rhs);
    if (!a || !b) return false;
    std::optional<Decimal> r;
    switch (op) {
        case ArithOp::Add:
            r = Add(*a, *b);
            break;
        case ArithOp::Sub:
            r = Sub(*a, *b);
            break;
        case ArithOp::Mul:
            r = Mul(*a, *b);
            break;
        case ArithOp::Div:
            r = Div(*a, *b);
            break;
    }
    if (!r) return false;
    acc.k = Cat::Dec;
    acc.d = *r;
    return true;
}

// A numeric node whose value is computed as a Num.
class NumericNode : public Node {
  public:
    using Node::Node;
    // Returns false for null; out may then be partly written and must not be used.
    virtual bool Compute(EvalState& s, Num& out) const = 0;

    Value Eval(EvalState& s) const final {
        Num n;
        if (!Compute(s, n)) return Value::Null(type());
        return NumToValue(n, type());
    }
    // The computed kind need not match the getter's, so the conversion can still fail and give
    // null.
    bool GetDec(EvalState& s, Decimal& v) const final {
        Num n;
        if (!Compute(s, n)) return false;
        auto d = NumToDec(n);
        if (!d) return false;
        v = *d;
        return true;
    }
    bool GetDbl(EvalState& s, double& v) const final {
        Num n;
        if (!Compute(s, n)) return false;
        v = NumToDbl(n);
        return std::isfinite(v);
    }
};

// Holds one more operand than operators. 10 - 4 - 3 starts the accumulator at 10, then takes it to
// 6 and 3; the first null or failed step stops the chain and later operands are not read.
class ArithNode final : public NumericNode {
  public:
    ArithNode(std::vector<NodePtr> operands, std::vector<ArithOp> ops, ValueType t)
        : NumericNode(t), operands_(std::move(operands)), ops_(std::move(ops)) {}

    bool Compute(EvalState& s, Num& acc) const override {
        if (!ReadNum(*operands_[0], s, acc)) return false;
        Num rhs;
        for (size_t i = 0; i < ops_.size(); ++i) {
            if (!ReadNum(*operands_[i + 1], s, rhs)) return false;
            if (!Apply(ops_[i], acc, rhs)) return false;
        }
        return true;
    }

  private:
    std::vector<NodePtr> operands_;
    std::vector<ArithOp> ops_;
};

class NegateNode final : public NumericNode {
  public:
    NegateNode(NodePtr operand, ValueType t) : NumericNode(t), operand_(std::move(operand)) {}
    bool Compute(EvalState& s, Num& n) const override {
        if (!ReadNum(*operand_, s, n)) return false;
        switch (n.k) {
            case Cat::Int:
                // Negated as a decimal because the smallest int64_t has no positive counterpart in
                // 64 bits.
                n.k = Cat::Dec;
                n.d = Decimal::FromInt64(n.i).Negate();
                break;
            case Cat::Dec:
                n.d = n.d.Negate();
                break;
            default:
                n.f = -n.f;
                break;
        }
        return true;
    }

  private:
    NodePtr operand_;
};

class PowerNode final : public NumericNode {
  public:
    PowerNode(NodePtr base, NodePtr exponent, ValueType t)
        : NumericNode(t), base_(std::move(base)), exponent_(std::move(exponent)) {}
    bool Compute(EvalState& s, Num& n) const override {
        Num b, e;
        if (!ReadNum(*base_, s, b) || !ReadNum(*exponent_, s, e)) return false;
        // A whole exponent over an integer or decimal base is exact; anything else goes through double.
        std::optional<int64_t> whole;
        if (e.k == Cat::Int) whole = e.i;
        // Decimal exponents qualify only at scale 0; one too large for int64_t leaves whole empty
        // and takes the double path.
        if (e.k == Cat::Dec && e.d.scale() == 0) whole = e.d.RoundToInt64();
        // With a decimal result, 1.1 to the power 2 is worked out in decimals as 1.21; a double
        // result skips this branch.
        if (type() == ValueType::Decimal && whole) {
            auto base = NumToDec(b);
            if (!base) return false;
            auto r = Pow(*base, *whole);
            if (!r) return false;
            n.k = Cat::Dec;
            n.d = *r;
            return true;
        }
        const double r = std::pow(NumToDbl(b), NumToDbl(e));
        // A negative base with a fractional exponent gives NaN, and zero to a negative power
        // infinity; both become null.
        if (!std::isfinite(r)) return false;
        if (type() == ValueType::Decimal) {
            auto d = Decimal::FromDouble(r);
            if (!d) return false;
            n.k = Cat::Dec;
            n.d = *d;
            return true;
        }
        n.k = Cat::Dbl;
        n.f = r;
        return true;
    }

  private:
    NodePtr base_, exponent_;
};

class ConcatNode final : public Node {
  public:
    ConcatNode(std::vector<NodePtr> operands, int scratch_id)
        : Node(ValueType::String), operands_(std::move(operands)) {
        scratch = scratch_id;
    }
    // Built on GetStr, which is why GetStr must stay overridden: Node's version calls Eval.
    Value Eval(EvalState& s) const override {
        std::string_view v;
        if (!GetStr(s, v)) return Value::Null(ValueType::String);
        return Value::String(std::string(v));
    }
    // Each operand's text is appended before the next operand is read, so operands may reuse a
    // buffer among themselves but not this node's, which would lose the parts gathered so far. One
    // null operand makes the whole text null.
    bool GetStr(EvalState& s, std::string_view& v) const override {
        std::string& buf = s.Scratch(scratch);
        buf.clear();
        for (const auto& o : operands_) {
            std::string_view part;
            if (!o->GetStr(s, part)) return false;
            buf.append(part);
        }
        v = buf;
        return true;
    }

  private:
    std::vector<NodePtr> operands_;
};

}  // namespace

// ops must be one shorter than operands, and operands must not be empty.
NodePtr MakeArith(std::vector<NodePtr> operands, std::vector<ArithOp> ops, ValueType result) {
    return std::make_unique<ArithNode>(std::move(operands), std::move(ops), result);
}
NodePtr MakeNegate(NodePtr operand, ValueType result) {
    return std::make_unique<NegateNode>(std::move(operand), result);
}
NodePtr MakePower(NodePtr base, NodePtr exponent, ValueType result) {
    return std::make_unique<PowerNode>(std::move(base), std::move(exponent), result);
}
NodePtr MakeConcat(std::vector<NodePtr> operands, int scratch_id) {
    return std::make_unique<ConcatNode>(std::move(operands), scratch_id);
}

}  // namespace rt::expr::detail
