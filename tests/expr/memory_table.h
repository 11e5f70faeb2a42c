// A small in-memory table that is both a Schema and a RowSource, laid out as the DataWindow keeps its
// rows: one rt::Column per field and rows as slot ids. For the expression tests and for any test that
// needs rows to evaluate expressions over.
//
//   MemoryTable t({{"city", ValueType::String}, {"qty", ValueType::Long}});
//   t.AddRow({Value::String("Oslo"), Value::Long(3)});
//   auto e = Compile("qty > 2", t);
//   e->IsTrue(t, 1);   // true
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/column.h"
#include "platform/expr/expr.h"

namespace rt::expr::testing {

class MemoryTable : public Schema, public RowSource {
  public:
    explicit MemoryTable(std::vector<SimpleSchema::Field> fields) : schema_(fields) {
        for (const auto& f : fields)
            columns_.emplace_back(f.type);
    }

    // Appends a row (values in field order; missing ones are null) and answers its row number. A value
    // that the column cannot hold is stored as null.
    int64_t AddRow(const std::vector<Value>& values, RowStatus status = RowStatus::NotModified) {
        size_t slot = 0;
        for (size_t f = 0; f < columns_.size(); ++f) {
            slot = columns_[f].Append(true);
            if (f < values.size() && !columns_[f].Set(slot, values[f])) columns_[f].SetNull(slot);
        }
        slots_.push_back(slot);
        status_.push_back(status);
        return static_cast<int64_t>(slots_.size());
    }

    // Writes one item (as SetItem does); false for a row or field that does not exist or a value the
    // column cannot hold.
    bool Set(int64_t row, int field, const Value& v) {
        if (!ValidRow(row) || !ValidField(field)) return false;
        return columns_[static_cast<size_t>(field)].Set(slots_[static_cast<size_t>(row - 1)], v);
    }
    void SetCurrentRow(int64_t row) { current_ = row; }
    // Display values for a field, by the item's default text form (a code table).
    void SetCodeTable(int field, std::map<std::string, std::string> table) {
        codes_[field] = std::move(table);
    }
    // Whether StoredColumn offers the typed columns (off: every read goes through GetValue).
    void SetTypedStorage(bool on) { typed_ = on; }
    // Reverses the order of the rows without moving their items, so row numbers and slots differ.
    void ReverseRows() {
        std::reverse(slots_.begin(), slots_.end());
        std::reverse(status_.begin(), status_.end());
    }
    // Every row number, 1..RowCount.
    std::vector<int64_t> AllRows() const {
        std::vector<int64_t> rows(slots_.size());
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i] = static_cast<int64_t>(i + 1);
        return rows;
    }

    // Schema
    int FindField(std::string_view name) const override { return schema_.FindField(name); }
    ValueType FieldType(int field) const override { return schema_.FieldType(field); }
    std::string FieldName(int field) const override { return schema_.FieldName(field); }

    // RowSource
    int64_t RowCount() const override { return static_cast<int64_t>(slots_.size()); }
    int64_t CurrentRow() const override { return current_; }
    Value GetValue(int field, int64_t row) const override {
        if (!ValidField(field)) return Value();
        if (!ValidRow(row)) return Value::Null(FieldType(field));
        return columns_[static_cast<size_t>(field)].Get(slots_[static_cast<size_t>(row - 1)]);
    }
    RowStatus GetRowStatus(int64_t row) const override {
        return ValidRow(row) ? status_[static_cast<size_t>(row - 1)] : RowStatus::NotModified;
    }
    NString LookupDisplay(int field, int64_t row) const override {
        Value v = GetValue(field, row);
        if (v.is_null()) return NString::Null();
        std::string text = ToText(v);
        auto table = codes_.find(field);
        if (table != codes_.end()) {
            auto hit = table->second.find(text);
            if (hit != table->second.end()) return hit->second;
        }
        return text;
    }
    const Column* StoredColumn(int field) const override {
        return typed_ && ValidField(field) ? &columns_[static_cast<size_t>(field)] : nullptr;
    }
    size_t SlotOf(int64_t row) const override {
        return ValidRow(row) ? slots_[static_cast<size_t>(row - 1)] : static_cast<size_t>(-1);
    }

  private:
    bool ValidRow(int64_t row) const { return row >= 1 && row <= RowCount(); }
    bool ValidField(int field) const { return field >= 0 && static_cast<size_t>(field) < columns_.size(); }

    SimpleSchema schema_;
    std::vector<Column> columns_;
    std::vector<size_t> slots_;
    std::vector<RowStatus> status_;
    std::map<int, std::map<std::string, std::string>> codes_;
    int64_t current_ = 0;
    bool typed_ = true;
};

}  // namespace rt::expr::testing
