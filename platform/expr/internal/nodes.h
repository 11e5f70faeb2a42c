// The kinds of node the binder builds: leaves (constants, fields, row functions), logic, comparisons,
// arithmetic. Functions and aggregates are in functions.h. Internal to platform/expr.
#pragma once

#include <vector>

#include "platform/expr/internal/node.h"

namespace rt::expr::detail {

// A value fixed at compile time.
class ConstNode final : public Node {
  public:
    explicit ConstNode(Value v);
    const Value& value() const { return value_; }
    bool is_null() const { return value_.is_null(); }

    Value Eval(EvalState&) const override { return value_; }
    bool Truth(EvalState&) const override {
        return !value_.is_null() && value_.type() == ValueType::Boolean && value_.boolean();
    }
    bool GetInt(EvalState&, int64_t& v) const override;
    bool GetDec(EvalState&, Decimal& v) const override;
    bool GetDbl(EvalState&, double& v) const override;
    bool GetStr(EvalState&, std::string_view& v) const override;
    bool GetBool(EvalState&, bool& v) const override;
    bool GetDate(EvalState&, Date& v) const override;
    bool GetDateTime(EvalState&, DateTime& v) const override;
    bool GetTime(EvalState&, Time& v) const override;
    void Select(EvalState& s, const Batch& b, const Sel& in, Sel& out) const override;
    bool IsConst() const override { return true; }

    // The constant as a number (requires a numeric, non-null constant).
    Num AsNum() const;

  private:
    Value value_;
};

// A column or computed field, at the current row or at a row `offset` away (Item[-1]).
class FieldNode final : public Node {
  public:
    FieldNode(int field, ValueType type, int64_t offset, int scratch_id);
    int field() const { return field_; }
    int64_t offset() const { return offset_; }

    Value Eval(EvalState& s) const override;
    bool GetInt(EvalState& s, int64_t& v) const override;
    bool GetDec(EvalState& s, Decimal& v) const override;
    bool GetDbl(EvalState& s, double& v) const override;
    bool GetStr(EvalState& s, std::string_view& v) const override;
    bool GetBool(EvalState& s, bool& v) const override;
    bool GetDate(EvalState& s, Date& v) const override;
    bool GetDateTime(EvalState& s, DateTime& v) const override;
    bool GetTime(EvalState& s, Time& v) const override;
    bool Pure() const override { return false; }

    // The typed column the state offers for this field at the current row offset, or nullptr; `slot` is the
    // item to read (kNoSlot when the row does not exist).
    const Column* Stored(EvalState& s, size_t& slot) const;

  private:
    // The value through the generic path (computed fields, sources without typed storage).
    Value Generic(EvalState& s) const;

    int field_;
    int64_t offset_;
};

enum class RowFunc : uint8_t { GetRow, CurrentRow, RowCount, IsRowNew, IsRowModified };
NodePtr MakeRowFunction(RowFunc f);
// Whether `n` is getrow(), the row's own number.
bool IsGetRow(const Node& n);
NodePtr MakeLookupDisplay(int field, int64_t offset, int scratch_id);
NodePtr MakeToday();
NodePtr MakeNow();

// Logic. And and Or take two or more operands; all operands are boolean.
NodePtr MakeAnd(std::vector<NodePtr> operands);
NodePtr MakeOr(std::vector<NodePtr> operands);
NodePtr MakeNot(NodePtr operand);
NodePtr MakeIsNull(NodePtr operand);
// if(cond, a, b) of type `t`; the branches are of `t`'s category or, for numbers, convertible to it.
NodePtr MakeIf(NodePtr cond, NodePtr a, NodePtr b, ValueType t, int scratch_id);

// Comparisons; the operands are of comparable categories (checked by the binder).
NodePtr MakeCompare(CmpOp op, NodePtr lhs, NodePtr rhs);
// probe in (items, values); items and values are comparable with the probe. Constant items and the values
// are hashed once.
NodePtr MakeIn(NodePtr probe, std::vector<NodePtr> items, std::vector<Value> values = {});
// text like pattern; both are texts. A constant pattern is prepared once.
NodePtr MakeLike(NodePtr text, NodePtr pattern);

// `inner`, a boolean subtree whose value at a row depends on nothing but the item of `field` there (and
// constants), answered once per distinct item by Select when the field is a stored text or date column.
NodePtr MakePerValue(NodePtr inner, int field);

// Arithmetic over numbers: operands[0] ops[0] operands[1] ... left to right; the result type is Decimal
// or Double.
enum class ArithOp : uint8_t { Add, Sub, Mul, Div };
NodePtr MakeArith(std::vector<NodePtr> operands, std::vector<ArithOp> ops, ValueType result);
NodePtr MakeNegate(NodePtr operand, ValueType result);
NodePtr MakePower(NodePtr base, NodePtr exponent, ValueType result);
NodePtr MakeConcat(std::vector<NodePtr> operands, int scratch_id);

}  // namespace rt::expr::detail
