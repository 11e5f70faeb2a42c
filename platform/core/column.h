// Typed storage for one column of many rows, indexed by a row id from 0. The DataWindow engine keeps its
// items in these, and the expression evaluator reads them directly on its fast paths.
//
// Each column has one ValueType for all its items; a write converts to it (see Set). Text items are kept
// as std::string, integers as int64_t (within the 32-bit range of their type), reals and doubles as
// double. Nulls are tracked apart, so a null item still has a slot holding the type's initial value.
//
//   Column c(ValueType::Long);
//   c.Resize(3);
//   c.Set(1, Value::Long(7));
//   c.GetInteger(1);   // 7, c.IsNull(0) is false: new slots hold the initial value
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/value.h"

namespace rt {

class Column {
public:
    explicit Column(ValueType type);

    ValueType type() const { return type_; }
    size_t size() const { return nulls_.size(); }

    // Grows or shrinks to `n` slots; new slots hold the initial value, not null.
    void Resize(size_t n);
    // Appends one slot: the initial value, or null.
    size_t Append(bool null = false);

    bool IsNull(size_t id) const { return id >= nulls_.size() || nulls_[id] != 0; }
    void SetNull(size_t id) {
        if (id < nulls_.size()) nulls_[id] = 1;
    }

    // Stores `v` converted to the column's type: numbers across the numeric types (rounded by the one
    // rule into integers), text into numbers, dates and times by their default forms, anything into text
    // by its default text form. Returns false and stores nothing when the value cannot be converted
    // (text that is no number, a date into a number column). A null of any type stores null.
    bool Set(size_t id, const Value& v);
    Value Get(size_t id) const;

    // Typed reads for the evaluator's fast paths; the column's type must match, and the slot must exist.
    const std::string& GetString(size_t id) const { return std::get<Strings>(data_)[id]; }
    int64_t GetInteger(size_t id) const { return std::get<Integers>(data_)[id]; }
    double GetReal(size_t id) const { return std::get<Reals>(data_)[id]; }
    const Decimal& GetDecimal(size_t id) const { return std::get<Decimals>(data_)[id]; }
    Date GetDate(size_t id) const { return std::get<Dates>(data_)[id]; }
    DateTime GetDateTime(size_t id) const { return std::get<DateTimes>(data_)[id]; }
    Time GetTime(size_t id) const { return std::get<Times>(data_)[id]; }
    bool GetBoolean(size_t id) const { return std::get<Booleans>(data_)[id] != 0; }

    // Copies slot `from` of `source` (a column of the same type) into slot `to` of this one.
    void CopySlot(size_t to, const Column& source, size_t from);

    size_t MemoryBytes() const;

private:
    using Strings = std::vector<std::string>;
    using Integers = std::vector<int64_t>;
    using Reals = std::vector<double>;
    using Decimals = std::vector<Decimal>;
    using Dates = std::vector<Date>;
    using DateTimes = std::vector<DateTime>;
    using Times = std::vector<Time>;
    using Booleans = std::vector<uint8_t>;

    ValueType type_;
    std::vector<uint8_t> nulls_;
    std::variant<Strings, Integers, Reals, Decimals, Dates, DateTimes, Times, Booleans> data_;
};

// Converts `v` to `type` by the rules of Column::Set; nullopt when it cannot be converted.
std::optional<Value> ConvertValue(const Value& v, ValueType type);

}  // namespace rt
