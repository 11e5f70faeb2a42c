// Leaf nodes: constants, fields (with the typed fast path and the generic path), row functions,
// lookupdisplay, today and now.
#include <algorithm>
#include <cassert>

#include "platform/expr/internal/nodes.h"

namespace rt::expr::detail {

// ---- Constants -----------------------------------------------------------------------------------------

ConstNode::ConstNode(Value v) : Node(v.type()), value_(std::move(v)) {}

// On null the typed getters return false and leave v unassigned, so a caller must test the result
// before using v.
bool ConstNode::GetInt(EvalState&, int64_t& v) const {
    if (value_.is_null()) return false;
    v = value_.integer();
    return true;
}
bool ConstNode::GetDec(EvalState&, Decimal& v) const {
    if (value_.is_null()) return false;
    v = value_.dec();
    return true;
}
bool ConstNode::GetDbl(EvalState&, double& v) const {
    if (value_.is_null()) return false;
    v = value_.real();
    return true;
}
// The view is taken straight from value_, which the node owns, so no scratch buffer is needed
// here.
bool ConstNode::GetStr(EvalState&, std::string_view& v) const {
    if (value_.is_null()) return false;
    v = value_.str();
    return true;
}
bool ConstNode::GetBool(EvalState&, bool& v) const {
    if (value_.is_null()) return false;
    v = value_.boolean();
    return true;
}
bool ConstNode::GetDate(EvalState&, Date& v) const {
    if (value_.is_null()) return false;
    v = value_.date();
    return true;
}
bool ConstNode::GetDateTime(EvalState&, DateTime& v) const {
    if (value_.is_null()) return false;
    v = value_.datetime();
    return true;
}
bool ConstNode::GetTime(EvalState&, Time& v) const {
    if (value_.is_null()) return false;
    v = value_.time();
    return true;
}
// A constant gives the same answer for each row, so Truth is asked once and the whole selection
// passes or none of it. Rows are appended to out, which is not cleared first.
void ConstNode::Select(EvalState& s, const Batch&, const Sel& in, Sel& out) const {
    if (Truth(s)) out.insert(out.end(), in.begin(), in.end());
}

// Precondition: the constant is a non-null number. There is no null check, and for a non-numeric
// category a build without asserts returns a Num with only its category set.
Num ConstNode::AsNum() const {
    Num n;
    n.k = cat();
    switch (cat()) {
        case Cat::Int:
            n.i = value_.integer();
            break;
        case Cat::Dec:
            n.d = value_.dec();
            break;
        case Cat::Dbl:
            n.f = value_.real();
            break;
        default:
            assert(false);
            break;
    }
    return n;
}

// ---- Fields --------------------------------------------------------------------------------------------

FieldNode::FieldNode(int field, ValueType type, int64_t offset, int scratch_id)
    : Node(type), field_(field), offset_(offset) {
    // scratch belongs to the base class, so it cannot go in the initializer list.
    scratch = scratch_id;
}

// Finds the column and the slot to read, or returns null when the field has no column and the
// caller must use Generic. Rows count from 1: at row 1 with offset -1, r is 0 and the slot becomes
// kNoSlot. The getters pass that slot to IsNull without testing it, so an out-of-range read
// depends on IsNull reporting null for it.
const Column* FieldNode::Stored(EvalState& s, size_t& slot) const {
    const Column* c = s.ColumnOf(field_);
    if (offset_ == 0 && s.slot_known) {
        // The known slot belongs to the current row, so it can stand in for the SlotOf lookup only
        // when the offset is 0.
        slot = s.slot;
    } else {
        const int64_t r = s.row + offset_;
        slot = (r >= 1 && r <= s.row_count) ? s.rows.SlotOf(r) : kNoSlot;
    }
    return c;
}

// Slow path: asks the row source by row number. A row outside 1..row_count, or a value that cannot
// be converted to the node's type, gives a null of that type, so the result has the declared type
// whenever conversion delivers it.
Value FieldNode::Generic(EvalState& s) const {
    const int64_t r = s.row + offset_;
    if (r < 1 || r > s.row_count) return Value::Null(type());
    Value v = s.rows.GetValue(field_, r);
    if (v.type() == type()) return v;
    auto converted = ConvertValue(v, type());
    return converted ? *converted : Value::Null(type());
}

// Same result rules as Generic, but read from the column: a stored type that differs from the
// node's type is converted, and a failed conversion becomes null.
Value FieldNode::Eval(EvalState& s) const {
    size_t slot;
    if (const Column* c = Stored(s, slot)) {
        if (c->IsNull(slot)) return Value::Null(type());
        Value v = c->Get(slot);
        if (v.type() == type()) return v;
        auto converted = ConvertValue(v, type());
        return converted ? *converted : Value::Null(type());
    }
    return Generic(s);
}

// Each typed read: the column when there is one, else the generic value.
#define RT_FIELD_GETTER(Name, T, ColumnRead, ValueRead) \
    bool FieldNode::Name(EvalState& s, T& v) const {    \
        size_t slot;                                    \
        if (const Column* c = Stored(s, slot)) {        \
            if (c->IsNull(slot)) return false;          \
            v = c->ColumnRead(slot);                    \
            return true;                                \
        }                                               \
        Value x = Generic(s);                           \
        if (x.is_null()) return false;                  \
        v = x.ValueRead();                              \
        return true;                                    \
    }
// The third argument is the read used on the column, the fourth the accessor used on the value
// from Generic. Unlike Eval, the column branch converts nothing itself, so the column must support
// that read directly.
RT_FIELD_GETTER(GetInt, int64_t, GetInteger, integer)
RT_FIELD_GETTER(GetDec, Decimal, GetDecimal, dec)
RT_FIELD_GETTER(GetDbl, double, GetReal, real)
RT_FIELD_GETTER(GetBool, bool, GetBoolean, boolean)
RT_FIELD_GETTER(GetDate, Date, GetDate, date)
RT_FIELD_GETTER(GetDateTime, DateTime, GetDateTime, datetime)
RT_FIELD_GETTER(GetTime, Time, GetTime, time)
#undef RT_FIELD_GETTER

bool FieldNode::GetStr(EvalState& s, std::string_view& v) const {
    // Written out instead of using the macro because Generic returns a local Value, and a view
    // into it would dangle after the return.
    size_t slot;
    if (const Column* c = Stored(s, slot)) {
        if (c->IsNull(slot)) return false;
        v = c->GetString(slot);
        return true;
    }
    Value x = Generic(s);
    if (x.is_null()) return false;
    // The copy lives in the evaluation state, so the view outlasts this call, but only until the
    // same scratch entry is written again, for example when this node is read for the next row.
    std::string& buf = s.Scratch(scratch);
    buf = x.str();
    v = buf;
    return true;
}

// ---- Row functions -------------------------------------------------------------------------------------

namespace {

// One class serves two result types: IsRowNew and IsRowModified are Boolean and answered by Truth,
// the other functions are Long and answered by GetInt. Eval uses type() to pick between them.
class RowFuncNode final : public Node {
  public:
    explicit RowFuncNode(RowFunc f)
        : Node(f == RowFunc::IsRowNew || f == RowFunc::IsRowModified ? ValueType::Boolean : ValueType::Long),
          f_(f) {}

    Value Eval(EvalState& s) const override {
        if (type() == ValueType::Boolean) return Value::Boolean(Truth(s));
        int64_t v;
        // The result can be ignored because this GetInt returns true on each path, so v is set.
        GetInt(s, v);
        return Value::Long(static_cast<int32_t>(v));
    }
    bool GetInt(EvalState& s, int64_t& v) const override {
        int64_t x = 0;
        switch (f_) {
            case RowFunc::GetRow:
                x = s.row;
                break;
            case RowFunc::CurrentRow:
                x = s.rows.CurrentRow();
                break;
            default:
                x = s.row_count;
                break;
        }
        // Eval narrows this to 32 bits, so larger numbers are capped rather than wrapped:
        // 3000000000 becomes 2147483647.
        v = std::clamp<int64_t>(x, INT32_MIN, INT32_MAX);
        return true;
    }
    bool GetBool(EvalState& s, bool& v) const override {
        v = Truth(s);
        return true;
    }
    // A numeric row function is never true, and a row outside 1..row_count is neither new nor
    // modified. NewModified satisfies both tests.
    bool Truth(EvalState& s) const override {
        if (type() != ValueType::Boolean) return false;
        if (s.row < 1 || s.row > s.row_count) return false;
        RowStatus st = s.rows.GetRowStatus(s.row);
        if (f_ == RowFunc::IsRowNew) return st == RowStatus::New || st == RowStatus::NewModified;
        return st == RowStatus::DataModified || st == RowStatus::NewModified;
    }
    bool Pure() const override { return false; }
    RowFunc func() const { return f_; }

  private:
    RowFunc f_;
};

class LookupDisplayNode final : public Node {
  public:
    LookupDisplayNode(int field, int64_t offset, int scratch_id)
        : Node(ValueType::String), field_(field), offset_(offset) {
        scratch = scratch_id;
    }

    Value Eval(EvalState& s) const override {
        std::string_view v;
        if (!GetStr(s, v)) return Value::Null(ValueType::String);
        return Value::String(std::string(v));
    }
    bool GetStr(EvalState& s, std::string_view& v) const override {
        const int64_t r = s.row + offset_;
        if (r < 1 || r > s.row_count) return false;
        NString text = s.rows.LookupDisplay(field_, r);
        if (text.IsNull()) return false;
        std::string& buf = s.Scratch(scratch);
        buf = *text;
        v = buf;
        return true;
    }
    bool Pure() const override { return false; }

  private:
    int field_;
    int64_t offset_;  // the row the column is read at, from the current one (Item[-1])
};

// Both kinds take the moment from s.Now() rather than reading a clock themselves; the node's type
// decides whether Eval keeps the date half or the time half.
class ClockNode final : public Node {
  public:
    explicit ClockNode(ValueType t) : Node(t) {}
    Value Eval(EvalState& s) const override {
        DateTime now = s.Now();
        return type() == ValueType::Date ? Value::FromDate(now.date()) : Value::FromTime(now.time());
    }
    bool GetDate(EvalState& s, Date& v) const override {
        v = s.Now().date();
        return true;
    }
    bool GetTime(EvalState& s, Time& v) const override {
        v = s.Now().time();
        return true;
    }
    bool Pure() const override { return false; }
};

}  // namespace

NodePtr MakeRowFunction(RowFunc f) {
    return std::make_unique<RowFuncNode>(f);
}
// RowFuncNode is local to this file, so other code needs this test to recognise the node. The cast
// gives null for another node class, which yields false.
bool IsGetRow(const Node& n) {
    auto f = dynamic_cast<const RowFuncNode*>(&n);
    return f && f->func() == RowFunc::GetRow;
}

NodePtr MakeLookupDisplay(int field, int64_t offset, int scratch_id) {
    return std::make_unique<LookupDisplayNode>(field, offset, scratch_id);
}
NodePtr MakeToday() {
    return std::make_unique<ClockNode>(ValueType::Date);
}
NodePtr MakeNow() {
    return std::make_unique<ClockNode>(ValueType::Time);
}

}  // namespace rt::expr::detail
