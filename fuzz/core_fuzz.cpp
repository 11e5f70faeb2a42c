// Arbitrary bytes into the pattern test, the display formats and the counting text functions. Besides
// crashes and sanitizer reports, it traps when a result breaks a rule the functions promise: a character
// split, a count exceeded, an ordering that is not antisymmetric, a case change that changes a length.
//
// Input: byte 0 and 1 pick two small numbers, then the rest is "first\0second" (no "\0": both the same).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/datefuncs.h"
#include "platform/core/format.h"
#include "platform/core/match.h"
#include "platform/core/strings.h"
#include "platform/core/utf8.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

// A slice of `s` that a counting function answered: a whole run of characters of `s`.
void CheckSlice(std::string_view s, std::string_view slice) {
    if (slice.empty()) return;
    const size_t at = static_cast<size_t>(slice.data() - s.data());
    Check(at + slice.size() <= s.size());
    Check(rt::IsCharBoundary(s, at) && rt::IsCharBoundary(s, at + slice.size()));
}

void FuzzText(std::string_view a, std::string_view b, int64_t m, int64_t n) {
    using namespace rt;
    const int64_t len = text::Len(b);
    Check(len >= 0 && len <= 2 * static_cast<int64_t>(b.size()));

    const std::string_view left = text::Left(b, n);
    CheckSlice(b, left);
    Check(left.data() == b.data() || left.empty());
    Check(text::Len(left) <= std::max<int64_t>(n, 0));
    const std::string_view right = text::Right(b, n);
    CheckSlice(b, right);
    Check(text::Len(right) <= std::max<int64_t>(n, 0));
    const std::string_view mid = text::Mid(b, m, n);
    CheckSlice(b, mid);
    Check(text::Len(mid) <= std::max<int64_t>(n, 0));
    CheckSlice(b, text::Mid(b, m));

    const int64_t pos = text::Pos(b, a, m);
    if (pos > 0) {
        Check(pos >= m && text::Mid(b, pos, text::Len(a)) == a);
    }
    const std::string replaced = text::Replace(b, m, n, a);
    Check(replaced.size() <= b.size() + a.size());

    const std::string lower = text::Lower(b), upper = text::Upper(b);
    Check(lower.size() == b.size() && upper.size() == b.size());
    Check(text::Len(lower) == len && text::Len(upper) == len);

    const int64_t fill_units = std::min<int64_t>(n, 4096);  // the cap itself is a unit test
    const std::string fill = text::Fill(a, fill_units);
    Check(text::Len(fill) <= std::max<int64_t>(fill_units, 0));

    const int ab = CompareText(a, b), ba = CompareText(b, a);
    Check(ab == -ba && CompareText(a, a) == 0);
    Check((ab == 0) == (a == b));

    text::Trim(b);
    text::IsNumber(b);
    Integer(NString(std::string(b)));
    Dec(NString(std::string(b)));
    Double(NString(std::string(b)));
    IsDate(NString(std::string(b)));
    DateTimeOf(NString(std::string(b)));
    TimeOf(NString(std::string(b)));
}

void FuzzFormat(std::string_view format, std::string_view b) {
    using namespace rt;
    const DisplayFormat f(format);
    std::string out;
    f.AppendText(b, out);
    if (const auto d = Decimal::Parse(b)) {
        f.AppendDecimal(*d, out);
        f.AppendDecimal(d->Negate(), out);
    }
    const NDouble dbl = Double(NString(std::string(b)));
    f.AppendDouble(*dbl, out);
    f.AppendDouble(-*dbl * 1e10, out);
    f.AppendInteger(*Long(NString(std::string(b))), out);
    f.AppendInteger(INT64_MIN, out);
    f.AppendDecimal(*Decimal::Parse("-99999999999999999999.999999999999999999"), out);
    f.AppendDouble(1e308, out);
    f.AppendDouble(5e-324, out);
    f.AppendDate(*Date::Make(9999, 12, 31), out);
    f.AppendDateTime(DateTime(*Date::Make(1, 1, 1), *Time::Make(23, 59, 59, 999999)), out);
    f.AppendTime(*Time::Make(0, 0, 0), out);
    f.AppendNull(ValueType::Decimal, out);
    f.AppendNull(ValueType::String, out);
    f.AppendTo(Value::Boolean(true), out);
    String(NString(std::string(b)), format);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // Small counts and positions, some negative, a few huge.
    auto number = [](uint8_t byte) -> int64_t {
        if (byte == 0xFF) return INT32_MAX;
        if (byte == 0xFE) return INT32_MIN;
        return static_cast<int8_t>(byte);
    };
    const int64_t m = number(data[0]), n = number(data[1]);
    const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const size_t cut = rest.find('\0');
    const std::string_view a = cut == std::string_view::npos ? rest : rest.substr(0, cut);
    const std::string_view b = cut == std::string_view::npos ? rest : rest.substr(cut + 1);

    const rt::MatchPattern pattern(a);
    const bool matched = pattern.Matches(b);
    if (!pattern.valid()) Check(!matched);
    if (a.empty()) Check(matched);

    FuzzText(a, b, m, n);
    FuzzFormat(a, b);
    return 0;
}
