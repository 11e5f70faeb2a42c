// Display formats: number masks and their sections, date and time masks, text masks, keywords, nulls, and
// malformed formats that must still give a text.
#include "platform/core/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/strings.h"

namespace rt {
namespace {

// Checks how DisplayFormat turns a Value into text under a mask, and how the String overloads with
// a mask behave. Most tests are tables of mask, value and expected text that compile a
// DisplayFormat per row and call Format. The value's type decides how a mask is read, so the same
// characters can be digit placeholders, date parts or plain text, and semicolons split a mask into
// sections chosen by sign, zero or null. Dec dereferences the parsed literal unchecked, so it must
// be given a readable number.
Value Dec(const char* s) {
    return Value::Dec(*Decimal::Parse(s));
}

// A "0" always prints a digit, while "#" prints one only when the number has it: zero is "0" under
// "#,##0" but empty under "#,###". Integer digits beyond the mask are kept, so ".00" still shows
// 12.50. The minus goes before any literal prefix, as in -$1,234.00.
TEST(FormatTest, NumberMasks) {
    // Percent scales before rounding: 0.256 becomes 25.6 and then 26%. Digits fill placeholders
    // around embedded literals, which is how 5551234567 becomes (555) 123-4567. In "0.0.0" only
    // the first point is the decimal point, so 1.25 has two fraction places and prints 1.2.5. The
    // binary value of 2.675 lies just below the tie, so 2.68 is reachable only through its decimal
    // text. NaN and infinity bypass the mask.
    struct Case {
        const char* format;
        Value v;
        const char* want;
    } cases[] = {
        {"#,##0.00", Dec("1234.5"), "1,234.50"},
        {"#,##0.00", Dec("-1234.5"), "-1,234.50"},
        {"#,##0", Dec("1234567"), "1,234,567"},
        {"#,##0", Dec("999"), "999"},
        {"#,##0", Dec("0"), "0"},
        {"#,###", Dec("0"), ""},
        {"0000", Dec("42"), "0042"},
        {"0,000", Dec("5"), "0,005"},
        {"#", Dec("1234567"), "1234567"},
        {"0", Dec("2.5"), "3"},
        {"0", Dec("-2.5"), "-3"},
        {"0", Dec("0.5"), "1"},
        {"0", Dec("-0.4"), "0"},  // no minus before a zero
        {"0.00", Dec("2.675"), "2.68"},
        {"0.00", Dec("-0.001"), "0.00"},
        {"0.00", Dec("9.995"), "10.00"},
        {"#,##0.##", Dec("5"), "5."},
        {"#,##0.##", Dec("5.1"), "5.1"},
        {"#,##0.##", Dec("5.126"), "5.13"},
        {"0.0#", Dec("5"), "5.0"},
        {"0.0#", Dec("5.123"), "5.12"},
        {".00", Dec("12.5"), "12.50"},
        {".00", Dec("0.5"), ".50"},
        {"0%", Dec("0.256"), "26%"},
        {"0.0%", Dec("0.5"), "50.0%"},
        {"$#,##0.00", Dec("1234"), "$1,234.00"},
        {"$#,##0.00", Dec("-1234"), "-$1,234.00"},
        {"#,##0.00 \"kg\"", Dec("3"), "3.00 kg"},
        {"\\#0", Dec("5"), "#5"},
        {"(###) ###-####", Dec("5551234567"), "(555) 123-4567"},
        {"0,", Dec("5"), "5,"},           // a comma with no placeholder after it is literal
        {"0.0.0", Dec("1.25"), "1.2.5"},  // a second point is literal
        {"#,##0", Dec("12345678901234567890123456789012345678"),
         "12,345,678,901,234,567,890,123,456,789,012,345,678"},
        {"0.000000000000000000", Dec("0.000000000000000001"), "0.000000000000000001"},
        {"[red]#,##0", Dec("5"), "5"},
        {"[xyz]0", Dec("5"), "[xyz]5"},
        {"\"fixed\"", Dec("5"), "fixed"},
        {"[general]", Dec("-12.50"), "-12.5"},
        {"[General]", Dec("1234.5"), "1234.5"},
        {"[GENERAL]", Dec("0.1"), "0.1"},
        {"", Dec("1234.5"), "1234.5"},
        {"#,##0", Value::Long(-1234), "-1,234"},
        {"#,##0", Value::Integer(0), "0"},
        {"#,##0", Value::ULong(4'000'000'000u), "4,000,000,000"},
        {"0.00", Value::Double(2.675), "2.68"},  // the double's shortest form is 2.675
        {"0.00", Value::Double(0.1 + 0.2), "0.30"},
        {"0.00", Value::Double(-0.0), "0.00"},
        {"0.##", Value::Double(1e-300), "0."},
        {"#,##0", Value::Double(std::nan("")), "nan"},
        {"#,##0", Value::Double(-std::numeric_limits<double>::infinity()), "-inf"},
        {"[general]", Value::Double(1e300), "1e+300"},
    };
    for (const auto& c : cases) {
        // Masks repeat across rows, so the trace names the value too; the mask alone would not
        // identify a failing row.
        SCOPED_TRACE(testing::Message() << c.format << " of " << ToText(c.v));
        EXPECT_EQ(DisplayFormat(c.format).Format(c.v), c.want);
    }
}

// With one section, negatives get an automatic minus. A second section takes negatives, a third
// zero and a fourth null; without a fourth, null prints as empty text.
TEST(FormatTest, NumberSections) {
    // The section is picked from the value before rounding. -0.4 under "0;-0;\"zero\"" therefore
    // uses the negative section and prints -0, although it rounds to zero, whereas the single mask
    // "0" drops the minus.
    struct Case {
        const char* format;
        Value v;
        const char* want;
    } cases[] = {
        {"#,##0.00;(#,##0.00)", Dec("-1234.5"), "(1,234.50)"},
        {"#,##0.00;(#,##0.00)", Dec("1234.5"), "1,234.50"},
        {"#,##0.00;(#,##0.00)", Dec("0"), "0.00"},  // two sections: zero takes the first
        {"0;-0;\"zero\"", Dec("0"), "zero"},
        {"0;-0;\"zero\"", Dec("-0.4"), "-0"},  // the negative section is the mask itself, sign and all
        {"0;(0);-;n/a", Dec("0"), "-"},
        {"0;(0);-;n/a", Value::Null(ValueType::Decimal), "n/a"},
        {"0;(0);-;n/a", Value::Null(ValueType::Long), "n/a"},
        {"0;(0)", Value::Null(ValueType::Decimal), ""},
        {"0", Value::Null(ValueType::Double), ""},
        {"#,##0;[RED](#,##0)", Dec("-5"), "(5)"},
        {"0;\"a;b\"", Dec("-1"), "a;b"},  // a quoted ";" does not separate
        {"0\\;x;y", Dec("1"), "1;x"},     // nor an escaped one
        {"0;1;2;3;4;5", Dec("0"), "2"},   // sections past the fourth are ignored
        {";;", Dec("5"), ""},             // an empty section shows nothing
    };
    for (const auto& c : cases) {
        // Some rows hold null, so the label spells that out itself instead of passing the value to
        // ToText.
        SCOPED_TRACE(testing::Message() << c.format << " of " << (c.v.is_null() ? "null" : ToText(c.v)));
        EXPECT_EQ(DisplayFormat(c.format).Format(c.v), c.want);
    }
}

// "m" is a month or a minute depending on its neighbours: it means minutes after an hour or before
// seconds, so "dd/mm hh:mm" gives 05/03 14:07. An am/pm or a/p marker anywhere in the mask
// switches "h" to a twelve-hour clock, where both 0:30 and 12:00 show hour 12. The marker's letter
// case is copied to the output.
TEST(FormatTest, DateAndTimeMasks) {
    // A one-digit month and day make padded and unpadded parts print differently, 03 against 3.
    const Date day = *Date::Make(2024, 3, 5);  // a Tuesday
    // Hour 14 tells the two clocks apart, and the distinct microsecond digits show that "f" takes
    // leading digits: "fff" gives 123 and "f" gives 1.
    const Time afternoon = *Time::Make(14, 7, 9, 123456);
    const DateTime dt(day, afternoon);
    // A value lacking half of a datetime still answers masks for it: a date shows 00:00 as its
    // time, and a time shows 1900 as its year. Here the second section is the one for null, unlike
    // number masks.
    struct Case {
        const char* format;
        Value v;
        const char* want;
    } cases[] = {
        {"yyyy-mm-dd", Value::FromDate(day), "2024-03-05"},
        {"YYYY-MM-DD", Value::FromDate(day), "2024-03-05"},
        {"dd/mm/yy", Value::FromDate(day), "05/03/24"},
        {"m/d/yyyy", Value::FromDate(day), "3/5/2024"},
        {"d mmm yyyy", Value::FromDate(day), "5 Mar 2024"},
        {"dddd, mmmm d, yyyy", Value::FromDate(day), "Tuesday, March 5, 2024"},
        {"ddd", Value::FromDate(day), "Tue"},
        {"[shortdate]", Value::FromDate(day), "2024-03-05"},
        {"[date]", Value::FromDate(day), "2024-03-05"},
        {"[longdate]", Value::FromDate(day), "Tuesday, March 5, 2024"},
        {"[general]", Value::FromDate(day), "2024-03-05"},
        {"", Value::FromDate(day), "2024-03-05"},
        {"hh:mm", Value::FromDate(day), "00:00"},
        {"yyyy-mm-dd hh:mm:ss:ffffff", Value::FromDateTime(dt), "2024-03-05 14:07:09:123456"},
        {"hh:mm", Value::FromDateTime(dt), "14:07"},
        {"h:mm am/pm", Value::FromDateTime(dt), "2:07 pm"},
        {"h:mm AM/PM", Value::FromDateTime(dt), "2:07 PM"},
        {"hh a/p", Value::FromDateTime(dt), "02 p"},
        {"h A/P", Value::FromTime(*Time::Make(0, 30, 0)), "12 A"},
        {"h:mm am/pm", Value::FromTime(*Time::Make(12, 0, 0)), "12:00 pm"},
        {"mm:ss", Value::FromDateTime(dt), "07:09"},  // minutes before seconds
        {"dd/mm hh:mm", Value::FromDateTime(dt), "05/03 14:07"},
        {"ss.fff", Value::FromDateTime(dt), "09.123"},
        {"f", Value::FromDateTime(dt), "1"},
        {"[shortdate] [time]", Value::FromDateTime(dt), "2024-03-05 14:07:09"},
        {"[time]", Value::FromDateTime(dt), "14:07:09"},
        {"[time] am/pm", Value::FromDateTime(dt), "14:07:09 pm"},  // [time] always counts 0 to 23
        {"[general]", Value::FromDateTime(dt), "2024-03-05 14:07:09:123456"},
        {"\"at\" hh", Value::FromDateTime(dt), "at 14"},
        {"\\d d", Value::FromDate(day), "d 5"},
        {"hh:mm:ss", Value::FromTime(afternoon), "14:07:09"},
        {"hh:mm:ss:ffffff", Value::FromTime(afternoon), "14:07:09:123456"},
        {"yyyy", Value::FromTime(afternoon), "1900"},
        {"[general]", Value::FromTime(afternoon), "14:07:09:123456"},
        {"yyyy yy", Value::FromDate(*Date::Make(1, 1, 1)), "0001 01"},
        {"[red]yyyy", Value::FromDate(day), "2024"},
        {"yyyy;\"none\"", Value::Null(ValueType::Date), "none"},
        {"yyyy", Value::Null(ValueType::DateTime), ""},
        {"hh;-", Value::Null(ValueType::Time), "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " of " << (c.v.is_null() ? "null" : ToText(c.v)));
        EXPECT_EQ(DisplayFormat(c.format).Format(c.v), c.want);
    }
}

// Each "@" consumes one character. Unfilled ones print nothing, so "ab" in "(@@@)" gives (ab), and
// surplus characters follow the mask. A boolean ignores a number mask and prints its word. Null
// uses the second section.
TEST(FormatTest, TextMasks) {
    struct Case {
        const char* format;
        Value v;
        const char* want;
    } cases[] = {
        {"@@@-@@@@", Value::String("5551234"), "555-1234"},
        {"(@@@)", Value::String("ab"), "(ab)"},
        {"@@", Value::String("abcd"), "abcd"},  // left-over characters are appended
        {"@-@", Value::String("\xE4\xB8\xAD\xE6\x96\x87"),
         "\xE4\xB8\xAD-\xE6\x96\x87"},           // characters, not bytes
        {"#,##0", Value::String("abc"), "abc"},  // no "@": the text as it is
        {"[general]", Value::String("abc"), "abc"},
        {"", Value::String(""), ""},
        {"@;\"(none)\"", Value::Null(ValueType::String), "(none)"},
        {"@", Value::Null(ValueType::String), ""},
        {"0.00", Value::Boolean(true), "true"},
        {"x;no value", Value::Null(ValueType::Boolean), "no value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(DisplayFormat(c.format).Format(c.v), c.want);
    }
}

TEST(FormatTest, MalformedFormatsStillGiveAText) {
    struct Case {
        const char* format;
        const char* number;  // 1234.5
        const char* date;    // 2024-03-05
        const char* text;    // "abc"
    } cases[] = {
        {"\"abc", "abc", "abc", "abc"},
        {"\\", "\\", "\\", "abc"},
        {"[", "[", "[", "abc"},
        {"[0", "[1235", "[0", "abc"},
        {"]", "]", "]", "abc"},
        {";;;;;;", "", "", "abc"},
        {"%%%", "%%%", "%%%", "abc"},
        {"\"\"\"", "", "", "abc"},
        {"mmmmmmmm", "mmmmmmmm", "MarchMarch", "abc"},
        {"yyyyy", "yyyyy", "2024y", "abc"},
        {"fffffffff", "fffffffff", "000000000", "abc"},
        {"a/p/a/p", "a/p/a/p", "a/a", "abc"},
    };
    const Value number = Dec("1234.5");
    const Value date = Value::FromDate(*Date::Make(2024, 3, 5));
    const Value text = Value::String("abc");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        // One compiled object serves all three values, so formatting a number must not change how
        // it later reads a date or a text.
        const DisplayFormat f(c.format);
        EXPECT_EQ(f.Format(number), c.number);
        EXPECT_EQ(f.Format(date), c.date);
        EXPECT_EQ(f.Format(text), c.text);
    }
}

TEST(FormatTest, CompiledOnceUsedMany) {
    const DisplayFormat f("#,##0.00;(#,##0.00)");
    // Formatting goes through the copy, which shows that a copied format keeps its sections and
    // its source text.
    const DisplayFormat copy = f;
    std::string out;
    for (const char* s : {"1", "-2", "1000000"}) {
        // AppendDecimal adds to what out already holds, so the bars mark where each result ends,
        // and the final comparison would expose a call that cleared the buffer.
        copy.AppendDecimal(*Decimal::Parse(s), out);
        out += '|';
    }
    EXPECT_EQ(out, "1.00|(2.00)|1,000,000.00|");
    EXPECT_EQ(copy.text(), "#,##0.00;(#,##0.00)");
    EXPECT_EQ(DisplayFormat().text(), "[general]");

    // Only an empty mask or the bare keyword, in any letter case, counts as general. A leading
    // space or a further section makes it an ordinary mask.
    struct Case {
        const char* format;
        bool general;
    } cases[] = {{"", true},   {"[general]", true},  {"[General]", true}, {"[general];x", false},
                 {"0", false}, {" [general]", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(DisplayFormat(c.format).IsGeneral(), c.general);
    }
}

TEST(FormatTest, StringWithAFormat) {
    struct Case {
        const char* label;
        // Evaluated while the table is being built, before any label is in scope, so a crash
        // inside String is not reported with its row.
        NString got;
        const char* want;  // nullptr: null
    } cases[] = {
        {"date as the value list writes it", String(NDate(*Date::Make(2024, 3, 5)), "yyyy-mm-dd"),
         "2024-03-05"},
        {"datetime as the value list writes it",
         String(NDateTime(DateTime(*Date::Make(2024, 3, 5), *Time::Make(14, 7, 9))),
                "yyyy-mm-dd hh:mm:ss:ffffff"),
         "2024-03-05 14:07:09:000000"},
        {"time as the value list writes it", String(NTime(*Time::Make(14, 7, 9)), "hh:mm:ss:ffffff"),
         "14:07:09:000000"},
        {"plain double", String(1234.5, "#,##0.00"), "1,234.50"},
        {"plain int", String(-7, "0;(0)"), "(7)"},
        {"nullable int", String(NInt(5), "000"), "005"},
        {"decimal", String(NDec(*Decimal::Parse("0.5")), "0%"), "50%"},
        {"double", String(NDouble(0.125), "0.00"), "0.13"},
        {"text", String(NString("5551234"), "@@@-@@@@"), "555-1234"},
        {"value", String(Value::Long(3), "00"), "03"},
        {"null value gives null, not its section", String(Value::Null(ValueType::Long), "0;0;0;none"),
         nullptr},
        {"null date", String(NDate::Null(), "yyyy"), nullptr},
        {"null text", String(NString::Null(), "@"), nullptr},
        {"null decimal", String(NDec::Null(), "0"), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // String passes null through even when the mask has a null section, whereas
        // DisplayFormat::Format would print that section, as in the earlier tables.
        if (!c.want) {
            EXPECT_TRUE(IsNull(c.got));
        } else {
            ASSERT_FALSE(IsNull(c.got));
            EXPECT_EQ(*c.got, c.want);
        }
    }
    // The formats in a loop alternate: each call still uses its own format.
    for (int i = 0; i < 3; ++i) {
        // Two masks alternate on the same number, so a parsed mask wrongly carried over from the
        // previous call would show: for 1 the results must be 01 and then 1.0.
        EXPECT_EQ(*String(NInt(i), "00"), "0" + std::to_string(i));
        EXPECT_EQ(*String(NInt(i), "0.0"), std::to_string(i) + ".0");
    }
}

}  // namespace
}  // namespace rt
