// The engine's side of the expression language: the schema of columns and computed fields, the rows an
// expression reads (a buffer, or the sequence being filtered), the compiled-expression cache, and
// everything that evaluates: SetFilter, Filter, Find, computed fields and attribute expressions.
#include <algorithm>
#include <bit>
#include <functional>
#include <map>

#include "platform/dw/datawindow.h"
#include "platform/dw/expr_cache.h"
#include "platform/expr/expr.h"

namespace rt::dw {

namespace {

// Fields: the table's columns, then the computed fields in definition order.
class EngineSchema : public expr::Schema {
  public:
    // Holds `dw` by reference only; the code here makes a schema on the stack for one Compile
    // call.
    explicit EngineSchema(const DataWindow& dw) : dw_(dw) {}
    int FindField(std::string_view name) const override { return dw_.FieldIndex(name); }
    // Asking the type of a computed field may compile that field first, so one Compile call can
    // run inside another (see ComputedExpression).
    ValueType FieldType(int field) const override { return dw_.FieldType(field); }
    std::string FieldName(int field) const override { return dw_.FieldName(field); }

  private:
    const DataWindow& dw_;
};

// Rows 1..n are the slots of `slots`, in order; or every slot of the store, row r being slot r - 1.
class EngineRows : public expr::RowSource {
  public:
    // Keeps a pointer into `slots`, not a copy: the vector must outlive this object and must not
    // change size meanwhile. `current` is passed on as given, whichever buffer the slots come
    // from.
    EngineRows(const DataWindow& dw, const std::vector<uint32_t>& slots, int64_t current)
        : dw_(dw), slots_(slots.data()), count_(slots.size()), current_(current) {}
    // A tag that picks the constructor without a slot list; the null slots_ it leaves tells Slot
    // to use row - 1.
    struct EverySlot {};
    EngineRows(const DataWindow& dw, EverySlot, int64_t current)
        : dw_(dw), slots_(nullptr), count_(dw.rows().SlotCount()), current_(current) {}

    int64_t RowCount() const override { return static_cast<int64_t>(count_); }
    int64_t CurrentRow() const override { return current_; }
    Value GetValue(int field, int64_t row) const override {
        // A row outside the range reads as a null of the field's own type, so an expression that
        // looks past the first or last row still gets a value of the type it was compiled for.
        if (row < 1 || row > RowCount()) return Value::Null(dw_.FieldType(field));
        return dw_.FieldValue(field, *this, row, Slot(row));
    }
    expr::RowStatus GetRowStatus(int64_t row) const override {
        if (row < 1 || row > RowCount()) return expr::RowStatus::NotModified;
        return dw_.rows().status[Slot(row)];
    }
    // What the user sees for an item: a stored column goes through DisplayValueOf, while a
    // computed field has only its value's text. Null items and rows out of range give a null
    // string.
    NString LookupDisplay(int field, int64_t row) const override {
        if (row < 1 || row > RowCount()) return NString::Null();
        Value v = GetValue(field, row);
        if (v.is_null()) return NString::Null();
        if (field < static_cast<int>(dw_.definition().columns.size())) return dw_.DisplayValueOf(field, v);
        return NString(ToText(v));
    }
    // Field numbers below the column count are also positions in the store, so no mapping is
    // needed. A computed field has no stored column and gets nullptr, which leaves GetValue as the
    // way to read it.
    const Column* StoredColumn(int field) const override {
        if (field < 0 || field >= static_cast<int>(dw_.rows().columns.size())) return nullptr;
        return &dw_.rows().columns[static_cast<size_t>(field)];
    }
    size_t SlotOf(int64_t row) const override {
        if (row < 1 || row > RowCount()) return SIZE_MAX;
        return Slot(row);
    }
    // The range is checked once, then the slots are taken without a check per row. With 10 rows,
    // first 8 and count 3 fit (7 + 3 = 10); count 4 gives 11 and goes to the base class.
    void SlotsOf(int64_t first, size_t count, size_t* out) const override {
        if (first < 1 || first - 1 + static_cast<int64_t>(count) > RowCount())
            return RowSource::SlotsOf(first, count, out);
        for (size_t i = 0; i < count; ++i)
            out[i] = Slot(first + static_cast<int64_t>(i));
    }

    // Mutable because evaluation sees the rows as const. FieldValue raises and lowers it around
    // each nested evaluation that goes through this same object.
    mutable int depth = 0;  // computed fields reading computed fields

  private:
    // Does no range check: callers must have made sure that `row` is within 1..RowCount().
    uint32_t Slot(int64_t row) const {
        return slots_ ? slots_[static_cast<size_t>(row - 1)] : static_cast<uint32_t>(row - 1);
    }

    const DataWindow& dw_;
    const uint32_t* slots_;
    size_t count_;
    int64_t current_;
};

// Booleans become "1" and "0", the form in which attributes are written, rather than whatever
// ToText gives for them.
std::string AttributeText(const Value& v) {
    if (v.type() == ValueType::Boolean) return v.boolean() ? "1" : "0";
    return ToText(v);
}

// Only the value type is known for a computed field, so the text carries no length or scale of its
// own: each string answers "char(32766)", and a decimal has no "(2)" as a stored column may have.
std::string ColtypeOf(ValueType t) {
    switch (t) {
        case ValueType::String:
            return "char(32766)";
        case ValueType::Boolean:
            return "boolean";
        case ValueType::Integer:
            return "int";
        case ValueType::Long:
            return "long";
        case ValueType::ULong:
            return "ulong";
        case ValueType::Real:
            return "real";
        case ValueType::Double:
            return "number";
        case ValueType::Decimal:
            return "decimal";
        case ValueType::Date:
            return "date";
        case ValueType::DateTime:
            return "datetime";
        case ValueType::Time:
            return "time";
    }
    return "?";
}

}  // namespace

// ---- Schema ---------------------------------------------------------------------------------------------

DataWindow::ExprCache& DataWindow::Exprs() const {
    // Built at first use after a definition change. A compute without a name is left out, since no
    // expression could refer to it. The resize calls fill the states with 0, so nothing is
    // compiled until it is asked for.
    if (!exprs_) {
        exprs_ = std::make_unique<ExprCache>();
        for (size_t i = 0; i < def_.objects.size(); ++i) {
            if (def_.objects[i].kind == "compute" && !def_.objects[i].name.empty()) {
                exprs_->computed.push_back(static_cast<int>(i));
            }
        }
        exprs_->computed_exprs.resize(exprs_->computed.size());
        exprs_->computed_state.resize(exprs_->computed.size());
    }
    return *exprs_;
}

// Must run after any change to columns or objects: the cache keeps object positions, and compiled
// expressions keep field numbers, both of which would point at the wrong entries. Raw pointers got
// from ComputedExpression must not be kept across this call.
void DataWindow::DefinitionChanged() {
    exprs_.reset();
}

// Columns are searched first, so a stored column hides a computed field of the same name. Computed
// fields are numbered on from the columns: with 3 columns, the second named compute is field 4. An
// unknown name gives -1.
int DataWindow::FieldIndex(std::string_view name) const {
    int c = def_.FindColumn(name);
    if (c >= 0) return c;
    const ExprCache& e = Exprs();
    for (size_t k = 0; k < e.computed.size(); ++k) {
        if (EqualsNoCase(def_.objects[static_cast<size_t>(e.computed[k])].name, name)) {
            return static_cast<int>(def_.columns.size() + k);
        }
    }
    return -1;
}

std::string DataWindow::FieldName(int field) const {
    if (field < 0) return "";
    if (field < static_cast<int>(def_.columns.size())) return def_.columns[static_cast<size_t>(field)].name;
    size_t k = static_cast<size_t>(field) - def_.columns.size();
    const ExprCache& e = Exprs();
    return k < e.computed.size() ? def_.objects[static_cast<size_t>(e.computed[k])].name : "";
}

// Compiles computed field `k` on first request and answers from the cache afterwards. Null means
// that there is no usable expression; that result is kept too, so a bad text is not compiled again
// at each row. The cache owns the pointer.
const expr::CompiledExpression* DataWindow::ComputedExpression(size_t k) const {
    ExprCache& e = Exprs();
    if (k >= e.computed.size()) return nullptr;
    if (e.computed_state[k] == 0) {
        e.computed_state[k] = 1;  // a field that reads itself, directly or not, sees a text field here
        // A chain of fields each reading the next is compiled inside one another; past a few dozen the
        // field is taken as one that does not compile, so no definition can exhaust the stack.
        if (e.compile_depth < 32) {
            // Compile can come back here through the schema's FieldType for another computed
            // field; this counts how many such calls are open at once.
            ++e.compile_depth;
            const AttrValue* text = def_.objects[static_cast<size_t>(e.computed[k])].attrs.Find("expression");
            EngineSchema schema(*this);
            auto compiled = expr::Compile(text ? text->raw : "", schema);
            e.computed_exprs[k] = compiled.get();
            --e.compile_depth;
        }
        e.computed_state[k] = 2;
    }
    return e.computed_exprs[k].get();
}

ValueType DataWindow::FieldType(int field) const {
    if (field < 0) return ValueType::String;
    if (field < static_cast<int>(def_.columns.size())) return def_.columns[static_cast<size_t>(field)].type;
    size_t k = static_cast<size_t>(field) - def_.columns.size();
    ExprCache& e = Exprs();
    // State 1 means the field is being compiled further up the stack. If a reads b and b reads a,
    // compiling a starts b, which asks for the type of a and gets String here, ending the circle.
    if (k < e.computed_state.size() && e.computed_state[k] == 1) return ValueType::String;
    const expr::CompiledExpression* c = ComputedExpression(k);
    return c ? c->ResultType() : ValueType::String;
}

// Stored columns are read by `slot`, computed fields by `row` within `rows`, so the two must name
// the same row. A computed field that does not compile is a null string everywhere.
Value DataWindow::FieldValue(int field, const expr::RowSource& rows, int64_t row, uint32_t slot) const {
    if (field < 0) return Value::Null(ValueType::String);
    if (field < static_cast<int>(def_.columns.size()))
        return store_->columns[static_cast<size_t>(field)].Get(slot);
    const expr::CompiledExpression* c = ComputedExpression(static_cast<size_t>(field) - def_.columns.size());
    if (!c) return Value::Null(ValueType::String);
    auto* engine_rows = dynamic_cast<const EngineRows*>(&rows);
    // Ends the evaluation of fields that read themselves. Calls entering at depth 0 to 32
    // evaluate; the next one sees 33 and gives null, which then passes up through the 33 open
    // evaluations.
    if (engine_rows && engine_rows->depth > 32) return Value::Null(c->ResultType());
    if (engine_rows) ++engine_rows->depth;
    Value v = c->Evaluate(rows, row);
    if (engine_rows) --engine_rows->depth;
    return v;
}

// Returns null when the text does not compile, and only then writes `error`, which may be null.
// Failures are cached like successes, so the message is there again on a repeat. The shared
// pointer keeps an expression alive for its caller even after the cache drops it.
std::shared_ptr<const expr::CompiledExpression> DataWindow::CompileText(std::string_view text,
                                                                        std::string* error) const {
    ExprCache& e = Exprs();
    if (text.size() > ExprCache::kLongText) {
        // One entry serves all long texts: the same text again costs a comparison, a different one
        // replaces both text and result.
        if (text != e.long_text) {
            EngineSchema schema(*this);
            e.long_result = expr::Compile(text, schema);
            e.long_text = std::string(text);
        }
        if (!e.long_result && error) *error = e.long_result.error().message;
        return e.long_result.get();
    }
    auto it = e.by_text.find(text);
    if (it == e.by_text.end()) {
        // Filters and searches built from values can be many; keep the cache from growing without end.
        if (e.by_text.size() >= 512) e.by_text.clear();
        EngineSchema schema(*this);
        it = e.by_text.emplace(std::string(text), expr::Compile(text, schema)).first;
    }
    if (!it->second && error) *error = it->second.error().message;
    return it->second.get();
}

// ---- Filter and Find ------------------------------------------------------------------------------------

int DataWindow::SetFilter(std::string_view expression) {
    if (!Trimmed(expression).empty() && !CompileText(expression, nullptr)) return -1;
    filter_ = std::string(expression);
    return 1;
}

// Works out a bit per row of `all`, then hands both to Split, so bit i must stand for all[i] in
// each branch below.
int DataWindow::Filter() {
    RowStore& s = *store_;
    if (Trimmed(filter_).empty()) {
        s.Unfilter();
        RowsChanged();
        return 1;
    }
    auto compiled = CompileText(filter_, nullptr);
    // SetFilter checked the text, but the definition may have changed since. Leaving here, before
    // anything is split, keeps the rows as they were.
    if (!compiled) return -1;
    const std::vector<uint32_t> all = s.MergedOrder();
    std::vector<uint64_t> kept;  // a bit for each row of `all`
    // Tests row by row with IsTrue instead of in bulk. The bits are zeroed first as only passing
    // rows set theirs; 70 rows need (70 + 63) / 64 = 2 words.
    if (roads_ == Roads::Literal) {
        EngineRows rows(*this, all, current_row_);
        kept.assign((all.size() + 63) / 64, 0);
        for (size_t i = 0; i < all.size(); ++i) {
            if (compiled->IsTrue(rows, static_cast<int64_t>(i) + 1)) kept[i / 64] |= uint64_t{1} << (i % 64);
        }
    } else if (ReadsOtherRows(*compiled)) {
        // Each row is tested at its place among the others.
        EngineRows rows(*this, all, current_row_);
        compiled->SelectAll(rows, kept);
    } else {
        // The value at a row depends on its items alone: the rows are tested in the order of their slots,
        // which reads the columns from front to back, and then taken in their own order.
        const std::vector<uint64_t> by_slot = PassedBySlot(*compiled, all);
        kept.assign((all.size() + 63) / 64, 0);
        for (size_t i = 0; i < all.size(); ++i) {
            const uint32_t slot = all[i];
            // Moves each answer from its slot to its place in `all`: if all[0] is slot 70, bit 6
            // of by_slot[1] goes to bit 0 of kept[0].
            kept[i / 64] |= (by_slot[slot / 64] >> (slot % 64) & 1) << (i % 64);
        }
    }
    s.Split(all, std::move(kept));
    RowsChanged();
    return 1;
}

// Answers a bit per slot, set where the row in that slot passes. Row numbers here follow the
// slots, not the buffer's order, so the expression must be one for which ReadsOtherRows is false.
std::vector<uint64_t> DataWindow::PassedBySlot(const expr::CompiledExpression& expression,
                                               const std::vector<uint32_t>& rows) const {
    std::vector<uint64_t> by_slot;
    // Equal sizes prove that all slots are present only because `rows` holds no slot twice.
    if (rows.size() == store_->SlotCount()) {
        // Every slot holds one of the rows: row r of the slots in their order is slot r - 1.
        expression.SelectAll(EngineRows(*this, EngineRows::EverySlot{}, current_row_), by_slot);
        return by_slot;
    }
    const size_t words = (store_->SlotCount() + 63) / 64;
    by_slot.assign(words, 0);
    // The bits first serve as a set that sorts the slots without comparisons: 70, 3 and 65 set bit
    // 3 of word 0 and bits 6 and 1 of word 1, and are read back as 3, 65, 70.
    for (uint32_t slot : rows)
        by_slot[slot / 64] |= uint64_t{1} << (slot % 64);
    std::vector<uint32_t> ascending;
    ascending.reserve(rows.size());
    for (size_t w = 0; w < words; ++w) {
        // `bits &= bits - 1` clears the lowest set bit, so each turn takes the next slot upward:
        // bit 1 of word 1 gives 64 + 1 = 65.
        for (uint64_t bits = by_slot[w]; bits != 0; bits &= bits - 1)
            ascending.push_back(static_cast<uint32_t>(w * 64 + static_cast<size_t>(std::countr_zero(bits))));
    }
    std::vector<uint64_t> passed;
    expression.SelectAll(EngineRows(*this, ascending, current_row_), passed);
    // From bits by place in `ascending` to bits by slot.
    std::fill(by_slot.begin(), by_slot.end(), 0);
    // With `ascending` 3, 65, 70, a set bit 1 in `passed` means slot 65, so bit 1 of by_slot[1] is
    // set. The vector was cleared above because it still held the slots asked about, passed or
    // not.
    for (size_t w = 0; w < passed.size(); ++w) {
        for (uint64_t bits = passed[w]; bits != 0; bits &= bits - 1) {
            const uint32_t slot = ascending[w * 64 + static_cast<size_t>(std::countr_zero(bits))];
            by_slot[slot / 64] |= uint64_t{1} << (slot % 64);
        }
    }
    return by_slot;
}

// Looks through computed fields, since a field that seems to read one row may itself hold a total.
// Filter relies on this to choose between the rows' own order and slot order.
bool DataWindow::ReadsOtherRows(const expr::CompiledExpression& expression) const {
    // A computed field that reads another, and so on: past a few dozen, the answer is yes.
    std::function<bool(const expr::CompiledExpression&, int)> reads = [&](const expr::CompiledExpression& e,
                                                                          int depth) {
        // The depth limit also ends a circle of fields. Yes is the careful answer there: it costs
        // Filter the faster slot order but cannot change which rows pass.
        if (e.DependsOnOtherRows() || depth > 32) return true;
        const int columns = static_cast<int>(def_.columns.size());
        for (int field : e.FieldsRead()) {
            // A stored column named here is read at the row being tested, so it adds no dependence
            // on other rows.
            if (field < columns) continue;
            const expr::CompiledExpression* c = ComputedExpression(static_cast<size_t>(field - columns));
            // A field without a compiled expression is null at each row, so it depends on nothing.
            if (c && reads(*c, depth + 1)) return true;
        }
        return false;
    };
    return reads(expression, 0);
}

// Answers the first matching row, 0 when none matches or there are no rows, and -1 when the
// expression does not compile, which is tested before the row count. A start greater than end
// searches backward.
int64_t DataWindow::Find(std::string_view expression, int64_t start, int64_t end) const {
    std::string error;
    auto compiled = CompileText(expression, &error);
    if (!compiled) return -1;
    int64_t n = RowCount();
    if (n == 0) return 0;
    EngineRows rows(*this, store_->primary, current_row_);
    // The range is tested in growing batches through Select, so that an expression over all rows
    // (avg(x for all)) is computed once per batch rather than once per row, and an early match stays cheap.
    const bool forward = start <= end;
    // Both ends are brought into 1..n: with 10 rows, 0 to 99 becomes 1 to 10, and 99 to 0 becomes
    // 10 down to 1. A forward start past the last row leaves nothing to test and gives 0.
    int64_t next = forward ? std::max<int64_t>(start, 1) : std::min(start, n);
    const int64_t last = forward ? std::min(end, n) : std::max<int64_t>(end, 1);
    std::vector<int64_t> batch, passed;
    // Batches double from 64 up to 65536: 1000 rows without a match are tested as 64, 128, 256,
    // 512 and the last 40.
    for (size_t size = 64; forward ? next <= last : next >= last; size = std::min<size_t>(size * 2, 65536)) {
        batch.clear();
        passed.clear();
        // Rows enter the batch in search order, so the front of `passed` is the match nearest to
        // the start, in either direction. `next` is left on the first row of the following batch.
        for (; batch.size() < size && (forward ? next <= last : next >= last); forward ? ++next : --next) {
            batch.push_back(next);
        }
        compiled->Select(rows, batch, passed);
        if (!passed.empty()) return passed.front();
    }
    return 0;
}

// nullopt means that the text does not compile; an expression whose result is null gives a Value
// that is null.
std::optional<Value> DataWindow::Evaluate(std::string_view expression, int64_t row) const {
    auto compiled = CompileText(expression, nullptr);
    if (!compiled) return std::nullopt;
    EngineRows rows(*this, store_->primary, current_row_);
    return compiled->Evaluate(rows, row);
}

// ---- Computed fields and attribute expressions ----------------------------------------------------------

bool DataWindow::IsComputedField(std::string_view name) const {
    // An unknown name is -1 and so falls below the column count, even when the definition has no
    // columns.
    return FieldIndex(name) >= static_cast<int>(def_.columns.size());
}

// nullopt tells the caller that this is no computed item: a column given by number, a stored or
// unknown name, or a row outside the buffer. A computed field that is merely null gives a null
// Value instead.
std::optional<Value> DataWindow::ComputedItem(int64_t row, const ColumnRef& column, Buffer buffer) const {
    if (column.by_number()) return std::nullopt;
    int field = FieldIndex(column.name());
    if (field < static_cast<int>(def_.columns.size())) return std::nullopt;
    const auto& slots = store_->Of(buffer);
    if (row < 1 || row > static_cast<int64_t>(slots.size())) return std::nullopt;
    EngineRows rows(*this, slots, current_row_);
    return rows.GetValue(field, row);
}

std::vector<Value> DataWindow::ComputedValues(std::string_view name) const {
    int field = FieldIndex(name);
    if (field < static_cast<int>(def_.columns.size())) return {};
    const expr::CompiledExpression* c = ComputedExpression(static_cast<size_t>(field) - def_.columns.size());
    // Keeps one value per primary row even when the field does not compile, matching the null
    // string that FieldValue gives for a single row. The empty vector above is for names that are
    // not computed fields.
    if (!c) return std::vector<Value>(store_->primary.size(), Value::Null(ValueType::String));
    return ExpressionValues(*c);
}

std::shared_ptr<const expr::CompiledExpression> DataWindow::CompileExpression(std::string_view text) const {
    return CompileText(text, nullptr);
}

// Evaluates all primary rows in one call, with values in buffer order: element i belongs to row i
// + 1.
std::vector<Value> DataWindow::ExpressionValues(const expr::CompiledExpression& expression) const {
    const auto& slots = store_->primary;
    EngineRows rows(*this, slots, current_row_);
    std::vector<int64_t> numbers(slots.size());
    for (size_t i = 0; i < slots.size(); ++i)
        numbers[i] = static_cast<int64_t>(i) + 1;
    std::vector<Value> out;
    expression.EvaluateMany(rows, numbers, out);
    return out;
}

// Gives "?" for stored columns and unknown names. A computed field that does not compile counts as
// text and answers "char(32766)".
std::string DataWindow::ComputedColtype(std::string_view name) const {
    int field = FieldIndex(name);
    if (field < static_cast<int>(def_.columns.size())) return "?";
    return ColtypeOf(FieldType(field));
}

// The default text stands in whenever the expression gives nothing usable: a row out of range, a
// text that does not compile, or a null result. With default "0", a true result gives "1" and a
// null one "0".
std::string DataWindow::EvaluateAttribute(const ObjectDef&, const AttrValue& value, int64_t row) const {
    std::string fallback(value.Default());
    if (row < 1 || row > RowCount()) return fallback;
    auto compiled = CompileText(value.Expression(), nullptr);
    if (!compiled) return fallback;
    EngineRows rows(*this, store_->primary, current_row_);
    Value v = compiled->Evaluate(rows, row);
    return v.is_null() ? fallback : AttributeText(v);
}

}  // namespace rt::dw
