// The counting text functions, case and blanks, the reading of numbers from text, the default text forms and
// the text ordering.
#include "platform/core/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/core/datetime.h"
#include "platform/core/exponent.h"
#include "platform/core/rounding.h"
#include "platform/core/utf8.h"

namespace rt {
namespace text {
namespace {

// Walks a text character by character; `unit` is the unit position (from 1) of the character at `byte`.
struct Cursor {
    std::string_view s;
    size_t byte = 0;
    int64_t unit = 1;

    bool AtEnd() const { return byte >= s.size(); }
    // Units and bytes of the character at the cursor (ASCII without decoding).
    Utf8Char Peek() const {
        const auto b = static_cast<unsigned char>(s[byte]);
        if (b < 0x80) return Utf8Char{b, 1, 1};
        return DecodeUtf8(s, byte);
    }
    // Moves both positions together, so c has to be the character Peek gave at this cursor; any
    // other would put byte and unit out of step.
    void Advance(const Utf8Char& c) {
        byte += c.bytes;
        unit += c.units;
    }
    // Moves to the first character that begins at or after unit `u` (or to the end).
    void SkipToUnit(int64_t u) {
        // When u falls inside a character of two units, that character is passed over: from unit
        // 1, SkipToUnit(2) stops at unit 3.
        while (!AtEnd() && unit < u)
            Advance(Peek());
    }
    // Moves over the characters that end at or before unit `last`.
    void TakeThrough(int64_t last) {
        while (!AtEnd()) {
            const Utf8Char c = Peek();
            // A character is taken whole or not at all. One of two units starting at unit 1 ends
            // at 1 + 2 - 1 = 2, so TakeThrough(1) leaves it out.
            if (unit + c.units - 1 > last) break;
            Advance(c);
        }
    }
};

// start + length - 1, without overflow.
int64_t LastUnit(int64_t start, int64_t length) {
    // Expects start to be at least 1, which the callers check. Start 3 and length 2 give 4; a
    // length of kToEnd exceeds kToEnd - 3 and gives kToEnd.
    if (length > kToEnd - start) return kToEnd;
    return start + length - 1;
}

// `word`, eight ASCII bytes, with each byte from `first` to `first` + 25 (the letters of one case) turned
// into the other case.
template <char First>
uint64_t SwapCaseOfLetters(uint64_t word) {
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    // The high bit of each byte: set from `first` on, and set past the last letter; no byte carries.
    const uint64_t from_first = word + kOnes * (0x80 - static_cast<unsigned char>(First));
    const uint64_t past_last = word + kOnes * (0x80 - static_cast<unsigned char>(First) - 26);
    const uint64_t letters = (from_first ^ past_last) & (kOnes * 0x80);
    return word ^ (letters >> 2);
}

// Case mapping by character. Runs of ASCII text are mapped eight bytes at a time; every other character is
// decoded, mapped and written back in its place, as long as it keeps its length (utf8.h promises so).
template <uint32_t (*Map)(uint32_t), char First>
void AppendMapped(std::string_view s, std::string& out) {
    const size_t start = out.size();
    out.resize(start + s.size());
    char* o = out.data() + start;
    for (size_t i = 0; i < s.size();) {
        uint64_t word;
        if (i + 8 <= s.size() && (std::memcpy(&word, s.data() + i, 8), (word & 0x8080808080808080ULL) == 0)) {
            word = SwapCaseOfLetters<First>(word);
            std::memcpy(o + i, &word, 8);
            i += 8;
            continue;
        }
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            o[i] = static_cast<char>(Map(b));
            ++i;
            continue;
        }
        const Utf8Char c = DecodeUtf8(s, i);
        char mapped[4];
        const size_t n = EncodeUtf8(c.valid() ? Map(c.code) : c.code, mapped);
        if (n != c.bytes) {
            // A character of another length: the rest is appended character by character.
            out.resize(start + i);
            while (i < s.size()) {
                const Utf8Char d = DecodeUtf8(s, i);
                AppendUtf8(d.valid() ? Map(d.code) : d.code, out);
                i += d.bytes;
            }
            return;
        }
        std::memcpy(o + i, mapped, n);
        i += c.bytes;
    }
}

}  // namespace

// Folds only A to Z, one byte to one byte, so texts of different byte length can never be equal,
// and a non-ASCII letter equals only the same bytes.
bool EqualsAsciiNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

int64_t Len(std::string_view s) {
    int64_t units = 0;
    for (size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++units;
            ++i;
        } else {
            const Utf8Char c = DecodeUtf8(s, i);
            units += c.units;
            i += c.bytes;
        }
    }
    return units;
}

std::string_view Left(std::string_view s, int64_t n) {
    if (n <= 0) return {};
    Cursor c{s};
    // With the cursor at unit 1, the last unit wanted is n itself. The result is a view into s and
    // is a unit short when a two-unit character straddles n.
    c.TakeThrough(n);
    return s.substr(0, c.byte);
}

std::string_view Right(std::string_view s, int64_t n) {
    if (n <= 0) return {};
    const int64_t total = Len(s);
    if (n >= total) return s;
    Cursor c{s};
    // For 5 units and n = 2 this skips to unit 4, leaving units 4 and 5. A character straddling
    // that start is dropped, not split.
    c.SkipToUnit(total - n + 1);
    return s.substr(c.byte);
}

std::string_view Mid(std::string_view s, int64_t start, int64_t length) {
    if (start < 1 || length <= 0) return {};
    Cursor c{s};
    c.SkipToUnit(start);
    const size_t from = c.byte;
    // The end counts from the start asked for, even if the skip went past it. Mid("abcd", 2, 2)
    // has last unit 3 and gives "bc"; a start beyond the text gives an empty view.
    c.TakeThrough(LastUnit(start, length));
    return s.substr(from, c.byte - from);
}

int64_t Pos(std::string_view s, std::string_view find, int64_t start) {
    if (find.empty() || start < 1) return 0;
    Cursor c{s};
    c.SkipToUnit(start);
    for (size_t from = c.byte; from < s.size();) {
        const size_t k = s.find(find, from);
        if (k == std::string_view::npos) return 0;
        // The search runs on bytes, so a hit counts only if it begins and ends between characters;
        // otherwise it could lie inside one.
        if (IsCharBoundary(s, k) && IsCharBoundary(s, k + find.size())) {
            // Units are counted only up to an accepted hit. The cursor has not passed from, and k
            // is a boundary, so the walk ends exactly on k.
            while (c.byte < k)
                c.Advance(c.Peek());
            return c.unit;
        }
        from = k + 1;
    }
    return 0;
}

std::string Replace(std::string_view s, int64_t start, int64_t n, std::string_view replacement) {
    if (start < 1 || n < 0) return std::string(s);
    Cursor c{s};
    c.SkipToUnit(start);
    const size_t from = c.byte;
    // With n = 0 nothing is removed and the replacement is inserted before start; a start beyond
    // the text appends it. Replace("abcd", 2, 2, "X") cuts bytes 1 and 2 and gives "aXd".
    if (n > 0) c.TakeThrough(LastUnit(start, n));
    std::string out;
    out.reserve(s.size() - (c.byte - from) + replacement.size());
    out.append(s.substr(0, from));
    out.append(replacement);
    out.append(s.substr(c.byte));
    return out;
}

void AppendLower(std::string_view s, std::string& out) {
    AppendMapped<LowerCode, 'A'>(s, out);
}
void AppendUpper(std::string_view s, std::string& out) {
    AppendMapped<UpperCode, 'a'>(s, out);
}

std::string Lower(std::string_view s) {
    std::string out;
    AppendLower(s, out);
    return out;
}

std::string Upper(std::string_view s) {
    std::string out;
    AppendUpper(s, out);
    return out;
}

std::string_view LeftTrim(std::string_view s) {
    const size_t i = s.find_first_not_of(' ');
    return i == std::string_view::npos ? std::string_view{} : s.substr(i);
}

std::string_view RightTrim(std::string_view s) {
    const size_t i = s.find_last_not_of(' ');
    return i == std::string_view::npos ? std::string_view{} : s.substr(0, i + 1);
}

std::string_view Trim(std::string_view s) {
    return RightTrim(LeftTrim(s));
}

std::string Fill(std::string_view chars, int64_t n) {
    n = std::min(n, kMaxFillUnits);
    if (n <= 0 || chars.empty()) return {};
    const int64_t unit_len = Len(chars);
    const int64_t repeats = n / unit_len;
    // Fill("abc", 7) has two whole repeats and a tail of one unit, "a", giving "abcabca". A
    // two-unit character that does not fit in the tail is left off.
    const std::string_view tail = Left(chars, n - repeats * unit_len);
    const size_t whole = static_cast<size_t>(repeats) * chars.size();
    std::string out;
    out.reserve(whole + tail.size());
    // The first copy seeds the doubling below, which would never grow from an empty string. With
    // no whole repeat, whole is 0 and only the tail is written.
    if (repeats > 0) out.append(chars);
    while (out.size() < whole)
        out.append(out, 0, std::min(out.size(), whole - out.size()));  // doubling
    out.append(tail);
    return out;
}

namespace {

// What the number grammar of IsNumber found in a text.
struct NumberText {
    std::string_view body;  // sign, digits, point and exponent, without the blanks around
    bool negative = false;
    int decimal_exponent = 0;  // power of ten of the leading significant digit, within a few units
    bool all_zero = true;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<NumberText> ScanNumber(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    const std::string_view t = s.substr(b, e - b);
    NumberText n;
    n.body = t;
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) n.negative = t[i++] == '-';
    int64_t lead = 0;  // position of the leading significant digit relative to the point
    bool any_digit = false, seen_point = false;
    int64_t int_digits = 0, zeros_after_point = 0;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.') {
            if (seen_point) return std::nullopt;
            seen_point = true;
            continue;
        }
        if (!IsDigit(c)) break;
        any_digit = true;
        if (n.all_zero && c == '0') {
            if (seen_point) ++zeros_after_point;
            continue;
        }
        if (n.all_zero) n.all_zero = false;
        if (!seen_point) ++int_digits;
    }
    if (!any_digit) return std::nullopt;
    lead = int_digits > 0 ? int_digits - 1 : -zeros_after_point - 1;
    int64_t exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool exp_negative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) exp_negative = t[i++] == '-';
        if (i >= t.size() || !IsDigit(t[i])) return std::nullopt;
        exponent = ReadExponentDigits(t, i);
        if (exp_negative) exponent = -exponent;
    }
    if (i != t.size()) return std::nullopt;
    n.decimal_exponent = static_cast<int>(std::clamp<int64_t>(lead + exponent, -(1 << 21), 1 << 21));
    return n;
}

// The double a scanned number holds; nullopt beyond the range of doubles (tiny magnitudes give 0).
std::optional<double> ToDouble(const NumberText& n) {
    // Settled before reading, so that zero stays zero with any exponent and "-0" gives plain 0.0.
    if (n.all_zero) return 0.0;
    std::string_view body = n.body;
    // std::from_chars accepts a leading minus but not a plus.
    if (!body.empty() && body.front() == '+') body.remove_prefix(1);
    double v = 0;
    const auto res = std::from_chars(body.data(), body.data() + body.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // The reader reports too large and too small alike. "1e400" leads at 400 and has no value;
        // "1e-400" leads at -400 and becomes zero with its sign.
        if (n.decimal_exponent > 0) return std::nullopt;
        return n.negative ? -0.0 : 0.0;
    }
    if (res.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    if (res.ptr != body.data() + body.size()) {
        // A form the grammar allows but the reader stops short of: read it exactly instead.
        const auto d = Decimal::Parse(body);
        if (!d) return std::nullopt;
        return d->ToDouble();
    }
    return v;
}

}  // namespace

bool IsNumber(std::string_view s) {
    const auto n = ScanNumber(s);
    return n && ToDouble(*n).has_value();
}

}  // namespace text

namespace {

// The number in a text as Integer and Long read it.
int32_t TextToInt32(std::string_view s) {
    const auto n = text::ScanNumber(s);
    if (!n) return 0;
    // A text that is no number gives 0, and so does one beyond the doubles: "1e400" gives 0, while
    // "99999999999" goes on and saturates at 2147483647.
    const auto d = text::ToDouble(*n);
    if (!d) return 0;
    // The decimal reading is preferred because it rounds the digits as written; the double serves
    // only where Decimal cannot parse the text.
    if (const auto dec = Decimal::Parse(n->body)) return RoundToInt32(*dec);
    return RoundToInt32(*d);  // beyond 38 digits: saturates
}

}  // namespace

NInt Len(const NString& s) {
    if (s.IsNull()) return NInt::Null();
    return NInt(static_cast<int32_t>(std::min<int64_t>(text::Len(*s), INT32_MAX)));
}

NString Left(const NString& s, const NInt& n) {
    if (s.IsNull() || n.IsNull()) return NString::Null();
    // text::Left answers a view into s, so the result copies it into a string of its own.
    return NString(std::string(text::Left(*s, *n)));
}

NString Right(const NString& s, const NInt& n) {
    if (s.IsNull() || n.IsNull()) return NString::Null();
    return NString(std::string(text::Right(*s, *n)));
}

NString Mid(const NString& s, const NInt& start) {
    if (s.IsNull() || start.IsNull()) return NString::Null();
    return NString(std::string(text::Mid(*s, *start)));
}

NString Mid(const NString& s, const NInt& start, const NInt& length) {
    if (s.IsNull() || start.IsNull() || length.IsNull()) return NString::Null();
    return NString(std::string(text::Mid(*s, *start, *length)));
}

NInt Pos(const NString& s, const NString& find) {
    return Pos(s, find, NInt(1));
}

NInt Pos(const NString& s, const NString& find, const NInt& start) {
    if (s.IsNull() || find.IsNull() || start.IsNull()) return NInt::Null();
    return NInt(static_cast<int32_t>(std::min<int64_t>(text::Pos(*s, *find, *start), INT32_MAX)));
}

NString Replace(const NString& s, const NInt& start, const NInt& n, const NString& replacement) {
    if (s.IsNull() || start.IsNull() || n.IsNull() || replacement.IsNull()) return NString::Null();
    return NString(text::Replace(*s, *start, *n, *replacement));
}

NString Fill(const NString& chars, const NInt& n) {
    if (chars.IsNull() || n.IsNull()) return NString::Null();
    return NString(text::Fill(*chars, *n));
}

NString Space(const NInt& n) {
    if (n.IsNull()) return NString::Null();
    return NString(text::Fill(" ", *n));
}

NString Lower(const NString& s) {
    return s.IsNull() ? s : NString(text::Lower(*s));
}
NString Upper(const NString& s) {
    return s.IsNull() ? s : NString(text::Upper(*s));
}
NString Trim(const NString& s) {
    return s.IsNull() ? s : NString(std::string(text::Trim(*s)));
}
NString LeftTrim(const NString& s) {
    return s.IsNull() ? s : NString(std::string(text::LeftTrim(*s)));
}
NString RightTrim(const NString& s) {
    return s.IsNull() ? s : NString(std::string(text::RightTrim(*s)));
}

NBool Match(const NString& text, const NString& pattern) {
    if (text.IsNull() || pattern.IsNull()) return NBool::Null();
    // The pattern is compiled anew on every call. A malformed one answers false, not null; null
    // comes only from a null argument.
    return NBool(MatchPattern(*pattern).Matches(*text));
}

NBool IsNumber(const NString& s) {
    return s.IsNull() ? NBool::Null() : NBool(text::IsNumber(*s));
}
NBool IsDate(const NString& s) {
    return s.IsNull() ? NBool::Null() : NBool(ParseDate(*s).has_value());
}
NBool IsTime(const NString& s) {
    return s.IsNull() ? NBool::Null() : NBool(ParseTime(*s).has_value());
}

NInt Integer(const NString& s) {
    return s.IsNull() ? NInt::Null() : NInt(TextToInt32(*s));
}
NLong Long(const NString& s) {
    return Integer(s);
}

NDec Dec(const NString& s) {
    if (s.IsNull()) return NDec::Null();
    const auto n = text::ScanNumber(*s);
    if (!n || !text::ToDouble(*n)) return NDec(Decimal{});
    const auto d = Decimal::Parse(n->body);
    // A text that reads as a double but that Decimal cannot parse gives null, whereas text that is
    // no number gave 0 above.
    return d ? NDec(*d) : NDec::Null();
}

NDouble Double(const NString& s) {
    if (s.IsNull()) return NDouble::Null();
    const auto n = text::ScanNumber(*s);
    if (!n) return NDouble(0.0);
    return NDouble(text::ToDouble(*n).value_or(0.0));
}

NInt Integer(const Value& v) {
    if (v.is_null()) return NInt::Null();
    switch (v.type()) {
        case ValueType::String:
            return Integer(NString(v.str()));
        case ValueType::Boolean:
            return NInt(v.boolean() ? 1 : 0);
        case ValueType::Integer:
        case ValueType::Long:
        case ValueType::ULong:
            return NInt(RoundToInt32(Decimal(v.integer())));
        case ValueType::Real:
        case ValueType::Double:
            return NInt(RoundToInt32(v.real()));
        case ValueType::Decimal:
            return NInt(RoundToInt32(v.dec()));
        case ValueType::Date:
        case ValueType::DateTime:
        case ValueType::Time:
            return NInt(0);
    }
    return NInt(0);
}

NLong Long(const Value& v) {
    return Integer(v);
}

NDec Dec(const Value& v) {
    if (v.is_null()) return NDec::Null();
    if (v.type() == ValueType::String) return Dec(NString(v.str()));
    if (v.type() == ValueType::Boolean) return NDec(Decimal(v.boolean() ? 1 : 0));
    // Strings and booleans are settled above; a numeric value with no decimal form gives null, and
    // what remains, such as a date, gives 0.
    if (v.is_numeric()) {
        const auto d = v.AsDecimal();
        return d ? NDec(*d) : NDec::Null();
    }
    return NDec(Decimal{});
}

NDouble Double(const Value& v) {
    if (v.is_null()) return NDouble::Null();
    if (v.type() == ValueType::String) return Double(NString(v.str()));
    if (v.type() == ValueType::Boolean) return NDouble(v.boolean() ? 1.0 : 0.0);
    return NDouble(v.AsDouble());
}

NString String(const NString& v) {
    return v;
}
NString String(const NInt& v) {
    return v.IsNull() ? NString::Null() : NString(std::to_string(*v));
}
NString String(const NDec& v) {
    return v.IsNull() ? NString::Null() : NString(v->ToString());
}
NString String(const NDouble& v) {
    return v.IsNull() ? NString::Null() : NString(DoubleToText(*v));
}
NString String(const NBool& v) {
    return v.IsNull() ? NString::Null() : NString(*v ? "true" : "false");
}
NString String(const NDate& v) {
    return v.IsNull() ? NString::Null() : NString(v->ToString());
}
NString String(const NTime& v) {
    return v.IsNull() ? NString::Null() : NString(v->ToString());
}
NString String(const NDateTime& v) {
    return v.IsNull() ? NString::Null() : NString(v->ToString());
}
NString String(const Value& v) {
    return v.is_null() ? NString::Null() : NString(ToText(v));
}

namespace {

// The bytes of text::Lower(s), one at a time, without building it.
class FoldedBytes {
  public:
    explicit FoldedBytes(std::string_view s) : s_(s) {}

    // The next byte, or -1 at the end.
    int Next() {
        if (pending_pos_ < pending_len_) return static_cast<unsigned char>(pending_[pending_pos_++]);
        if (i_ >= s_.size()) return -1;
        const auto b = static_cast<unsigned char>(s_[i_]);
        if (b < 0x80) {
            ++i_;
            return b >= 'A' && b <= 'Z' ? b + 0x20 : b;
        }
        const Utf8Char c = DecodeUtf8(s_, i_);
        i_ += c.bytes;
        // The lower-case form may take a different number of bytes than the source, so it is
        // encoded whole here, the first byte returned now and the rest by later calls.
        pending_len_ = EncodeUtf8(c.valid() ? LowerCode(c.code) : c.code, pending_);
        pending_pos_ = 1;
        return static_cast<unsigned char>(pending_[0]);
    }

  private:
    std::string_view s_;
    size_t i_ = 0;
    char pending_[4] = {};
    size_t pending_len_ = 0;
    size_t pending_pos_ = 0;
};

}  // namespace

namespace {

// Eight ASCII bytes with the letters A to Z folded to a to z (every byte below 0x80).
uint64_t FoldAscii8(uint64_t x) {
    constexpr uint64_t kOnes = 0x0101010101010101ULL, kHigh = 0x8080808080808080ULL;
    // Adding 0x3F sets the high bit of a byte from 'A' up, adding 0x25 that of one past 'Z'. No
    // byte carries into the next, since 0x7F + 0x3F is 0xBE; this is why the input must be ASCII.
    const uint64_t at_least_a = x + kOnes * (0x80 - 'A');
    const uint64_t past_z = x + kOnes * (0x80 - 'Z' - 1);
    // The high bit of each capital moves down to 0x20, the case bit. 'M' (0x4D) gives 0x8C and
    // 0x72, so it gains 0x20 and becomes 'm'; '[' (0x5B) gives 0x9A and 0x80 and stays.
    return x | ((at_least_a & ~past_z & kHigh) >> 2);
}

}  // namespace

// Orders by the folded bytes first and by the raw bytes only on a tie, so 0 means identical texts:
// "Oslo" and "oslo" fold alike, and the capital comes first.
int CompareText(std::string_view a, std::string_view b) {
    // Both ASCII in the common case: fold and compare eight bytes, then one byte, at a time.
    const size_t common = std::min(a.size(), b.size());
    size_t i = 0;
    for (; i + 8 <= common; i += 8) {
        uint64_t x, y;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        // Has to come before FoldAscii8, which works only on bytes below 0x80.
        if (((x | y) & 0x8080808080808080ULL) != 0) break;
        if (x != y && FoldAscii8(x) != FoldAscii8(y)) break;  // the byte loop finds where
    }
    for (; i < common; ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if ((x | y) >= 0x80) break;
        if (x >= 'A' && x <= 'Z') x += 0x20;
        if (y >= 'A' && y <= 'Z') y += 0x20;
        if (x != y) return x < y ? -1 : 1;
    }
    if (i == common) {
        if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    } else {
        // A non-ASCII byte at i: compare the folded rest. Both texts agree, folded, up to i, and a
        // character that starts before i is ASCII, so i is a character boundary in both.
        FoldedBytes fa(a.substr(i)), fb(b.substr(i));
        for (;;) {
            const int x = fa.Next(), y = fb.Next();
            // The end reads as -1, below every byte, so a text that runs out first sorts first.
            if (x != y) return x < y ? -1 : 1;
            if (x < 0) break;
        }
    }
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Packs the first eight folded bytes with the first one highest, so that comparing keys as
// integers compares those bytes in order. Equal keys settle nothing: the texts may differ later,
// or only in case, and CompareText has to decide.
uint64_t TextSortKey(std::string_view s) {
    uint64_t key = 0;
    size_t taken = 0;
    if (IsAscii(s.substr(0, 8))) {
        for (; taken < 8 && taken < s.size(); ++taken) {
            auto c = static_cast<unsigned char>(s[taken]);
            if (c >= 'A' && c <= 'Z') c += 0x20;
            key = key << 8 | c;
        }
    } else {
        // Every character that starts in the first 8 bytes ends within 11; a character cut at 11 only
        // changes bytes past the key.
        std::string folded;
        text::AppendLower(s.substr(0, 11), folded);
        for (; taken < 8 && taken < folded.size(); ++taken) {
            key = key << 8 | static_cast<unsigned char>(folded[taken]);
        }
    }
    // An empty text is answered apart because the shift below would be by 64 bits, which is
    // undefined.
    if (taken == 0) return 0;
    // Short texts are moved up to the top bytes with zeros behind: "Ab" packs to 0x6162, then
    // shifts by 48 to 0x6162000000000000, ahead of "abc".
    return taken == 8 ? key : key << (8 * (8 - taken));
}

}  // namespace rt
