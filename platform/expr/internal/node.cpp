// The evaluation state, the node defaults and the exact comparison of numbers.
#include "platform/expr/internal/node.h"

#include <cassert>
#include <cmath>

#include "platform/core/clock.h"

namespace rt::expr::detail {

// Supplies what nodes share while an expression is evaluated: value categories, number comparison
// and conversion, per-evaluation state and default accessors. The typed Get defaults call Eval and
// unwrap its Value, returning false for null; Truth, Select, ReadNum and IsNullAt build on them.
// EvalState is set up from a row source and a shape, then lends out buffers, memos and answer
// tables keyed by their owner, so what an evaluation remembers lives there and not in the node.
std::string KindName(Cat c) {
    switch (c) {
        case Cat::Int:
        case Cat::Dec:
        case Cat::Dbl:
            return "a number";
        case Cat::Str:
            return "a text";
        case Cat::Bool:
            return "true or false";
        case Cat::Date:
            return "a date";
        case Cat::DateTime:
            return "a datetime";
        case Cat::Time:
            return "a time";
    }
    return "a value";
}

// Several value types share a category, so equal categories do not mean equal types: Integer, Long
// and ULong are all Int, Real and Double both Dbl.
Cat CatOf(ValueType t) {
    switch (t) {
        case ValueType::Integer:
        case ValueType::Long:
        case ValueType::ULong:
            return Cat::Int;
        case ValueType::Decimal:
            return Cat::Dec;
        case ValueType::Real:
        case ValueType::Double:
            return Cat::Dbl;
        case ValueType::String:
            return Cat::Str;
        case ValueType::Boolean:
            return Cat::Bool;
        case ValueType::Date:
            return Cat::Date;
        case ValueType::DateTime:
            return Cat::DateTime;
        case ValueType::Time:
            return Cat::Time;
    }
    return Cat::Str;
}

// Gives the operator to use when the operands trade sides, not its negation: 3 < x becomes x > 3.
// Symmetric operators come back unchanged.
CmpOp Swapped(CmpOp op) {
    switch (op) {
        case CmpOp::Lt:
            return CmpOp::Gt;
        case CmpOp::Gt:
            return CmpOp::Lt;
        case CmpOp::Le:
            return CmpOp::Ge;
        case CmpOp::Ge:
            return CmpOp::Le;
        default:
            return op;
    }
}

namespace {

__int128 Pow10(int n) {
    __int128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

int Sign3(__int128 a, __int128 b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

// Brings both mantissas to the larger scale before comparing. For 1.5 (15, scale 1) and 1.25 (125,
// scale 2), 15 becomes 150 and the result is 1. Mantissas too large to align this way are left to
// Decimal's own comparison.
int CompareDec(const Decimal& a, const Decimal& b) {
    __int128 ma = a.mantissa(), mb = b.mantissa();
    const int sa = a.scale(), sb = b.scale();
    if (sa == sb) return Sign3(ma, mb);
    // Both below 10^19 in magnitude: aligning by at most 10^18 stays within 128 bits.
    static const __int128 kLimit = Pow10(19);
    if (ma > -kLimit && ma < kLimit && mb > -kLimit && mb < kLimit) {
        if (sa < sb) {
            ma *= Pow10(sb - sa);
        } else {
            mb *= Pow10(sa - sb);
        }
        return Sign3(ma, mb);
    }
    auto c = a <=> b;
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Compares as doubles first and goes to decimals only on a tie. With f = 0.1 and d = 0.1 plus
// 10^-18, both give the same double, and the decimal step then returns -1.
int CompareDblDec(double f, const Decimal& d) {
    if (std::isnan(f)) return kUnordered;
    const double c = d.ToDouble();
    if (f < c) return -1;
    if (f > c) return 1;
    // The same double: decide by the double's shortest text, which is what a filter would have written.
    auto fd = Decimal::FromDouble(f);
    // The double has no Decimal form, so the tie found above stands.
    if (!fd) return 0;
    return CompareDec(*fd, d);
}

// Returns -1, 0 or 1 for a against b, or kUnordered when a NaN is involved. Int and Dec pairs are
// compared as integers or decimals, without passing through double; Int against Dbl is compared as
// doubles.
int CompareNum(const Num& a, const Num& b) {
    auto dbl = [](double x, double y) {
        if (std::isnan(x) || std::isnan(y)) return kUnordered;
        return x < y ? -1 : (x > y ? 1 : 0);
    };
    switch (a.k) {
        case Cat::Int:
            if (b.k == Cat::Int) return a.i < b.i ? -1 : (a.i > b.i ? 1 : 0);
            if (b.k == Cat::Dec) return CompareDec(Decimal::FromInt64(a.i), b.d);
            return dbl(static_cast<double>(a.i), b.f);
        case Cat::Dec:
            if (b.k == Cat::Int) return CompareDec(a.d, Decimal::FromInt64(b.i));
            if (b.k == Cat::Dec) return CompareDec(a.d, b.d);
            {
                // The operands are passed in reverse, so the sign is flipped back. kUnordered is a
                // marker and not a sign, so it passes through as it is.
                int c = CompareDblDec(b.f, a.d);
                return c == kUnordered ? c : -c;
            }
        default:
            if (b.k == Cat::Int) return dbl(a.f, static_cast<double>(b.i));
            if (b.k == Cat::Dec) return CompareDblDec(a.f, b.d);
            return dbl(a.f, b.f);
    }
}

// Empty when a double has no Decimal form; Int and Dec always give a value.
std::optional<Decimal> NumToDec(const Num& n) {
    switch (n.k) {
        case Cat::Int:
            return Decimal::FromInt64(n.i);
        case Cat::Dec:
            return n.d;
        default:
            return Decimal::FromDouble(n.f);
    }
}

double NumToDbl(const Num& n) {
    switch (n.k) {
        case Cat::Int:
            return static_cast<double>(n.i);
        case Cat::Dec:
            return n.d.ToDouble();
        default:
            return n.f;
    }
}

// A number that does not fit the target type becomes a null of that type; it is neither wrapped
// nor clamped. 3000000000 fits ULong but gives null for Integer and Long, which both hold 32 bits
// here, and -1 gives null for ULong.
Value NumToValue(const Num& n, ValueType t) {
    if (IsIntegerType(t)) {
        int64_t i;
        if (n.k == Cat::Int) {
            i = n.i;
        } else {
            // Doubles also pass through Decimal on the way to an integer, so either the conversion
            // or the rounding can end in null.
            auto d = NumToDec(n);
            if (!d) return Value::Null(t);
            auto r = d->RoundToInt64();
            if (!r) return Value::Null(t);
            i = *r;
        }
        if (t == ValueType::ULong) {
            if (i < 0 || i > 4294967295LL) return Value::Null(t);
            return Value::ULong(static_cast<uint32_t>(i));
        }
        if (i < INT32_MIN || i > INT32_MAX) return Value::Null(t);
        return t == ValueType::Integer ? Value::Integer(static_cast<int32_t>(i))
                                       : Value::Long(static_cast<int32_t>(i));
    }
    if (t == ValueType::Decimal) {
        auto d = NumToDec(n);
        return d ? Value::Dec(*d) : Value::Null(t);
    }
    double f = NumToDbl(n);
    // Infinities and NaN have no stored form here and become null.
    if (!std::isfinite(f)) return Value::Null(t);
    return t == ValueType::Real ? Value::Real(f) : Value::Double(f);
}

// columns_ is indexed by field number, so it is sized by the highest one: fields 2 and 5 need six
// entries. Without fields, max_field stays -1 and the size is 0.
EvalState::EvalState(const RowSource& source, const StateShape& shape)
    : rows(source), row_count(source.RowCount()) {
    int max_field = -1;
    for (const auto& f : shape.fields)
        max_field = std::max(max_field, f.first);
    columns_.Resize(static_cast<size_t>(max_field + 1));
    for (const auto& [field, type] : shape.fields) {
        const Column* c = source.StoredColumn(field);
        // A stored column is used only if its category matches the type given in the shape; an
        // Integer column can serve a Long field, but a String column cannot.
        if (c && CatOf(c->type()) == CatOf(type)) columns_[static_cast<size_t>(field)] = c;
    }
    scratch_.Resize(static_cast<size_t>(shape.scratch_count));
    aggregates_.Resize(static_cast<size_t>(shape.aggregate_count));
    aggregate_done_.Resize(static_cast<size_t>(shape.aggregate_count));
}

// The clock is read on the first call only, so every row evaluated with this state sees the same
// moment.
DateTime EvalState::Now() {
    if (!now_) now_ = rt::Now();
    return *now_;
}

// The pool works as a stack: two nested calls take entries 0 and 1, and after one release the next
// call gets entry 1 again, cleared. Entries are held by pointer, so references stay valid while
// the pool grows. Pair each call with ReleaseSel.
Sel& EvalState::AcquireSel() {
    if (sel_used_ == sel_pool_.size()) sel_pool_.push_back(std::make_unique<Sel>());
    Sel& s = *sel_pool_[sel_used_++];
    s.clear();
    return s;
}

// Found by owner address and size together, so an owner asking with another size gets a separate
// memo. Entries start at -1, which sets them apart from answers of 0 or 1.
std::vector<int8_t>& EvalState::Memo(const void* owner, size_t size) {
    for (auto& [who, memo] : memos_) {
        if (who == owner && memo.size() == size) return memo;
    }
    memos_.emplace_back(owner, std::vector<int8_t>(size, -1));
    return memos_.back().second;
}

// Tables are held by pointer, so a returned reference survives later additions to answers_.
AnswerTable& EvalState::Answers(const void* owner) {
    for (auto& [who, table] : answers_) {
        if (who == owner) return *table;
    }
    answers_.emplace_back(owner, std::make_unique<AnswerTable>());
    return *answers_.back().second;
}

// Probes linearly and returns a negative value when k is absent. keys_ must not be empty, and its
// size must be a power of two for the mask to work. Put keeps the hashed part at most half full,
// so the loop reaches an empty slot.
int8_t AnswerTable::FindHashed(int64_t k) const {
    const size_t mask = keys_.size() - 1;
    for (size_t at = Hash(k) & mask;; at = (at + 1) & mask) {
        if (answers_[at] < 0 || keys_[at] == k) return answers_[at];
    }
}

// Keys near the first one stored go into a flat window centred on it, all others into the hash
// table. `answer` must not be negative, since negative marks an empty slot.
void AnswerTable::Put(int64_t k, int8_t answer) {
    if (window_.empty()) {
        base_ = k - kWindow / 2;
        window_.assign(static_cast<size_t>(kWindow), -1);
    }
    // As unsigned, a key below base_ turns into a huge number (base_ - 1 gives 2^64 - 1), so one
    // comparison rejects keys on both sides of the window.
    const uint64_t place = static_cast<uint64_t>(k - base_);
    if (place < static_cast<uint64_t>(window_.size())) {
        // Counts only a slot that was empty, so replacing an answer does not count its key twice.
        count_ += window_[place] < 0;
        window_[place] = answer;
        return;
    }
    // Grows before inserting: with 64 slots, the 33rd key gives 66 > 64 and the table goes to 128.
    if ((size_ + 1) * 2 > keys_.size()) {
        std::vector<int64_t> keys = std::move(keys_);
        std::vector<int8_t> answers = std::move(answers_);
        keys_.assign(std::max<size_t>(64, keys.size() * 2), 0);
        answers_.assign(keys_.size(), -1);
        // A slot depends on the mask, so each key is placed anew. Old keys are distinct, so
        // finding an empty slot is enough, and size_ does not change.
        for (size_t i = 0; i < keys.size(); ++i) {
            if (answers[i] < 0) continue;
            for (size_t at = Hash(keys[i]) & (keys_.size() - 1);; at = (at + 1) & (keys_.size() - 1)) {
                if (answers_[at] < 0) {
                    keys_[at] = keys[i];
                    answers_[at] = answers[i];
                    break;
                }
            }
        }
    }
    const size_t mask = keys_.size() - 1;
    for (size_t at = Hash(k) & mask;; at = (at + 1) & mask) {
        // Emptiness is tested before the key, because unused slots hold key 0 and would otherwise
        // pass for a stored 0.
        if (answers_[at] < 0) {
            keys_[at] = k;
            answers_[at] = answer;
            ++size_;
            ++count_;
            return;
        }
        if (keys_[at] == k) {
            answers_[at] = answer;
            return;
        }
    }
}

// Gives back the entry acquired last; its reference must not be used afterwards, as the next
// AcquireSel clears and reuses it.
void EvalState::ReleaseSel() {
    assert(sel_used_ > 0);
    --sel_used_;
}

// Null counts as false here, as does a node of any other category. Use GetBool where null and
// false must be told apart.
bool Node::Truth(EvalState& s) const {
    if (cat_ != Cat::Bool) return false;
    bool b;
    return GetBool(s, b) && b;
}

// As in the other typed getters below, false means null and leaves v untouched, and the caller
// must match the node's category.
bool Node::GetInt(EvalState& s, int64_t& v) const {
    assert(cat_ == Cat::Int);
    Value x = Eval(s);
    if (x.is_null()) return false;
    v = x.integer();
    return true;
}

bool Node::GetDec(EvalState& s, Decimal& v) const {
    assert(cat_ == Cat::Dec);
    Value x = Eval(s);
    if (x.is_null()) return false;
    v = x.dec();
    return true;
}

bool Node::GetDbl(EvalState& s, double& v) const {
    assert(cat_ == Cat::Dbl);
    Value x = Eval(s);
    if (x.is_null()) return false;
    v = x.real();
    return true;
}

bool Node::GetStr(EvalState& s, std::string_view& v) const {
    assert(cat_ == Cat::Str && scratch >= 0);
    Value x = Eval(s);
    if (x.is_null()) return false;
    // The Value dies on return, so its text is copied into the node's scratch slot for the view to
    // point at. The view holds until that slot is written again, for instance by the next GetStr
    // on this node.
    std::string& buf = s.Scratch(scratch);
    buf = x.str();
    v = buf;
    return true;
}

bool Node::GetBool(EvalState& s, bool& v) const {
    assert(cat_ == Cat::Bool);
    Value x = Eval(s);
    if (x.is_null()) return false;
    v = x.boolean();
    return true;
}

bool Node::GetDate(EvalState& s, Date& v) const {
    assert(cat_ == Cat::Date);
    Value x = Eval(s);
    if (x.is_null()) return false;
    v = x.date();
    return true;
}

bool Node::GetDateTime(EvalState& s, DateTime& v) const {
    assert(cat_ == Cat::DateTime);
    Value x = Eval(s);
    if (x.is_null()) return false;
    v = x.datetime();
    return true;
}

bool Node::GetTime(EvalState& s, Time& v) const {
    assert(cat_ == Cat::Time);
    Value x = Eval(s);
    if (x.is_null()) return false;
    v = x.time();
    return true;
}

// Appends the passing indices in the order of `in`, dropping rows where the result is false or
// null. `out` must be a different list from `in`, since it grows during the loop. The state is
// left at the last row tried.
void Node::Select(EvalState& s, const Batch& b, const Sel& in, Sel& out) const {
    for (uint32_t i : in) {
        s.At(b.rows[i], b.slots[i]);
        if (Truth(s)) out.push_back(i);
    }
}

// Returns false for null, for NaN and for categories that are not numbers; out.k is set even then.
bool ReadNum(const Node& n, EvalState& s, Num& out) {
    out.k = n.cat();
    switch (n.cat()) {
        case Cat::Int:
            return n.GetInt(s, out.i);
        case Cat::Dec:
            return n.GetDec(s, out.d);
        case Cat::Dbl:
            return n.GetDbl(s, out.f) && !std::isnan(out.f);
        default:
            return false;
    }
}

// Reads through the getter of the node's category and drops the value. A NaN counts as present
// here, unlike in ReadNum.
bool IsNullAt(const Node& n, EvalState& s) {
    switch (n.cat()) {
        case Cat::Int: {
            int64_t v;
            return !n.GetInt(s, v);
        }
        case Cat::Dec: {
            Decimal v;
            return !n.GetDec(s, v);
        }
        case Cat::Dbl: {
            double v;
            return !n.GetDbl(s, v);
        }
        case Cat::Str: {
            std::string_view v;
            return !n.GetStr(s, v);
        }
        case Cat::Bool: {
            bool v;
            return !n.GetBool(s, v);
        }
        case Cat::Date: {
            Date v;
            return !n.GetDate(s, v);
        }
        case Cat::DateTime: {
            DateTime v;
            return !n.GetDateTime(s, v);
        }
        case Cat::Time: {
            Time v;
            return !n.GetTime(s, v);
        }
    }
    return true;
}

}  // namespace rt::expr::detail
