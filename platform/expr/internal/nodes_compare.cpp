// Comparison nodes: the relational operators, in and like. A comparison with a null operand is false.
// Numbers compare exactly across integer, decimal and double; texts compare exactly for = and <> and by
// the one text order otherwise; dates, datetimes and times within their kind. A field compared with a
// constant, a field in a constant list and a like over a field get Select kernels that read the typed
// column directly.
#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/flat_int_set.h"
#include "platform/core/string_pool.h"
#include "platform/core/strings.h"
#include "platform/expr/internal/like_pattern.h"
#include "platform/expr/internal/nodes.h"

namespace rt::expr::detail {
namespace {

// How two operands are compared, coarser than Cat: integers, decimals and doubles share Num,
// because CompareNum works across the three, while the other kinds compare just with their own
// kind.
enum class Mode : uint8_t { Num, Str, Bool, Date, DateTime, Time };

// Int, Dec and Dbl reach Num through the default, and so would a category added to Cat without its
// own case here.
Mode ModeOf(Cat c) {
    switch (c) {
        case Cat::Str:
            return Mode::Str;
        case Cat::Bool:
            return Mode::Bool;
        case Cat::Date:
            return Mode::Date;
        case Cat::DateTime:
            return Mode::DateTime;
        case Cat::Time:
            return Mode::Time;
        default:
            return Mode::Num;
    }
}

// A numeric value (not null) as a Num.
Num NumOf(const Value& v) {
    // Sets the one payload field that belongs to k; the others keep their defaults, so a reader
    // must look at k first.
    Num n;
    n.k = CatOf(v.type());
    if (n.k == Cat::Int) n.i = v.integer();
    if (n.k == Cat::Dec) n.d = v.dec();
    if (n.k == Cat::Dbl) n.f = v.real();
    return n;
}

// Holds by itself would take kUnordered (2) for a real result: 2 != 0, 2 > 0 and 2 >= 0 would make
// <>, > and >= true for a null operand or a double that is not a number. Testing for it first
// makes all six operators false.
inline bool HoldsOrd(CmpOp op, int c) {
    return c != kUnordered && Holds(op, c);
}

// Works from < alone and returns 0 when neither side is smaller. Two doubles of which one is NaN
// would therefore come out equal, so callers rule out NaN before they get here.
template <class T>
int Three(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Calls f with the operator as a compile-time constant, so the kernels' loops carry no switch.
template <class F>
void DispatchOp(CmpOp op, F&& f) {
    // The switch runs once per call of a kernel; inside f the parameter's `value` is a constant,
    // so each operator gets its own instance of the loop with the test in Holds already decided.
    switch (op) {
        case CmpOp::Eq:
            f(std::integral_constant<CmpOp, CmpOp::Eq>{});
            break;
        case CmpOp::Ne:
            f(std::integral_constant<CmpOp, CmpOp::Ne>{});
            break;
        case CmpOp::Lt:
            f(std::integral_constant<CmpOp, CmpOp::Lt>{});
            break;
        case CmpOp::Gt:
            f(std::integral_constant<CmpOp, CmpOp::Gt>{});
            break;
        case CmpOp::Le:
            f(std::integral_constant<CmpOp, CmpOp::Le>{});
            break;
        case CmpOp::Ge:
            f(std::integral_constant<CmpOp, CmpOp::Ge>{});
            break;
    }
}

// For = and <> the result says just equal (0) or different (1), not which text comes first. That
// is enough for Holds with these two operators, but the 1 must not be used as an order. The other
// operators go through CompareText, which may rank texts by something other than their bytes.
int TextOrder(CmpOp op, std::string_view a, std::string_view b) {
    if (op == CmpOp::Eq || op == CmpOp::Ne) return a == b ? 0 : 1;
    return CompareText(a, b);
}

// The three-way comparison of two operands at the state's row; kUnordered when either is null.
int CompareAt(Mode mode, CmpOp op, const Node& l, const Node& r, EvalState& s) {
    // The mode comes from the left operand, and both operands are read through the getter of that
    // mode, so the right one must be of the same mode. A getter that returns false means null,
    // which ends the comparison as kUnordered and makes HoldsOrd answer false for any operator.
    switch (mode) {
        case Mode::Num: {
            Num a, b;
            if (!ReadNum(l, s, a) || !ReadNum(r, s, b)) return kUnordered;
            return CompareNum(a, b);
        }
        case Mode::Str: {
            std::string_view a, b;
            if (!l.GetStr(s, a)) return kUnordered;
            // The left text may live in scratch space that the right operand does not touch.
            if (!r.GetStr(s, b)) return kUnordered;
            return TextOrder(op, a, b);
        }
        case Mode::Bool: {
            bool a, b;
            if (!l.GetBool(s, a) || !r.GetBool(s, b)) return kUnordered;
            // False sorts before true: true against false gives 1, false against true gives -1.
            return a == b ? 0 : (a ? 1 : -1);
        }
        case Mode::Date: {
            Date a, b;
            if (!l.GetDate(s, a) || !r.GetDate(s, b)) return kUnordered;
            return Three(a, b);
        }
        case Mode::DateTime: {
            DateTime a, b;
            if (!l.GetDateTime(s, a) || !r.GetDateTime(s, b)) return kUnordered;
            return Three(a, b);
        }
        case Mode::Time: {
            Time a, b;
            if (!l.GetTime(s, a) || !r.GetTime(s, b)) return kUnordered;
            return Three(a, b);
        }
    }
    return kUnordered;
}

// Calls f(i) for each position i of `in`, having asked for the item of the row 16 places on: rows in no
// order of their slots then wait for memory far less. Rows in the order of their slots are read as they
// come.
template <class F>
void ForEachAhead(const Column& c, const Batch& b, const Sel& in, F&& f) {
    // How far ahead of the read the prefetch runs, counted in positions of `in`, not in row
    // numbers or slots.
    constexpr size_t kAhead = 16;
    const size_t n = in.size();
    if (b.ascending) {
        for (uint32_t i : in)
            f(i);
        return;
    }
    for (size_t k = 0; k < n; ++k) {
        // The last 16 positions have nothing that far ahead, so the bound keeps the index inside
        // `in`. With 20 positions, k = 0 to 3 prefetch positions 16 to 19 and the rest just read.
        if (k + kAhead < n) c.Prefetch(b.slots[in[k + kAhead]]);
        f(in[k]);
    }
}

// Base for nodes whose answer is a plain true or false. A derived class supplies Truth, and both
// Eval and GetBool are final and go through it, so the three cannot disagree. GetBool returns true
// even when an operand was null: such a node yields false, not null, to whatever reads it.
class BoolNode : public Node {
  public:
    BoolNode() : Node(ValueType::Boolean) {}
    Value Eval(EvalState& s) const final { return Value::Boolean(Truth(s)); }
    bool GetBool(EvalState& s, bool& v) const final {
        v = Truth(s);
        return true;
    }
};

// The general comparison, which works for any two operands of one mode by reading both at the
// state's row. The classes derived from it inherit this Truth for single rows and replace just
// Select, so a change to a kernel must keep giving the same answers as CompareAt.
class CompareNode : public BoolNode {
  public:
    CompareNode(CmpOp op, NodePtr l, NodePtr r)
        : op_(op), mode_(ModeOf(l->cat())), l_(std::move(l)), r_(std::move(r)) {}
    bool Truth(EvalState& s) const override { return HoldsOrd(op_, CompareAt(mode_, op_, *l_, *r_, s)); }

  protected:
    // The order of these members matters: they are initialized as declared, and mode_ is worked
    // out from the parameter l, which must happen before l_ takes the node over. With l_ declared
    // first, l would already be empty when its category is read.
    CmpOp op_;
    Mode mode_;
    NodePtr l_, r_;
};

// A field (at the current row) compared with a constant, written with the field on the left.
class FieldConstCompare final : public CompareNode {
  public:
    // Needs a FieldNode with offset 0 on the left and a non-null ConstNode on the right, since
    // both are cast without a check; MakeCompare sees to that. The constant is unpacked once into
    // the member of its type, so Select does not take a Value apart for each row.
    FieldConstCompare(CmpOp op, NodePtr field, NodePtr constant)
        : CompareNode(op, std::move(field), std::move(constant)) {
        // Reads l_ and r_, not the parameters, which the base class has already emptied.
        field_ = static_cast<const FieldNode*>(l_.get());
        const auto& c = static_cast<const ConstNode&>(*r_).value();
        switch (c.type()) {
            case ValueType::String:
                str_ = c.str();
                break;
            case ValueType::Boolean:
                bool_ = c.boolean();
                break;
            case ValueType::Date:
                date_ = c.date();
                break;
            case ValueType::DateTime:
                datetime_ = c.datetime();
                break;
            case ValueType::Time:
                time_ = c.time();
                break;
            default:
                num_ = static_cast<const ConstNode&>(*r_).AsNum();
                break;
        }
        if (mode_ == Mode::Num) {
            if (num_.k == Cat::Dec) {
                num_dbl_ = num_.d.ToDouble();
                // A decimal without fraction digits that fits 64 bits is also kept as an integer,
                // so an integer column can be tested against it with plain integer comparisons. A
                // decimal 5 sets int_ to 5; 2.5 or a value too large for int64_t leaves int_const_
                // false, and SelectNum compares as decimals.
                if (num_.d.scale() == 0) {
                    auto i = num_.d.RoundToInt64();
                    if (i) {
                        int_const_ = true;
                        int_ = *i;
                    }
                }
            } else if (num_.k == Cat::Int) {
                int_const_ = true;
                int_ = num_.i;
            }
        }
    }

    void Select(EvalState& s, const Batch& b, const Sel& in, Sel& out) const override {
        // Without typed storage for the field there is nothing to scan, and the base class's
        // Select does the work row by row.
        const Column* c = field_->offset() == 0 ? s.ColumnOf(field_->field()) : nullptr;
        if (!c) return Node::Select(s, b, in, out);
        switch (mode_) {
            case Mode::Num:
                return SelectNum(*c, b, in, out);
            case Mode::Str:
                if (op_ == CmpOp::Eq || op_ == CmpOp::Ne) {
                    // Equal texts are equal codes of the column's pool; a text the pool lacks is in no row.
                    const bool want = op_ == CmpOp::Eq;
                    const uint32_t code = c->texts().Find(str_);
                    ForEachAhead(*c, b, in, [&](uint32_t i) {
                        const size_t slot = b.slots[i];
                        // The null test must come first: a null row is dropped for <> as well as
                        // for =. If the pool lacks the text, = selects nothing and <> selects the
                        // rows that are not null.
                        if (!c->IsNull(slot) && (c->TextCode(slot) == code) == want) out.push_back(i);
                    });
                    return;
                }
                return Scan(*c, b, in, out,
                            [&](size_t slot) { return CompareText(c->GetString(slot), str_); });
            case Mode::Bool:
                return Scan(*c, b, in, out, [&](size_t slot) { return Three(c->GetBoolean(slot), bool_); });
            case Mode::Date:
                return Scan(*c, b, in, out, [&](size_t slot) { return Three(c->GetDate(slot), date_); });
            case Mode::DateTime:
                return Scan(*c, b, in, out,
                            [&](size_t slot) { return Three(c->GetDateTime(slot), datetime_); });
            case Mode::Time:
                return Scan(*c, b, in, out, [&](size_t slot) { return Three(c->GetTime(slot), time_); });
        }
    }

  private:
    // The loop shared by the typed kernels. `cmp` gets a slot that is known not to be null and
    // returns the column's value against the constant, in that order, as -1, 0, 1 or kUnordered.
    template <class Cmp>
    void Scan(const Column& c, const Batch& b, const Sel& in, Sel& out, Cmp cmp) const {
        DispatchOp(op_, [&](auto op) {
            ForEachAhead(c, b, in, [&](uint32_t i) {
                const size_t slot = b.slots[i];
                if (c.IsNull(slot)) return;
                if (HoldsOrd(op.value, cmp(slot))) out.push_back(i);
            });
        });
    }

    void SelectNum(const Column& c, const Batch& b, const Sel& in, Sel& out) const {
        // Chosen by the category of the field first and of the constant second, so the conversion
        // is settled once before the loop and not for each row.
        switch (field_->cat()) {
            case Cat::Int:
                if (int_const_)
                    return Scan(c, b, in, out, [&](size_t slot) { return Three(c.GetInteger(slot), int_); });
                if (num_.k == Cat::Dbl) {
                    return Scan(c, b, in, out, [&](size_t slot) {
                        double x = static_cast<double>(c.GetInteger(slot));
                        // Three cannot tell NaN from equality, so a NaN constant is turned into
                        // kUnordered and selects no row, not even for <>.
                        return std::isnan(num_.f) ? kUnordered : Three(x, num_.f);
                    });
                }
                return Scan(c, b, in, out, [&](size_t slot) {
                    return CompareDec(Decimal::FromInt64(c.GetInteger(slot)), num_.d);
                });
            case Cat::Dec: {
                if (num_.k == Cat::Dbl) {
                    return Scan(c, b, in, out, [&](size_t slot) {
                        int r = CompareDblDec(num_.f, c.GetDecimal(slot));
                        // CompareDblDec takes the double first, which here is the constant, so its
                        // sign is flipped to get column against constant: for a constant 2.5 and
                        // an item 3 it gives -1, and the kernel needs 1. kUnordered must pass
                        // unchanged, because -2 would no longer be recognized by HoldsOrd and
                        // would satisfy < and <>.
                        return r == kUnordered ? r : -r;
                    });
                }
                const Decimal k = num_.k == Cat::Int ? Decimal::FromInt64(num_.i) : num_.d;
                return Scan(c, b, in, out, [&](size_t slot) { return CompareDec(c.GetDecimal(slot), k); });
            }
            default: {
                if (num_.k == Cat::Dec) {
                    return Scan(c, b, in, out, [&](size_t slot) {
                        const double x = c.GetReal(slot);
                        if (std::isnan(x)) return kUnordered;
                        // Most rows are settled by comparing doubles; the costlier decimal
                        // comparison is left for items that equal the constant's nearest double.
                        // With a constant of 0.1, an item 0.5 is decided at once, while the item
                        // 0.1 goes on to CompareDblDec, which finds it equal.
                        if (x < num_dbl_) return -1;
                        if (x > num_dbl_) return 1;
                        return CompareDblDec(x, num_.d);
                    });
                }
                const double k = num_.k == Cat::Int ? static_cast<double>(num_.i) : num_.f;
                return Scan(c, b, in, out, [&](size_t slot) {
                    const double x = c.GetReal(slot);
                    if (std::isnan(x) || std::isnan(k)) return kUnordered;
                    return Three(x, k);
                });
            }
        }
    }

    // Points into the node that l_ owns, so it lives as long as this object and is not to be
    // deleted.
    const FieldNode* field_;
    Num num_;
    double num_dbl_ = 0;
    bool int_const_ = false;
    int64_t int_ = 0;
    std::string str_;
    bool bool_ = false;
    Date date_;
    DateTime datetime_;
    Time time_;
};

// getrow() compared with a whole number (getrow() = 1): the row numbers of the batch are the values.
class RowNumberCompare final : public CompareNode {
  public:
    RowNumberCompare(CmpOp op, NodePtr row, NodePtr constant, int64_t k)
        : CompareNode(op, std::move(row), std::move(constant)), k_(k) {}

    // Needs neither slots nor a column: a row number outside the source is compared like any
    // other. Nothing here can be null, so plain Holds is enough.
    void Select(EvalState&, const Batch& b, const Sel& in, Sel& out) const override {
        DispatchOp(op_, [&](auto op) {
            for (uint32_t i : in) {
                // A row number beyond 32 bits is compared as the nearest limit, so row 3000000000
                // counts as 2147483647. The constant k_ is not clamped.
                const int64_t row =
                    std::clamp<int64_t>(b.rows[i], INT32_MIN, INT32_MAX);  // as getrow() reads
                if (Holds(op.value, Three(row, k_))) out.push_back(i);
            }
        });
    }

  private:
    int64_t k_;
};

// A text field compared for equality with the same field at another row (Item <> Item[-1]): in a stored
// column equal codes are equal texts, so no text is read.
class SameFieldCompare final : public CompareNode {
  public:
    // Both operands must be FieldNodes of the same text field, and op must be Eq or Ne, because
    // Select treats anything but Eq as <>. MakeCompare checks this before it picks the class.
    SameFieldCompare(CmpOp op, NodePtr l, NodePtr r) : CompareNode(op, std::move(l), std::move(r)) {
        left_ = static_cast<const FieldNode*>(l_.get());
        right_ = static_cast<const FieldNode*>(r_.get());
    }

    void Select(EvalState& s, const Batch& b, const Sel& in, Sel& out) const override {
        // One column serves both sides, since the fields are the same and just the rows differ.
        // Codes can be compared because they come from the same pool.
        const Column* c = s.ColumnOf(left_->field());
        if (!c) return Node::Select(s, b, in, out);
        const bool want_equal = op_ == CmpOp::Eq;
        for (uint32_t i : in) {
            const size_t x = SlotAt(s, b, i, left_->offset()), y = SlotAt(s, b, i, right_->offset());
            // A row that does not exist counts as null, so neither = nor <> selects it. For Item
            // <> Item[-1] at row 1 the right side asks for row 0, gets kNoSlot, and row 1 is left
            // out.
            if (x == kNoSlot || y == kNoSlot || c->IsNull(x) || c->IsNull(y)) continue;
            if ((c->TextCode(x) == c->TextCode(y)) == want_equal) out.push_back(i);
        }
    }

  private:
    // With offset 0 the batch already holds the slot; any other row has to be looked up in the
    // source, after a check that it lies within 1..row_count.
    static size_t SlotAt(EvalState& s, const Batch& b, uint32_t i, int64_t offset) {
        if (offset == 0) return b.slots[i];
        const int64_t r = b.rows[i] + offset;
        return r >= 1 && r <= s.row_count ? s.rows.SlotOf(r) : kNoSlot;
    }

    const FieldNode* left_;
    const FieldNode* right_;
};

// ---- in ------------------------------------------------------------------------------------------------

class InNode final : public BoolNode {
  public:
    // Splits the list by what is known at compile time: constants go into the lookup set that
    // suits the probe's category, the rest stay as nodes in dynamic_ to be evaluated per row.
    // Nulls are dropped, as a null is equal to nothing and could never give a match.
    InNode(NodePtr probe, std::vector<NodePtr> items, const std::vector<Value>& values)
        : probe_(std::move(probe)), mode_(ModeOf(probe_->cat())) {
        field_ = dynamic_cast<const FieldNode*>(probe_.get());
        for (const Value& v : values) {
            if (!v.is_null()) Add(v);
        }
        for (auto& item : items) {
            if (!item->IsConst()) {
                dynamic_.push_back(std::move(item));
                continue;
            }
            const auto& k = static_cast<const ConstNode&>(*item);
            if (!k.is_null()) Add(k.value());
        }
    }

    bool Truth(EvalState& s) const override {
        // The hashed constants come first because one lookup covers them all; the other items are
        // compared one after another until one is equal. A null probe or item gives kUnordered,
        // which is not 0, so it does not match.
        if (MatchConstant(s)) return true;
        for (const auto& item : dynamic_) {
            if (CompareAt(mode_, CmpOp::Eq, *probe_, *item, s) == 0) return true;
        }
        return false;
    }

    void Select(EvalState& s, const Batch& b, const Sel& in, Sel& out) const override {
        // The kernels look just at the constant sets, so a list with an item that is not constant
        // has to go through the general path, as do computed fields and fields at another row.
        const Column* c =
            field_ && field_->offset() == 0 && dynamic_.empty() ? s.ColumnOf(field_->field()) : nullptr;
        if (!c) return Node::Select(s, b, in, out);
        switch (probe_->cat()) {
            case Cat::Str: {
                const StringPool& pool = c->texts();
                // The table of answers has an entry per text in the pool, which pays off once the
                // rows tested reach half the number of texts. With 1000 texts, 499 rows are looked
                // up one by one, while 500 rows use the table.
                if (s.candidate_count * 2 < pool.size()) {
                    ForEachAhead(*c, b, in, [&](uint32_t i) {
                        const size_t slot = b.slots[i];
                        if (!c->IsNull(slot) && HasText(c->GetString(slot))) out.push_back(i);
                    });
                    return;
                }
                // Many rows: each of the column's texts is looked up once, by its code.
                std::vector<int8_t>& listed = s.Memo(this, pool.size());
                ForEachAhead(*c, b, in, [&](uint32_t i) {
                    const size_t slot = b.slots[i];
                    if (c->IsNull(slot)) return;
                    const uint32_t code = c->TextCode(slot);
                    // An entry is -1 until its text is first met, then 1 for listed or 0 for not
                    // listed. If a text fills 300 rows, the first of them searches the list and
                    // the other 299 read the entry. The table belongs to the state, which keeps
                    // the compiled node unchanged.
                    if (listed[code] < 0) listed[code] = HasText(pool.View(code)) ? 1 : 0;
                    if (listed[code] != 0) out.push_back(i);
                });
                return;
            }
            case Cat::Int:
                ForEachAhead(*c, b, in, [&](uint32_t i) {
                    const size_t slot = b.slots[i];
                    if (!c->IsNull(slot) && ints_.count(c->GetInteger(slot))) out.push_back(i);
                });
                return;
            case Cat::Dec:
                ForEachAhead(*c, b, in, [&](uint32_t i) {
                    const size_t slot = b.slots[i];
                    if (!c->IsNull(slot) && decs_.count(c->GetDecimal(slot))) out.push_back(i);
                });
                return;
            case Cat::Date:
                ForEachAhead(*c, b, in, [&](uint32_t i) {
                    const size_t slot = b.slots[i];
                    // Must build the key with DateKey, the same function Add used; a day count
                    // would not match what is stored in ints_.
                    if (!c->IsNull(slot) && ints_.count(DateKey(c->GetDate(slot)))) out.push_back(i);
                });
                return;
            default:
                return Node::Select(s, b, in, out);
        }
    }

  private:
    // A date by its bits (equal dates, equal bits), with no day count to work out.
    static int64_t DateKey(const Date& d) { return std::bit_cast<int32_t>(d); }
    // Combines day and time of day into one count of microseconds, so equal datetimes get equal
    // keys and the integer set serves for them too.
    static int64_t Key(const DateTime& d) {
        return d.date().Serial() * Time::kMicrosPerDay + d.time().micros();
    }

    void Add(const Value& v) {
        // Converts by the probe's category, not by the value's, so a list of mixed numbers ends up
        // in the form in which the probe will be looked up. MatchConstant and the kernels in
        // Select must use the same sets and keys.
        switch (probe_->cat()) {
            case Cat::Str:
                if (v.str().empty()) {
                    has_empty_ = true;
                } else {
                    texts_.Intern(v.str());
                }
                break;
            case Cat::Bool:
                (v.boolean() ? has_true_ : has_false_) = true;
                break;
            case Cat::Date:
                ints_.insert(DateKey(v.date()));
                break;
            case Cat::DateTime:
                ints_.insert(Key(v.datetime()));
                break;
            case Cat::Time:
                ints_.insert(v.time().micros());
                break;
            // An integer probe can equal whole numbers only, so a value such as 2.5 is left out of
            // the set. A double 3.0 is stored as the integer 3.
            case Cat::Int: {
                Num n = NumOf(v);
                if (n.k == Cat::Int) {
                    ints_.insert(n.i);
                } else if (n.k == Cat::Dec) {
                    if (n.d.scale() == 0) {
                        if (auto i = n.d.RoundToInt64()) ints_.insert(*i);
                    }
                } else if (std::isfinite(n.f) && n.f == std::floor(n.f) && std::fabs(n.f) < 9e18) {
                    ints_.insert(static_cast<int64_t>(n.f));
                }
                break;
            }
            case Cat::Dec: {
                // A value with no decimal form is skipped, as it cannot be found by a decimal
                // probe.
                if (auto d = NumToDec(NumOf(v))) decs_.insert(*d);
                break;
            }
            case Cat::Dbl: {
                Num n = NumOf(v);
                double key = NumToDbl(n);
                // The double is just a bucket; the original number is kept beside it for the exact
                // comparison in MatchConstant. NaN is left out because it equals nothing.
                if (!std::isnan(key)) dbls_.emplace(key, n);
                break;
            }
        }
    }

    // Looks the probe up in the set that Add filled for its category. A getter that returns false,
    // meaning a null probe, ends the test before the uninitialized local is read.
    bool MatchConstant(EvalState& s) const {
        switch (probe_->cat()) {
            case Cat::Str: {
                std::string_view v;
                return probe_->GetStr(s, v) && HasText(v);
            }
            case Cat::Bool: {
                bool v;
                return probe_->GetBool(s, v) && (v ? has_true_ : has_false_);
            }
            case Cat::Date: {
                Date v;
                return probe_->GetDate(s, v) && ints_.count(DateKey(v));
            }
            case Cat::DateTime: {
                DateTime v;
                return probe_->GetDateTime(s, v) && ints_.count(Key(v));
            }
            case Cat::Time: {
                Time v;
                return probe_->GetTime(s, v) && ints_.count(v.micros());
            }
            case Cat::Int: {
                int64_t v;
                return probe_->GetInt(s, v) && ints_.count(v);
            }
            case Cat::Dec: {
                Decimal v;
                return probe_->GetDec(s, v) && decs_.count(v);
            }
            case Cat::Dbl: {
                double v;
                if (!probe_->GetDbl(s, v) || std::isnan(v)) return false;
                // Different numbers can share a key, so each candidate is compared exactly. The
                // integers 9007199254740992 and 9007199254740993 both convert to the double
                // 9007199254740992; a probe of that value matches the first and not the second.
                auto [lo, hi] = dbls_.equal_range(v);
                Num x;
                x.k = Cat::Dbl;
                x.f = v;
                for (auto it = lo; it != hi; ++it) {
                    if (CompareNum(x, it->second) == 0) return true;
                }
                return false;
            }
        }
        return false;
    }

    // probe_ must stay declared before mode_, whose initializer reads the category through probe_
    // and not through the parameter, which has been moved from by then.
    NodePtr probe_;
    Mode mode_;
    const FieldNode* field_ = nullptr;
    std::vector<NodePtr> dynamic_;
    // Whether `v` is one of the listed texts (the pool holds "" always, so the empty text is apart).
    bool HasText(std::string_view v) const {
        // The empty text is answered from its flag, because a search in the pool would find it
        // even when the list does not contain it.
        return v.empty() ? has_empty_ : texts_.Find(v) != StringPool::kNone;
    }

    StringPool texts_;
    bool has_empty_ = false;
    FlatIntSet ints_;  // integers, or the keys of dates, datetimes and times
    std::unordered_set<Decimal, DecimalHash> decs_;
    std::unordered_multimap<double, Num> dbls_;
    bool has_true_ = false, has_false_ = false;
};

// ---- like ----------------------------------------------------------------------------------------------

class LikeNode final : public BoolNode {
  public:
    // A constant pattern is parsed here once and then shared by all rows. A null constant leaves
    // prepared_ empty, which Truth reads as no match for any text.
    LikeNode(NodePtr text, NodePtr pattern) : text_(std::move(text)), pattern_(std::move(pattern)) {
        field_ = dynamic_cast<const FieldNode*>(text_.get());
        if (pattern_->IsConst()) {
            const auto& k = static_cast<const ConstNode&>(*pattern_);
            if (!k.is_null()) prepared_.emplace(k.value().str());
        }
    }

    bool Truth(EvalState& s) const override {
        std::string_view t;
        if (pattern_->IsConst()) {
            if (!prepared_) return false;
            return text_->GetStr(s, t) && prepared_->Match(t);
        }
        if (!text_->GetStr(s, t)) return false;
        std::string_view p;
        if (!pattern_->GetStr(s, p)) return false;
        // The pattern can differ from row to row, so it is parsed again for each evaluation.
        return LikePattern(p).Match(t);
    }

    void Select(EvalState& s, const Batch& b, const Sel& in, Sel& out) const override {
        // Covers a pattern that is not constant and a constant null one; both are left to the
        // general path.
        if (!prepared_) return Node::Select(s, b, in, out);
        const Column* c = field_ && field_->offset() == 0 ? s.ColumnOf(field_->field()) : nullptr;
        if (c) {
            ForEachAhead(*c, b, in, [&](uint32_t i) {
                const size_t slot = b.slots[i];
                if (!c->IsNull(slot) && prepared_->Match(c->GetString(slot))) out.push_back(i);
            });
            return;
        }
        for (uint32_t i : in) {
            // The text is computed, so the state must stand on the row before it is read. Passing
            // the slot the batch already has saves a lookup in the source. The state stays on the
            // last row tested when the loop ends.
            s.At(b.rows[i], b.slots[i]);
            std::string_view t;
            if (text_->GetStr(s, t) && prepared_->Match(t)) out.push_back(i);
        }
    }

  private:
    NodePtr text_, pattern_;
    const FieldNode* field_ = nullptr;
    std::optional<LikePattern> prepared_;
};

// True for a field at the current row, which is what FieldConstCompare requires of its left
// operand; Item[-1] does not qualify.
bool IsPlainField(const Node& n) {
    auto f = dynamic_cast<const FieldNode*>(&n);
    return f && f->offset() == 0;
}

}  // namespace

// Picks the most specific node the operands allow, and the order of the tests matters: the null
// test comes first because the classes below unpack their constant without checking for null. A
// comparison with a null constant is false at any row, so it becomes a constant and the operands
// are dropped.
NodePtr MakeCompare(CmpOp op, NodePtr lhs, NodePtr rhs) {
    if ((lhs->IsConst() && static_cast<const ConstNode&>(*lhs).is_null()) ||
        (rhs->IsConst() && static_cast<const ConstNode&>(*rhs).is_null())) {
        return std::make_unique<ConstNode>(Value::Boolean(false));
    }
    if (IsGetRow(*lhs) && rhs->IsConst() && static_cast<const ConstNode&>(*rhs).cat() == Cat::Int) {
        const int64_t k = static_cast<const ConstNode&>(*rhs).value().integer();
        return std::make_unique<RowNumberCompare>(op, std::move(lhs), std::move(rhs), k);
    }
    if (IsPlainField(*lhs) && rhs->IsConst()) {
        return std::make_unique<FieldConstCompare>(op, std::move(lhs), std::move(rhs));
    }
    if (IsPlainField(*rhs) && lhs->IsConst()) {
        // FieldConstCompare wants the field on the left, so the operands change places and the
        // operator turns with them: 5 < Item becomes Item > 5.
        return std::make_unique<FieldConstCompare>(Swapped(op), std::move(rhs), std::move(lhs));
    }
    auto lf = dynamic_cast<const FieldNode*>(lhs.get());
    auto rf = dynamic_cast<const FieldNode*>(rhs.get());
    // Limited to texts and to = and <>, because equal codes prove equal texts but the order of
    // codes says nothing about the order of texts. Item < Item[-1] therefore falls through to the
    // general node.
    if (lf && rf && lf->field() == rf->field() && lf->cat() == Cat::Str &&
        (op == CmpOp::Eq || op == CmpOp::Ne)) {
        return std::make_unique<SameFieldCompare>(op, std::move(lhs), std::move(rhs));
    }
    return std::make_unique<CompareNode>(op, std::move(lhs), std::move(rhs));
}

NodePtr MakeIn(NodePtr probe, std::vector<NodePtr> items, std::vector<Value> values) {
    return std::make_unique<InNode>(std::move(probe), std::move(items), values);
}

NodePtr MakeLike(NodePtr text, NodePtr pattern) {
    return std::make_unique<LikeNode>(std::move(text), std::move(pattern));
}

}  // namespace rt::expr::detail
