// The value rules of the language: nulls (a comparison, like or in with a null is false; not, and, or are
// two-valued), the one text order with exact = and <>, numbers compared exactly across integer, decimal
// and double, dates, datetimes and times within their kind, and literal forms that read back the stored
// value.
#include <gtest/gtest.h>

#include "tests/expr/expr_test_util.h"

namespace rt::expr {
namespace {
using namespace testing;

// One condition and the answer it must give; label only names the case in a failure message.
struct TruthCase {
    const char* label;
    std::string text;
    bool expected;
};

// Checks each case through IsTrue, Evaluate and Select, so the three answers never part.
void ExpectTruth(const MemoryTable& t, int64_t row, const std::vector<TruthCase>& cases) {
    // The cases share one table and one row. A case that does not compile ends the loop, because
    // ASSERT returns from this function; a wrong answer is recorded and the loop goes on.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + ": " + c.text);
        auto e = Compile(c.text, t);
        ASSERT_TRUE(e) << e.error().message << " at " << e.error().position;
        EXPECT_EQ(e->IsTrue(t, row), c.expected);
        // IsTrue gives a plain bool, while Evaluate may also give a null. The type must be Boolean
        // even then, and a null counts as false.
        Value v = e->Evaluate(t, row);
        EXPECT_EQ(v.type(), ValueType::Boolean);
        EXPECT_EQ(!v.is_null() && v.boolean(), c.expected) << Show(v);
        // A fresh vector for each case, so its size is 1 when the row passes and 0 when it does
        // not.
        std::vector<int64_t> passed;
        e->Select(t, {row}, passed);
        EXPECT_EQ(passed.size(), c.expected ? 1u : 0u);
    }
}

TEST(Nulls, ComparisonsWithANullAreFalseAndLogicIsTwoValued) {
    MemoryTable t = KindsTable();
    // Eight nulls for the first eight columns, each with the type of its column. The ninth, code,
    // is left out and no case here reads it.
    t.AddRow({N(ValueType::String), N(ValueType::Long), N(ValueType::Decimal), N(ValueType::Double),
              N(ValueType::Date), N(ValueType::DateTime), N(ValueType::Time), N(ValueType::Boolean)});
    // A comparison with a null gives false, not null, and not then turns that false into true. So
    // for a null city both city = 'x' and city <> 'x' are false, while not (city = 'x') is true.
    // The same step makes not in true: in is false first and is then negated. Joins, arithmetic
    // and functions differ, for they hand the null on, which isnull can see. In the blank test of
    // the filters trim(city) = "" is therefore false, and isnull(city) has to carry the answer.
    ExpectTruth(
        t, 1,
        {
            {"equals", "city = 'x'", false},
            {"not equals", "city <> 'x'", false},
            {"less", "qty < 1", false},
            {"greater or equal", "price >= 0", false},
            {"double", "ratio <= 1e300", false},
            {"date", "order_date < date('2024-01-01')", false},
            {"datetime", "stamp <> datetime('2024-01-01')", false},
            {"time", "at > time('00:00:00')", false},
            {"boolean field", "flag", false},
            {"boolean field equals", "flag = true", false},
            {"not of a comparison with null is true", "not (city = 'x')", true},
            {"not of a null boolean is true", "not flag", true},
            {"like", "city like '%'", false},
            {"not like", "not (city like '%')", true},
            {"in", "city in ('x', 'y')", false},
            {"not in", "city not in ('x', 'y')", true},
            {"null compared with null", "city = city", false},
            {"and with a false null", "city = 'x' and true", false},
            {"or with a false null", "city = 'x' or true", true},
            {"isnull", "isnull(city)", true},
            {"isnull of every kind",
             "isnull(qty) and isnull(price) and isnull(ratio) and isnull(order_date) and isnull(stamp) and "
             "isnull(at) and isnull(flag)",
             true},
            {"text joined with a null is null", "isnull(city + 'a')", true},
            {"arithmetic with a null is null", "isnull(qty + 1)", true},
            {"a function of a null is null",
             "isnull(trim(city)) and isnull(len(city)) and isnull(month(order_date))", true},
            {"blank test of the filters", "isnull(city) or trim(city) = \"\"", true},
        });
}

TEST(Nulls, EmptyOrUnreadableLiteralsGiveNull) {
    MemoryTable t = KindsTable();
    // Values for the first seven columns only; the cases leave flag and code alone.
    t.AddRow({S("x"), L(1), D("1"), F(1), Dt("2024-01-05"), DtTm("2024-01-05 10:00:00"), Tm("10:00:00")});
    // A text that cannot be read is no compile error: date('soon') and date('2024-02-30') compile
    // and give a null, since even a leap February ends on the 29th. With such a null on one side
    // both = and <> are false. Readable texts are taken more loosely: 2024/1/5 needs no padding
    // zeros, a date drops a time of day that follows it, and a datetime without one means
    // midnight.
    ExpectTruth(t, 1,
                {
                    {"empty date", "isnull(date(\"\"))", true},
                    {"empty datetime", "isnull(datetime(''))", true},
                    {"empty time", "isnull(time(''))", true},
                    {"unreadable date", "isnull(date('2024-02-30'))", true},
                    {"garbage date", "isnull(date('soon'))", true},
                    {"a date equal to an empty date is false", "order_date = date(\"\")", false},
                    {"and so is its negation", "order_date <> date(\"\")", false},
                    {"readable date", "order_date = date('2024-01-05')", true},
                    {"date with slashes", "order_date = date('2024/1/5')", true},
                    {"date from a datetime text", "order_date = date('2024-01-05 23:59:59')", true},
                    {"datetime from a date text is midnight",
                     "datetime('2024-01-05') = datetime('2024-01-05 00:00:00')", true},
                    {"datetime text with a colon before the fraction",
                     "stamp = datetime('2024-01-05 10:00:00:000000')", true},
                    {"datetime text with a point before the fraction",
                     "stamp = datetime('2024-01-05 10:00:00.0')", true},
                    {"time text", "at = time('10:00:00:000000')", true},
                });
}

TEST(TextOrder, CaseFoldedFirstThenBytesWithExactEquality) {
    MemoryTable t = KindsTable();
    t.AddRow({S("Berlin")});
    // 'apple' < 'Banana' holds because the folded letters decide first; by bytes alone B (0x42)
    // would come before a (0x61). Only when the folded texts are equal do bytes decide, so
    // 'Banana' < 'banana'. Equality skips the folding, which is why city <= 'berlin' is true for
    // Berlin while city = 'berlin' is false. In like, B_r%n takes e for the underscore and li for
    // the percent sign. The pattern 50\% needs a real backslash in the text, so 50% fails and 50\x
    // passes.
    ExpectTruth(
        t, 1,
        {
            {"equality is exact", "city = 'Berlin'", true},
            {"equality is case-sensitive", "city = 'berlin'", false},
            {"inequality is exact", "city <> 'berlin'", true},
            {"upper before lower of the same letters", "'A' < 'a'", true},
            {"case folded before bytes", "'apple' < 'Banana'", true},
            {"then bytes", "'Banana' < 'banana'", true},
            {"banana before cherry", "'banana' < 'cherry'", true},
            {"empty first", "'' < 'a'", true},
            {"prefix first", "'abc' < 'abcd'", true},
            {"greater or equal on equal texts", "city >= 'Berlin'", true},
            {"less or equal across case", "city <= 'berlin'", true},
            {"greater across case", "city > 'BERLIN'", true},
            {"trailing blank matters", "city = 'Berlin '", false},
            {"like is case-sensitive", "city like 'b%'", false},
            {"like matches the whole text", "city like 'Ber'", false},
            {"like with both wildcards", "city like 'B_r%n'", true},
            {"like has no escape character", R"('50%' like '50\%')", false},
            {"a backslash is an ordinary character", R"('50\x' like '50\%')", true},
            {"in is exact", "city in ('berlin', 'BERLIN')", false},
            {"folding beyond ASCII", "'apfel' < 'Äpfel' and 'Äpfel' < 'äpfel' and 'äpfel' > 'Zebra'", true},
        });
}

TEST(Numbers, CompareExactlyAcrossIntegerDecimalAndDouble) {
    MemoryTable t = KindsTable();
    // The empty braces hold the places of the date, datetime, time and boolean columns, so that 3
    // lands in code, the ninth.
    t.AddRow({S(""), L(197), D("197.000016"), F(0.1), {}, {}, {}, {}, I(3)});
    // 87 * 2.264368 is exactly 197.000016, so price equals the product only if no step goes
    // through a double. A double meets a decimal as its shortest decimal form: ratio equals 0.1
    // but not 0.10000000000000001, although both texts would round to the same double. 1 / 3 is
    // cut to a finite number of digits, so multiplying by 3 does not bring back 1. Sums and
    // products leave the 32-bit range without wrapping, and 197 / 4 keeps its fraction as 49.25.
    // In a list each item follows the same rules, so 197 does not match a price of 197.000016.
    ExpectTruth(t, 1,
                {
                    {"long with decimal literal", "qty = 197.0", true},
                    {"long below a fraction", "qty < 197.000016", true},
                    {"decimal product exact", "price = 87 * 2.264368", true},
                    {"decimal never through double", "price <> 197.00001600000000001", true},
                    {"decimal order", "price > 197.000015999999999999", true},
                    {"double against its shortest decimal", "ratio = 0.1", true},
                    {"double not equal to a near decimal", "ratio = 0.10000000000000001", false},
                    {"double against a double", "ratio = 1e-1", true},
                    {"double with integer", "ratio < 1", true},
                    {"integer and long", "code = 3", true},
                    {"decimal with long", "price > qty", true},
                    {"double with decimal", "ratio < price", true},
                    {"decimal with double", "price > ratio", true},
                    {"integer division is exact", "qty / 4 = 49.25", true},
                    {"decimal division", "1 / 3 * 3 <> 1", true},
                    {"division by zero is null", "isnull(qty / 0)", true},
                    {"integer sums do not wrap", "2147483647 + 1 = 2147483648", true},
                    {"integer products do not wrap", "65536 * 65536 = 4294967296", true},
                    {"negation", "-qty = -197", true},
                    {"double arithmetic", "ratio * 10 = 1", true},
                    {"leading zeros compare as numbers", "month(date('2024-08-15')) = 08", true},
                    {"month in a list with leading zeros", "month(date('2024-09-01')) in (07,08,09)", true},
                    {"in-list of decimals against a long", "qty in (196.5, 197.0)", true},
                    {"in-list of longs against a decimal", "price in (197, 198)", false},
                    {"in-list against a double", "ratio in (0.2, 0.1)", true},
                    {"in-list mixing doubles", "ratio in (1e-1)", true},
                });
}

TEST(Kinds, DatesDatetimesAndTimesCompareWithinTheirKind) {
    MemoryTable t = KindsTable();
    // The date, the datetime and the time describe the same moment, so parts taken from stamp can
    // be compared with the other two columns.
    t.AddRow({S(""), {}, {}, {}, Dt("2024-03-05"), DtTm("2024-03-05 14:07:09"), Tm("14:07:09"), B(true)});
    // Different kinds meet only after a conversion: date(stamp) drops the time of day, time(stamp)
    // drops the date, and datetime(order_date, at) puts both together again. A whole day is
    // written as a half-open range, from midnight of the 5th up to but not including midnight of
    // the 6th, so 14:07:09 falls inside without naming a last second.
    ExpectTruth(
        t, 1,
        {
            {"date equal", "order_date = date('2024-03-05')", true},
            {"date range", "order_date >= date(\"2024-01-01\") and order_date < date(\"2024-04-01\")", true},
            {"date order", "order_date > date('2024-03-04')", true},
            {"datetime order by time of day", "stamp > datetime('2024-03-05 14:07:08')", true},
            {"datetime of the whole day",
             "stamp >= datetime('2024-03-05') and stamp < datetime('2024-03-06')", true},
            {"time order", "at < time('14:07:10')", true},
            {"date of a datetime", "date(stamp) = order_date", true},
            {"time of a datetime", "time(stamp) = at", true},
            {"datetime of a date and a time", "datetime(order_date, at) = stamp", true},
            {"boolean equality", "flag = true", true},
            {"boolean inequality", "flag <> false", true},
            {"date in a list", "order_date in (date('2024-03-05'), date('2024-03-06'))", true},
            {"datetime in a list", "stamp in (datetime('2024-03-05 14:07:09'))", true},
            {"time in a list", "at in (time('14:07:09'))", true},
            {"boolean in a list", "flag in (false)", false},
        });
}

TEST(Results, HaveTheirStaticType) {
    MemoryTable t = KindsTable();
    t.AddRow({S("a"), L(2), D("1.5"), F(0.5), Dt("2024-01-01"), {}, {}, {}, I(1)});
    // type is what the compiled expression announces, value what row 1 gives. Arithmetic on a Long
    // announces Decimal, so qty + 1 is the decimal 3, and a Double operand makes the result
    // Double. An if takes a type that fits both branches, whichever one is chosen: if(true, qty,
    // price) gives the 2 of qty as a Decimal because price is one, while qty with the Integer code
    // stays Long.
    struct Case {
        const char* text;
        ValueType type;
        Value value;
    } cases[] = {
        {"qty + 1", ValueType::Decimal, D("3")},
        {"qty * price", ValueType::Decimal, D("3")},
        {"qty * ratio", ValueType::Double, F(1)},
        {"-qty", ValueType::Decimal, D("-2")},
        {"-ratio", ValueType::Double, F(-0.5)},
        {"if(true, qty, price)", ValueType::Decimal, D("2")},
        {"if(true, qty, code)", ValueType::Long, L(2)},
        {"if(false, qty, ratio)", ValueType::Double, F(0.5)},
        {"if(true, 'x', city)", ValueType::String, S("x")},
        {"city", ValueType::String, S("a")},
        {"code", ValueType::Integer, I(1)},
        {"qty > 1", ValueType::Boolean, B(true)},
        {"2 ^ 0.5 > 1.41", ValueType::Boolean, B(true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto e = Compile(c.text, t);
        ASSERT_TRUE(e) << e.error().message;
        // Asked before any row is read, so the type has to come from the expression and the
        // columns alone.
        EXPECT_EQ(e->ResultType(), c.type);
        Value v = e->Evaluate(t, 1);
        EXPECT_EQ(v, c.value) << Show(v);
    }
}

TEST(Results, ANullKeepsItsType) {
    MemoryTable t = KindsTable();
    // A row without values: the columns read below are all null in it.
    t.AddRow({});
    // Each expected null names a type, so a caller can tell a missing number from a missing date.
    // In the last case the chosen branch is the null order_date, and the result is still a Date.
    EXPECT_EQ(EvalAt("qty + 1", t, 1), N(ValueType::Decimal));
    EXPECT_EQ(EvalAt("city", t, 1), N(ValueType::String));
    EXPECT_EQ(EvalAt("date('')", t, 1), N(ValueType::Date));
    EXPECT_EQ(EvalAt("if(true, order_date, date('2024-01-01'))", t, 1), N(ValueType::Date));
}

TEST(Results, OutsideTheRowsEveryFieldIsNull) {
    MemoryTable t = KindsTable();
    // One row, so 0, 2 and -7 all lie outside the table.
    t.AddRow({S("a"), L(1)});
    auto e = Compile("isnull(city) and isnull(qty)", t);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->IsTrue(t, 0));
    EXPECT_TRUE(e->IsTrue(t, 2));
    EXPECT_TRUE(e->IsTrue(t, -7));
    // The row that does exist has values, which shows that the condition is not simply true
    // everywhere.
    EXPECT_FALSE(e->IsTrue(t, 1));
}

}  // namespace
}  // namespace rt::expr
