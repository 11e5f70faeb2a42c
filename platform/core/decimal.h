// Exact decimal numbers, the runtime's `decimal` type.
//
// A Decimal is a signed 128-bit mantissa with a scale (digits after the point), always kept in normal form:
// no trailing zeros in the fraction, zero has scale 0 and no sign. At most 38 significant digits and at most
// 18 digits after the point are kept; every result that has more is rounded half away from zero, once.
// A result whose integer part needs more than 38 digits does not exist: the checked operations answer
// std::nullopt (the nullable layer turns that into null).
//
//   Decimal a = *Decimal::Parse("2.264368");
//   Decimal b = *Mul(Decimal(87), a);          // 197.000016, exactly
//   b.ToString();                              // "197.000016"
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace rt {

class Decimal {
  public:
    static constexpr int kMaxScale = 18;
    static constexpr int kMaxDigits = 38;

    constexpr Decimal() = default;
    // Any integer widens implicitly and exactly, as in the runtime. A double does not convert implicitly (it
    // would lose its fraction): use FromDouble.
    template <std::integral I>
    requires(!std::is_same_v<I, bool>) constexpr Decimal(I v) : mantissa_(v) {}  // NOLINT
    static Decimal FromInt64(int64_t v);

    // The decimal nearest to `v` with the digits of its shortest round-trip form; nullopt for NaN, infinity
    // or a magnitude beyond 38 digits.
    static std::optional<Decimal> FromDouble(double v);

    // Strict parse of the whole text: optional blanks around, an optional sign, digits with an optional
    // point (".5" and "5." are accepted), an optional exponent ("1e3", "2.5E-2"). Nothing else: no
    // grouping, no currency, no comma. Too many fraction digits are rounded; too many integer digits
    // give nullopt.
    static std::optional<Decimal> Parse(std::string_view text);
    // As Parse, but nullopt where Parse would round: a value with more fraction digits than a decimal
    // keeps ("1e-300", "0.0000000000000000001"), or more significant digits than 38.
    static std::optional<Decimal> ParseExact(std::string_view text);

    // mantissa / 10^scale, normalised; nullopt when it cannot be represented.
    static std::optional<Decimal> FromParts(__int128 mantissa, int scale);

    __int128 mantissa() const { return mantissa_; }
    int scale() const { return scale_; }
    bool IsZero() const { return mantissa_ == 0; }
    bool IsNegative() const { return mantissa_ < 0; }

    // Shortest text: "-12.5", "197.000016", "0". No exponent, no grouping, "." as the point.
    std::string ToString() const;
    // The nearest double.
    double ToDouble() const;

    // The integer nearest to the value, halves away from zero; nullopt beyond the 64-bit range.
    std::optional<int64_t> RoundToInt64() const;
    // The integer part (toward zero) and the rounding to `digits` after the point (halves away from zero).
    Decimal Truncate() const;
    Decimal Round(int digits) const;

    Decimal Negate() const;
    Decimal Abs() const { return IsNegative() ? Negate() : *this; }

    friend bool operator==(const Decimal& a, const Decimal& b) {
        return a.mantissa_ == b.mantissa_ && a.scale_ == b.scale_;
    }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

    size_t Hash() const;

  private:
    __int128 mantissa_ = 0;
    int8_t scale_ = 0;
};

// Checked arithmetic: nullopt on overflow and on division by zero.
std::optional<Decimal> Add(const Decimal& a, const Decimal& b);
std::optional<Decimal> Sub(const Decimal& a, const Decimal& b);
std::optional<Decimal> Mul(const Decimal& a, const Decimal& b);
std::optional<Decimal> Div(const Decimal& a, const Decimal& b);
// a raised to a whole power (negative exponents through Div); nullopt on overflow, 0^negative and when
// |exponent| exceeds 1000.
std::optional<Decimal> Pow(const Decimal& a, int64_t exponent);

struct DecimalHash {
    size_t operator()(const Decimal& d) const { return d.Hash(); }
};

}  // namespace rt
