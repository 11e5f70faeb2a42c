// The runtime's tagged value: what a DataWindow item holds and what an expression yields.
//
// A Value has a type and is either null or holds a value of that type. A null keeps its type (a null
// date is still a date), so a function of it can answer a null of the right type.
//
//   Value v = Value::Long(42);
//   Value n = Value::Null(ValueType::String);
//   n.is_null();                 // true
//   ToText(v);                   // "42", the default text form
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/datetime.h"
#include "platform/core/decimal.h"

namespace rt {

// Integer and Long are 32-bit; ULong is 32-bit unsigned. Real and Double are both held as double.
enum class ValueType : uint8_t {
    String,
    Boolean,
    Integer,
    Long,
    ULong,
    Real,
    Double,
    Decimal,
    Date,
    DateTime,
    Time,
};

std::string_view ValueTypeName(ValueType t);  // "string", "integer", ... for messages
bool IsNumericType(ValueType t);              // the integer kinds, Real, Double, Decimal
bool IsIntegerType(ValueType t);              // Integer, Long, ULong

class Value {
  public:
    Value() : type_(ValueType::String), null_(true) {}  // a null string

    static Value Null(ValueType t) { return Value(t, true, {}); }
    static Value String(std::string s) { return Value(ValueType::String, false, std::move(s)); }
    static Value Boolean(bool b) { return Value(ValueType::Boolean, false, b); }
    static Value Integer(int32_t v) { return Value(ValueType::Integer, false, int64_t{v}); }
    static Value Long(int32_t v) { return Value(ValueType::Long, false, int64_t{v}); }
    static Value ULong(uint32_t v) { return Value(ValueType::ULong, false, int64_t{v}); }
    static Value Real(double v) { return Value(ValueType::Real, false, v); }
    static Value Double(double v) { return Value(ValueType::Double, false, v); }
    static Value Dec(const rt::Decimal& d) { return Value(ValueType::Decimal, false, d); }
    static Value FromDate(const rt::Date& d) { return Value(ValueType::Date, false, d); }
    static Value FromDateTime(const rt::DateTime& d) { return Value(ValueType::DateTime, false, d); }
    static Value FromTime(const rt::Time& t) { return Value(ValueType::Time, false, t); }

    ValueType type() const { return type_; }
    bool is_null() const { return null_; }
    bool is_numeric() const { return IsNumericType(type_); }

    // Typed access. Each requires the matching type and a value that is not null; otherwise it answers
    // the type's initial value ("", 0, false, 1900-01-01, 00:00:00), never undefined behaviour.
    const std::string& str() const;
    bool boolean() const;
    int64_t integer() const;  // Integer, Long, ULong
    double real() const;      // Real, Double
    const rt::Decimal& dec() const;
    rt::Date date() const;
    rt::DateTime datetime() const;
    rt::Time time() const;

    // Any numeric type as a double (0 for null or a non-number).
    double AsDouble() const;
    // Any numeric type as an exact decimal; nullopt for null, a non-number or a double beyond range.
    std::optional<rt::Decimal> AsDecimal() const;

    // Same type, same nullness, same value (bytes for text). Not the runtime's "=", which is Equals().
    friend bool operator==(const Value& a, const Value& b);

  private:
    using Payload = std::variant<std::monostate, std::string, bool, int64_t, double, rt::Decimal, rt::Date,
                                 rt::DateTime, rt::Time>;
    Value(ValueType t, bool null, Payload p) : type_(t), null_(null), payload_(std::move(p)) {}

    ValueType type_;
    bool null_;
    Payload payload_;
};

// The default text form (locale-free): numbers shortest round-trip with "." and no grouping, dates
// "yyyy-mm-dd", datetimes "yyyy-mm-dd hh:mm:ss:ffffff", times "hh:mm:ss:ffffff", booleans "true"/"false".
// A null gives "" here; callers that must keep the null test is_null() first.
std::string ToText(const Value& v);

// The shortest text that reads back as the same double, written out in digits from 1e-6 up to 1e21 and
// with an exponent beyond: "12.5", "3", "-0.001", "1000000", "1e-07", "1e+300".
std::string DoubleToText(double d);

}  // namespace rt
