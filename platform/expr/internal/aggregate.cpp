// Aggregate nodes: one pass over rows 1..RowCount the first time the value is asked for in a call.
#include "platform/expr/internal/aggregate.h"

#include <cmath>

#include "platform/core/strings.h"

namespace rt::expr::detail {

// Sums and averages of non-double numbers are exact decimals, so a sum over a Long column has type
// Decimal. Max and Min keep the argument's type.
ValueType AggregateType(AggKind kind, ValueType arg) {
    switch (kind) {
        case AggKind::Count:
            return ValueType::Long;
        case AggKind::Avg:
        case AggKind::Sum:
            return CatOf(arg) == Cat::Dbl ? ValueType::Double : ValueType::Decimal;
        default:
            return arg;
    }
}

namespace {

// Orders two non-null values of one category.
int Order(const Node& arg, EvalState& s, const Value& a, const Value& b) {
    (void)s;
    switch (arg.cat()) {
        case Cat::Str:
            return CompareText(a.str(), b.str());
        case Cat::Int:
        case Cat::Dec:
        case Cat::Dbl: {
            Num x, y;
            // Both sides take their category from the argument node, so the two values must come
            // from that same node.
            x.k = y.k = arg.cat();
            x.i = a.integer();
            y.i = b.integer();
            x.d = a.dec();
            y.d = b.dec();
            x.f = a.real();
            y.f = b.real();
            int c = CompareNum(x, y);
            // Unordered numbers count as equal, so neither Max nor Min replaces its best value
            // because of them.
            return c == kUnordered ? 0 : c;
        }
        case Cat::Bool:
            return a.boolean() == b.boolean() ? 0 : (a.boolean() ? 1 : -1);
        case Cat::Date:
            return a.date() < b.date() ? -1 : (b.date() < a.date() ? 1 : 0);
        case Cat::DateTime:
            return a.datetime() < b.datetime() ? -1 : (b.datetime() < a.datetime() ? 1 : 0);
        case Cat::Time:
            return a.time() < b.time() ? -1 : (b.time() < a.time() ? 1 : 0);
    }
    return 0;
}

// The node stores no result itself; results live in the EvalState under id_. Two different
// aggregates in one expression therefore need different ids, or one would return the other's
// result.
class AggregateNode final : public Node {
  public:
    AggregateNode(AggKind kind, NodePtr arg, int id)
        : Node(AggregateType(kind, arg->type())), kind_(kind), arg_(std::move(arg)), id_(id) {}

    Value Eval(EvalState& s) const override { return Result(s); }
    bool GetStr(EvalState& s, std::string_view& v) const override {
        const Value& r = Result(s);
        if (r.is_null()) return false;
        v = r.str();  // kept by the state for the rest of the call
        return true;
    }
    bool Pure() const override { return false; }

  private:
    // The presence test is separate from the value because null is a valid result: an aggregate
    // over no rows is still computed just once.
    const Value& Result(EvalState& s) const {
        if (!s.HasAggregate(id_)) s.SetAggregate(id_, Compute(s));
        return s.Aggregate(id_);
    }

    // Scanning moves the state through the rows, so the position is put back afterwards. In `qty >
    // avg(qty)` at row 3, later reads would otherwise use the last row. Row, slot and slot_known
    // belong together and must be restored together.
    Value Compute(EvalState& s) const {
        const int64_t saved_row = s.row;
        const size_t saved_slot = s.slot;
        const bool saved_known = s.slot_known;
        Value result = Scan(s);
        s.row = saved_row;
        s.slot = saved_slot;
        s.slot_known = saved_known;
        return result;
    }

    Value Scan(EvalState& s) const {
        int64_t count = 0;
        switch (kind_) {
            case AggKind::Count: {
                for (int64_t r = 1; r <= s.row_count; ++r) {
                    s.At(r);
                    if (!IsNullAt(*arg_, s)) ++count;
                }
                // The result type is a 32-bit long, so a larger count is capped at INT32_MAX
                // instead of wrapping.
                return Value::Long(static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX)));
            }
            case AggKind::Sum:
            case AggKind::Avg: {
                const bool dbl = type() == ValueType::Double;
                Decimal dsum;
                double fsum = 0;
                bool overflow = false;
                for (int64_t r = 1; r <= s.row_count; ++r) {
                    s.At(r);
                    Num n;
                    // Nulls are left out of both sum and count: 10, null, 20 gives a sum of 30 and
                    // an average of 15, not 10.
                    if (!ReadNum(*arg_, s, n)) continue;
                    ++count;
                    if (dbl) {
                        fsum += NumToDbl(n);
                    } else if (!overflow) {
                        // A failed conversion or addition settles the result as null. Later rows
                        // are still read and counted, but no longer added.
                        auto d = NumToDec(n);
                        auto t = d ? Add(dsum, *d) : std::nullopt;
                        if (t) {
                            dsum = *t;
                        } else {
                            overflow = true;
                        }
                    }
                }
                // With no non-null values the sum is null, not 0. This also keeps the average from
                // dividing by zero.
                if (count == 0 || overflow) return Value::Null(type());
                if (kind_ == AggKind::Avg) {
                    if (dbl) fsum /= static_cast<double>(count);
                    if (!dbl) {
                        auto q = Div(dsum, Decimal::FromInt64(count));
                        if (!q) return Value::Null(type());
                        dsum = *q;
                    }
                }
                // A double sum that ran to infinity or NaN becomes null, in line with other
                // out-of-range results.
                if (dbl) return std::isfinite(fsum) ? Value::Double(fsum) : Value::Null(type());
                return Value::Dec(dsum);
            }
            case AggKind::Max:
            case AggKind::Min: {
                Value best = Value::Null(type());
                for (int64_t r = 1; r <= s.row_count; ++r) {
                    s.At(r);
                    Value v = arg_->Eval(s);
                    if (v.is_null()) continue;
                    if (v.type() == ValueType::Double || v.type() == ValueType::Real) {
                        // NaN must be skipped before it can become `best`: as it compares as equal
                        // to everything, a leading NaN would never be replaced.
                        if (std::isnan(v.real())) continue;
                    }
                    if (best.is_null()) {
                        best = std::move(v);
                        continue;
                    }
                    // The comparison is strict, so among equal values the earliest row's stays.
                    // For texts, CompareText breaks case ties by bytes, so "a" ranks above "A".
                    int c = Order(*arg_, s, v, best);
                    if ((kind_ == AggKind::Max && c > 0) || (kind_ == AggKind::Min && c < 0))
                        best = std::move(v);
                }
                return best;
            }
        }
        return Value::Null(type());
    }

    AggKind kind_;
    NodePtr arg_;
    int id_;
};

}  // namespace

NodePtr MakeAggregate(AggKind kind, NodePtr arg, int id) {
    return std::make_unique<AggregateNode>(kind, std::move(arg), id);
}

}  // namespace rt::expr::detail
