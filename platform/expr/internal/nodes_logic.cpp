// Logic nodes: and, or, not (two-valued: a null counts as false), isnull and if. Their Select kernels
// narrow a batch operand by operand, keeping the order of the rows.
#include <cassert>

#include "platform/expr/internal/nodes.h"

namespace rt::expr::detail {
namespace {

// `all` minus `part`, both ascending, `part` a subset of `all`.
void Difference(const Sel& all, const Sel& part, Sel& out) {
    // One forward pass with a single cursor into part: all {1,3,4,7} and part {3,7} leave {1,4}.
    // An element of part that is missing from all would stall the cursor, and later matches would
    // stay in the output.
    size_t j = 0;
    for (uint32_t x : all) {
        if (j < part.size() && part[j] == x) {
            ++j;
        } else {
            out.push_back(x);
        }
    }
}

// Merges two ascending, disjoint selections.
void Union(const Sel& a, const Sel& b, Sel& out) {
    // Takes the smaller head each time: {1,5} and {3} give {1,3,5}. A row present in both inputs
    // would be written twice, hence the need for disjoint inputs.
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (j >= b.size() || (i < a.size() && a[i] < b[j])) {
            out.push_back(a[i++]);
        } else {
            out.push_back(b[j++]);
        }
    }
}

// Derived nodes supply Truth; Eval and GetBool are final and built on it, so these nodes never
// yield null.
class BoolNode : public Node {
  public:
    BoolNode() : Node(ValueType::Boolean) {}
    Value Eval(EvalState& s) const final { return Value::Boolean(Truth(s)); }
    bool GetBool(EvalState& s, bool& v) const final {
        v = Truth(s);
        return true;
    }
};

class AndNode final : public BoolNode {
  public:
    explicit AndNode(std::vector<NodePtr> ops) : ops_(std::move(ops)) {}
    // Stops at the first false operand, so later ones are not evaluated. With no operands the
    // result is true.
    bool Truth(EvalState& s) const override {
        for (const auto& o : ops_) {
            if (!o->Truth(s)) return false;
        }
        return true;
    }
    // Each operand sees only the rows that passed the ones before it, the batch form of the short
    // circuit in Truth.
    void Select(EvalState& s, const Batch& b, const Sel& in, Sel& out) const override {
        ScopedSel x(s), y(s);
        const Sel* cur = &in;
        Sel* next = &*x;
        Sel* spare = &*y;
        for (const auto& o : ops_) {
            next->clear();
            o->Select(s, b, *cur, *next);
            cur = next;
            // The two buffers alternate, so an operand never writes the selection it is reading:
            // the first reads in and fills x, the second reads x and fills y, the third reads y
            // and refills x.
            std::swap(next, spare);
            if (cur->empty()) break;
        }
        // With no operands cur still points at in, so all rows pass, as in Truth.
        out.insert(out.end(), cur->begin(), cur->end());
    }
    bool Pure() const override { return true; }

  private:
    std::vector<NodePtr> ops_;
};

class OrNode final : public BoolNode {
  public:
    explicit OrNode(std::vector<NodePtr> ops) : ops_(std::move(ops)) {}
    bool Truth(EvalState& s) const override {
        for (const auto& o : ops_) {
            if (o->Truth(s)) return true;
        }
        return false;
    }
    // rest holds the rows no operand has accepted yet, and only those are offered to the next one.
    // From {1,2,3,4}, a first operand accepting {3} leaves {1,2,4}; a second accepting {1} makes
    // passed {1,3} and rest {2,4}.
    void Select(EvalState& s, const Batch& b, const Sel& in, Sel& out) const override {
        ScopedSel passed(s), rest(s), got(s), tmp(s);
        *rest = in;
        for (const auto& o : ops_) {
            if (rest->empty()) break;
            got->clear();
            o->Select(s, b, *rest, *got);
            if (got->empty()) continue;
            // Union and Difference append and must not write to their own inputs, so each result
            // is built in an emptied tmp and swapped in.
            tmp->clear();
            Union(*passed, *got, *tmp);
            std::swap(*passed, *tmp);
            tmp->clear();
            Difference(*rest, *got, *tmp);
            std::swap(*rest, *tmp);
        }
        out.insert(out.end(), passed->begin(), passed->end());
    }

  private:
    std::vector<NodePtr> ops_;
};

class NotNode final : public BoolNode {
  public:
    explicit NotNode(NodePtr op) : op_(std::move(op)) {}
    bool Truth(EvalState& s) const override { return !op_->Truth(s); }
    // Passes what the operand did not select, so a row whose operand is null passes. Difference
    // needs the operand to return an ascending subset of in.
    void Select(EvalState& s, const Batch& b, const Sel& in, Sel& out) const override {
        ScopedSel got(s);
        op_->Select(s, b, in, *got);
        Difference(in, *got, out);
    }

  private:
    NodePtr op_;
};

class IsNullNode final : public BoolNode {
  public:
    // field_ is a non-owning pointer into op_, null when the operand is not a field. op_ must stay
    // declared before field_, because the initializer reads it.
    explicit IsNullNode(NodePtr op) : op_(std::move(op)), field_(dynamic_cast<const FieldNode*>(op_.get())) {}
    bool Truth(EvalState& s) const override { return IsNullAt(*op_, s); }
    void Select(EvalState& s, const Batch& b, const Sel& in, Sel& out) const override {
        // b.slots[i] is the slot of the batch row itself, so a field with an offset, which reads
        // another row, must take the general path.
        if (field_ && field_->offset() == 0) {
            if (const Column* c = s.ColumnOf(field_->field())) {
                for (uint32_t i : in) {
                    if (c->IsNull(b.slots[i])) out.push_back(i);
                }
                return;
            }
        }
        Node::Select(s, b, in, out);
    }

  private:
    NodePtr op_;
    const FieldNode* field_;
};

class IfNode final : public Node {
  public:
    IfNode(NodePtr cond, NodePtr a, NodePtr b, ValueType t, int scratch_id)
        : Node(t), cond_(std::move(cond)), a_(std::move(a)), b_(std::move(b)) {
        scratch = scratch_id;
    }

    // Evaluates the condition and returns the chosen operand unevaluated. A condition that is not
    // true, null included, selects b_.
    const Node& Branch(EvalState& s) const { return cond_->Truth(s) ? *a_ : *b_; }

    Value Eval(EvalState& s) const override {
        const Node& n = Branch(s);
        if (n.type() == type()) return n.Eval(s);
        // The branch type may differ from the result type, for instance an integer branch under a
        // decimal result. Numbers convert through Num, other types through ConvertValue; null or
        // failure gives a null of the result type.
        if (IsNumCat(cat())) {
            Num x;
            if (!ReadNum(n, s, x)) return Value::Null(type());
            return NumToValue(x, type());
        }
        Value v = n.Eval(s);
        auto c = ConvertValue(v, type());
        return c ? *c : Value::Null(type());
    }
    bool Truth(EvalState& s) const override { return cat() == Cat::Bool && Branch(s).Truth(s); }
    bool GetInt(EvalState& s, int64_t& v) const override {
        const Node& n = Branch(s);
        if (n.cat() == Cat::Int) return n.GetInt(s, v);
        // The qualified name calls the base version; a plain GetInt would recurse into this
        // override.
        return Node::GetInt(s, v);
    }
    // Any numeric branch is accepted, and a number that NumToDec cannot represent is reported like
    // a null.
    bool GetDec(EvalState& s, Decimal& v) const override {
        Num x;
        if (!ReadNum(Branch(s), s, x)) return false;
        auto d = NumToDec(x);
        if (!d) return false;
        v = *d;
        return true;
    }
    bool GetDbl(EvalState& s, double& v) const override {
        Num x;
        if (!ReadNum(Branch(s), s, x)) return false;
        v = NumToDbl(x);
        return true;
    }
    // These getters forward without conversion. The string view comes from the chosen branch, so
    // its lifetime is set by that branch and not by this node's scratch entry.
    bool GetStr(EvalState& s, std::string_view& v) const override { return Branch(s).GetStr(s, v); }
    bool GetBool(EvalState& s, bool& v) const override { return Branch(s).GetBool(s, v); }
    bool GetDate(EvalState& s, Date& v) const override { return Branch(s).GetDate(s, v); }
    bool GetDateTime(EvalState& s, DateTime& v) const override { return Branch(s).GetDateTime(s, v); }
    bool GetTime(EvalState& s, Time& v) const override { return Branch(s).GetTime(s, v); }

  private:
    NodePtr cond_, a_, b_;
};

}  // namespace

NodePtr MakeAnd(std::vector<NodePtr> operands) {
    return std::make_unique<AndNode>(std::move(operands));
}
NodePtr MakeOr(std::vector<NodePtr> operands) {
    return std::make_unique<OrNode>(std::move(operands));
}
NodePtr MakeNot(NodePtr operand) {
    return std::make_unique<NotNode>(std::move(operand));
}
NodePtr MakeIsNull(NodePtr operand) {
    return std::make_unique<IsNullNode>(std::move(operand));
}
NodePtr MakeIf(NodePtr cond, NodePtr a, NodePtr b, ValueType t, int scratch_id) {
    return std::make_unique<IfNode>(std::move(cond), std::move(a), std::move(b), t, scratch_id);
}

}  // namespace rt::expr::detail
