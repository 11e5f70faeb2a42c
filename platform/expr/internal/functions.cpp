// The function library: one table of names with their argument counts and builders. Each builder checks
// the argument types, reporting the argument's position, and makes the node.
#include "platform/expr/internal/functions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/format.h"
#include "platform/core/match.h"
#include "platform/core/strings.h"
#include "platform/expr/internal/aggregate.h"
#include "platform/expr/internal/nodes.h"

namespace rt::expr::detail {
namespace {

// A function computed from its arguments; string results may be produced without building a Value.
class FuncNode final : public Node {
  public:
    using ValFn = Value (*)(const FuncNode&, EvalState&);
    using StrFn = bool (*)(const FuncNode&, EvalState&, std::string_view&);

    // The builders set one of `val` and `str`: `str` for text results, `val` for the rest. The
    // typed reads and Eval choose by whether `str_` is set. The scratch id is -1 for a result that
    // is not text.
    FuncNode(ValueType t, std::vector<NodePtr> args, ValFn val, StrFn str, int scratch_id)
        : Node(t), args_(std::move(args)), val_(val), str_(str) {
        scratch = scratch_id;
    }
    const Node& arg(size_t i) const { return *args_[i]; }
    size_t argc() const { return args_.size(); }

    Value Eval(EvalState& s) const override {
        if (str_) {
            std::string_view v;
            if (!str_(*this, s, v)) return Value::Null(type());
            // The view may point into scratch space or into an argument's storage, which a later
            // evaluation can overwrite, so the Value gets its own copy.
            return Value::String(std::string(v));
        }
        return val_(*this, s);
    }
    bool GetStr(EvalState& s, std::string_view& v) const override {
        if (str_) return str_(*this, s, v);
        // A function without `str_` leaves typed text reads to the base class.
        return Node::GetStr(s, v);
    }

  private:
    std::vector<NodePtr> args_;
    ValFn val_;
    StrFn str_;
};

// match() with its pattern prepared once when the pattern is a constant.
class MatchNode final : public Node {
  public:
    MatchNode(NodePtr text, NodePtr pattern)
        : Node(ValueType::Boolean), text_(std::move(text)), pattern_(std::move(pattern)) {
        // The cast relies on a constant node being a ConstNode. BuildMatch has already turned a
        // null constant pattern into a null result and refused an invalid one, so a usable text
        // arrives here.
        if (pattern_->IsConst()) prepared_.emplace(static_cast<const ConstNode&>(*pattern_).value().str());
    }
    Value Eval(EvalState& s) const override {
        // GetBool does the work; its false return means null, not a failed match, which comes back
        // as true with `b` false.
        bool b;
        if (!GetBool(s, b)) return Value::Null(ValueType::Boolean);
        return Value::Boolean(b);
    }
    bool GetBool(EvalState& s, bool& v) const override {
        std::string_view t;
        if (!text_->GetStr(s, t)) return false;
        if (prepared_) {
            v = prepared_->Matches(t);
            return true;
        }
        std::string_view p;
        if (!pattern_->GetStr(s, p)) return false;
        // A pattern that varies by row is prepared anew for each evaluation, which is the cost
        // that `prepared_` saves.
        v = MatchPattern(p).Matches(t);
        return true;
    }

  private:
    NodePtr text_, pattern_;
    std::optional<MatchPattern> prepared_;
};

// string(x, format) with a constant format parsed once into a DisplayFormat.
class FormatNode final : public Node {
  public:
    FormatNode(NodePtr value, NodePtr format, int scratch_id)
        : Node(ValueType::String), value_(std::move(value)), format_(std::move(format)) {
        scratch = scratch_id;
        if (format_->IsConst()) prepared_.emplace(static_cast<const ConstNode&>(*format_).value().str());
    }
    Value Eval(EvalState& s) const override {
        std::string_view v;
        if (!GetStr(s, v)) return Value::Null(ValueType::String);
        return Value::String(std::string(v));
    }
    bool GetStr(EvalState& s, std::string_view& v) const override {
        // Scratch ids are handed out once each, so reading the operands fills other buffers and
        // cannot disturb this one. It is cleared because the Append calls add to what is there.
        std::string& buf = s.Scratch(scratch);
        buf.clear();
        // A format computed per row takes the plain route through a Value. A null format or a null
        // value makes the result null.
        if (!prepared_) {
            std::string_view f;
            if (!format_->GetStr(s, f)) return false;
            Value x = value_->Eval(s);
            if (x.is_null()) return false;
            DisplayFormat(f).AppendTo(x, buf);
            v = buf;
            return true;
        }
        const DisplayFormat& f = *prepared_;
        // With a prepared format, each category is read by its typed getter, so apart from Boolean
        // no Value is built per row. A new category needs a case here, or the result would be an
        // empty text.
        switch (value_->cat()) {
            case Cat::Int: {
                int64_t i;
                if (!value_->GetInt(s, i)) return false;
                f.AppendInteger(i, buf);
                break;
            }
            case Cat::Dec: {
                Decimal d;
                if (!value_->GetDec(s, d)) return false;
                f.AppendDecimal(d, buf);
                break;
            }
            case Cat::Dbl: {
                double d;
                if (!value_->GetDbl(s, d)) return false;
                f.AppendDouble(d, buf);
                break;
            }
            case Cat::Str: {
                std::string_view t;
                if (!value_->GetStr(s, t)) return false;
                f.AppendText(t, buf);
                break;
            }
            case Cat::Date: {
                Date d;
                if (!value_->GetDate(s, d)) return false;
                f.AppendDate(d, buf);
                break;
            }
            case Cat::DateTime: {
                DateTime d;
                if (!value_->GetDateTime(s, d)) return false;
                f.AppendDateTime(d, buf);
                break;
            }
            case Cat::Time: {
                Time t;
                if (!value_->GetTime(s, t)) return false;
                f.AppendTime(t, buf);
                break;
            }
            case Cat::Bool: {
                // Booleans have no typed Append call here, so they go through a Value.
                Value x = value_->Eval(s);
                if (x.is_null()) return false;
                f.AppendTo(x, buf);
                break;
            }
        }
        v = buf;
        return true;
    }

  private:
    NodePtr value_, format_;
    std::optional<DisplayFormat> prepared_;
};

// ---- Helpers -------------------------------------------------------------------------------------------

// A number argument as a whole count, rounded halves away from zero and kept within +-2^40.
bool ReadCount(const Node& n, EvalState& s, int64_t& out) {
    Num x;
    // On null, `out` is left unset, so callers must test the result before they use it.
    if (!ReadNum(n, s, x)) return false;
    constexpr int64_t kLimit = int64_t{1} << 40;
    switch (x.k) {
        case Cat::Int:
            out = x.i;
            break;
        case Cat::Dec: {
            auto r = x.d.RoundToInt64();
            // A decimal too large for int64_t gives no result, and its sign then picks the nearer
            // limit.
            out = r ? *r : (x.d.IsNegative() ? -kLimit : kLimit);
            break;
        }
        default: {
            // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. The size is tested before
            // the cast because converting a double beyond int64_t is undefined; 1e300 gives 2^40.
            double f = std::round(x.f);
            out = f > static_cast<double>(kLimit)
                      ? kLimit
                      : (f < -static_cast<double>(kLimit) ? -kLimit : static_cast<int64_t>(f));
            break;
        }
    }
    // Brings whole numbers and decimals that did fit int64_t under the same limit. This leaves
    // callers ample room for sums in int64_t, but a count can still exceed an int, so they must
    // check it before narrowing.
    out = std::clamp(out, -kLimit, kLimit);
    return true;
}

bool ReadDate(const Node& n, EvalState& s, Date& d) {
    // Accepts a date or a datetime and drops the time of the latter. The builders admit no other
    // category, which the unconditional GetDateTime below relies on.
    if (n.cat() == Cat::Date) return n.GetDate(s, d);
    DateTime dt;
    if (!n.GetDateTime(s, dt)) return false;
    d = dt.date();
    return true;
}

bool ReadTimeOf(const Node& n, EvalState& s, Time& t) {
    // The counterpart of ReadDate for times: a datetime gives its time part, and null gives false
    // with `t` untouched.
    if (n.cat() == Cat::Time) return n.GetTime(s, t);
    DateTime dt;
    if (!n.GetDateTime(s, dt)) return false;
    t = dt.time();
    return true;
}

Value LongOrNull(bool ok, int64_t v) {
    // The cast does not check the range, so LenOf and PosOf cap their results at INT32_MAX before
    // they call this.
    return ok ? Value::Long(static_cast<int32_t>(v)) : Value::Null(ValueType::Long);
}

// ---- Text functions ------------------------------------------------------------------------------------

bool StringOf(const FuncNode& f, EvalState& s, std::string_view& v) {
    const Node& a = f.arg(0);
    std::string& buf = s.Scratch(f.scratch);
    switch (a.cat()) {
        case Cat::Str:
            return a.GetStr(s, v);
        case Cat::Int: {
            int64_t i;
            if (!a.GetInt(s, i)) return false;
            // The longest int64_t, -9223372036854775808, takes 20 characters, so 24 are enough and
            // the result of to_chars needs no error check.
            char tmp[24];
            auto r = std::to_chars(tmp, tmp + sizeof tmp, i);
            buf.assign(tmp, r.ptr);
            break;
        }
        case Cat::Dbl: {
            double d;
            if (!a.GetDbl(s, d)) return false;
            buf = DoubleToText(d);
            break;
        }
        default: {
            // The remaining categories, such as decimals and dates, are turned into text from a
            // Value.
            Value x = a.Eval(s);
            if (x.is_null()) return false;
            buf = ToText(x);
            break;
        }
    }
    v = buf;
    return true;
}

bool TrimOf(const FuncNode& f, EvalState& s, std::string_view& v) {
    if (!f.arg(0).GetStr(s, v)) return false;
    // Narrows the view in place, so no characters are copied; the result lives as long as the
    // argument's text.
    v = text::Trim(v);
    return true;
}

template <void (*Append)(std::string_view, std::string&)>
bool CaseOf(const FuncNode& f, EvalState& s, std::string_view& v) {
    std::string_view in;
    if (!f.arg(0).GetStr(s, in)) return false;
    std::string& buf = s.Scratch(f.scratch);
    // Append adds to the buffer, so the text of the previous row has to go first. The input may
    // sit in the argument's own scratch, which is a different buffer.
    buf.clear();
    Append(in, buf);
    v = buf;
    return true;
}

Value LenOf(const FuncNode& f, EvalState& s) {
    std::string_view v;
    if (!f.arg(0).GetStr(s, v)) return Value::Null(ValueType::Long);
    // The length is capped rather than allowed to wrap to a negative Long.
    return LongOrNull(true, std::min<int64_t>(text::Len(v), INT32_MAX));
}

bool LeftOf(const FuncNode& f, EvalState& s, std::string_view& v) {
    int64_t n;
    // The text stays valid while the count is read, as the two arguments use separate scratch.
    // When either is null the result is null, and what `v` then holds must not be used.
    if (!f.arg(0).GetStr(s, v) || !ReadCount(f.arg(1), s, n)) return false;
    v = text::Left(v, n);
    return true;
}

bool RightOf(const FuncNode& f, EvalState& s, std::string_view& v) {
    int64_t n;
    if (!f.arg(0).GetStr(s, v) || !ReadCount(f.arg(1), s, n)) return false;
    v = text::Right(v, n);
    return true;
}

bool MidOf(const FuncNode& f, EvalState& s, std::string_view& v) {
    // With two arguments the length stays at kToEnd, so the rest of the text is taken.
    int64_t start, n = text::kToEnd;
    if (!f.arg(0).GetStr(s, v) || !ReadCount(f.arg(1), s, start)) return false;
    if (f.argc() > 2 && !ReadCount(f.arg(2), s, n)) return false;
    v = text::Mid(v, start, n);
    return true;
}

Value PosOf(const FuncNode& f, EvalState& s) {
    std::string_view text, what;
    // The search starts at the first character unless a third argument says otherwise; a third
    // argument that is null makes the result null.
    int64_t start = 1;
    if (!f.arg(0).GetStr(s, text)) return Value::Null(ValueType::Long);
    // The text may sit in scratch space; the search text is read after it into its own.
    if (!f.arg(1).GetStr(s, what)) return Value::Null(ValueType::Long);
    if (f.argc() > 2 && !ReadCount(f.arg(2), s, start)) return Value::Null(ValueType::Long);
    return LongOrNull(true, std::min<int64_t>(text::Pos(text, what, start), INT32_MAX));
}

// ---- Dates and times -----------------------------------------------------------------------------------

template <int (*Part)(const Date&)>
Value DatePart(const FuncNode& f, EvalState& s) {
    // `Part` is a template argument so that each instance is a plain function that fits
    // FuncNode::ValFn; DatePart<YearOf> is what year() stores.
    Date d;
    return ReadDate(f.arg(0), s, d) ? Value::Long(Part(d)) : Value::Null(ValueType::Long);
}
int YearOf(const Date& d) {
    return d.year();
}
int MonthOf(const Date& d) {
    return d.month();
}
int DayOf(const Date& d) {
    return d.day();
}
int DayNumberOf(const Date& d) {
    return d.DayNumber();
}

template <int (*Part)(const Time&)>
Value TimePart(const FuncNode& f, EvalState& s) {
    // Works as DatePart does, for a time or the time part of a datetime.
    Time t;
    return ReadTimeOf(f.arg(0), s, t) ? Value::Long(Part(t)) : Value::Null(ValueType::Long);
}
int HourOf(const Time& t) {
    return t.hour();
}
int MinuteOf(const Time& t) {
    return t.minute();
}
int SecondOf(const Time& t) {
    return t.second();
}

Value DateOf(const FuncNode& f, EvalState& s) {
    const Value none = Value::Null(ValueType::Date);
    if (f.argc() == 3) {
        int64_t y, m, d;
        if (!ReadCount(f.arg(0), s, y) || !ReadCount(f.arg(1), s, m) || !ReadCount(f.arg(2), s, d))
            return none;
        // The range test must precede the casts: counts reach 2^40, and a year of 4294969320 cut
        // to 32 bits would come out as 2024. Day 31 passes for every month here; Date::Make has
        // the last word, and its refusal becomes null.
        if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return none;
        auto r = Date::Make(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d));
        return r ? Value::FromDate(*r) : none;
    }
    const Node& a = f.arg(0);
    if (a.cat() == Cat::Str) {
        std::string_view t;
        if (!a.GetStr(s, t)) return none;
        // A text is tried as a date first, then as a datetime whose time is dropped. A text that
        // is neither gives null rather than an error.
        if (auto d = ParseDate(t)) return Value::FromDate(*d);
        if (auto dt = ParseDateTime(t)) return Value::FromDate(dt->date());
        return none;
    }
    Date d;
    return ReadDate(a, s, d) ? Value::FromDate(d) : none;
}

Value DateTimeOf(const FuncNode& f, EvalState& s) {
    const Value none = Value::Null(ValueType::DateTime);
    const Node& a = f.arg(0);
    // Two arguments take the date of the first and the time of the second, and each may itself be
    // a datetime. Either one null makes the result null.
    if (f.argc() == 2) {
        Date d;
        Time t;
        if (!ReadDate(a, s, d) || !ReadTimeOf(f.arg(1), s, t)) return none;
        return Value::FromDateTime(DateTime(d, t));
    }
    switch (a.cat()) {
        case Cat::Str: {
            std::string_view t;
            if (!a.GetStr(s, t)) return none;
            auto dt = ParseDateTime(t);
            return dt ? Value::FromDateTime(*dt) : none;
        }
        case Cat::Date: {
            Date d;
            // A date alone is completed with a default Time.
            return a.GetDate(s, d) ? Value::FromDateTime(DateTime(d, Time())) : none;
        }
        // BuildDateTime admits text, date and datetime, so what is left here is a datetime.
        default: {
            DateTime dt;
            return a.GetDateTime(s, dt) ? Value::FromDateTime(dt) : none;
        }
    }
}

Value TimeOf(const FuncNode& f, EvalState& s) {
    const Value none = Value::Null(ValueType::Time);
    // Parts come as three or four numbers; the fourth counts millionths of a second, up to 999999,
    // and is 0 when left out.
    if (f.argc() >= 3) {
        int64_t h, m, sec, us = 0;
        if (!ReadCount(f.arg(0), s, h) || !ReadCount(f.arg(1), s, m) || !ReadCount(f.arg(2), s, sec))
            return none;
        if (f.argc() == 4 && !ReadCount(f.arg(3), s, us)) return none;
        // Checked before narrowing to int, as in DateOf. Values are not carried over: 60 seconds
        // gives null, not the next minute.
        if (h < 0 || h > 23 || m < 0 || m > 59 || sec < 0 || sec > 59 || us < 0 || us > 999999) return none;
        auto t =
            Time::Make(static_cast<int>(h), static_cast<int>(m), static_cast<int>(sec), static_cast<int>(us));
        return t ? Value::FromTime(*t) : none;
    }
    const Node& a = f.arg(0);
    if (a.cat() == Cat::Str) {
        std::string_view t;
        if (!a.GetStr(s, t)) return none;
        // The same order as in DateOf: a time first, then a datetime of which the time is kept.
        if (auto tm = ParseTime(t)) return Value::FromTime(*tm);
        if (auto dt = ParseDateTime(t)) return Value::FromTime(dt->time());
        return none;
    }
    Time t;
    return ReadTimeOf(a, s, t) ? Value::FromTime(t) : none;
}

Value RelativeDateOf(const FuncNode& f, EvalState& s) {
    Date d;
    int64_t n;
    if (!ReadDate(f.arg(0), s, d) || !ReadCount(f.arg(1), s, n)) return Value::Null(ValueType::Date);
    // The count may be negative or very large; a date that AddDays cannot give becomes null. The
    // time of a datetime argument is lost.
    auto r = d.AddDays(n);
    return r ? Value::FromDate(*r) : Value::Null(ValueType::Date);
}

// ---- Numbers -------------------------------------------------------------------------------------------

Value RgbOf(const FuncNode& f, EvalState& s) {
    int64_t c[3];
    for (size_t i = 0; i < 3; ++i) {
        if (!ReadCount(f.arg(i), s, c[i])) return Value::Null(ValueType::Long);
        // Out-of-range parts are brought to the nearest end instead of being refused.
        c[i] = std::clamp<int64_t>(c[i], 0, 255);
    }
    // Red takes the lowest byte. rgb(300, -5, 16) is clamped to 255, 0, 16 and gives 255 + 0 +
    // 1048576 = 1048831. The largest result is 16777215, well within a Long.
    return Value::Long(static_cast<int32_t>(c[0] + 256 * c[1] + 65536 * c[2]));
}

Value AbsOf(const FuncNode& f, EvalState& s) {
    Num n;
    if (!ReadNum(f.arg(0), s, n)) return Value::Null(f.type());
    // One of the three lines applies, as `k` names the member that holds the number. The result is
    // then given the type of the argument, which BuildAbs passed on.
    if (n.k == Cat::Int) n.i = n.i < 0 ? -n.i : n.i;
    if (n.k == Cat::Dec) n.d = n.d.Abs();
    if (n.k == Cat::Dbl) n.f = std::fabs(n.f);
    return NumToValue(n, f.type());
}

// integer(), long(), number(), dec(): a number, or the number a text holds (0 when it holds none).
template <ValueType T>
Value ConvertNumber(const FuncNode& f, EvalState& s) {
    Value x = f.arg(0).Eval(s);
    // The branches for other types are dropped at compile time, so an instance makes one type of
    // Value. A new target type needs its own branch, or it would be treated as a double.
    if constexpr (T == ValueType::Integer) {
        NInt n = Integer(x);
        return n.IsNull() ? Value::Null(T) : Value::Integer(*n);
    } else if constexpr (T == ValueType::Long) {
        NLong n = Long(x);
        return n.IsNull() ? Value::Null(T) : Value::Long(*n);
    } else if constexpr (T == ValueType::Decimal) {
        NDec n = Dec(x);
        return n.IsNull() ? Value::Null(T) : Value::Dec(*n);
    } else {
        NDouble n = Double(x);
        // Infinity and NaN become null. The null test has to come first, because *n is read after
        // it.
        return n.IsNull() || !std::isfinite(*n) ? Value::Null(T) : Value::Double(*n);
    }
}

// ---- Builders ------------------------------------------------------------------------------------------

using Builder = NodePtr (*)(BindContext&, Call&);

struct Spec {
    std::string_view name;
    // Both bounds are inclusive. BuildCall checks them before it calls `build`, so a builder may
    // index arguments below min_args without a test and must test for those above.
    int min_args, max_args;
    Builder build;
};

std::string Ordinal(size_t i) {
    static const char* kNames[] = {"first", "second", "third", "fourth"};
    // `i` counts from 0, so 0 is "first" and 4 would be "5th".
    return i < 4 ? kNames[i] : std::to_string(i + 1) + "th";
}

// Checks that argument `i` is of one of `cats`; reports `what` otherwise.
bool Expect(BindContext& ctx, const Call& c, size_t i, std::initializer_list<Cat> cats,
            std::string_view what) {
    const Cat got = c.args[i]->cat();
    for (Cat k : cats) {
        if (k == got) return true;
    }
    // The position is the argument's own, not that of the call. For left('abc', 'x') the text
    // begins "the second argument of left() must be a number".
    ctx.Fail(c.arg_pos[i], "the " + Ordinal(i) + " argument of " + c.name + "() must be " +
                               std::string(what) + ", not " + KindName(got));
    return false;
}
bool ExpectNumber(BindContext& ctx, const Call& c, size_t i) {
    return Expect(ctx, c, i, {Cat::Int, Cat::Dec, Cat::Dbl}, "a number");
}
bool ExpectText(BindContext& ctx, const Call& c, size_t i) {
    return Expect(ctx, c, i, {Cat::Str}, "a text");
}

NodePtr Func(BindContext& ctx, Call& c, ValueType t, FuncNode::ValFn val, FuncNode::StrFn str = nullptr) {
    // Moves all arguments out of the call, so builders must finish checking and reading types
    // before they come here. A scratch id is drawn for text results alone.
    return std::make_unique<FuncNode>(t, std::move(c.args), val, str,
                                      t == ValueType::String ? ctx.NewScratch() : -1);
}

NodePtr BuildIf(BindContext& ctx, Call& c) {
    if (!Expect(ctx, c, 0, {Cat::Bool}, "a condition (true or false)")) return nullptr;
    const Node& a = *c.args[1];
    const Node& b = *c.args[2];
    ValueType t;
    // The result type is fixed at bind time, so both branches must share one whatever the
    // condition gives. A double wins over a decimal, a decimal over whole numbers, and an Integer
    // with a Long gives Long.
    if (IsNumCat(a.cat()) && IsNumCat(b.cat())) {
        if (a.cat() == Cat::Dbl || b.cat() == Cat::Dbl) {
            t = ValueType::Double;
        } else if (a.cat() == Cat::Dec || b.cat() == Cat::Dec) {
            t = ValueType::Decimal;
        } else {
            t = a.type() == b.type() ? a.type() : ValueType::Long;
        }
    } else if (a.cat() == b.cat()) {
        // Outside numbers the category must be the same on both sides; a date and a datetime do
        // not mix.
        t = a.type();
    } else {
        // Reported at the second result, the place where the mismatch shows.
        ctx.Fail(c.arg_pos[2], "the two results of if() must be of one kind, not " + KindName(a.cat()) +
                                   " and " + KindName(b.cat()));
        return nullptr;
    }
    // `a` and `b` refer to nodes that move away here, so the type has to be settled by now.
    return MakeIf(std::move(c.args[0]), std::move(c.args[1]), std::move(c.args[2]), t,
                  t == ValueType::String ? ctx.NewScratch() : -1);
}

NodePtr BuildIsNull(BindContext&, Call& c) {
    // Takes an argument of any type, so there is nothing to check.
    return MakeIsNull(std::move(c.args[0]));
}

NodePtr BuildString(BindContext& ctx, Call& c) {
    if (c.args.size() == 2) {
        // The format must be text, while the value may be of any category, since FormatNode has a
        // case for each.
        if (!ExpectText(ctx, c, 1)) return nullptr;
        return std::make_unique<FormatNode>(std::move(c.args[0]), std::move(c.args[1]), ctx.NewScratch());
    }
    // A text needs no conversion: the argument itself is the result, with no extra node or scratch
    // for it.
    if (c.args[0]->cat() == Cat::Str) return std::move(c.args[0]);
    return Func(ctx, c, ValueType::String, nullptr, StringOf);
}

NodePtr BuildTrim(BindContext& ctx, Call& c) {
    return ExpectText(ctx, c, 0) ? Func(ctx, c, ValueType::String, nullptr, TrimOf) : nullptr;
}
NodePtr BuildLower(BindContext& ctx, Call& c) {
    return ExpectText(ctx, c, 0) ? Func(ctx, c, ValueType::String, nullptr, CaseOf<text::AppendLower>)
                                 : nullptr;
}
NodePtr BuildUpper(BindContext& ctx, Call& c) {
    return ExpectText(ctx, c, 0) ? Func(ctx, c, ValueType::String, nullptr, CaseOf<text::AppendUpper>)
                                 : nullptr;
}
NodePtr BuildLen(BindContext& ctx, Call& c) {
    return ExpectText(ctx, c, 0) ? Func(ctx, c, ValueType::Long, LenOf) : nullptr;
}
NodePtr BuildLeft(BindContext& ctx, Call& c) {
    if (!ExpectText(ctx, c, 0) || !ExpectNumber(ctx, c, 1)) return nullptr;
    return Func(ctx, c, ValueType::String, nullptr, LeftOf);
}
NodePtr BuildRight(BindContext& ctx, Call& c) {
    if (!ExpectText(ctx, c, 0) || !ExpectNumber(ctx, c, 1)) return nullptr;
    return Func(ctx, c, ValueType::String, nullptr, RightOf);
}
NodePtr BuildMid(BindContext& ctx, Call& c) {
    if (!ExpectText(ctx, c, 0) || !ExpectNumber(ctx, c, 1)) return nullptr;
    // The third argument exists only when it was written, so its presence is tested before its
    // type.
    if (c.args.size() > 2 && !ExpectNumber(ctx, c, 2)) return nullptr;
    return Func(ctx, c, ValueType::String, nullptr, MidOf);
}
NodePtr BuildPos(BindContext& ctx, Call& c) {
    if (!ExpectText(ctx, c, 0) || !ExpectText(ctx, c, 1)) return nullptr;
    if (c.args.size() > 2 && !ExpectNumber(ctx, c, 2)) return nullptr;
    return Func(ctx, c, ValueType::Long, PosOf);
}

NodePtr BuildMatch(BindContext& ctx, Call& c) {
    if (!ExpectText(ctx, c, 0) || !ExpectText(ctx, c, 1)) return nullptr;
    if (c.args[1]->IsConst()) {
        const auto& k = static_cast<const ConstNode&>(*c.args[1]);
        // A null pattern gives null whatever the text, so the call becomes a constant even when
        // the text varies. This also keeps a null away from the MatchNode constructor.
        if (k.is_null()) return std::make_unique<ConstNode>(Value::Null(ValueType::Boolean));
        // A constant pattern is tried out now so that a mistake is reported with its position when
        // the expression is bound. A pattern computed per row cannot be checked here.
        if (!MatchPattern(k.value().str()).valid()) {
            ctx.Fail(c.arg_pos[1], "the pattern of match() is not valid");
            return nullptr;
        }
    }
    return std::make_unique<MatchNode>(std::move(c.args[0]), std::move(c.args[1]));
}

template <Value (*Impl)(const FuncNode&, EvalState&)>
NodePtr BuildDatePart(BindContext& ctx, Call& c) {
    // A time has no date parts, and a text must be converted with date() or datetime() first.
    if (!Expect(ctx, c, 0, {Cat::Date, Cat::DateTime}, "a date or a datetime")) return nullptr;
    return Func(ctx, c, ValueType::Long, Impl);
}
template <Value (*Impl)(const FuncNode&, EvalState&)>
NodePtr BuildTimePart(BindContext& ctx, Call& c) {
    if (!Expect(ctx, c, 0, {Cat::Time, Cat::DateTime}, "a time or a datetime")) return nullptr;
    return Func(ctx, c, ValueType::Long, Impl);
}

NodePtr BuildDate(BindContext& ctx, Call& c) {
    // The table can state a range but not "1 or 3", so two arguments pass BuildCall and are
    // refused here.
    if (c.args.size() == 2) {
        ctx.Fail(c.pos, "date() takes 1 or 3 arguments");
        return nullptr;
    }
    if (c.args.size() == 3) {
        for (size_t i = 0; i < 3; ++i) {
            if (!ExpectNumber(ctx, c, i)) return nullptr;
        }
    } else if (!Expect(ctx, c, 0, {Cat::Str, Cat::Date, Cat::DateTime}, "a text, a date or a datetime")) {
        return nullptr;
    }
    return Func(ctx, c, ValueType::Date, DateOf);
}

NodePtr BuildDateTime(BindContext& ctx, Call& c) {
    if (c.args.size() == 2) {
        // The order is fixed: the date comes first and the time second. A datetime is accepted in
        // both places.
        if (!Expect(ctx, c, 0, {Cat::Date, Cat::DateTime}, "a date") ||
            !Expect(ctx, c, 1, {Cat::Time, Cat::DateTime}, "a time")) {
            return nullptr;
        }
    } else if (!Expect(ctx, c, 0, {Cat::Str, Cat::Date, Cat::DateTime}, "a text, a date or a datetime")) {
        return nullptr;
    }
    return Func(ctx, c, ValueType::DateTime, DateTimeOf);
}

NodePtr BuildTime(BindContext& ctx, Call& c) {
    // The table allows 1 to 4, and the gap at two is closed here as in BuildDate.
    if (c.args.size() == 2) {
        ctx.Fail(c.pos, "time() takes 1, 3 or 4 arguments");
        return nullptr;
    }
    if (c.args.size() >= 3) {
        for (size_t i = 0; i < c.args.size(); ++i) {
            if (!ExpectNumber(ctx, c, i)) return nullptr;
        }
    } else if (!Expect(ctx, c, 0, {Cat::Str, Cat::Time, Cat::DateTime}, "a text, a time or a datetime")) {
        return nullptr;
    }
    return Func(ctx, c, ValueType::Time, TimeOf);
}

NodePtr BuildToday(BindContext&, Call&) {
    return MakeToday();
}
NodePtr BuildNow(BindContext&, Call&) {
    return MakeNow();
}

NodePtr BuildRelativeDate(BindContext& ctx, Call& c) {
    if (!Expect(ctx, c, 0, {Cat::Date, Cat::DateTime}, "a date") || !ExpectNumber(ctx, c, 1)) return nullptr;
    return Func(ctx, c, ValueType::Date, RelativeDateOf);
}

template <RowFunc F>
NodePtr BuildRowFunc(BindContext& ctx, Call&) {
    // These three change when rows are added, removed or made current, even if the row itself
    // stays the same. The row's own status, read by isrownew() and isrowmodified(), does not count
    // as another row.
    if (F == RowFunc::GetRow || F == RowFunc::CurrentRow || F == RowFunc::RowCount) ctx.DependsOnOtherRows();
    return MakeRowFunction(F);
}

NodePtr BuildLookupDisplay(BindContext& ctx, Call& c) {
    // Looks at the bound node, not at the text written, so a column with a row offset is accepted
    // as well.
    auto f = dynamic_cast<const FieldNode*>(c.args[0].get());
    if (!f) {
        ctx.Fail(c.arg_pos[0], "lookupdisplay() needs the name of a column");
        return nullptr;
    }
    // The field's number and offset are used and the node itself is dropped. BindName has already
    // recorded the field as read, and any other row as a dependence, so neither is lost.
    return MakeLookupDisplay(f->field(), f->offset(), ctx.NewScratch());
}

NodePtr BuildRgb(BindContext& ctx, Call& c) {
    for (size_t i = 0; i < 3; ++i) {
        if (!ExpectNumber(ctx, c, i)) return nullptr;
    }
    return Func(ctx, c, ValueType::Long, RgbOf);
}

NodePtr BuildAbs(BindContext& ctx, Call& c) {
    if (!ExpectNumber(ctx, c, 0)) return nullptr;
    // Must be read before Func moves the argument away. The result keeps this type, so abs() of a
    // Long is a Long.
    ValueType t = c.args[0]->type();
    return Func(ctx, c, t, AbsOf);
}

template <ValueType T>
NodePtr BuildNumberConversion(BindContext& ctx, Call& c) {
    if (!Expect(ctx, c, 0, {Cat::Str, Cat::Int, Cat::Dec, Cat::Dbl}, "a number or a text")) return nullptr;
    // The target type appears twice, as the node's type and in the function, and the two must
    // agree.
    return Func(ctx, c, T, ConvertNumber<T>);
}

template <AggKind K>
NodePtr BuildAggregate(BindContext& ctx, Call& c) {
    // Averages and sums need numbers; count, max and min put no demand on the type here.
    if ((K == AggKind::Avg || K == AggKind::Sum) && !ExpectNumber(ctx, c, 0)) return nullptr;
    ctx.DependsOnOtherRows();
    // The id is the aggregate's own place in the EvalState, so the same sum written twice takes
    // two places.
    return MakeAggregate(K, std::move(c.args[0]), ctx.NewAggregate());
}

// Names must be in lower case, because the binder lowers a name before the look-up. The
// alphabetical order is for readers, as Find scans from the top. A new aggregate must also be
// added to IsAggregate, or 'for all' would be refused for it.
constexpr Spec kFunctions[] = {
    {"abs", 1, 1, BuildAbs},
    {"avg", 1, 1, BuildAggregate<AggKind::Avg>},
    {"count", 1, 1, BuildAggregate<AggKind::Count>},
    {"currentrow", 0, 0, BuildRowFunc<RowFunc::CurrentRow>},
    {"date", 1, 3, BuildDate},
    {"datetime", 1, 2, BuildDateTime},
    {"day", 1, 1, BuildDatePart<DatePart<DayOf>>},
    {"daynumber", 1, 1, BuildDatePart<DatePart<DayNumberOf>>},
    {"dec", 1, 1, BuildNumberConversion<ValueType::Decimal>},
    {"getrow", 0, 0, BuildRowFunc<RowFunc::GetRow>},
    {"hour", 1, 1, BuildTimePart<TimePart<HourOf>>},
    {"if", 3, 3, BuildIf},
    {"integer", 1, 1, BuildNumberConversion<ValueType::Integer>},
    {"isnull", 1, 1, BuildIsNull},
    {"isrowmodified", 0, 0, BuildRowFunc<RowFunc::IsRowModified>},
    {"isrownew", 0, 0, BuildRowFunc<RowFunc::IsRowNew>},
    {"left", 2, 2, BuildLeft},
    {"len", 1, 1, BuildLen},
    {"long", 1, 1, BuildNumberConversion<ValueType::Long>},
    {"lookupdisplay", 1, 1, BuildLookupDisplay},
    {"lower", 1, 1, BuildLower},
    {"match", 2, 2, BuildMatch},
    {"max", 1, 1, BuildAggregate<AggKind::Max>},
    {"mid", 2, 3, BuildMid},
    {"min", 1, 1, BuildAggregate<AggKind::Min>},
    {"minute", 1, 1, BuildTimePart<TimePart<MinuteOf>>},
    {"month", 1, 1, BuildDatePart<DatePart<MonthOf>>},
    {"now", 0, 0, BuildNow},
    {"number", 1, 1, BuildNumberConversion<ValueType::Double>},
    {"pos", 2, 3, BuildPos},
    {"relativedate", 2, 2, BuildRelativeDate},
    {"rgb", 3, 3, BuildRgb},
    {"right", 2, 2, BuildRight},
    {"rowcount", 0, 0, BuildRowFunc<RowFunc::RowCount>},
    {"second", 1, 1, BuildTimePart<TimePart<SecondOf>>},
    {"string", 1, 2, BuildString},
    {"sum", 1, 1, BuildAggregate<AggKind::Sum>},
    {"time", 1, 4, BuildTime},
    {"today", 0, 0, BuildToday},
    {"trim", 1, 1, BuildTrim},
    {"upper", 1, 1, BuildUpper},
    {"year", 1, 1, BuildDatePart<DatePart<YearOf>>},
};

const Spec* Find(std::string_view name) {
    for (const Spec& s : kFunctions) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

bool IsAggregate(std::string_view name) {
    // Must name the same functions as the BuildAggregate rows of the table.
    return name == "avg" || name == "sum" || name == "count" || name == "max" || name == "min";
}

std::string ArgCount(int min, int max) {
    auto n = [](int k) { return std::to_string(k) + (k == 1 ? " argument" : " arguments"); };
    // For example 0 and 0 give "no arguments", 1 and 1 "1 argument", 2 and 3 "2 or 3 arguments",
    // and 1 and 4 "1 to 4 arguments".
    if (min == max) return min == 0 ? "no arguments" : n(min);
    if (max == min + 1) return std::to_string(min) + " or " + n(max);
    return std::to_string(min) + " to " + n(max);
}

}  // namespace

bool IsFunctionName(std::string_view name) {
    // The comparison is exact, so the caller has to lower the name first, as BindName does.
    return Find(name) != nullptr;
}

NodePtr BuildCall(BindContext& ctx, Call& call) {
    // The checks run from the outside in: the name, the number of arguments, 'for all', and last
    // the argument types in the builder. Null comes back only after ctx.Fail has been called, so
    // callers pass it up without a message of their own.
    const Spec* spec = Find(call.name);
    if (!spec) {
        ctx.Fail(call.pos, "unknown function '" + call.name + "'");
        return nullptr;
    }
    const int n = static_cast<int>(call.args.size());
    if (n < spec->min_args || n > spec->max_args) {
        ctx.Fail(call.pos, call.name + "() takes " + ArgCount(spec->min_args, spec->max_args) + ", not " +
                               std::to_string(n));
        return nullptr;
    }
    // The flag is checked but not handed on: sum(x) and sum(x for all) build the same node.
    if (call.for_all && !IsAggregate(call.name)) {
        ctx.Fail(call.pos, "'for all' belongs only to avg, sum, count, max and min");
        return nullptr;
    }
    return spec->build(ctx, call);
}

}  // namespace rt::expr::detail
