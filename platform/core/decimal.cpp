// Exact decimal arithmetic on a 128-bit mantissa. Intermediate results are formed exactly in 256 bits and
// rounded once, half away from zero, into normal form.
#include "platform/core/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/core/exponent.h"

namespace rt {
namespace {

using u128 = unsigned __int128;
using u64 = uint64_t;

// An unsigned 256-bit integer, just what the decimal arithmetic needs. Limb 0 is the least significant.
struct U256 {
    std::array<u64, 4> limb{};

    static U256 From(u128 v) {
        U256 r;
        r.limb[0] = static_cast<u64>(v);
        r.limb[1] = static_cast<u64>(v >> 64);
        return r;
    }
    bool IsZero() const { return (limb[0] | limb[1] | limb[2] | limb[3]) == 0; }
    bool FitsU128() const { return limb[2] == 0 && limb[3] == 0; }
    u128 Low128() const { return (static_cast<u128>(limb[1]) << 64) | limb[0]; }

    friend std::strong_ordering operator<=>(const U256& a, const U256& b) {
        for (int i = 3; i >= 0; --i) {
            if (a.limb[i] != b.limb[i]) return a.limb[i] <=> b.limb[i];
        }
        return std::strong_ordering::equal;
    }

    // Returns false on overflow past 256 bits.
    bool MulSmall(u64 m) {
        u128 carry = 0;
        for (auto& l : limb) {
            u128 p = static_cast<u128>(l) * m + carry;
            l = static_cast<u64>(p);
            carry = p >> 64;
        }
        return carry == 0;
    }
    bool Add(const U256& o) {
        u128 carry = 0;
        for (int i = 0; i < 4; ++i) {
            u128 s = static_cast<u128>(limb[i]) + o.limb[i] + carry;
            limb[i] = static_cast<u64>(s);
            carry = s >> 64;
        }
        return carry == 0;
    }
    // Requires *this >= o.
    void Sub(const U256& o) {
        u64 borrow = 0;
        for (int i = 0; i < 4; ++i) {
            u128 d = static_cast<u128>(limb[i]) - o.limb[i] - borrow;
            limb[i] = static_cast<u64>(d);
            borrow = (d >> 64) ? 1 : 0;
        }
    }
    // Divides by a small divisor in place, returning the remainder.
    u64 DivSmall(u64 d) {
        u128 rem = 0;
        for (int i = 3; i >= 0; --i) {
            u128 cur = (rem << 64) | limb[i];
            limb[i] = static_cast<u64>(cur / d);
            rem = cur % d;
        }
        return static_cast<u64>(rem);
    }
    int BitLength() const {
        for (int i = 3; i >= 0; --i) {
            if (limb[i] != 0) return i * 64 + 64 - __builtin_clzll(limb[i]);
        }
        return 0;
    }
    bool Bit(int i) const { return (limb[i / 64] >> (i % 64)) & 1; }
    void ShiftLeft1() {
        for (int i = 3; i > 0; --i)
            limb[i] = (limb[i] << 1) | (limb[i - 1] >> 63);
        limb[0] <<= 1;
    }
    void SetBit(int i) { limb[i / 64] |= (u64{1} << (i % 64)); }
};

U256 Mul128(u128 a, u128 b) {
    const u64 a0 = static_cast<u64>(a), a1 = static_cast<u64>(a >> 64);
    const u64 b0 = static_cast<u64>(b), b1 = static_cast<u64>(b >> 64);
    U256 r;
    u128 p00 = static_cast<u128>(a0) * b0;
    u128 p01 = static_cast<u128>(a0) * b1;
    u128 p10 = static_cast<u128>(a1) * b0;
    u128 p11 = static_cast<u128>(a1) * b1;
    r.limb[0] = static_cast<u64>(p00);
    u128 mid = (p00 >> 64) + static_cast<u64>(p01) + static_cast<u64>(p10);
    r.limb[1] = static_cast<u64>(mid);
    u128 high = (mid >> 64) + (p01 >> 64) + (p10 >> 64) + static_cast<u64>(p11);
    r.limb[2] = static_cast<u64>(high);
    r.limb[3] = static_cast<u64>((high >> 64) + (p11 >> 64));
    return r;
}

// Long division, bit by bit: fine for the few divisions a filter or a layout needs.
void DivMod(const U256& n, const U256& d, U256& q, U256& r) {
    q = U256{};
    r = U256{};
    for (int i = n.BitLength() - 1; i >= 0; --i) {
        r.ShiftLeft1();
        if (n.Bit(i)) r.limb[0] |= 1;
        if (r >= d) {
            r.Sub(d);
            q.SetBit(i);
        }
    }
}

constexpr u64 kPow10_19 = 10000000000000000000ULL;

u64 Pow10Small(int k) {  // k in 0..19
    u64 p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
}

// Multiplies by 10^k; false on overflow.
bool MulPow10(U256& v, int k) {
    while (k >= 19) {
        if (!v.MulSmall(kPow10_19)) return false;
        k -= 19;
    }
    return k == 0 || v.MulSmall(Pow10Small(k));
}

U256 Pow10(int k) {
    U256 v = U256::From(1);
    MulPow10(v, k);
    return v;
}

int DecimalDigits(U256 v) {
    int digits = 0;
    while (!v.IsZero()) {
        v.DivSmall(10);
        ++digits;
    }
    return digits;
}

// Divides by 10^k with rounding half away from zero (on the magnitude).
U256 DropDigitsRounded(const U256& v, int k) {
    if (k <= 0) return v;
    U256 d = Pow10(k);
    U256 q, r;
    DivMod(v, d, q, r);
    U256 twice = r;
    twice.ShiftLeft1();  // r < 10^k <= 10^77 leaves room for one more bit
    if (twice >= d) q.Add(U256::From(1));
    return q;
}

const U256& MaxMantissa() {  // 10^38: every mantissa stays below it
    static const U256 v = Pow10(Decimal::kMaxDigits);
    return v;
}

}  // namespace

// Brings an exact magnitude with a scale (and a sign) into normal form, rounding once.
static std::optional<Decimal> Normalise(U256 magnitude, int scale, bool negative) {
    if (magnitude.IsZero()) return Decimal{};
    // Far outside the range either way: more than 38 integer digits, or below half the smallest fraction
    // kept (a 256-bit magnitude is under 10^78).
    if (scale < -Decimal::kMaxDigits) return std::nullopt;
    if (scale > Decimal::kMaxScale + 78) return Decimal{};
    if (scale < 0) {
        if (!MulPow10(magnitude, -scale)) return std::nullopt;
        scale = 0;
    }
    int drop = std::max(0, scale - Decimal::kMaxScale);
    const int digits = DecimalDigits(magnitude);
    drop = std::max(drop, digits - Decimal::kMaxDigits);
    if (drop > scale) return std::nullopt;  // the integer part alone is too long
    magnitude = DropDigitsRounded(magnitude, drop);
    scale -= drop;
    if (magnitude >= MaxMantissa()) {  // rounding carried into a 39th digit
        if (scale == 0) return std::nullopt;
        magnitude = DropDigitsRounded(magnitude, 1);
        --scale;
    }
    while (scale > 0 && !magnitude.IsZero()) {
        U256 q = magnitude;
        if (q.DivSmall(10) != 0) break;
        magnitude = q;
        --scale;
    }
    if (magnitude.IsZero()) scale = 0;
    __int128 m = static_cast<__int128>(magnitude.Low128());
    return Decimal::FromParts(negative ? -m : m, scale);
}

namespace {

U256 Magnitude(const Decimal& d) {
    __int128 m = d.mantissa();
    return U256::From(m < 0 ? static_cast<u128>(-m) : static_cast<u128>(m));
}

// The magnitudes of a and b on the common (larger) scale.
void Align(const Decimal& a, const Decimal& b, U256& ma, U256& mb, int& scale) {
    ma = Magnitude(a);
    mb = Magnitude(b);
    scale = std::max(a.scale(), b.scale());
    MulPow10(ma, scale - a.scale());  // at most 18 more digits: never overflows 256 bits
    MulPow10(mb, scale - b.scale());
}

}  // namespace

std::optional<Decimal> Decimal::FromParts(__int128 mantissa, int scale) {
    // The magnitude in unsigned arithmetic: negating the smallest __int128 would overflow.
    const u128 magnitude = mantissa < 0 ? u128{0} - static_cast<u128>(mantissa) : static_cast<u128>(mantissa);
    if (scale < 0 || scale > kMaxScale) return Normalise(U256::From(magnitude), scale, mantissa < 0);
    if (U256::From(magnitude) >= MaxMantissa()) {
        return Normalise(U256::From(magnitude), scale, mantissa < 0);
    }
    while (scale > 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        --scale;
    }
    Decimal d;
    d.mantissa_ = mantissa;
    d.scale_ = static_cast<int8_t>(mantissa == 0 ? 0 : scale);
    return d;
}

Decimal Decimal::FromInt64(int64_t v) {
    Decimal d;
    d.mantissa_ = v;
    return d;
}

std::optional<Decimal> Decimal::FromDouble(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return Parse(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    auto is_blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // Significant digits are collected into a 256-bit magnitude, at most 76 of them; digits beyond
    // that only matter as far as rounding goes, which the 76 kept already decide for 38 digits.
    U256 magnitude;
    int kept = 0;
    int64_t scale = 0;         // digits after the point among those kept
    int64_t int_overflow = 0;  // integer digits not kept (shift the value up)
    bool any_digit = false;
    bool seen_point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.') {
            if (seen_point) return std::nullopt;
            seen_point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        any_digit = true;
        if (kept == 0 && c == '0') {
            if (seen_point) ++scale;
            continue;
        }
        if (kept < 76) {
            magnitude.MulSmall(10);
            magnitude.Add(U256::From(static_cast<u128>(c - '0')));
            ++kept;
            if (seen_point) ++scale;
        } else if (!seen_point) {
            ++int_overflow;
        }
    }
    if (!any_digit) return std::nullopt;
    int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exp_negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) exp_negative = text[i++] == '-';
        if (i >= text.size()) return std::nullopt;
        exponent = ReadExponentDigits(text, i);
        if (exp_negative) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;
    if (magnitude.IsZero()) return Decimal{};
    int64_t effective_scale = scale - int_overflow - exponent;
    if (effective_scale < -(kMaxDigits + 1)) return std::nullopt;
    if (effective_scale > kMaxScale + 77) return Decimal{};  // far below the smallest fraction kept
    // Dropping more than 76 digits is done in two steps so the power of ten stays inside 256 bits.
    if (effective_scale > 76) {
        int excess = static_cast<int>(effective_scale) - 76;
        if (excess >= 77) return Decimal{};
        U256 q, r;
        DivMod(magnitude, Pow10(excess), q, r);  // truncating here cannot change the final rounding
        magnitude = q;
        effective_scale = 76;
    }
    return Normalise(magnitude, static_cast<int>(effective_scale), negative);
}

namespace {

// The value of a number text that Parse reads, as its significant digits (no leading or trailing zero) and
// the power of ten of the last of them: "120.50" gives ("1205", -2); zero gives ("", 0).
std::pair<std::string, int64_t> SignificantDigits(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n'))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::string digits;
    int64_t fraction = 0;  // digits after the point, leading zeros included
    bool seen_point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            seen_point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        if (seen_point) ++fraction;
        if (!digits.empty() || c != '0') digits.push_back(c);
    }
    int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        exponent = ReadExponentDigits(text, i);
        if (negative) exponent = -exponent;
    }
    int64_t power = exponent - fraction;
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++power;
    }
    if (digits.empty()) power = 0;
    return {std::move(digits), power};
}

}  // namespace

std::optional<Decimal> Decimal::ParseExact(std::string_view text) {
    std::optional<Decimal> d = Parse(text);
    if (!d || SignificantDigits(text) != SignificantDigits(d->ToString())) return std::nullopt;
    return d;
}

std::string Decimal::ToString() const {
    u128 magnitude = mantissa_ < 0 ? static_cast<u128>(-mantissa_) : static_cast<u128>(mantissa_);
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    while (static_cast<int>(digits.size()) <= scale_)
        digits.push_back('0');
    std::reverse(digits.begin(), digits.end());
    std::string out;
    if (mantissa_ < 0) out.push_back('-');
    size_t int_len = digits.size() - static_cast<size_t>(scale_);
    out.append(digits, 0, int_len);
    if (scale_ > 0) {
        out.push_back('.');
        out.append(digits, int_len, std::string::npos);
    }
    return out;
}

double Decimal::ToDouble() const {
    std::string s = ToString();
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

std::optional<int64_t> Decimal::RoundToInt64() const {
    Decimal r = Round(0);
    if (r.mantissa_ > INT64_MAX || r.mantissa_ < INT64_MIN) return std::nullopt;
    return static_cast<int64_t>(r.mantissa_);
}

Decimal Decimal::Truncate() const {
    __int128 m = mantissa_;
    for (int s = scale_; s > 0; --s)
        m /= 10;
    return FromParts(m, 0).value_or(Decimal{});
}

Decimal Decimal::Round(int digits) const {
    digits = std::clamp(digits, 0, kMaxScale);
    if (scale_ <= digits) return *this;
    U256 m = DropDigitsRounded(Magnitude(*this), scale_ - digits);
    __int128 v = static_cast<__int128>(m.Low128());
    return FromParts(IsNegative() ? -v : v, digits).value_or(Decimal{});
}

Decimal Decimal::Negate() const {
    Decimal d = *this;
    d.mantissa_ = -d.mantissa_;
    return d;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    if (a.IsNegative() != b.IsNegative())
        return a.IsNegative() ? std::strong_ordering::less : std::strong_ordering::greater;
    U256 ma, mb;
    int scale;
    Align(a, b, ma, mb, scale);
    auto c = ma <=> mb;
    if (a.IsNegative()) return 0 <=> c;
    return c;
}

size_t Decimal::Hash() const {
    u128 m = static_cast<u128>(mantissa_);
    size_t h = std::hash<u64>{}(static_cast<u64>(m)) ^ (std::hash<u64>{}(static_cast<u64>(m >> 64)) * 31);
    return h ^ (static_cast<size_t>(scale_) * 0x9e3779b97f4a7c15ULL);
}

std::optional<Decimal> Add(const Decimal& a, const Decimal& b) {
    U256 ma, mb;
    int scale;
    Align(a, b, ma, mb, scale);
    if (a.IsNegative() == b.IsNegative()) {
        ma.Add(mb);
        return Normalise(ma, scale, a.IsNegative());
    }
    if (ma >= mb) {
        ma.Sub(mb);
        return Normalise(ma, scale, a.IsNegative());
    }
    mb.Sub(ma);
    return Normalise(mb, scale, b.IsNegative());
}

std::optional<Decimal> Sub(const Decimal& a, const Decimal& b) {
    return Add(a, b.Negate());
}

std::optional<Decimal> Mul(const Decimal& a, const Decimal& b) {
    U256 m = Mul128(Magnitude(a).Low128(), Magnitude(b).Low128());
    return Normalise(m, a.scale() + b.scale(), a.IsNegative() != b.IsNegative());
}

std::optional<Decimal> Div(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) return std::nullopt;
    if (a.IsZero()) return Decimal{};
    // q = a.m * 10^(s + b.s - a.s) / b.m, truncated one digit past the last kept one, then rounded once.
    constexpr int kWorkScale = Decimal::kMaxScale + 1;
    U256 n = Magnitude(a);
    U256 d = Magnitude(b);
    int shift = kWorkScale + b.scale() - a.scale();
    if (shift >= 0) {
        MulPow10(n, shift);  // at most 38 + 37 digits
    } else {
        MulPow10(d, -shift);
    }
    U256 q, r;
    DivMod(n, d, q, r);
    return Normalise(q, kWorkScale, a.IsNegative() != b.IsNegative());
}

std::optional<Decimal> Pow(const Decimal& a, int64_t exponent) {
    if (exponent < -1000 || exponent > 1000) return std::nullopt;
    if (exponent < 0) {
        auto p = Pow(a, -exponent);
        if (!p) return std::nullopt;
        return Div(Decimal(1), *p);
    }
    Decimal result(1);
    Decimal base = a;
    while (exponent > 0) {
        if (exponent & 1) {
            auto r = Mul(result, base);
            if (!r) return std::nullopt;
            result = *r;
        }
        exponent >>= 1;
        if (exponent > 0) {
            auto s = Mul(base, base);
            if (!s) return std::nullopt;
            base = *s;
        }
    }
    return result;
}

}  // namespace rt
