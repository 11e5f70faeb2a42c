// The text functions: counting in units (ASCII 1, other characters 2, never split), malformed UTF-8, nulls,
// case, blanks, fill caps, reading numbers, default text forms and the text ordering.
#include "platform/core/strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "platform/core/utf8.h"

namespace rt {
namespace {

// The type matters: Integer, Dec, Double and String also take other types, and an NString selects
// their text form.
const NString kNull = NString::Null();

// Expects `got` to be the text `want`, or null when want is nullptr.
void ExpectText(const NString& got, const char* want) {
    // nullptr and "" are different expectations: an empty text is a value, so a function that
    // returns "" where null is due fails here.
    if (!want) {
        EXPECT_TRUE(IsNull(got)) << "got \"" << *got << "\"";
    } else {
        // ASSERT leaves this helper before the dereference, but not the calling test, so the later
        // cases of a table still run.
        ASSERT_FALSE(IsNull(got));
        EXPECT_EQ(*got, want);
    }
}

// A malformed sequence counts each of its bytes as a character of two units: "\xE2\x82x" is two
// strays and an x, 2 + 2 + 1 = 5. Overlong forms, surrogates and codes beyond U+10FFFF are split
// into strays in the same way, so "\xED\xA0\x80" gives 6.
TEST(StringsTest, LenCountsAsciiOneAndOtherCharactersTwo) {
    struct Case {
        const char* label;
        const char* text;
        int32_t len;
    } cases[] = {
        {"empty", "", 0},
        {"ascii", "abc", 3},
        {"two-byte", "\xC3\xA9", 2},                 // é
        {"mixed", "a\xC3\xA9", 3},                   // aé
        {"chinese", "\xE4\xB8\xAD\xE6\x96\x87", 4},  // 中文
        {"four-byte", "\xF0\x9F\x98\x80", 2},        // an emoji
        {"stray continuation", "\x80", 2},
        {"invalid lead", "\xFF", 2},
        {"cut two-byte", "\xC3", 2},
        {"cut three-byte is two strays", "\xE2\x82", 4},
        {"overlong is two strays", "\xC0\xAF", 4},
        {"surrogate is three strays", "\xED\xA0\x80", 6},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 8},
        {"cut character then ascii", "\xE2\x82x", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(*Len(NString(c.text)), c.len);
        // The plain function under text:: has to agree with the nullable one on the same bytes,
        // malformed ones included.
        EXPECT_EQ(text::Len(c.text), c.len);
    }
    EXPECT_TRUE(IsNull(Len(kNull)));
}

// A character belongs to the result only if all its units lie in the range. In "a\xE4\xB8\xAD" "b"
// the units are 1, 2-3 and 4: Mid from 3 for 2 units covers 3-4, leaves out the character that
// began at 2, and gives "b". The result can therefore be shorter than the length asked for, even
// empty.
TEST(StringsTest, LeftRightMidNeverSplitACharacter) {
    // A null can serve as the marker because this table never tests a null length; what a null
    // length gives is checked in NullArgumentsGiveNull.
    const NInt kToEnd = NInt::Null();  // marks "no length" below
    struct Case {
        const char* label;
        char fn;  // 'L' Left(s, a), 'R' Right(s, a), 'M' Mid(s, a [, b])
        const char* s;
        // INT32_MAX is used both as start and as length, so an end computed as start + length in
        // 32 bits would overflow.
        int32_t a;
        NInt b;
        const char* want;
    } cases[] = {
        {"left ascii", 'L', "abc", 2, kToEnd, "ab"},
        {"left stops before a cut character", 'L', "a\xC3\xA9", 2, kToEnd, "a"},
        {"left takes a whole character", 'L', "a\xC3\xA9", 3, kToEnd, "a\xC3\xA9"},
        {"left zero", 'L', "abc", 0, kToEnd, ""},
        {"left negative", 'L', "abc", -1, kToEnd, ""},
        {"left past the end", 'L', "abc", 99, kToEnd, "abc"},
        {"left chinese", 'L', "\xE4\xB8\xAD\xE6\x96\x87", 3, kToEnd, "\xE4\xB8\xAD"},
        {"left stray byte", 'L',
         "\xFF"
         "a",
         2, kToEnd, "\xFF"},
        {"right ascii", 'R', "abc", 2, kToEnd, "bc"},
        {"right leaves out a cut character", 'R',
         "\xC3\xA9"
         "a",
         2, kToEnd, "a"},
        {"right whole character", 'R', "a\xC3\xA9", 2, kToEnd, "\xC3\xA9"},
        {"right past the start", 'R', "abc", 5, kToEnd, "abc"},
        {"right zero", 'R', "abc", 0, kToEnd, ""},
        {"right negative", 'R', "abc", -2, kToEnd, ""},
        {"mid to the end", 'M', "abc", 2, kToEnd, "bc"},
        {"mid start on a second unit", 'M',
         "\xC3\xA9"
         "a",
         2, kToEnd, "a"},
        {"mid range cuts a character", 'M',
         "\xC3\xA9"
         "a",
         1, NInt(1), ""},
        {"mid whole character", 'M',
         "a\xE4\xB8\xAD"
         "b",
         2, NInt(2), "\xE4\xB8\xAD"},
        {"mid start inside, range covers next", 'M',
         "a\xE4\xB8\xAD"
         "b",
         3, NInt(2), "b"},
        {"mid start zero", 'M', "abc", 0, kToEnd, ""},
        {"mid start negative", 'M', "abc", -5, NInt(2), ""},
        {"mid start past the end", 'M', "abc", 4, kToEnd, ""},
        {"mid length past the end", 'M', "abc", 2, NInt(99), "bc"},
        {"mid length zero", 'M', "abc", 2, NInt(0), ""},
        {"mid length negative", 'M', "abc", 2, NInt(-1), ""},
        {"mid largest length", 'M', "abc", 1, NInt(INT32_MAX), "abc"},
        {"mid largest start", 'M', "abc", INT32_MAX, NInt(INT32_MAX), ""},
        // The quote-stripping of a Describe answer: Mid(s, 2, Len(s) - 2).
        {"mid strips enclosing quotes", 'M', "\"1~tif(a,1,0)\"", 2, NInt(12), "1~tif(a,1,0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // `got` starts as an empty text that is not null; the letter of the case picks the one
        // call that replaces it.
        NString got;
        if (c.fn == 'L') got = Left(NString(c.s), c.a);
        if (c.fn == 'R') got = Right(NString(c.s), c.a);
        // The marker has to select the two-argument form. Passed on as a length it would make the
        // result null instead of running to the end.
        if (c.fn == 'M') got = IsNull(c.b) ? Mid(NString(c.s), c.a) : Mid(NString(c.s), c.a, c.b);
        ExpectText(got, c.want);
    }
}

// A call here has one null and otherwise valid arguments, so a null result can come from that
// argument alone. The positions are tried in turn, because a function could check its text and
// forget a start, a count or the replacement.
TEST(StringsTest, NullArgumentsGiveNull) {
    EXPECT_TRUE(IsNull(Left(kNull, 1)));
    EXPECT_TRUE(IsNull(Left("a", NInt::Null())));
    EXPECT_TRUE(IsNull(Right(kNull, 1)));
    EXPECT_TRUE(IsNull(Mid("abc", NInt::Null())));
    EXPECT_TRUE(IsNull(Mid("abc", 1, NInt::Null())));
    EXPECT_TRUE(IsNull(Pos(kNull, "a")));
    EXPECT_TRUE(IsNull(Pos("a", kNull)));
    EXPECT_TRUE(IsNull(Pos("a", "a", NInt::Null())));
    EXPECT_TRUE(IsNull(Replace("abc", 1, 1, kNull)));
    EXPECT_TRUE(IsNull(Replace("abc", NInt::Null(), 1, "x")));
    EXPECT_TRUE(IsNull(Lower(kNull)));
    EXPECT_TRUE(IsNull(Upper(kNull)));
    EXPECT_TRUE(IsNull(Trim(kNull)));
    EXPECT_TRUE(IsNull(LeftTrim(kNull)));
    EXPECT_TRUE(IsNull(RightTrim(kNull)));
    EXPECT_TRUE(IsNull(Fill(kNull, 3)));
    EXPECT_TRUE(IsNull(Fill("a", NInt::Null())));
    EXPECT_TRUE(IsNull(Space(NInt::Null())));
    EXPECT_TRUE(IsNull(Match(kNull, "a")));
    EXPECT_TRUE(IsNull(Match("a", kNull)));
    EXPECT_TRUE(IsNull(IsNumber(kNull)));
    EXPECT_TRUE(IsNull(IsDate(kNull)));
    EXPECT_TRUE(IsNull(IsTime(kNull)));
    EXPECT_TRUE(IsNull(Integer(kNull)));
    EXPECT_TRUE(IsNull(Long(kNull)));
    EXPECT_TRUE(IsNull(Dec(kNull)));
    EXPECT_TRUE(IsNull(Double(kNull)));
    EXPECT_TRUE(IsNull(String(kNull)));
    // A null number, date or Value has to stay null as text, not turn into "" or into the text of
    // its initial value.
    EXPECT_TRUE(IsNull(String(NInt::Null())));
    EXPECT_TRUE(IsNull(String(NDate::Null())));
    EXPECT_TRUE(IsNull(String(Value::Null(ValueType::Long))));
}

// Positions count units from 1, which leaves 0 free for "not found", also for an empty search text
// or a start outside the text. In "a\xC3\xA9" "b" the b is at 1 + 2 + 1 = 4. A plain byte search
// is not enough: it would find "\xE2\x82" inside the whole character "\xE2\x82\xAC", where the
// answer has to be 0.
TEST(StringsTest, PosFindsWholeCharactersOnly) {
    struct Case {
        const char* label;
        const char* s;
        const char* find;
        int32_t start;
        int32_t want;
    } cases[] = {
        {"first", "abcabc", "c", 1, 3},
        {"from a start", "abcabc", "c", 4, 6},
        {"start on the match", "abcabc", "c", 3, 3},
        {"absent", "abc", "d", 1, 0},
        {"case-sensitive", "ABC", "b", 1, 0},
        {"empty find", "abc", "", 1, 0},
        {"empty text", "", "a", 1, 0},
        {"start zero", "abc", "a", 0, 0},
        {"start negative", "abc", "a", -3, 0},
        {"start past the end", "abc", "a", 4, 0},
        {"unit position after a wide character",
         "a\xC3\xA9"
         "b",
         "b", 1, 4},
        {"a wide character",
         "a\xC3\xA9"
         "b",
         "\xC3\xA9", 1, 2},
        {"start on a second unit skips that character", "\xC3\xA9\xC3\xA9", "\xC3\xA9", 2, 3},
        {"a cut character never matches inside a whole one", "\xE2\x82\xAC", "\xE2\x82", 1, 0},
        {"a cut character matches itself", "\xE2\x82x", "\xE2\x82", 1, 1},
        {"a stray continuation byte never matches inside", "\xC3\xA9\xA9", "\xA9", 1, 3},
        {"longer find", "aaab", "aab", 1, 2},
        {"wildcard of a filter value", "ber*", "*", 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(*Pos(NString(c.s), NString(c.find), c.start), c.want);
    }
    EXPECT_EQ(*Pos("abcabc", "bc"), 2);  // the start defaults to 1
}

// `start` and `n` count units, and a character is removed only if the range covers it whole. In
// "a\xC3\xA9" "b" the wide character has units 2-3: start 2 with n 1 removes nothing and inserts
// before it, while start 3 lies inside it, so the insertion moves behind it. Starts past the end
// append; a start below 1 or a negative n leaves the text as it is.
TEST(StringsTest, Replace) {
    struct Case {
        const char* label;
        const char* s;
        int32_t start, n;
        const char* with;
        const char* want;
    } cases[] = {
        {"middle", "abcdef", 2, 3, "X", "aXef"},
        {"insert with n 0", "abc", 2, 0, "X", "aXbc"},
        {"insert at the start", "abc", 1, 0, "X", "Xabc"},
        {"start right after the end appends", "abc", 4, 0, "X", "abcX"},
        {"start far past the end appends", "abc", 10, 2, "X", "abcX"},
        {"n past the end", "abc", 2, 99, "X", "aX"},
        {"everything", "abc", 1, 3, "", ""},
        {"start zero leaves the text", "abc", 0, 1, "X", "abc"},
        {"n negative leaves the text", "abc", 1, -1, "X", "abc"},
        {"a wide character whole",
         "a\xC3\xA9"
         "b",
         2, 2, "e", "aeb"},
        {"a range cutting a character keeps it",
         "a\xC3\xA9"
         "b",
         2, 1, "e",
         "ae\xC3\xA9"
         "b"},
        {"a start on a second unit keeps the character",
         "a\xC3\xA9"
         "b",
         3, 1, "X",
         "a\xC3\xA9"
         "Xb"},
        {"replacement longer", "ab", 1, 1, "xyz", "xyzb"},
        {"empty text", "", 1, 1, "X", "X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ExpectText(Replace(NString(c.s), c.start, c.n, NString(c.with)), c.want);
    }
}

// A letter is mapped only to a partner of as many UTF-8 bytes. That is why dotless i stays: its
// Unicode upper case is the one-byte I. Final sigma goes up to the common capital sigma, whose
// lower case is the ordinary sigma, so Lower(Upper(s)) need not give s back.
TEST(StringsTest, CaseMappingKeepsTheLength) {
    struct Case {
        const char* label;
        const char* in;
        const char* lower;
        const char* upper;
    } cases[] = {
        {"ascii", "Ab1 z", "ab1 z", "AB1 Z"},
        {"latin-1", "\xC3\x84\xC3\xB6\xC3\x9C", "\xC3\xA4\xC3\xB6\xC3\xBC",
         "\xC3\x84\xC3\x96\xC3\x9C"},  // ÄöÜ
        {"sharp s has no partner", "\xC3\x9F", "\xC3\x9F", "\xC3\x9F"},
        {"multiplication sign is no letter", "\xC3\x97", "\xC3\x97", "\xC3\x97"},
        {"y with diaeresis", "\xC3\xBF", "\xC3\xBF", "\xC5\xB8"},
        {"latin extended-a", "\xC5\x81\xC5\x82", "\xC5\x82\xC5\x82", "\xC5\x81\xC5\x81"},  // Łł
        {"dotless i stays", "\xC4\xB1", "\xC4\xB1", "\xC4\xB1"},
        {"greek with final sigma", "\xCE\xA3\xCE\xB1\xCF\x82", "\xCF\x83\xCE\xB1\xCF\x82",
         "\xCE\xA3\xCE\x91\xCE\xA3"},  // Σας
        {"cyrillic", "\xD0\x81\xD0\x96\xD1\x8F", "\xD1\x91\xD0\xB6\xD1\x8F",
         "\xD0\x81\xD0\x96\xD0\xAF"},  // ЁЖя
        {"chinese untouched",
         "\xE4\xB8\xAD"
         "A",
         "\xE4\xB8\xAD"
         "a",
         "\xE4\xB8\xAD"
         "A"},
        {"stray bytes untouched",
         "\xFF"
         "a\xC3",
         "\xFF"
         "a\xC3",
         "\xFF"
         "A\xC3"},
        {"empty", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ExpectText(Lower(NString(c.in)), c.lower);
        ExpectText(Upper(NString(c.in)), c.upper);
    }
}

// The case mapping's runs of ASCII are mapped eight bytes at a time: on random texts of ASCII of every
// byte value, letters of other scripts, Chinese and stray bytes, at every place of an eight-byte run, it
// gives what mapping each character in turn gives.
TEST(StringsTest, CaseMappingOfAsciiRunsIsTheMappingOfEachCharacter) {
    // Besides whole characters the list holds single bytes that are malformed alone but can join
    // their neighbours: "\xC3" followed by "\x80" is one valid letter. The expected text is
    // therefore built from the finished text, not piece by piece.
    const std::vector<std::string> pieces = {"\xC3\x84", "\xC3\xBF",     "\xCE\xA3",
                                             "\xD0\x96", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80",
                                             "\xFF",     "\xC3",         "\x80"};
    // The fixed seed makes a failing round come back on the next run.
    std::mt19937 rng(11);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const size_t length = rng() % 40;
        // The last piece may run up to three bytes past `length`, which only sets a lower bound.
        while (text.size() < length) {
            // About one piece in ten is not ASCII, so runs of eight and more ASCII bytes are
            // common and are still broken at varying places.
            if (rng() % 10 == 0) {
                text += pieces[rng() % pieces.size()];
            } else {
                // Covers 0 to 127, so zero bytes occur too; the texts have to be passed as
                // std::string, since a C string would end at the first of them.
                text += static_cast<char>(rng() % 0x80);
            }
        }
        std::string lower, upper;
        // The slow reference: decode one character, map it, append it, and step on by the bytes it
        // took.
        for (size_t i = 0; i < text.size();) {
            const Utf8Char c = DecodeUtf8(text, i);
            // A malformed byte is not mapped, because its value could equal the code of a real
            // letter: 0xC3 is also U+00C3, which has a lower case. The byte is to come out
            // unchanged.
            AppendUtf8(c.valid() ? LowerCode(c.code) : c.code, lower);
            AppendUtf8(c.valid() ? UpperCode(c.code) : c.code, upper);
            i += c.bytes;
        }
        // AppendLower has to add to what the target already holds. The five bytes in front also
        // make the places in the output differ from those in the input.
        std::string got = "kept ";
        text::AppendLower(text, got);
        EXPECT_EQ(got, "kept " + lower);
        EXPECT_EQ(*Upper(NString(text)), upper);
    }
}

// Below 0x800 lie the characters of one or two UTF-8 bytes. A pair has to lead back to where it
// began and keep its byte length; otherwise mapped text would change its length in units or bytes.
TEST(StringsTest, CasePairsAreOneToOneAndOfEqualLength) {
    for (uint32_t c = 0; c < 0x800; ++c) {
        char a[4], b[4];
        const uint32_t lower = LowerCode(c), upper = UpperCode(c);
        if (lower != c) {
            SCOPED_TRACE(testing::Message() << "U+" << std::hex << c);
            EXPECT_EQ(UpperCode(lower), c);
            // What is compared is the result of the two calls, not the bytes written to the
            // buffers.
            EXPECT_EQ(EncodeUtf8(lower, a), EncodeUtf8(c, b));
        }
        // U+03C2 maps up to U+03A3, which maps down to U+03C3, so the way back does not reach it.
        if (upper != c && c != 0x3C2) {  // final sigma's upper case is the sigma's
            SCOPED_TRACE(testing::Message() << "U+" << std::hex << c);
            EXPECT_EQ(LowerCode(upper), c);
            EXPECT_EQ(EncodeUtf8(upper, a), EncodeUtf8(c, b));
        }
    }
}

// The character removed is U+0020 alone. Tabs stay, and so does the ideographic space, which is
// also why the spaces around it go but the character itself is kept. Inner spaces are not touched.
TEST(StringsTest, TrimRemovesSpacesOnly) {
    struct Case {
        const char* in;
        const char* trim;
        const char* left;
        const char* right;
    } cases[] = {
        {"  a b  ", "a b", "a b  ", "  a b"},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},
        {" \xE3\x80\x80 ", "\xE3\x80\x80", "\xE3\x80\x80 ", " \xE3\x80\x80"},  // an ideographic space stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        ExpectText(Trim(NString(c.in)), c.trim);
        ExpectText(LeftTrim(NString(c.in)), c.left);
        ExpectText(RightTrim(NString(c.in)), c.right);
    }
}

// `n` is the length of the result in units, not a number of repetitions. "\xC3\xA9" with n 3 fits
// once: a second copy would need units 3-4, so the result has 2 units. The mixed case fills 1 + 2
// + 1 = 4 units and stops in the middle of its pattern.
TEST(StringsTest, FillAndSpace) {
    struct Case {
        const char* label;
        const char* chars;
        int32_t n;
        const char* want;
    } cases[] = {
        {"repeats and cuts", "ab", 5, "ababa"},
        {"exact", "ab", 4, "abab"},
        {"a wide character does not fit the last unit", "\xC3\xA9", 3, "\xC3\xA9"},
        {"mixed", "a\xC3\xA9", 4,
         "a\xC3\xA9"
         "a"},
        {"empty chars", "", 5, ""},
        {"zero", "x", 0, ""},
        {"negative", "x", -3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ExpectText(Fill(NString(c.chars), c.n), c.want);
    }
    ExpectText(Space(3), "   ");
    ExpectText(Space(-1), "");
    // A huge count is cut to the cap instead of exhausting memory.
    EXPECT_EQ(Fill("ab", INT32_MAX)->size(), static_cast<size_t>(text::kMaxFillUnits));
    EXPECT_EQ(Space(INT32_MAX)->size(), static_cast<size_t>(text::kMaxFillUnits));
    // A two-unit character reaches the cap exactly only if the cap is even; an odd cap would leave
    // the last unit unfilled.
    EXPECT_EQ(*Len(Fill("\xC3\xA9", INT32_MAX)), text::kMaxFillUnits);
}

// Three outcomes have to be kept apart. Text that is no number gives 0, not null. A number too
// large for an integer saturates, as 99999999999 does to INT32_MAX. A number too large for a
// decimal gives null: "1e300" is still a double, while "1e999" exceeds a double too and so counts
// as no number. Too small is no failure: "1e-400" is the number 0.
TEST(StringsTest, ReadingNumbers) {
    struct Case {
        const char* text;
        bool is_number;
        // Rounded half away from zero, so "-2.5" gives -3. Integer and Long share this column, as
        // both are expected to give the same 32-bit result.
        int32_t integer;
        const char* dec;  // nullptr: null
        double dbl;
    } cases[] = {
        {"12", true, 12, "12", 12},
        {" -12.5 ", true, -13, "-12.5", -12.5},
        {"2.5", true, 3, "2.5", 2.5},
        {"-2.5", true, -3, "-2.5", -2.5},
        {"0.49", true, 0, "0.49", 0.49},
        {"1e3", true, 1000, "1000", 1000},
        {".5", true, 1, "0.5", 0.5},
        {"5.", true, 5, "5", 5},
        {"+7", true, 7, "7", 7},
        {"\t42\t", true, 42, "42", 42},
        {"0", true, 0, "0", 0},
        {"00012", true, 12, "12", 12},
        {"99999999999", true, INT32_MAX, "99999999999", 99999999999.0},
        {"-99999999999", true, INT32_MIN, "-99999999999", -99999999999.0},
        {"1e300", true, INT32_MAX, nullptr, 1e300},
        {"1e-400", true, 0, "0", 0},
        {"1e999", false, 0, "0", 0},
        {"", false, 0, "0", 0},
        {" ", false, 0, "0", 0},
        {"abc", false, 0, "0", 0},
        {"1,5", false, 0, "0", 0},
        {"12abc", false, 0, "0", 0},
        {"1.2.3", false, 0, "0", 0},
        {"1e", false, 0, "0", 0},
        {"e5", false, 0, "0", 0},
        {"-", false, 0, "0", 0},
        {".", false, 0, "0", 0},
        {"0x1A", false, 0, "0", 0},
        {"inf", false, 0, "0", 0},
        {"nan", false, 0, "0", 0},
        {"1 2", false, 0, "0", 0},
        {"!", false, 0, "0", 0},  // Describe's answer for an unknown attribute
        {"?", false, 0, "0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(*IsNumber(NString(c.text)), c.is_number);
        EXPECT_EQ(*Integer(NString(c.text)), c.integer);
        EXPECT_EQ(*Long(NString(c.text)), c.integer);
        // String passes a null on, so one comparison covers the decimal's value and, for nullptr,
        // its being null.
        ExpectText(String(Dec(NString(c.text))), c.dec);
        EXPECT_DOUBLE_EQ(*Double(NString(c.text)), c.dbl);
    }
}

// Texts of millions of digits whose exponent takes them back into range, or out of it: the number is what
// the digits and the exponent make together.
TEST(StringsTest, ReadingLongNumbersWithLargeExponents) {
    // In "0." + zeros + "1" the 1 stands at fraction place 2,000,002, so e2000002 gives 1. "-3" +
    // zeros is -3 * 10^2000001, and e-2000002 makes it -0.3, which rounds to the integer 0.
    // Neither the digits nor the exponent can be judged out of range alone.
    const std::string zeros(2'000'001, '0');
    struct Case {
        std::string text;
        bool is_number;
        int32_t integer;
        const char* dec;
        double dbl;
    } cases[] = {
        {"0." + zeros + "1e2000002", true, 1, "1", 1},
        {"0." + zeros + "25e2000003", true, 25, "25", 25},
        {"-3" + zeros + "e-2000002", true, 0, "-0.3", -0.3},
        {"1" + zeros + "e-2000001", true, 1, "1", 1},
        {"0." + zeros + "1e2000400", false, 0, "0", 0},  // 1e399, beyond a double
        {"1" + zeros + "e-2000401", true, 0, "0", 0},    // 1e-400, below the smallest double
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 12) + "..." + c.text.substr(c.text.size() - 12));
        EXPECT_EQ(*IsNumber(NString(c.text)), c.is_number);
        EXPECT_EQ(*Integer(NString(c.text)), c.integer);
        ExpectText(String(Dec(NString(c.text))), c.dec);
        EXPECT_DOUBLE_EQ(*Double(NString(c.text)), c.dbl);
    }
}

// The same rules as for texts, reached through a Value of any type. A ULong of 4,000,000,000 is
// above INT32_MAX and saturates, but stays exact as a decimal. A type without a numeric reading,
// such as a date, gives 0 and not null.
TEST(StringsTest, NumbersOfAnyValue) {
    struct Case {
        const char* label;
        Value v;
        int32_t integer;
        const char* dec;
        double dbl;
    } cases[] = {
        {"decimal half rounds away", Value::Dec(*Decimal::Parse("2.5")), 3, "2.5", 2.5},
        {"double half rounds away", Value::Double(-2.5), -3, "-2.5", -2.5},
        {"ulong beyond the range saturates", Value::ULong(4'000'000'000u), INT32_MAX, "4000000000", 4e9},
        {"text", Value::String("7"), 7, "7", 7},
        {"text that is no number", Value::String("x"), 0, "0", 0},
        {"boolean", Value::Boolean(true), 1, "1", 1},
        {"date", Value::FromDate(Date()), 0, "0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(*Integer(c.v), c.integer);
        EXPECT_EQ(*Long(c.v), c.integer);
        ExpectText(String(Dec(c.v)), c.dec);
        EXPECT_DOUBLE_EQ(*Double(c.v), c.dbl);
    }
    EXPECT_TRUE(IsNull(Integer(Value::Null(ValueType::Long))));
    EXPECT_TRUE(IsNull(Dec(Value::Null(ValueType::String))));
    // The value is not null, yet the result is: there is no decimal for it, and null says so where
    // a saturated number would look real.
    EXPECT_TRUE(IsNull(Dec(Value::Double(1e300))));  // beyond 38 digits
    EXPECT_TRUE(IsNull(Double(Value::Null(ValueType::Decimal))));
}

// The form and the ranges both count: 2023 has no February 29, and 24:00 is past the last hour. A
// text with both a date and a time is neither one, so a part that reads well is not enough.
TEST(StringsTest, IsDateAndIsTime) {
    struct Case {
        const char* text;
        bool date, time;
    } cases[] = {
        {"2024-03-05", true, false},  {"2024/3/5", true, false},
        {"2024-02-30", false, false}, {"2023-02-29", false, false},
        {"2024-02-29", true, false},  {"14:07", false, true},
        {"14:07:09", false, true},    {"14:07:09:123456", false, true},
        {"24:00", false, false},      {"", false, false},
        {"x", false, false},          {"2024-03-05 10:00", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(*IsDate(NString(c.text)), c.date);
        EXPECT_EQ(*IsTime(NString(c.text)), c.time);
    }
}

// Doubles are written in plain digits from 1e-6 up to below 1e21 and with an exponent outside that
// range. Decimals lose trailing zeros, and times carry six digits of microseconds, so 12 is
// written 000012.
TEST(StringsTest, DefaultTextForms) {
    struct Case {
        const char* label;
        // Filled in by the row itself, because the rows call String with different argument types,
        // which a loop over one input type could not do.
        NString got;
        const char* want;
    } cases[] = {
        {"integer", String(NInt(-5)), "-5"},
        {"plain int", String(7), "7"},
        {"plain int64", String(int64_t{9'000'000'000}), "9000000000"},
        {"decimal", String(NDec(*Decimal::Parse("12.50"))), "12.5"},
        {"small decimal", String(NDec(*Decimal::Parse("-0.001"))), "-0.001"},
        {"double", String(NDouble(0.1)), "0.1"},
        {"plain double", String(2.5), "2.5"},
        {"huge double", String(NDouble(1e300)), "1e+300"},
        {"a million in digits", String(NDouble(1e6)), "1000000"},
        {"large double in digits", String(NDouble(-1.5e20)), "-150000000000000000000"},
        {"from 1e21 with an exponent", String(NDouble(1e21)), "1e+21"},
        {"small double in digits", String(NDouble(1e-6)), "0.000001"},
        {"below 1e-6 with an exponent", String(NDouble(2.5e-7)), "2.5e-07"},
        {"boolean", String(NBool(true)), "true"},
        {"plain boolean", String(false), "false"},
        {"date", String(NDate(*Date::Make(2024, 3, 5))), "2024-03-05"},
        {"time", String(NTime(*Time::Make(14, 7, 9))), "14:07:09:000000"},
        {"datetime", String(NDateTime(DateTime(*Date::Make(2024, 3, 5), *Time::Make(14, 7, 9, 12)))),
         "2024-03-05 14:07:09:000012"},
        {"text", String(NString("x")), "x"},
        {"value", String(Value::Long(42)), "42"},
        {"value decimal", String(Value::Dec(*Decimal::Parse("197.000016"))), "197.000016"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ExpectText(c.got, c.want);
    }
}

// Compared with EXPECT_EQ, not within a tolerance: the default text has to carry enough digits to
// give the identical double, as with 1/3. 1e22 and -2.5e-7 take this path through the exponent
// form.
TEST(StringsTest, DefaultFormsReadBackEqual) {
    for (double d : {0.1, 1.0 / 3.0, -2.5e-7, 123456789.125, 1e22}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(*Double(String(NDouble(d))), d);
    }
    for (const char* s : {"0.000000000000000001", "-12345678901234567890.5", "197.000016"}) {
        SCOPED_TRACE(s);
        const Decimal d = *Decimal::Parse(s);
        EXPECT_EQ(*Dec(String(NDec(d))), d);
    }
}

// Two steps: compare the lower-case forms by bytes, and only if they are equal compare the
// original bytes. "\xC3\xA4" "b" comes before "\xC3\x84" "C" because b < c decides in the first
// step, though the original bytes A4 > 84 would say the opposite. The second step leaves a tie
// only for identical texts.
TEST(StringsTest, CompareTextFoldsCaseThenComparesBytes) {
    struct Case {
        const char* a;
        const char* b;
        int want;  // sign
    } cases[] = {
        {"apple", "Banana", -1},
        {"Banana", "banana", -1},  // equal folded: by bytes, upper case first
        {"banana", "cherry", -1},
        {"A", "a", -1},
        {"", "a", -1},
        {"a", "", 1},
        {"", "", 0},
        {"abc", "abc", 0},
        {"abc", "ABD", -1},
        {"ab", "abc", -1},
        {"AB", "abc", -1},
        {"\xC3\x84pfel", "apfel", 1},          // Äpfel after apfel: ä (U+E4) > a
        {"\xC3\x84pfel", "\xC3\xA4pfel", -1},  // Ä before ä when folded equal
        {"\xC3\xA4"
         "b",
         "\xC3\x84"
         "C",
         -1},  // folding decides before bytes
        {"\xC3\xA4pfel", "Zebra", 1},
        {"\xE4\xB8\xAD", "\xE6\x96\x87", -1},  // 中 before 文 by bytes
        {"\xFF", "\xFE", 1},                   // stray bytes by value
        {"a\xFF", "A\xFF", 1},
        {"x\xC3", "x\xC3\xA9", -1},    // a cut character is a prefix
        {"\xCE\xA3", "\xCF\x83", -1},  // Σ and σ fold equal
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.a << "\" vs \"" << c.b << "\"");
        // Not reduced to a sign, so these cases need exactly -1, 0 or 1.
        EXPECT_EQ(CompareText(c.a, c.b), c.want);
        // Swapping the arguments has to flip the result; a sort needs that to be consistent.
        EXPECT_EQ(CompareText(c.b, c.a), -c.want);
    }
}

TEST(StringsTest, CompareTextIsThePairOrderOfLowerAndBytes) {
    // The samples have to be distinct, or the strict check after sorting would fail. The
    // characters @ [ ` { sit next to the letter ranges: a fold that is off by one would turn @
    // into ` or [ into {.
    const std::vector<std::string> samples = {
        "",
        "a",
        "A",
        "ab",
        "aB",
        "Ab",
        "b",
        "B",
        "\xC3\xA4",
        "\xC3\x84",
        "\xC3\xA4"
        "a",
        "z",
        "Z",
        "\xFF",
        "\xFF"
        "A",
        "\xE4\xB8\xAD",
        "\xE4\xB8\xAD"
        "a",
        "\xC3",
        "a\xC3",
        "1",
        "10",
        "9",
        "_",
        "~",
        "\xCF\x83",
        "\xCE\xA3",
        "\xCF\x82",
        // Long enough to be compared eight bytes at a time, with the neighbours of the letters.
        "ABCDEFGHIJKLMNOP",
        "abcdefghijklmnop",
        "abcdefghijklmnoP",
        "abcdefgh@",
        "abcdefgh[",
        "abcdefgh`",
        "abcdefgh{",
        "ABCDEFGH@ijk",
        "abcdefghijklmno\xC3\xA4",
        "ABCDEFGHIJKLMNO\xC3\x84",
        "abcdefg\xC3\xA4"
        "bcdefgh",
    };
    auto sign = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
    for (const auto& a : samples) {
        for (const auto& b : samples) {
            SCOPED_TRACE(testing::Message() << "\"" << a << "\" vs \"" << b << "\"");
            // The order is defined here as that of the pair (lower-case text, original text).
            // std::string compares bytes as unsigned, so "\xFF" comes after the letters.
            const auto pa = std::make_pair(text::Lower(a), a);
            const auto pb = std::make_pair(text::Lower(b), b);
            const int want = pa < pb ? -1 : (pb < pa ? 1 : 0);
            EXPECT_EQ(sign(CompareText(a, b)), want);
        }
    }
    std::vector<std::string> sorted = samples;
    std::sort(sorted.begin(), sorted.end(),
              [](const std::string& x, const std::string& y) { return CompareText(x, y) < 0; });
    // Looks for neighbours that are not strictly ascending; finding none shows that the sort got a
    // consistent order and that no two different samples compare equal.
    EXPECT_TRUE(
        std::adjacent_find(sorted.begin(), sorted.end(), [](const std::string& x, const std::string& y) {
            return CompareText(x, y) >= 0;
        }) == sorted.end());
}

// Different keys have to order two texts as CompareText does. Equal keys promise nothing, so a
// sort by key still needs CompareText for ties: "abcdefgh" and "abcdefghi" differ only after the
// eight bytes a 64-bit key has room for. Some samples have a wide character running across that
// limit.
TEST(StringsTest, TextSortKeyAgreesWithCompareText) {
    const std::vector<std::string> samples = {
        "",
        "a",
        "A",
        "abcdefgh",
        "ABCDEFGH",
        "abcdefghi",
        "abcdefgH",
        "abcdefg",
        "abcdefg\xC3\xA4",
        "abcdefg\xC3\x84"
        "x",
        "\xC3\x84",
        "\xC3\xA4"
        "b",
        "\xE4\xB8\xAD",
        "aaaaaaa\xE4\xB8\xAD",
        "aaaaaa\xE4\xB8\xAD",
        "\xFF",
        "a\xFF",
        "\xC3",
        "zzzzzzzzzz",
        "Z",
    };
    for (const auto& a : samples) {
        for (const auto& b : samples) {
            SCOPED_TRACE(testing::Message() << "\"" << a << "\" vs \"" << b << "\"");
            const uint64_t ka = TextSortKey(a), kb = TextSortKey(b);
            if (ka < kb) {
                EXPECT_LT(CompareText(a, b), 0);
            } else if (ka > kb) {
                EXPECT_GT(CompareText(a, b), 0);
            }
        }
    }
    // The key is built from the folded text, so these two tie although CompareText tells them
    // apart.
    EXPECT_EQ(TextSortKey("Ab"), TextSortKey("aB"));
    // The first byte is the highest, and a short text is padded with zero bytes: a is 0x61 and b
    // is 0x62, giving 0x6162000000000000. Comparing keys as unsigned numbers is then comparing
    // bytes from the left.
    EXPECT_EQ(TextSortKey("ab"), uint64_t{0x6162} << 48);
}

}  // namespace
}  // namespace rt
