// The tagged value's accessors and default text forms.
#include "platform/core/value.h"

#include <charconv>
#include <cmath>

namespace rt {

// The switch names each enumerator and has no default, so "unknown" comes back only for a value
// outside the enumeration or a type added without a case here.
std::string_view ValueTypeName(ValueType t) {
    switch (t) {
        case ValueType::String:
            return "string";
        case ValueType::Boolean:
            return "boolean";
        case ValueType::Integer:
            return "integer";
        case ValueType::Long:
            return "long";
        case ValueType::ULong:
            return "ulong";
        case ValueType::Real:
            return "real";
        case ValueType::Double:
            return "double";
        case ValueType::Decimal:
            return "decimal";
        case ValueType::Date:
            return "date";
        case ValueType::DateTime:
            return "datetime";
        case ValueType::Time:
            return "time";
    }
    return "unknown";
}

// AsDouble and AsDecimal read integer() for these types, so a type listed here must keep its
// payload as int64_t; otherwise both would yield 0.
bool IsIntegerType(ValueType t) {
    return t == ValueType::Integer || t == ValueType::Long || t == ValueType::ULong;
}

bool IsNumericType(ValueType t) {
    return IsIntegerType(t) || t == ValueType::Real || t == ValueType::Double || t == ValueType::Decimal;
}

namespace {
// Goes by the alternative the payload holds, not by the type tag. A null made by Value::Null holds
// monostate, so it too ends at kInitial.
template <class T>
const T& Get(const std::variant<std::monostate, std::string, bool, int64_t, double, Decimal, Date, DateTime,
                                Time>& p) {
    // Static because the result is a reference: str() and dec() pass it on to their callers, and
    // it must outlive this call.
    static const T kInitial{};
    const T* v = std::get_if<T>(&p);
    return v ? *v : kInitial;
}
}  // namespace

// On a match the reference points into this Value's payload, so it must not be used after the
// Value is destroyed or assigned.
const std::string& Value::str() const {
    return Get<std::string>(payload_);
}
bool Value::boolean() const {
    return Get<bool>(payload_);
}
int64_t Value::integer() const {
    return Get<int64_t>(payload_);
}
double Value::real() const {
    return Get<double>(payload_);
}
const Decimal& Value::dec() const {
    return Get<Decimal>(payload_);
}
Date Value::date() const {
    return Get<Date>(payload_);
}
DateTime Value::datetime() const {
    return Get<DateTime>(payload_);
}
Time Value::time() const {
    return Get<Time>(payload_);
}

double Value::AsDouble() const {
    if (null_) return 0;
    if (IsIntegerType(type_)) return static_cast<double>(integer());
    if (type_ == ValueType::Real || type_ == ValueType::Double) return real();
    if (type_ == ValueType::Decimal) return dec().ToDouble();
    return 0;
}

// Null and non-numbers give nullopt here, where AsDouble gives 0; a boolean counts as a non-number
// in both.
std::optional<Decimal> Value::AsDecimal() const {
    if (null_) return std::nullopt;
    if (IsIntegerType(type_)) return Decimal::FromInt64(integer());
    if (type_ == ValueType::Real || type_ == ValueType::Double) return Decimal::FromDouble(real());
    if (type_ == ValueType::Decimal) return dec();
    return std::nullopt;
}

// The tag counts, so Integer 5 and Long 5 differ although both store int64_t 5. Two nulls of one
// type are equal without a look at the payload.
bool operator==(const Value& a, const Value& b) {
    if (a.type_ != b.type_ || a.null_ != b.null_) return false;
    return a.null_ || a.payload_ == b.payload_;
}

std::string DoubleToText(double d) {
    if (std::isnan(d)) return "nan";
    if (std::isinf(d)) return d < 0 ? "-inf" : "inf";
    if (d == 0) return "0";  // also -0
    // The shortest digits either way; plain digits for the magnitudes a person reads without an exponent.
    const double magnitude = std::fabs(d);
    // The lower bound is inclusive and the upper is not: 1e-6 gives "0.000001", 1e21 gives
    // "1e+21".
    const auto form =
        magnitude >= 1e-6 && magnitude < 1e21 ? std::chars_format::fixed : std::chars_format::scientific;
    // Ample for both forms: the longest fixed text is a sign, "0.", five zeros and 17 digits, 25
    // characters. to_chars writes no terminator, hence the string built up to res.ptr.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, d, form);
    return std::string(buf, res.ptr);
}

std::string ToText(const Value& v) {
    // Must come before the switch, since the accessors would turn a null Long into "0".
    if (v.is_null()) return "";
    switch (v.type()) {
        case ValueType::String:
            return v.str();
        case ValueType::Boolean:
            return v.boolean() ? "true" : "false";
        case ValueType::Integer:
        case ValueType::Long:
        case ValueType::ULong:
            // The payload is 64-bit, so a ULong of 4294967295 prints as such and not as -1.
            return std::to_string(v.integer());
        case ValueType::Real:
        case ValueType::Double:
            return DoubleToText(v.real());
        case ValueType::Decimal:
            return v.dec().ToString();
        case ValueType::Date:
            return v.date().ToString();
        case ValueType::DateTime:
            return v.datetime().ToString();
        case ValueType::Time:
            return v.time().ToString();
    }
    return "";
}

}  // namespace rt
