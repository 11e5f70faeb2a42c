// Exact decimal arithmetic: parsing, text forms, the four operations, rounding and overflow.
#include "platform/core/decimal.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace rt {
namespace {

// A text that does not parse is reported as a failure, and the test goes on with the default
// decimal instead of reading an empty optional.
Decimal D(const char* s) {
    auto d = Decimal::Parse(s);
    EXPECT_TRUE(d.has_value()) << s;
    return d.value_or(Decimal{});
}

// `out` is what ToString gives, so a case checks the value and its normal form together: "12.50"
// comes back as "12.5".
struct ParseCase {
    const char* in;
    const char* out;  // nullptr: refused
};

// Each case through `parse`: refused, or read into the text `out`.
void ExpectParsed(std::optional<Decimal> (*parse)(std::string_view), const std::vector<ParseCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        auto d = parse(c.in);
        if (!c.out) {
            EXPECT_FALSE(d.has_value()) << d->ToString();
        } else {
            // Has to stop before the dereference below. ASSERT returns from this helper alone: the
            // remaining cases are skipped and the calling test goes on.
            ASSERT_TRUE(d.has_value());
            EXPECT_EQ(d->ToString(), c.out);
        }
    }
}

// Fraction digits past the 18th are rounded off, half away from zero, so 5e-19 becomes 1e-18 and
// 4e-19 becomes 0. Integer digits are never dropped: a value that needs more than 38 of them is
// refused.
TEST(DecimalTest, ParseAndText) {
    ExpectParsed(Decimal::Parse,
                 {
                     {"0", "0"},
                     {"-0", "0"},
                     {"12.50", "12.5"},
                     {" 3 ", "3"},
                     {".5", "0.5"},
                     {"5.", "5"},
                     {"+7", "7"},
                     {"-0.001", "-0.001"},
                     {"1e3", "1000"},
                     {"2.5E-2", "0.025"},
                     {"0.0000000000000000005", "0.000000000000000001"},  // 19th digit rounds into the 18th
                     {"0.0000000000000000004", "0"},
                     {"99999999999999999999999999999999999999", "99999999999999999999999999999999999999"},
                     {"999999999999999999999999999999999999999", nullptr},  // 39 integer digits
                     {"1.23456789012345678901234567890123456789", "1.234567890123456789"},
                     {"", nullptr},
                     {"-", nullptr},
                     {".", nullptr},
                     {"1,5", nullptr},
                     {"1.2.3", nullptr},
                     {"1e", nullptr},
                     {"abc", nullptr},
                     {"1e99999999999", nullptr},
                     {"1e-99999999999", "0"},
                 });
}

// What counts is the value, not the digits written: "100e-20" is 1e-18 and passes. Refused are
// nonzero digits past the 18th fraction place and values of more than 38 digits in total, even
// where the fraction alone would fit, as with 30 digits before the point and 11 after.
TEST(DecimalTest, ParseExactRefusesWhatParseWouldRound) {
    ExpectParsed(Decimal::ParseExact,
                 {
                     {"12.50", "12.5"},
                     {" -0.000 ", "0"},
                     {"0.000000000000000001", "0.000000000000000001"},
                     {"1e-18", "0.000000000000000001"},
                     {"100e-20", "0.000000000000000001"},
                     {"1.5e3", "1500"},
                     {"0e-400", "0"},
                     {"99999999999999999999999999999999999999", "99999999999999999999999999999999999999"},
                     {"1e-300", nullptr},
                     {"0.0000000000000000001", nullptr},
                     {"0.0000000000000000005", nullptr},
                     {"1.23456789012345678901", nullptr},
                     {"123456789012345678901234567890.12345678901", nullptr},  // 38 digits kept of 41
                     {"1e38", nullptr},
                     {"1,5", nullptr},
                 });
}

// Texts whose exponent and digits both run far beyond any decimal's range and cancel out: the value is
// what the two make together, read exactly by Parse and ParseExact, or refused where it is out of range
// (Parse rounds a tiny one to 0, ParseExact refuses it).
TEST(DecimalTest, LongTextsWithLargeExponentsReadWhatTheyHold) {
    // The counts match the exponents below. In "0." + zeros + "1" the 1 stands at fraction place
    // 100,002, so e100002 makes it 1 and e100000 makes it 0.01. "1" + more_zeros is 10^100010,
    // which e-100010 takes back to 1.
    const std::string zeros(100001, '0'), more_zeros(100010, '0');
    const std::string largest_power = "1" + std::string(37, '0');  // 10^37, the largest with 38 digits
    const std::string smallest = "0.000000000000000001";
    struct Case {
        std::string text;
        std::optional<std::string> parsed;  // nullopt: refused
        std::optional<std::string> exact;
    } cases[] = {
        {"0." + zeros + "1e100002", "1", "1"},
        {"-0." + zeros + "25e100003", "-25", "-25"},
        {"0." + zeros + "1e100000", "0.01", "0.01"},
        {"0." + zeros + "1e100039", largest_power, largest_power},
        {"0." + zeros + "1e100040", std::nullopt, std::nullopt},  // 39 integer digits
        {"0." + zeros + "1e99984", smallest, smallest},
        {"0." + zeros + "1e99983", "0", std::nullopt},  // below the smallest fraction kept
        {"1" + more_zeros + "e-100010", "1", "1"},
        {"15" + more_zeros + "e-100011", "1.5", "1.5"},
        {"1" + more_zeros + ".5e-100011", "0.1", std::nullopt},  // the 5 is 100,012 digits down
        {"1" + more_zeros + "e-100028", smallest, smallest},
        {"1" + more_zeros + "e-100029", "0", std::nullopt},
        {"1" + more_zeros + "e-99973", largest_power, largest_power},
        {"1" + more_zeros + "e-99972", std::nullopt, std::nullopt},
        {"1e" + std::string(40, '9'), std::nullopt, std::nullopt},
        {"1e-" + std::string(40, '9'), "0", std::nullopt},
    };
    for (const Case& c : cases) {
        // The shortest text has 42 characters, so size() - 12 does not wrap below zero. Whole
        // texts would flood the failure output.
        SCOPED_TRACE(c.text.substr(0, 12) + "..." + c.text.substr(c.text.size() - 12));
        for (bool exact : {false, true}) {
            const std::optional<Decimal> d = exact ? Decimal::ParseExact(c.text) : Decimal::Parse(c.text);
            const std::optional<std::string>& want = exact ? c.exact : c.parsed;
            if (!want) {
                EXPECT_FALSE(d.has_value()) << exact << " " << d->ToString();
            } else {
                ASSERT_TRUE(d.has_value()) << exact;
                EXPECT_EQ(d->ToString(), *want) << exact;
            }
        }
    }
}

// The operations return optionals, empty when there is no result to hold. Quotients are rounded at
// the 18th fraction digit, so 2/3 ends in 7, and -2/3 mirrors it.
TEST(DecimalTest, Arithmetic) {
    EXPECT_EQ(Mul(Decimal(87), D("2.264368"))->ToString(), "197.000016");
    EXPECT_EQ(Add(D("0.1"), D("0.2"))->ToString(), "0.3");
    EXPECT_EQ(Sub(D("1"), D("1.000000000000000001"))->ToString(), "-0.000000000000000001");
    EXPECT_EQ(Div(Decimal(1), Decimal(3))->ToString(), "0.333333333333333333");
    EXPECT_EQ(Div(Decimal(2), Decimal(3))->ToString(), "0.666666666666666667");
    EXPECT_EQ(Div(Decimal(-2), Decimal(3))->ToString(), "-0.666666666666666667");
    EXPECT_EQ(Div(D("197.000016"), Decimal(87))->ToString(), "2.264368");
    EXPECT_FALSE(Div(Decimal(1), Decimal(0)).has_value());
    // This is 10^38 - 1. Adding 1 needs a 39th digit, and with no fraction digits to give up the
    // sum has to be refused.
    auto big = D("99999999999999999999999999999999999999");
    EXPECT_FALSE(Add(big, Decimal(1)).has_value());
    EXPECT_FALSE(Mul(big, Decimal(10)).has_value());
    // A large product keeps as many fraction digits as fit in 38.
    EXPECT_EQ(Mul(D("12345678901234567890.123456789"), D("1000"))->ToString(),
              "12345678901234567890123.456789");
    EXPECT_EQ(Pow(Decimal(2), 10)->ToString(), "1024");
    EXPECT_EQ(Pow(Decimal(2), -2)->ToString(), "0.25");
    EXPECT_FALSE(Pow(Decimal(0), -1).has_value());
}

// The stored digits alone do not decide: 9.999999999999999999 has 19 digits and 10 has two, yet 10
// is greater, so the scales have to be taken into account.
TEST(DecimalTest, ComparisonIgnoresScale) {
    EXPECT_EQ(D("1.50"), D("1.5"));
    EXPECT_LT(D("-2"), D("-1.5"));
    EXPECT_LT(D("1.4999999999"), D("1.5"));
    EXPECT_GT(D("10"), D("9.999999999999999999"));
    EXPECT_EQ(D("0") <=> D("-0"), std::strong_ordering::equal);
}

// Halves go away from zero on both sides, while Truncate goes toward zero: -7.9 gives -7, not -8.
// 1.005 rounds to 1.01 because a decimal holds that half exactly, which a double cannot.
TEST(DecimalTest, Rounding) {
    EXPECT_EQ(D("2.5").RoundToInt64(), 3);
    EXPECT_EQ(D("-2.5").RoundToInt64(), -3);
    EXPECT_EQ(D("2.4999").RoundToInt64(), 2);
    EXPECT_EQ(D("-7.9").Truncate().ToString(), "-7");
    EXPECT_EQ(D("1.005").Round(2).ToString(), "1.01");
    EXPECT_FALSE(D("1e30").RoundToInt64().has_value());
}

// The value is mantissa / 10^scale: -5 with scale 1 is -0.5, 12 with scale -2 is 1200, and 15 with
// scale 19 is 1.5e-18, which rounds to 2e-18.
TEST(DecimalTest, FromPartsAtTheEdges) {
    struct Case {
        const char* label;
        // The smallest value is a shifted 1 because there are no 128-bit literals. It is -2^127,
        // has 39 digits and cannot be negated within this type. Scale 37 leaves two integer
        // digits, and the rest is rounded to 18 places.
        __int128 mantissa;
        int scale;
        const char* want;  // nullptr: not representable
    } cases[] = {
        {"plain", -5, 1, "-0.5"},
        {"trailing zeros", 1200, 2, "12"},
        {"negative scale", 12, -2, "1200"},
        {"scale past 18 rounds", 15, 19, "0.000000000000000002"},
        {"smallest mantissa", static_cast<__int128>(static_cast<unsigned __int128>(1) << 127), 0, nullptr},
        {"smallest mantissa, large scale", static_cast<__int128>(static_cast<unsigned __int128>(1) << 127),
         37, "-17.014118346046923173"},
        {"smallest scale", 1, INT_MIN, nullptr},
        {"largest scale", 1, INT_MAX, "0"},
        {"zero with any scale", 0, INT_MIN, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto d = Decimal::FromParts(c.mantissa, c.scale);
        if (!c.want) {
            EXPECT_FALSE(d.has_value());
        } else {
            ASSERT_TRUE(d.has_value());
            EXPECT_EQ(d->ToString(), c.want);
        }
    }
}

// The double nearest to 0.1 lies slightly above it and would read 0.100000000000000006 at 18
// places, but the short decimal 0.1 is expected. NaN and values beyond 38 digits give no decimal.
TEST(DecimalTest, FromDouble) {
    EXPECT_EQ(Decimal::FromDouble(0.1)->ToString(), "0.1");
    EXPECT_EQ(Decimal::FromDouble(12.5)->ToString(), "12.5");
    EXPECT_EQ(Decimal::FromDouble(-1e-5)->ToString(), "-0.00001");
    EXPECT_FALSE(Decimal::FromDouble(1e300).has_value());
    EXPECT_FALSE(Decimal::FromDouble(std::numeric_limits<double>::quiet_NaN()).has_value());
    EXPECT_DOUBLE_EQ(D("197.000016").ToDouble(), 197.000016);
}

}  // namespace
}  // namespace rt
