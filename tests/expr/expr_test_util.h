// Helpers shared by the expression tests: short value makers and compile-and-evaluate shortcuts.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/core/value.h"
#include "platform/expr/expr.h"
#include "tests/expr/memory_table.h"

namespace rt::expr::testing {

inline Value S(std::string s) {
    return Value::String(std::move(s));
}
inline Value L(int32_t v) {
    return Value::Long(v);
}
inline Value I(int32_t v) {
    return Value::Integer(v);
}
inline Value D(std::string_view text) {
    return Value::Dec(*Decimal::Parse(text));
}
inline Value F(double v) {
    return Value::Double(v);
}
inline Value B(bool v) {
    return Value::Boolean(v);
}
inline Value Dt(std::string_view text) {
    return Value::FromDate(*ParseDate(text));
}
inline Value DtTm(std::string_view text) {
    return Value::FromDateTime(*ParseDateTime(text));
}
inline Value Tm(std::string_view text) {
    return Value::FromTime(*ParseTime(text));
}
inline Value N(ValueType t) {
    return Value::Null(t);
}

// A readable form of a value for failure messages: its type, and its text or "null".
inline std::string Show(const Value& v) {
    return std::string(ValueTypeName(v.type())) + " " + (v.is_null() ? "null" : "'" + ToText(v) + "'");
}

// The value of `text` at `row`; records a failure (and answers a null) when it does not compile.
inline Value EvalAt(const std::string& text, const MemoryTable& t, int64_t row) {
    auto c = Compile(text, t);
    if (!c) {
        ADD_FAILURE() << "does not compile: " << text << "\n  at " << c.error().position << ": "
                      << c.error().message;
        return Value();
    }
    return c->Evaluate(t, row);
}

// The rows of `t` for which `text` is true, by Select over every row.
inline std::vector<int64_t> Passing(const std::string& text, const MemoryTable& t) {
    std::vector<int64_t> passed;
    auto c = Compile(text, t);
    if (!c) {
        ADD_FAILURE() << "does not compile: " << text << "\n  at " << c.error().position << ": "
                      << c.error().message;
        return passed;
    }
    c->Select(t, t.AllRows(), passed);
    return passed;
}

// The types most tests use: one field of every kind.
inline MemoryTable KindsTable() {
    return MemoryTable({{"city", ValueType::String},
                        {"qty", ValueType::Long},
                        {"price", ValueType::Decimal},
                        {"ratio", ValueType::Double},
                        {"order_date", ValueType::Date},
                        {"stamp", ValueType::DateTime},
                        {"at", ValueType::Time},
                        {"flag", ValueType::Boolean},
                        {"code", ValueType::Integer}});
}

}  // namespace rt::expr::testing

namespace rt {
// How GoogleTest prints a Value in a failure.
inline void PrintTo(const Value& v, std::ostream* os) {
    *os << expr::testing::Show(v);
}
}  // namespace rt
