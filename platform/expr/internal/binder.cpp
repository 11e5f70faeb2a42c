// The binder: one recursive pass over the syntax tree (whose height the parser has capped).
#include "platform/expr/internal/binder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "platform/expr/internal/functions.h"
#include "platform/expr/internal/nodes.h"

namespace rt::expr::detail {
namespace {

// Turns a syntax tree into executable nodes from the leaves up: Bind hands a node to BindNode,
// which binds the operands, checks their categories, builds the node and folds it to a constant
// where it can. On the way back Bind gives text nodes scratch space and passes conditions to
// PerValue. The counters, the fields read and the first error live in one Binder for the whole
// pass, so a Binder serves one tree. A null node means failure and is passed straight up. Run
// gathers the counts last, since they are complete only once the root is bound.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // ASCII capitals alone change: 'A' is 65 and 'a' is 97, hence 32. Bytes of other
        // characters stay as they are, so the result does not depend on the locale and keeps its
        // length.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return out;
}

std::string KindOf(const Node& n) {
    return KindName(n.cat());
}

const char* SignOf(SynOp o) {
    switch (o) {
        case SynOp::Add:
            return "+";
        case SynOp::Sub:
            return "-";
        case SynOp::Mul:
            return "*";
        case SynOp::Div:
            return "/";
        default:
            return "^";
    }
}

// A source with no rows, for folding constants.
class NoRows final : public RowSource {
  public:
    int64_t RowCount() const override { return 0; }
    int64_t CurrentRow() const override { return 0; }
    Value GetValue(int, int64_t) const override { return Value(); }
    RowStatus GetRowStatus(int64_t) const override { return RowStatus::NotModified; }
    NString LookupDisplay(int, int64_t) const override { return NString::Null(); }
};

class Binder final : public BindContext {
  public:
    // Both are held by reference and must outlive the Binder. The error is written on failure and
    // otherwise left as the caller had it.
    Binder(const Schema& schema, Error& error) : schema_(schema), error_(error) {}

    std::optional<Bound> Run(const Syntax& tree) {
        NodePtr root = Bind(tree);
        if (!root || failed_) return std::nullopt;
        Bound b;
        b.root = std::move(root);
        // The set has already sorted the fields and dropped repeats, which gives fields_read its
        // promised order.
        b.fields_read.assign(fields_.begin(), fields_.end());
        for (int f : b.fields_read)
            b.shape.fields.emplace_back(f, schema_.FieldType(f));
        // Ids are handed out from 0, so the count covers them all, including ids of nodes that
        // folding has since replaced by constants.
        b.shape.scratch_count = scratch_count_;
        b.shape.aggregate_count = aggregate_count_;
        b.depends_on_other_rows = other_rows_;
        return b;
    }

    int NewScratch() override { return scratch_count_++; }
    int NewAggregate() override { return aggregate_count_++; }
    void Fail(size_t pos, std::string message) override {
        // The first failure wins: a later one must not replace the message and position already
        // reported.
        if (!failed_) error_ = Error{pos, std::move(message)};
        failed_ = true;
    }
    void DependsOnOtherRows() override { other_rows_ = true; }

  private:
    // Every node of text type but a constant (which reads its own value) gets scratch space for its typed
    // reads: an in-list of many texts then costs each evaluation no scratch per text. A condition over one
    // text or date field is answered once per value (PerValue).
    NodePtr Bind(const Syntax& s) {
        // Marks taken before the operands are bound. Comparing with them afterwards tells what
        // this subtree alone read, without walking it again.
        const size_t reads = reads_.size();
        const int impure = impure_;
        NodePtr n = BindNode(s);
        if (!n) return n;
        // A text field already has its scratch from BindName, and string(x) over a text hands back
        // x itself, so a node that has an id keeps it.
        if (n->cat() == Cat::Str && n->scratch < 0 && !n->IsConst()) n->scratch = NewScratch();
        // Every node that reads other rows or the row's place (a field at another row, getrow(), an
        // aggregate) is impure too.
        auto field = dynamic_cast<const FieldNode*>(n.get());
        // A field read at the current row is left out because reads_ tracks it. Counting it here
        // would keep PerValue from ever applying to a condition on a field.
        if (!n->Pure() && !(field && field->offset() == 0)) ++impure_;
        // An unchanged count means that nothing below is impure either. One impure node deep in a
        // condition is enough to rule out an answer kept per value.
        if (impure_ == impure) return PerValue(std::move(n), s, reads);
        return n;
    }

    // `n`, bound from `s`, answered once per value when it is a condition that reads one text or date field
    // and nothing else of the row (fields read from place `reads` of reads_ on) and does not test the bare
    // field directly (a bare field compared with a constant or tested for null costs a row no more than a
    // look-up, and a bare text field in a list is looked up by its code), but for a date in a list, which
    // is looked up in a hash set otherwise.
    NodePtr PerValue(NodePtr n, const Syntax& s, size_t reads) {
        if (n->cat() != Cat::Bool || n->IsConst() || reads == reads_.size()) return n;
        const int field = reads_[reads];
        // Reading the same field several times is fine, as in len(a) > 2 or a = 'x'. A second
        // field ends it, because one value would no longer settle the answer.
        for (size_t i = reads; i < reads_.size(); ++i) {
            if (reads_[i] != field) return n;
        }
        const ValueType t = schema_.FieldType(field);
        if (t != ValueType::String && t != ValueType::Date) return n;
        const bool date_in_list = s.kind == Syntax::Kind::In && t == ValueType::Date;
        // The direct operands decide: with a text field a, a = 'x' is left alone, while upper(a) =
        // 'X' is wrapped because its operand is a call.
        for (const auto& k : s.kids) {
            if (k->kind == Syntax::Kind::Name && !date_in_list) return n;
        }
        return MakePerValue(std::move(n), field);
    }

    NodePtr BindNode(const Syntax& s) {
        switch (s.kind) {
            case Syntax::Kind::Number:
                return BindNumber(s);
            case Syntax::Kind::String:
                return std::make_unique<ConstNode>(Value::String(s.text));
            case Syntax::Kind::Boolean:
                return std::make_unique<ConstNode>(Value::Boolean(s.flag));
            case Syntax::Kind::Name:
                return BindName(s);
            case Syntax::Kind::Call:
                return BindCall(s);
            case Syntax::Kind::Negate:
                return BindNegate(s);
            case Syntax::Kind::Not: {
                NodePtr a = Bind(*s.kids[0]);
                if (!a) return nullptr;
                if (a->cat() != Cat::Bool)
                    return Refuse(s.pos, "'not' needs true or false, not " + KindOf(*a));
                // Taken before the move below, which leaves `a` null.
                const bool c = a->IsConst();
                return Fold(MakeNot(std::move(a)), {c});
            }
            case Syntax::Kind::Chain:
                return BindChain(s);
            case Syntax::Kind::Compare:
                return BindCompare(s);
            case Syntax::Kind::Like:
                return BindLike(s);
            case Syntax::Kind::In:
                return BindIn(s);
        }
        return Refuse(s.pos, "unsupported construct");
    }

    NodePtr Refuse(size_t pos, std::string message) {
        Fail(pos, std::move(message));
        return nullptr;
    }

    // Evaluates a node whose operands are all constants, once, into a constant.
    NodePtr Fold(NodePtr n, std::initializer_list<bool> operands_const) {
        bool all = true;
        for (bool c : operands_const)
            all = all && c;
        // Constant operands are not enough: a call without arguments has none that vary, so Pure()
        // is what keeps getrow() from being frozen at bind time. A node that is a constant already
        // is returned as it is.
        if (!all || !n->Pure() || n->IsConst()) return n;
        NoRows none;
        StateShape shape;
        // The state needs room for the ids given out so far, since the node may write to its
        // scratch while it is evaluated. No aggregate slots are needed, as aggregates are impure
        // and have been turned away above.
        shape.scratch_count = scratch_count_;
        EvalState state(none, shape);
        return std::make_unique<ConstNode>(n->Eval(state));
    }
    NodePtr FoldAll(NodePtr n, const std::vector<bool>& operands_const) {
        // True for an empty list too, so a call without arguments reaches the Pure() test in Fold.
        bool all = std::all_of(operands_const.begin(), operands_const.end(), [](bool b) { return b; });
        return Fold(std::move(n), {all});
    }

    NodePtr BindNumber(const Syntax& s) {
        std::optional<Value> v = NumberValue(s.text, s.pos);
        return v ? std::make_unique<ConstNode>(std::move(*v)) : nullptr;
    }

    // The value of a number as written: a long, an exact decimal, or a double with an exponent.
    std::optional<Value> NumberValue(const std::string& t, size_t pos) {
        const bool fraction = t.find('.') != std::string::npos;
        const bool exponent = t.find_first_of("eE") != std::string::npos;
        if (exponent) {
            double d = 0;
            auto r = std::from_chars(t.data(), t.data() + t.size(), d);
            // A number such as 1e999 does not fit a double and is refused here instead of becoming
            // infinity.
            if (r.ec != std::errc() || !std::isfinite(d)) {
                Fail(pos, "the number " + t + " is out of range");
                return std::nullopt;
            }
            return Value::Double(d);
        }
        if (!fraction) {
            int64_t v = 0;
            auto r = std::from_chars(t.data(), t.data() + t.size(), v);
            // 2147483647 becomes a Long, while 2147483648 falls through to the decimal below, as
            // does a number too long for int64_t. Size alone is therefore no error until
            // Decimal::Parse refuses it.
            if (r.ec == std::errc() && r.ptr == t.data() + t.size() && v >= INT32_MIN && v <= INT32_MAX) {
                return Value::Long(static_cast<int32_t>(v));
            }
        }
        auto d = Decimal::Parse(t);
        if (!d) {
            Fail(pos, "the number " + t + " is out of range");
            return std::nullopt;
        }
        return Value::Dec(*d);
    }

    NodePtr BindName(const Syntax& s) {
        // The schema is asked first, so a column may bear the name of a function; the function is
        // still reached by writing the parentheses.
        const int field = schema_.FindField(s.text);
        if (field < 0) {
            if (IsFunctionName(Lower(s.text))) {
                return Refuse(s.pos, "'" + s.text + "' is a function: write " + s.text + "()");
            }
            return Refuse(s.pos, "unknown name '" + s.text + "'");
        }
        // The set feeds fields_read in the result; the list keeps repeats and order, so that
        // PerValue can look at just the reads made since a given mark.
        fields_.insert(field);
        reads_.push_back(field);
        // An offset of 0 written out is the current row and creates no dependence on others.
        if (s.has_offset && s.offset != 0) other_rows_ = true;
        const ValueType t = schema_.FieldType(field);
        return std::make_unique<FieldNode>(field, t, s.has_offset ? s.offset : 0,
                                           t == ValueType::String ? NewScratch() : -1);
    }

    NodePtr BindCall(const Syntax& s) {
        Call call;
        call.name = Lower(s.text);
        call.pos = s.pos;
        call.for_all = s.flag;
        std::vector<bool> consts;
        for (const auto& k : s.kids) {
            NodePtr a = Bind(*k);
            if (!a) return nullptr;
            // Noted now because BuildCall may move the arguments into the new node and leave nulls
            // behind.
            consts.push_back(a->IsConst());
            call.args.push_back(std::move(a));
            call.arg_pos.push_back(k->pos);
        }
        NodePtr n = BuildCall(*this, call);
        if (!n) return nullptr;
        return FoldAll(std::move(n), consts);
    }

    NodePtr BindNegate(const Syntax& s) {
        NodePtr a = Bind(*s.kids[0]);
        if (!a) return nullptr;
        if (!IsNumCat(a->cat())) return Refuse(s.pos, "'-' needs a number, not " + KindOf(*a));
        const bool c = a->IsConst();
        // Negating an Integer or a Long gives a Decimal, so -5 is a decimal constant after
        // folding. The opposite of -2147483648 would not fit a Long.
        const ValueType t = a->cat() == Cat::Dbl ? ValueType::Double : ValueType::Decimal;
        return Fold(MakeNegate(std::move(a), t), {c});
    }

    NodePtr BindChain(const Syntax& s) {
        std::vector<NodePtr> kids;
        std::vector<bool> consts;
        for (const auto& k : s.kids) {
            NodePtr a = Bind(*k);
            if (!a) return nullptr;
            consts.push_back(a->IsConst());
            kids.push_back(std::move(a));
        }
        // The first operator tells the kind of the whole chain. There is one operator fewer than
        // operands: ops[i] stands between kids[i] and kids[i + 1].
        const SynOp first = s.ops[0];
        if (first == SynOp::And || first == SynOp::Or) {
            for (size_t i = 0; i < kids.size(); ++i) {
                if (kids[i]->cat() != Cat::Bool) {
                    const char* word = first == SynOp::And ? "and" : "or";
                    return Refuse(s.kids[i]->pos, std::string("'") + word +
                                                      "' needs true or false on each side, not " +
                                                      KindOf(*kids[i]));
                }
            }
            NodePtr n = first == SynOp::And ? MakeAnd(std::move(kids)) : MakeOr(std::move(kids));
            return FoldAll(std::move(n), consts);
        }
        if (first == SynOp::Pow) {
            for (size_t i = 0; i < 2; ++i) {
                if (!IsNumCat(kids[i]->cat())) {
                    return Refuse(s.op_pos[0], "'^' needs numbers, not " + KindOf(*kids[i]));
                }
            }
            // One double operand makes the whole power a double; otherwise it is worked out in
            // decimals.
            const bool dec = kids[0]->cat() != Cat::Dbl && kids[1]->cat() != Cat::Dbl;
            NodePtr n = MakePower(std::move(kids[0]), std::move(kids[1]),
                                  dec ? ValueType::Decimal : ValueType::Double);
            return FoldAll(std::move(n), consts);
        }
        // A text on the left selects joining, so a number followed by + and a text goes on to the
        // arithmetic check below and is refused there.
        if (kids[0]->cat() == Cat::Str && (first == SynOp::Add || first == SynOp::Sub)) {
            for (size_t i = 0; i < s.ops.size(); ++i) {
                if (s.ops[i] != SynOp::Add)
                    return Refuse(s.op_pos[i], "texts can be joined with '+' but not subtracted");
                if (kids[i + 1]->cat() != Cat::Str) {
                    return Refuse(s.op_pos[i], "'+' cannot join a text and " + KindOf(*kids[i + 1]));
                }
            }
            return FoldAll(MakeConcat(std::move(kids), NewScratch()), consts);
        }
        bool dbl = false;
        for (size_t i = 0; i < kids.size(); ++i) {
            if (!IsNumCat(kids[i]->cat())) {
                // The operator blamed is the one before the operand, or the first one for operand
                // 0. In a - b + 'x' the text is operand 2, so k is 1 and the message names '+'.
                const size_t k = i == 0 ? 0 : i - 1;
                return Refuse(s.op_pos[k], "'" + std::string(SignOf(s.ops[k])) + "' needs numbers, not " +
                                               KindOf(*kids[i]));
            }
            // A single double anywhere turns the whole chain into double arithmetic; without one,
            // even whole numbers are computed as decimals.
            dbl = dbl || kids[i]->cat() == Cat::Dbl;
        }
        std::vector<ArithOp> ops;
        for (SynOp o : s.ops) {
            ops.push_back(o == SynOp::Add   ? ArithOp::Add
                          : o == SynOp::Sub ? ArithOp::Sub
                          : o == SynOp::Mul ? ArithOp::Mul
                                            : ArithOp::Div);
        }
        return FoldAll(
            MakeArith(std::move(kids), std::move(ops), dbl ? ValueType::Double : ValueType::Decimal), consts);
    }

    // Whether a and b can be compared; reports at `pos` otherwise.
    bool Comparable(const Node& a, const Node& b, size_t pos, bool ordering) {
        return Comparable(a.cat(), b.cat(), pos, ordering);
    }
    bool Comparable(Cat a, Cat b, size_t pos, bool ordering) {
        // Numbers of different types mix freely; everything else must match exactly, so a date
        // cannot be compared with a datetime.
        const bool ok = (IsNumCat(a) && IsNumCat(b)) || a == b;
        if (!ok) {
            Fail(pos, "cannot compare " + KindName(a) + " with " + KindName(b));
            return false;
        }
        if (ordering && a == Cat::Bool) {
            Fail(pos, "true and false can only be compared with = and <>");
            return false;
        }
        return true;
    }

    NodePtr BindCompare(const Syntax& s) {
        NodePtr a = Bind(*s.kids[0]);
        if (!a) return nullptr;
        NodePtr b = Bind(*s.kids[1]);
        if (!b) return nullptr;
        static constexpr CmpOp kOps[] = {CmpOp::Eq, CmpOp::Ne, CmpOp::Lt, CmpOp::Gt, CmpOp::Le, CmpOp::Ge};
        // The difference from Eq is the index, so SynOp must list its six comparisons in the order
        // of this table. A new or moved enumerator there would pick the wrong operator or run past
        // the end.
        const CmpOp op = kOps[static_cast<int>(s.ops[0]) - static_cast<int>(SynOp::Eq)];
        if (!Comparable(*a, *b, s.pos, op != CmpOp::Eq && op != CmpOp::Ne)) return nullptr;
        const bool ca = a->IsConst(), cb = b->IsConst();
        return Fold(MakeCompare(op, std::move(a), std::move(b)), {ca, cb});
    }

    NodePtr BindLike(const Syntax& s) {
        NodePtr a = Bind(*s.kids[0]);
        if (!a) return nullptr;
        NodePtr b = Bind(*s.kids[1]);
        if (!b) return nullptr;
        if (a->cat() != Cat::Str)
            return Refuse(s.kids[0]->pos, "'like' needs a text on its left, not " + KindOf(*a));
        if (b->cat() != Cat::Str)
            return Refuse(s.kids[1]->pos, "'like' needs a text pattern, not " + KindOf(*b));
        const bool ca = a->IsConst(), cb = b->IsConst();
        return Fold(MakeLike(std::move(a), std::move(b)), {ca, cb});
    }

    // The items in the order written: the bound items and the plain values, by their positions.
    NodePtr BindIn(const Syntax& s) {
        NodePtr probe = Bind(*s.kids[0]);
        if (!probe) return nullptr;
        std::vector<NodePtr> items;
        std::vector<Value> values;
        values.reserve(s.literals.size());
        bool all_const = probe->IsConst();
        // Operand 0 is the probe; the items start at 1.
        size_t k = 1;
        for (const Syntax::Literal& literal : s.literals) {
            // Literals and other items come in two lists, each in source order, and are merged by
            // position. In x in (1, y, 2), y is bound between the two literals, so the first error
            // reported is the first one in the text.
            for (; k < s.kids.size() && s.kids[k]->pos < literal.pos; ++k) {
                if (!BindInItem(*probe, *s.kids[k], items, all_const)) return nullptr;
            }
            std::optional<Value> v = literal.kind == Syntax::Kind::String
                                         ? Value::String(literal.text)
                                         : NumberValue(literal.text, literal.pos);
            // When NumberValue fails it has reported already, and the test of `v` must come first
            // because the comparison reads it.
            if (!v || !Comparable(probe->cat(), CatOf(v->type()), literal.pos, false)) return nullptr;
            values.push_back(std::move(*v));
        }
        for (; k < s.kids.size(); ++k) {
            if (!BindInItem(*probe, *s.kids[k], items, all_const)) return nullptr;
        }
        // Literals are constant by nature, so the probe and the bound items alone decide whether
        // the whole test folds.
        return Fold(MakeIn(std::move(probe), std::move(items), std::move(values)), {all_const});
    }
    bool BindInItem(const Node& probe, const Syntax& s, std::vector<NodePtr>& items, bool& all_const) {
        NodePtr item = Bind(s);
        if (!item || !Comparable(probe, *item, s.pos, false)) return false;
        all_const = all_const && item->IsConst();
        items.push_back(std::move(item));
        return true;
    }

    const Schema& schema_;
    Error& error_;
    bool failed_ = false;
    int scratch_count_ = 0;
    int aggregate_count_ = 0;
    bool other_rows_ = false;
    int impure_ = 0;  // nodes that read the row (apart from a field's item there), the source or the clock
    std::set<int> fields_;
    std::vector<int> reads_;  // every field read, in the order bound
};

}  // namespace

// On failure the result is empty and `error` holds the first problem met.
std::optional<Bound> Bind(const Syntax& tree, const Schema& schema, Error& error) {
    Binder b(schema, error);
    return b.Run(tree);
}

}  // namespace rt::expr::detail
