// The function library: each function's main forms, its null, and its edge values; the row functions
// against row status and the current row; lookupdisplay; aggregates over all rows.
#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "tests/expr/expr_test_util.h"

namespace rt::expr {
namespace {
using namespace testing;

// Evaluates expression texts at a chosen row of a small in-memory table and compares the resulting
// Value with an expected one. Tests of plain functions build the table through OneRow and hand
// ExpectAll a batch of cases for row 1, which has a value in each field; most add a batch for row
// 2, which has nulls. Tests of row status, lookupdisplay and aggregates build their own tables,
// since those answers depend on statuses, code tables or the whole set of rows. No table is shared
// between tests, and row numbers count from 1.
struct Case {
    const char* label;
    std::string text;
    Value expected;
};

// Every case fails at the same source line, so the trace carries the label and the expression to
// tell them apart. EXPECT_EQ lets the loop go on after a mismatch, and one run reports each
// failing case.
void ExpectAll(const MemoryTable& t, int64_t row, const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + ": " + c.text);
        Value got = EvalAt(c.text, t, row);
        EXPECT_EQ(got, c.expected) << "got " << Show(got) << ", expected " << Show(c.expected);
    }
}

// Gives two rows: row 1 with a value in each of the nine fields, row 2 with a null of each field's
// type. The expected results below are worked out from these values, so changing one (qty 12,
// price 2.5, ratio 0.25, code -7) changes the answers of several tests.
MemoryTable OneRow() {
    MemoryTable t = KindsTable();
    // The two blanks on either side of the name and the two-byte ü make len(city) 11: 2 + 7 + 2.
    // The half second in stamp shows which functions keep fractions of a second.
    t.AddRow({S("  Zürich  "), L(12), D("2.5"), F(0.25), Dt("2024-03-05"), DtTm("2024-03-05 14:07:09.5"),
              Tm("14:07:09"), B(true), I(-7)});
    t.AddRow({N(ValueType::String), N(ValueType::Long), N(ValueType::Decimal), N(ValueType::Double),
              N(ValueType::Date), N(ValueType::DateTime), N(ValueType::Time), N(ValueType::Boolean),
              N(ValueType::Integer)});
    return t;
}

TEST(Functions, ConditionsAndNulls) {
    MemoryTable t = OneRow();
    // The kind of if() comes from both branches, not from the one chosen: with 1 and 2.5 the
    // chosen 1 comes back as a decimal. In the nested case qty is 12, so 12 < 5 fails, 12 < 15
    // holds and the answer is 'b'.
    ExpectAll(t, 1,
              {
                  {"if true", "if(qty > 10, 'big', 'small')", S("big")},
                  {"if false", "if(qty > 20, 'big', 'small')", S("small")},
                  {"if widens numbers", "if(flag, 1, 2.5)", D("1")},
                  {"nested if", "if(qty < 5, 'a', if(qty < 15, 'b', 'c'))", S("b")},
                  {"isnull of a value", "isnull(qty)", B(false)},
              });
    // A null condition takes the second branch, so if(flag, 1, 2) gives 2 and not null. A null in
    // the chosen branch does come through as the result.
    ExpectAll(t, 2,
              {
                  {"if with a null condition", "if(flag, 1, 2)", L(2)},
                  {"if choosing a null", "if(true, qty, 0)", N(ValueType::Long)},
                  {"isnull of a null", "isnull(qty)", B(true)},
              });
}

TEST(Functions, Text) {
    MemoryTable t = OneRow();
    // Lengths and positions count UTF-8 bytes, and positions start at 1. 'aé' is 1 + 2 = 3 long;
    // left('aé', 2) would cut é in half, so it stops at 'a', and mid('éa', 2) starts inside é and
    // moves on to 'a'. Counts that are negative or too large give a shorter or empty text, not an
    // error. pos with a start still answers a position in the whole text: searching 'banana' from
    // 3 finds 'an' at 4.
    ExpectAll(t, 1,
              {
                  {"string of a text is the text", "string(city)", S("  Zürich  ")},
                  {"string of a long", "string(qty)", S("12")},
                  {"string of a negative integer", "string(code)", S("-7")},
                  {"string of a decimal", "string(price)", S("2.5")},
                  {"string of a double", "string(ratio)", S("0.25")},
                  {"string of a date", "string(order_date)", S("2024-03-05")},
                  {"string of a datetime", "string(stamp)", S("2024-03-05 14:07:09:500000")},
                  {"string of a time", "string(at)", S("14:07:09:000000")},
                  {"string of a boolean", "string(flag)", S("true")},
                  {"string of a computed decimal", "string(0.1 + 0.2)", S("0.3")},
                  {"trim removes blanks only", "trim(city)", S("Zürich")},
                  {"trim keeps tabs", "trim('~ta ')", S("\ta")},
                  {"trim of blanks is empty", "trim('   ')", S("")},
                  {"lower", "lower('ABC def')", S("abc def")},
                  {"upper", "upper('abc DEF')", S("ABC DEF")},
                  {"lower beyond ASCII", "lower('ÄÖÜ Ωmega')", S("äöü ωmega")},
                  {"upper beyond ASCII", "upper('zürich')", S("ZÜRICH")},
                  {"len counts non-ASCII as two", "len('aé')", L(3)},
                  {"len of the field", "len(city)", L(11)},
                  {"len of empty", "len('')", L(0)},
                  {"left", "left('abcdef', 3)", S("abc")},
                  {"left never splits a character", "left('aé', 2)", S("a")},
                  {"left past the end", "left('ab', 10)", S("ab")},
                  {"left of zero", "left('ab', 0)", S("")},
                  {"left of a negative count", "left('ab', -3)", S("")},
                  {"right", "right('abcdef', 2)", S("ef")},
                  {"right never splits a character", "right('éa', 2)", S("a")},
                  {"mid with length", "mid('abcdef', 2, 3)", S("bcd")},
                  {"mid to the end", "mid('abcdef', 4)", S("def")},
                  {"mid starting inside a character", "mid('éa', 2)", S("a")},
                  {"mid past the end", "mid('abc', 9)", S("")},
                  {"mid from zero", "mid('abc', 0, 2)", S("")},
                  {"mid of zero length", "mid('abc', 1, 0)", S("")},
                  {"mid with a decimal start rounds", "mid('abcdef', 1.5, 2)", S("bc")},
                  {"pos", "pos('banana', 'an')", L(2)},
                  {"pos with start", "pos('banana', 'an', 3)", L(4)},
                  {"pos not found", "pos('banana', 'x')", L(0)},
                  {"pos counts units", "pos('éb', 'b')", L(3)},
                  {"pos of empty", "pos('abc', '')", L(0)},
                  {"pos is case-sensitive", "pos('ABC', 'b')", L(0)},
                  {"match anywhere", "match('order 42', '[0-9]+')", B(true)},
                  {"match anchored", "match('order 42', '^[0-9]+$')", B(false)},
                  {"match anchored both ends", "match('0042', '^[0-9]+$')", B(true)},
                  {"match a literal point", "match('a.b', '^a\\.b$')", B(true)},
                  {"match with classes", "match('x-1', '^[a-z]-[^a-z]$')", B(true)},
                  {"match with optional", "match('color', '^colou?r$')", B(true)},
                  {"match empty pattern", "match('abc', '')", B(true)},
              });
    // A null in one argument makes the result null, even when the text itself is there, as in
    // left('ab', qty). The null has the result type of the function: Long for len and pos, Boolean
    // for match.
    ExpectAll(t, 2,
              {
                  {"string of null", "string(qty)", N(ValueType::String)},
                  {"trim of null", "trim(city)", N(ValueType::String)},
                  {"len of null", "len(city)", N(ValueType::Long)},
                  {"left of null", "left(city, 2)", N(ValueType::String)},
                  {"left with a null count", "left('ab', qty)", N(ValueType::String)},
                  {"pos of null", "pos(city, 'a')", N(ValueType::Long)},
                  {"match of null", "match(city, 'a')", N(ValueType::Boolean)},
                  {"lower of null", "lower(city)", N(ValueType::String)},
              });
}

TEST(Functions, StringWithADisplayFormat) {
    MemoryTable t = OneRow();
    // With two sections the second formats negative values and supplies its own sign, so -7 under
    // '0;(0)' shows as (7). The percent form multiplies by 100, turning 0.25 into 25.0%. The
    // format may be computed at the row: flag is true, so qty is shown with '000' as 012.
    ExpectAll(t, 1,
              {
                  {"decimal with two places", "string(price, '#,##0.00')", S("2.50")},
                  {"grouping", "string(price * 1000, '#,##0.00')", S("2,500.00")},
                  {"padded integer", "string(qty, '000')", S("012")},
                  {"negative section", "string(code, '0;(0)')", S("(7)")},
                  {"percent of a double", "string(ratio, '0.0%')", S("25.0%")},
                  {"date", "string(order_date, 'dd/mm/yyyy')", S("05/03/2024")},
                  {"date with names", "string(order_date, 'dddd d mmmm yyyy')", S("Tuesday 5 March 2024")},
                  {"datetime with keywords", "string(stamp, '[shortdate] [time]')", S("2024-03-05 14:07:09")},
                  {"time", "string(at, 'hh:mm')", S("14:07")},
                  {"text mask", "string('abcd', '@@-@@')", S("ab-cd")},
                  {"general", "string(price, '[general]')", S("2.5")},
                  {"a format that is not a constant", "string(qty, if(flag, '000', '0'))", S("012")},
              });
    // Null is answered before the format is applied, so the fourth section 'none' does not appear.
    // A null format gives null as well, even for the value 1.
    ExpectAll(t, 2,
              {
                  {"a null value gives null, not its null section", "string(price, '0.00;-0.00;zero;none')",
                   N(ValueType::String)},
                  {"a null format gives null", "string(1, city)", N(ValueType::String)},
              });
}

TEST(Functions, DatesAndTimes) {
    MemoryTable t = OneRow();
    // Parts that make no valid date or time give null rather than an error: 29 February 2023, hour
    // 24, and the day after 9999-12-31. daynumber counts from Sunday as 1, so Tuesday 5 March 2024
    // is 3. The relativedate cases cross the leap day: 28 February 2024 plus 2 is 1 March, and 5
    // March minus 5 is 29 February.
    ExpectAll(
        t, 1,
        {
            {"year", "year(order_date)", L(2024)},
            {"month", "month(order_date)", L(3)},
            {"day", "day(order_date)", L(5)},
            {"month of a datetime", "month(stamp)", L(3)},
            {"daynumber of a Tuesday", "daynumber(order_date)", L(3)},
            {"daynumber of a Sunday", "daynumber(date('2024-06-02'))", L(1)},
            {"hour", "hour(at)", L(14)},
            {"minute", "minute(stamp)", L(7)},
            {"second", "second(at)", L(9)},
            {"date from parts", "date(2024, 2, 29)", Dt("2024-02-29")},
            {"date from parts that make no day", "date(2023, 2, 29)", N(ValueType::Date)},
            {"date of a datetime", "date(stamp)", Dt("2024-03-05")},
            {"datetime of a date", "datetime(order_date)", DtTm("2024-03-05 00:00:00")},
            {"time from parts", "time(23, 59, 59)", Tm("23:59:59")},
            {"time from parts beyond the day", "time(24, 0, 0)", N(ValueType::Time)},
            {"time of a datetime", "time(stamp)", Tm("14:07:09.5")},
            {"relativedate forward", "relativedate(date('2024-02-28'), 2)", Dt("2024-03-01")},
            {"relativedate back", "relativedate(order_date, -5)", Dt("2024-02-29")},
            {"relativedate beyond the calendar", "relativedate(date('9999-12-31'), 1)", N(ValueType::Date)},
        });
    ExpectAll(t, 2,
              {
                  {"month of null", "month(order_date)", N(ValueType::Long)},
                  {"relativedate of null", "relativedate(order_date, 1)", N(ValueType::Date)},
                  {"date of a null text", "date(city)", N(ValueType::Date)},
              });
}

TEST(Functions, TodayAndNowComeFromTheClock) {
    // The fixed clock has to be in place before the expressions are evaluated, otherwise today()
    // and now() would follow the real time. The last day of January makes relativedate(today(), 1)
    // cross into the next month.
    ScopedClock clock(std::make_shared<FixedClock>(*ParseDateTime("2024-01-31 08:30:00")));
    MemoryTable t = OneRow();
    ExpectAll(t, 1,
              {
                  {"today", "today()", Dt("2024-01-31")},
                  {"now is the time of day", "now()", Tm("08:30:00")},
                  {"tomorrow", "relativedate(today(), 1)", Dt("2024-02-01")},
                  {"a date before today", "order_date > today()", B(true)},
              });
}

TEST(Functions, Numbers) {
    MemoryTable t = OneRow();
    // rgb is red + green * 256 + blue * 65536 with each part clamped to 0..255: 220 + 56320 +
    // 6291456 = 6347996, and rgb(300,-1,0) becomes 255. Conversions to whole numbers round halves
    // away from zero (2.5 to 3, -2.5 to -3) and stop at the limit of the type, so 4294967296 gives
    // 2147483647. abs keeps the kind of its argument.
    ExpectAll(t, 1,
              {
                  {"rgb", "rgb(220,220,96)", L(6347996)},
                  {"rgb of black", "rgb(0,0,0)", L(0)},
                  {"rgb of grey", "rgb(128,128,128)", L(8421504)},
                  {"rgb clamps", "rgb(300,-1,0)", L(255)},
                  {"abs of an integer", "abs(code)", I(7)},
                  {"abs of a decimal", "abs(-2.5)", D("2.5")},
                  {"abs of a double", "abs(-1e0)", F(1)},
                  {"integer of a text rounds", "integer('12.5')", I(13)},
                  {"integer rounds halves away from zero", "integer(-2.5)", I(-3)},
                  {"long of a decimal", "long(price)", L(3)},
                  {"long of a text", "long(' 42 ')", L(42)},
                  {"number of a text", "number('0.5')", F(0.5)},
                  {"dec of a text is exact", "dec('197.000016')", D("197.000016")},
                  {"dec of a long", "dec(qty)", D("12")},
                  {"long saturates beyond its range", "long(4294967296)", L(2147483647)},
                  {"a text that holds no number reads as 0", "integer('abc')", I(0)},
                  {"number of a text with an exponent", "number('2.5e1')", F(25)},
              });
    // A null text converts to null, unlike a text without a number, which reads as 0. One null
    // part is enough to make rgb null.
    ExpectAll(t, 2,
              {
                  {"abs of null", "abs(qty)", N(ValueType::Long)},
                  {"long of null", "long(city)", N(ValueType::Long)},
                  {"rgb of null", "rgb(qty, 0, 0)", N(ValueType::Long)},
              });
}

TEST(Functions, RowFunctions) {
    MemoryTable t({{"item", ValueType::String}});
    t.AddRow({S("a")}, RowStatus::NotModified);
    t.AddRow({S("b")}, RowStatus::DataModified);
    t.AddRow({S("c")}, RowStatus::New);
    t.AddRow({S("d")}, RowStatus::NewModified);
    // The current row belongs to the table and not to the evaluation, so currentrow() stays 3
    // while getrow() follows the row being evaluated.
    t.SetCurrentRow(3);
    // The two flags are independent: DataModified is modified but not new, New is new but not
    // modified, and NewModified is both.
    struct RowCase {
        int64_t row;
        bool is_new, is_modified;
    } rows[] = {{1, false, false}, {2, false, true}, {3, true, false}, {4, true, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE("row " + std::to_string(r.row));
        EXPECT_EQ(EvalAt("getrow()", t, r.row), L(static_cast<int32_t>(r.row)));
        EXPECT_EQ(EvalAt("currentrow()", t, r.row), L(3));
        EXPECT_EQ(EvalAt("rowcount()", t, r.row), L(4));
        EXPECT_EQ(EvalAt("isrownew()", t, r.row), B(r.is_new));
        EXPECT_EQ(EvalAt("isrowmodified()", t, r.row), B(r.is_modified));
        EXPECT_EQ(EvalAt("IsRowNew() AND NOT IsRowModified()", t, r.row), B(r.is_new && !r.is_modified));
    }
}

TEST(Functions, LookupDisplayShowsTheCodeTableText) {
    MemoryTable t({{"status", ValueType::Long}, {"city", ValueType::String}});
    // The table is looked up by the item's text form, so the long 1 finds the key "1". Field 0 is
    // status; city has no table and shows its own text.
    t.SetCodeTable(0, {{"1", "Open"}, {"2", "Closed"}});
    t.AddRow({L(1), S("Oslo")});
    t.AddRow({L(3), S("Rome")});
    t.AddRow({N(ValueType::Long), S("Bonn")});
    EXPECT_EQ(EvalAt("lookupdisplay(status)", t, 1), S("Open"));
    EXPECT_EQ(EvalAt("lookupdisplay(status)", t, 2), S("3"));  // no entry: the item's own text
    EXPECT_EQ(EvalAt("lookupdisplay(status)", t, 3), N(ValueType::String));
    EXPECT_EQ(EvalAt("lookupdisplay(city)", t, 1), S("Oslo"));
    // Row 1 shows 'Open' and passes through the like. Row 2 shows '3' and matches neither side,
    // and the null of row 3 makes neither side true.
    EXPECT_EQ(Passing("lookupdisplay(status) = 'Closed' or lookupdisplay(status) like 'O%'", t),
              std::vector<int64_t>{1});
}

// The text a column shows at a neighbouring row, as its value at that row is read (null beyond the ends).
TEST(Functions, LookupDisplayAtAnotherRow) {
    MemoryTable t({{"status", ValueType::Long}});
    t.SetCodeTable(0, {{"1", "Open"}, {"2", "Closed"}});
    t.AddRow({L(1)});
    t.AddRow({L(2)});
    t.AddRow({L(2)});
    // The offset is added to the row being evaluated before the code table is consulted:
    // status[+2] at row 1 reads row 3, whose 2 shows as 'Closed'.
    const struct {
        const char* text;
        int64_t row;
        Value value;
    } cases[] = {
        {"lookupdisplay(status[-1])", 2, S("Open")},
        {"lookupdisplay(status[-1])", 1, N(ValueType::String)},
        {"lookupdisplay(status[1])", 1, S("Closed")},
        {"lookupdisplay(status[1])", 3, N(ValueType::String)},
        {"lookupdisplay(status[+2])", 1, S("Closed")},
        {"lookupdisplay(status[0])", 1, S("Open")},
        {"lookupdisplay(status[-5])", 3, N(ValueType::String)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at row " + std::to_string(c.row));
        EXPECT_EQ(EvalAt(c.text, t, c.row), c.value);
    }
    // Row 1 compares null with 'Open' and does not pass, row 2 has 'Open' against 'Closed', and
    // row 3 has 'Closed' on both sides.
    EXPECT_EQ(Passing("lookupdisplay(status[-1]) <> lookupdisplay(status)", t), std::vector<int64_t>{2});
}

TEST(Functions, AggregatesOverAllRows) {
    MemoryTable t = KindsTable();
    t.AddRow({S("b"), L(4), D("1.25"), F(0.5), Dt("2024-01-02")});
    t.AddRow({S("A"), L(5), D("2.5"), F(1.5), Dt("2023-12-31")});
    t.AddRow({N(ValueType::String), N(ValueType::Long), N(ValueType::Decimal), N(ValueType::Double),
              N(ValueType::Date)});
    t.AddRow({S("c"), L(6), D("0.5"), F(1), Dt("2024-05-01")});
    // Row 3 holds the nulls, so evaluating there as well shows that the aggregates do not depend
    // on the row they are read at.
    for (int64_t row : {1, 3}) {
        SCOPED_TRACE("evaluated at row " + std::to_string(row));
        // Nulls are left out of the count as well as the sum: qty gives 4 + 5 + 6 = 15 and the
        // average divides by 3, not 4. Sums and averages of longs are decimals, those of doubles
        // stay doubles. In the nested case the inner average is 5, the differences are -1, 0 and
        // 1, and the maximum is 1.
        ExpectAll(t, row,
                  {
                      {"sum of longs is exact", "sum(qty for all)", D("15")},
                      {"sum of decimals", "sum(price for all)", D("4.25")},
                      {"sum of doubles", "sum(ratio for all)", F(3)},
                      {"avg skips nulls", "avg(qty for all)", D("5")},
                      {"avg of decimals", "avg( price  for all )", D("1.416666666666666667")},
                      {"avg of doubles", "avg(ratio for all)", F(1)},
                      {"count skips nulls", "count(city for all)", L(3)},
                      {"max of texts by the text order", "max(city for all)", S("c")},
                      {"min of texts by the text order", "min(city for all)", S("A")},
                      {"max of dates", "max(order_date for all)", Dt("2024-05-01")},
                      {"min of decimals", "min(price for all)", D("0.5")},
                      {"without for all", "sum(qty)", D("15")},
                      {"over an expression", "sum(qty * 2 for all)", D("30")},
                      {"in a comparison", "avg(qty for all) = 5", B(true)},
                      {"nested", "max(qty - avg(qty for all) for all)", D("1")},
                      {"a text aggregate read as text", "upper(max(city for all)) + lower(min(city for all))",
                       S("Ca")},
                      {"a text aggregate tested for null", "isnull(max(city for all))", B(false)},
                      {"a text aggregate compared", "min(city for all) = 'A'", B(true)},
                  });
    }
    // The average is 5, so 6 at row 4 is the one value above it; the null at row 3 does not pass.
    EXPECT_EQ(Passing("qty > avg(qty for all)", t), std::vector<int64_t>{4});
}

TEST(Functions, AggregatesOfNoValuesAreNullAndCountIsZero) {
    MemoryTable t = KindsTable();
    t.AddRow({});
    t.AddRow({});
    MemoryTable empty = KindsTable();
    // Two rows of nulls and a table without rows must answer alike. The null still has the type
    // the aggregate would have had, Decimal for the average of longs. Row 1 does not exist in the
    // empty table, yet count gives 0 there.
    for (const MemoryTable* table : {&t, &empty}) {
        auto e = Compile("avg(qty for all)", *table);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Evaluate(*table, 1), N(ValueType::Decimal));
        EXPECT_EQ(Compile("sum(ratio for all)", *table)->Evaluate(*table, 1), N(ValueType::Double));
        EXPECT_EQ(Compile("max(city for all)", *table)->Evaluate(*table, 1), N(ValueType::String));
        EXPECT_EQ(Compile("count(qty for all)", *table)->Evaluate(*table, 1), L(0));
    }
}

TEST(Functions, EvaluateManyComputesAnAggregateOnceForAllRows) {
    MemoryTable t({{"qty", ValueType::Long}});
    for (int i = 1; i <= 5; ++i)
        t.AddRow({L(i)});
    auto e = Compile("qty - avg(qty for all)", t);
    ASSERT_TRUE(e);
    // The leftover element must be gone afterwards: EvaluateMany replaces the contents of the
    // vector, where Select appends to it.
    std::vector<Value> out{S("stale")};
    // Results come in the order the rows are asked for. The average of 1 to 5 is 3, giving 2, -2
    // and 0; row 9 does not exist, so its qty reads as null and so does the difference.
    e->EvaluateMany(t, {5, 1, 3, 9}, out);
    EXPECT_EQ(out, (std::vector<Value>{D("2"), D("-2"), D("0"), N(ValueType::Decimal)}));
}

}  // namespace
}  // namespace rt::expr
