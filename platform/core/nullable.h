// Nullable variables of the runtime's types, with the runtime's null rules, for code written against the
// runtime (the add-on's scripts).
//
// A variable starts with its type's initial value, never null: "" for text, 0 for numbers, false,
// 1900-01-01. SetNull makes it null. A null spreads through arithmetic and concatenation; a comparison
// with a null operand is false (also "!="), so a test on a null value fails.
//
//   NString a = "x", b = NString::Null();
//   IsNull(a + b);          // true
//   (b == "x") || (b != "x");  // false: neither comparison is true
//   NDec f = Decimal(2);
//   NInt w = ToInt(73 * f);   // 146, through the one rounding rule
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/datetime.h"
#include "platform/core/decimal.h"
#include "platform/core/rounding.h"

namespace rt {

template <class T>
class Nullable;

namespace detail {
// Plain values convert implicitly into a nullable, except where the conversion would lose information
// silently: a fraction into an integer (which must go through the one rounding rule, ToInt) and anything
// but a boolean into a boolean (a text or a number would read as true).
template <class T, class U>
concept LossyInto = !std::is_same_v<std::remove_cvref_t<U>, Nullable<T>> &&
                    !std::is_same_v<std::remove_cvref_t<U>, T> && std::is_constructible_v<T, U&&> &&
                    ((std::is_same_v<T, bool> && !std::is_same_v<std::remove_cvref_t<U>, bool>) ||
                     (std::is_floating_point_v<std::remove_cvref_t<U>> && !std::is_floating_point_v<T>));
}  // namespace detail

template <class T>
class Nullable {
  public:
    using value_type = T;

    Nullable() = default;
    Nullable(const T& v) : value_(v) {}        // NOLINT: plain values convert implicitly
    Nullable(T&& v) : value_(std::move(v)) {}  // NOLINT
    template <class U>
    requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, Nullable> &&
             !std::is_same_v<std::remove_cvref_t<U>, T> && !detail::LossyInto<T, U>) Nullable(U&& v)
        : value_(std::forward<U>(v)) {}  // NOLINT: "text" for a string, 3 for a decimal
    template <class U>
    requires detail::LossyInto<T, U> Nullable(U&& v)
    = delete;

    static Nullable Null() {
        Nullable n;
        n.null_ = true;
        return n;
    }

    bool IsNull() const { return null_; }
    void SetNull() {
        value_ = T{};
        null_ = true;
    }
    // The value; the type's initial value while null.
    const T& value() const { return value_; }
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }

  private:
    T value_{};
    bool null_ = false;
};

using NString = Nullable<std::string>;
using NInt = Nullable<int32_t>;  // the runtime's integer and long are both 32-bit
using NLong = NInt;
using NDec = Nullable<Decimal>;
using NDouble = Nullable<double>;
using NBool = Nullable<bool>;
using NDate = Nullable<Date>;
using NTime = Nullable<Time>;
using NDateTime = Nullable<DateTime>;

template <class T>
bool IsNull(const Nullable<T>& v) {
    return v.IsNull();
}
template <class T>
void SetNull(Nullable<T>& v) {
    v.SetNull();
}
// True only for a boolean that is not null and true.
inline bool IsTrue(const NBool& b) {
    return !b.IsNull() && *b;
}

// ---- Text ----------------------------------------------------------------------------------------------

namespace detail {
template <class T>
concept TextOperand =
    std::is_same_v<std::remove_cvref_t<T>, NString> || std::is_convertible_v<const T&, std::string_view>;

template <TextOperand T>
NString LiftText(const T& v) {
    if constexpr (std::is_same_v<std::remove_cvref_t<T>, NString>) {
        return v;
    } else {
        return NString(std::string(std::string_view(v)));
    }
}
}  // namespace detail

// Concatenation: null when either side is null.
template <detail::TextOperand A, detail::TextOperand B>
requires(std::is_same_v<A, NString> || std::is_same_v<B, NString>) NString operator+(const A& a, const B& b) {
    NString x = detail::LiftText(a), y = detail::LiftText(b);
    if (x.IsNull() || y.IsNull()) return NString::Null();
    return NString(*x + *y);
}

template <detail::TextOperand A, detail::TextOperand B>
requires(std::is_same_v<A, NString> || std::is_same_v<B, NString>) bool operator==(const A& a, const B& b) {
    NString x = detail::LiftText(a), y = detail::LiftText(b);
    return !x.IsNull() && !y.IsNull() && *x == *y;
}
template <detail::TextOperand A, detail::TextOperand B>
requires(std::is_same_v<A, NString> || std::is_same_v<B, NString>) bool operator!=(const A& a, const B& b) {
    NString x = detail::LiftText(a), y = detail::LiftText(b);
    return !x.IsNull() && !y.IsNull() && *x != *y;
}

// ---- Numbers -------------------------------------------------------------------------------------------
// Integers combine as 32-bit integers (wrapping on overflow, as the runtime's integers do), a decimal makes
// the result decimal (overflow gives null), a double makes it double. Integer division gives a decimal.
// Division by zero gives null.

namespace detail {
template <class T>
concept NumericOperand = std::is_same_v<T, NInt> || std::is_same_v<T, NDec> || std::is_same_v<T, NDouble> ||
                         (std::is_integral_v<T> && !std::is_same_v<T, bool>) ||
                         std::is_floating_point_v<T> || std::is_same_v<T, Decimal>;

template <class T>
auto LiftNumber(const T& v) {
    if constexpr (std::is_same_v<T, NInt> || std::is_same_v<T, NDec> || std::is_same_v<T, NDouble>) {
        return v;
    } else if constexpr (std::is_same_v<T, Decimal>) {
        return NDec(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        return NDouble(static_cast<double>(v));
    } else if constexpr (sizeof(T) <= 4 && std::is_signed_v<T>) {
        return NInt(static_cast<int32_t>(v));
    } else {
        return NDec(Decimal::FromInt64(static_cast<int64_t>(v)));
    }
}

template <class T>
constexpr int Rank() {
    if constexpr (std::is_same_v<T, NInt>) return 0;
    if constexpr (std::is_same_v<T, NDec>) return 1;
    return 2;
}

template <class To, class From>
To Promote(const From& v) {
    if (v.IsNull()) return To::Null();
    if constexpr (std::is_same_v<To, From>) {
        return v;
    } else if constexpr (std::is_same_v<To, NDec>) {
        return NDec(Decimal(*v));  // from NInt
    } else if constexpr (std::is_same_v<From, NInt>) {
        return NDouble(static_cast<double>(*v));
    } else {
        return NDouble(v->ToDouble());
    }
}

template <class A, class B>
using Common = std::conditional_t<(Rank<A>() >= Rank<B>()), A, B>;

inline NDec FromChecked(const std::optional<Decimal>& d) {
    return d ? NDec(*d) : NDec::Null();
}
inline int32_t Wrap(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

enum class Op { Add, Sub, Mul, Div };

template <Op op, class N>
N Arith(const N& x, const N& y) {
    if (x.IsNull() || y.IsNull()) return N::Null();
    if constexpr (std::is_same_v<N, NInt>) {
        const int64_t a = *x, b = *y;
        if constexpr (op == Op::Add) return NInt(Wrap(a + b));
        if constexpr (op == Op::Sub) return NInt(Wrap(a - b));
        if constexpr (op == Op::Mul) return NInt(Wrap(a * b));
    } else if constexpr (std::is_same_v<N, NDec>) {
        if constexpr (op == Op::Add) return FromChecked(rt::Add(*x, *y));
        if constexpr (op == Op::Sub) return FromChecked(rt::Sub(*x, *y));
        if constexpr (op == Op::Mul) return FromChecked(rt::Mul(*x, *y));
        if constexpr (op == Op::Div) return FromChecked(rt::Div(*x, *y));
    } else {
        if constexpr (op == Op::Add) return NDouble(*x + *y);
        if constexpr (op == Op::Sub) return NDouble(*x - *y);
        if constexpr (op == Op::Mul) return NDouble(*x * *y);
        if constexpr (op == Op::Div) return *y == 0 ? NDouble::Null() : NDouble(*x / *y);
    }
}

template <Op op, class A, class B>
auto Binary(const A& a, const B& b) {
    auto x = LiftNumber(a);
    auto y = LiftNumber(b);
    using C = Common<decltype(x), decltype(y)>;
    if constexpr (std::is_same_v<C, NInt> && op == Op::Div) {
        return Arith<op>(Promote<NDec>(x), Promote<NDec>(y));
    } else {
        return Arith<op>(Promote<C>(x), Promote<C>(y));
    }
}

template <class A, class B>
concept MixedNumeric = NumericOperand<A> && NumericOperand<B> &&
    (std::is_same_v<A, NInt> || std::is_same_v<A, NDec> || std::is_same_v<A, NDouble> ||
     std::is_same_v<B, NInt> || std::is_same_v<B, NDec> || std::is_same_v<B, NDouble>);

// Three-way comparison on the common type; nullopt when a side is null.
template <class A, class B>
std::optional<std::partial_ordering> Compare(const A& a, const B& b) {
    auto x = LiftNumber(a);
    auto y = LiftNumber(b);
    using C = Common<decltype(x), decltype(y)>;
    C px = Promote<C>(x), py = Promote<C>(y);
    if (px.IsNull() || py.IsNull()) return std::nullopt;
    return std::partial_ordering(*px <=> *py);
}
}  // namespace detail

template <class A, class B>
requires detail::MixedNumeric<A, B>
auto operator+(const A& a, const B& b) {
    return detail::Binary<detail::Op::Add>(a, b);
}
template <class A, class B>
requires detail::MixedNumeric<A, B>
auto operator-(const A& a, const B& b) {
    return detail::Binary<detail::Op::Sub>(a, b);
}
template <class A, class B>
requires detail::MixedNumeric<A, B>
auto operator*(const A& a, const B& b) {
    return detail::Binary<detail::Op::Mul>(a, b);
}
template <class A, class B>
requires detail::MixedNumeric<A, B>
auto operator/(const A& a, const B& b) {
    return detail::Binary<detail::Op::Div>(a, b);
}

inline NInt operator-(const NInt& a) {
    return a.IsNull() ? a : NInt(detail::Wrap(-int64_t{*a}));
}
inline NDec operator-(const NDec& a) {
    return a.IsNull() ? a : NDec(a->Negate());
}
inline NDouble operator-(const NDouble& a) {
    return a.IsNull() ? a : NDouble(-*a);
}

#define RT_NULLABLE_NUMERIC_COMPARISON(op)     \
    template <class A, class B>                \
    requires detail::MixedNumeric<A, B>        \
    bool operator op(const A& a, const B& b) { \
        auto c = detail::Compare(a, b);        \
        return c.has_value() && (*c op 0);     \
    }
RT_NULLABLE_NUMERIC_COMPARISON(==)
RT_NULLABLE_NUMERIC_COMPARISON(!=)
RT_NULLABLE_NUMERIC_COMPARISON(<)
RT_NULLABLE_NUMERIC_COMPARISON(<=)
RT_NULLABLE_NUMERIC_COMPARISON(>)
RT_NULLABLE_NUMERIC_COMPARISON(>=)
#undef RT_NULLABLE_NUMERIC_COMPARISON

// Numbers into a 32-bit integer by the one rounding rule (rounding.h); null stays null.
inline NInt ToInt(const NInt& v) {
    return v;
}
inline NInt ToInt(const NDec& v) {
    return v.IsNull() ? NInt::Null() : NInt(RoundToInt32(*v));
}
inline NInt ToInt(const NDouble& v) {
    return v.IsNull() ? NInt::Null() : NInt(RoundToInt32(*v));
}

// ---- Booleans, dates and times -------------------------------------------------------------------------

namespace detail {
template <class T>
concept Ordered = std::is_same_v<T, bool> || std::is_same_v<T, Date> || std::is_same_v<T, Time> ||
    std::is_same_v<T, DateTime>;
}

#define RT_NULLABLE_PLAIN_COMPARISON(op)                           \
    template <detail::Ordered T>                                   \
    bool operator op(const Nullable<T>& a, const Nullable<T>& b) { \
        return !a.IsNull() && !b.IsNull() && (*a op * b);          \
    }                                                              \
    template <detail::Ordered T>                                   \
    bool operator op(const Nullable<T>& a, const T& b) {           \
        return !a.IsNull() && (*a op b);                           \
    }
RT_NULLABLE_PLAIN_COMPARISON(==)
RT_NULLABLE_PLAIN_COMPARISON(!=)
RT_NULLABLE_PLAIN_COMPARISON(<)
RT_NULLABLE_PLAIN_COMPARISON(<=)
RT_NULLABLE_PLAIN_COMPARISON(>)
RT_NULLABLE_PLAIN_COMPARISON(>=)
#undef RT_NULLABLE_PLAIN_COMPARISON

}  // namespace rt
