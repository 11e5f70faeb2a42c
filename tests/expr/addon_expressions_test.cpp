// Every expression the add-on writes into a filter, a Find or an attribute, evaluated over rows shaped like
// the DataWindows it works on: the host's columns, the value list and its store, the command rows and the
// predefined filter menu.
#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "tests/expr/expr_test_util.h"

namespace rt::expr {
namespace {
using namespace testing;
using Rows = std::vector<int64_t>;

// One filter and the rows it must let through. Row numbers start at 1 and must be listed in
// ascending order, because the lists are compared element by element.
struct FilterCase {
    const char* label;
    std::string filter;
    Rows passing;
};

// Checks each filter in two ways that must agree: Passing over the whole table, and IsTrue row by
// row on the compiled expression. A filter that does not compile ends this helper but not the
// calling test, so the remaining cases of that call are skipped while later calls still run.
void ExpectFilters(const MemoryTable& t, const std::vector<FilterCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + ": " + c.filter);
        auto e = Compile(c.filter, t);
        ASSERT_TRUE(e) << e.error().message << " at " << e.error().position;
        // A filter must be a condition by type. An expression that yields a number would fail here
        // even if its rows happened to match.
        EXPECT_EQ(e->ResultType(), ValueType::Boolean);
        EXPECT_EQ(Passing(c.filter, t), c.passing);
        Rows one_by_one;  // what a Find walking the rows would see
        for (int64_t r = 1; r <= t.RowCount(); ++r) {
            if (e->IsTrue(t, r)) one_by_one.push_back(r);
        }
        EXPECT_EQ(one_by_one, c.passing);
    }
}

// One expression with its expected value for each row of the table, in row order. A constant
// expression still needs one entry per row.
struct AttributeCase {
    const char* label;
    std::string expression;
    std::vector<Value> per_row;
};

void ExpectAttributes(const MemoryTable& t, const std::vector<AttributeCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + ": " + c.expression);
        std::vector<Value> got;
        for (int64_t r = 1; r <= t.RowCount(); ++r)
            got.push_back(EvalAt(c.expression, t, r));
        // The sizes must match before the loop below indexes both lists; a row added to a table
        // without a value in its cases stops here.
        ASSERT_EQ(got.size(), c.per_row.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i], c.per_row[i])
                << "row " << i + 1 << ": got " << Show(got[i]) << ", expected " << Show(c.per_row[i]);
        }
    }
}

// The host DataWindow: a text, a long, a decimal, a date, a datetime and a time column, with a row of
// nulls, a row of blanks and a value holding double quotes.
MemoryTable Host() {
    // The filter tests below name these rows by number, so inserting or reordering a row changes
    // their expected lists. Append new rows at the end and check each list that uses this table.
    MemoryTable t({{"city", ValueType::String},
                   {"last_name", ValueType::String},
                   {"qty", ValueType::Long},
                   {"price", ValueType::Decimal},
                   {"order_date", ValueType::Date},
                   {"stamp", ValueType::DateTime},
                   {"at", ValueType::Time}});
    // The row status matters to the combined filters: rows 1 and 5 are new and untouched, row 4 is
    // new but modified, and row 2 is an existing row with changes.
    t.AddRow({S("Berlin"), S("Smith"), L(5), D("0.75"), Dt("2024-01-05"), DtTm("2024-01-05 09:00:00"),
              Tm("09:00:00")},
             RowStatus::New);
    t.AddRow({S("Oslo"), S("Johnson"), L(7), D("1.5"), Dt("2024-04-15"), DtTm("2024-03-05 14:07:09"),
              Tm("14:07:09")},
             RowStatus::DataModified);
    t.AddRow({S("bern"), S("Bjorn"), L(12), D("2.25"), Dt("2024-06-30"), DtTm("2024-08-20 23:59:59"),
              Tm("23:59:59")});
    t.AddRow({S("Paris"), S("Smith"), L(15), D("3"), Dt("2024-10-01"), DtTm("2024-01-31 00:00:00"),
              Tm("00:00:00")},
             RowStatus::NewModified);
    // Each null carries the type of its column. This row shows how a condition and its negation
    // treat a missing value.
    t.AddRow({N(ValueType::String), N(ValueType::String), N(ValueType::Long), N(ValueType::Decimal),
              N(ValueType::Date), N(ValueType::DateTime), N(ValueType::Time)},
             RowStatus::New);
    // Three blanks are not a null, so this city passes a blank test just when the filter trims it.
    // The stamp lies one microsecond before January 31, just outside the "today" range used
    // further down.
    t.AddRow({S("   "), S(""), L(50), D("12.345"), Dt("2023-12-31"), DtTm("2024-01-30 23:59:59.999999"),
              Tm("12:00:00")});
    // The quotes in the city must be written as ~" inside a filter's double-quoted text. The stamp
    // is the exact midnight that ends January 31 and must fall outside that day.
    t.AddRow({S("say \"hi\""), S("O'Neil"), L(105), D("1.4166"), Dt("2024-03-31"),
              DtTm("2024-02-01 00:00:00"), Tm("08:00:00")});
    return t;
}

// In "%jo_n%" the underscore stands for exactly one character and case counts: Bjorn matches
// through "jorn", but Johnson does not, because its J is a capital. In the last case 5, 15, 50 and
// 105 all contain a 5, and qty > 10 then drops row 1, leaving rows 4, 6 and 7.
TEST(ConditionFilters, ColumnFiltersOfTheWorkedExamples) {
    ExpectFilters(Host(),
                  {
                      {"begins with, match case off", R"((((LOWER(String(city)) Like "ber%"))))", {1, 3}},
                      {"greater than on a decimal", "(((price > 1.5)))", {3, 4, 6}},
                      {"equals the blank entry on a date",
                       R"(((( isnull(order_date) or order_date = date("")))))",
                       {5}},
                      {"equals or contains, match case on",
                       R"((((last_name = "Smith")) or ((String(last_name) Like "%jo_n%"))))",
                       {1, 3, 4}},
                      {"a wildcard turns equals into like", R"((((LOWER(String(city)) Like "b%"))))", {1, 3}},
                      {"contains on a number and greater than",
                       R"((((LOWER(String(qty)) Like "%5%")) and ((qty > 10))))",
                       {4, 6, 7}},
                  });
}

// A comparison with a null counts as false, and Not turns that into true. Row 5 therefore fails
// Like "ber%" but passes its negation, unlike in SQL, where the negation would stay unknown. The
// negated blank entry drops row 5 because isnull is true there. "Greater than" is strict: row 6
// holds exactly 12:00:00 and does not pass.
TEST(ConditionFilters, EdgeCasesOfTheConditions) {
    ExpectFilters(
        Host(),
        {
            {"a text lowered under equals", R"((((LOWER(city) = "berlin"))))", {1}},
            {"match case on keeps the text", R"((((city = "Berlin"))))", {1}},
            {"greater than the empty value", R"((((city > ""))))", {1, 2, 3, 4, 6, 7}},
            {"a date under a text operator",
             R"((((LOWER(String(order_date)) Like "2024%"))))",
             {1, 2, 3, 4, 7}},
            {"only a star under begins with", R"((((LOWER(String(city)) Like "%%"))))", {1, 2, 3, 4, 6, 7}},
            {"an empty value under contains", R"((((LOWER(String(city)) Like ""))))", {}},
            {"a double quote in a value", R"((((city = "say ~"hi~""))))", {7}},
            {"an apostrophe needs no escape in double quotes", R"((((last_name = "O'Neil"))))", {7}},
            {"blank entry of a text under equals", R"(((( isnull(city) or LOWER(city) = ""))))", {5}},
            {"blank test of a text column", R"((((isnull(city) or trim(city) = ""))))", {5, 6}},
            {"does not equal the blank entry",
             R"(((Not ( isnull(order_date) or order_date = date("")))))",
             {1, 2, 3, 4, 6, 7}},
            {"does not begin with", R"(((Not (LOWER(String(city)) Like "ber%"))))", {2, 4, 5, 6, 7}},
            {"a time under is greater than", R"((((at > time("12:00:00:000000")))))", {2, 3}},
            {"a datetime under equals", R"((((stamp = datetime("2024-03-05 14:07:09:000000")))))", {2}},
        });
}

// Month filters ignore the year, so quarter 4 takes both October 2024 in row 4 and December 2023
// in row 6. The leading zero must not make a number octal, since 08 and 09 have no octal reading.
// The null date of row 5 has no month and matches none of the lists.
TEST(MonthFilters, QuartersAndMonthsOfADateOrDatetimeColumn) {
    MemoryTable t = Host();
    ExpectFilters(t, {
                         {"quarter 2", "((month(order_date) in (04,05,06)))", {2, 3}},
                         {"march", "((month(order_date) = 03))", {7}},
                         {"quarter 4", "((month(order_date) in (10,11,12)))", {4, 6}},
                         {"march on a datetime column", "((month(stamp) = 03))", {2}},
                         {"quarter 3 reads 08 and 09 as numbers", "((month(stamp) in (07,08,09)))", {3}},
                         {"august", "((month(stamp) = 08))", {3}},
                     });
    // An operator key the month filter does not know leaves nothing between the month term and the month.
    EXPECT_FALSE(Compile("((month(order_date) 03))", t));
}

// A list alone does not select null rows, so the blank entry needs its own isnull test joined with
// "or". Trimming the text also brings in the blank city of row 6. Negating the whole group gives
// the exact complement: rows 1, 2 and 5 pass the blank entry with 5 and 7, and rows 3, 4, 6 and 7
// pass its negation.
TEST(CheckedValueFilters, InListsAndTheirBlankTest) {
    ExpectFilters(Host(),
                  {
                      {"all checked but one", R"((Not (city in ("Oslo"))))", {1, 3, 4, 5, 6, 7}},
                      {"blank entry and two values",
                       R"((((isnull(qty) or trim(string(qty)) = ""  or qty in (5,7)))))",
                       {1, 2, 5}},
                      {"decimal values with the comma made a point", "((price in (0.75,1.5)))", {1, 2}},
                      {"only the blank entry", R"((((isnull(city) or trim(string(city)) = "" ))))", {5, 6}},
                      {"only the blank entry, negated",
                       R"((Not ((isnull(city) or trim(string(city)) = "" ))))",
                       {1, 2, 3, 4, 7}},
                      {"a value with double quotes", R"(((city in ("say ~"hi~""))))", {7}},
                      {"decimal blank entry and a value",
                       R"((((isnull(price) or trim(string(price)) = ""  or price in (1.5)))))",
                       {2, 5}},
                      {"dates", R"(((order_date in (date("2024-01-05")))))", {1}},
                      {"datetimes", R"(((stamp in (datetime("2024-03-05 14:07:09:000000")))))", {2}},
                      {"times", R"(((at in (time("14:07:09:000000")))))", {2}},
                      {"the negated list with the blank entry",
                       R"((Not ((isnull(qty) or trim(string(qty)) = ""  or qty in (5,7)))))",
                       {3, 4, 6, 7}},
                  });
}

// A passes rows 1, 3, 4, 5, 6 and 7, and B passes 1, 2 and 3, so A AND B leaves 1 and 3. Adding
// qty > 6 drops row 1, whose qty is 5.
TEST(CombinedFilter, JoinedColumnFiltersOriginalFilterAndNewRows) {
    const std::string a = R"((Not (city in ("Oslo"))))";
    const std::string b = "((qty in (5,7,12)))";
    // The leading blank lets this be appended straight after a closing parenthesis. It adds rows 1
    // and 5 to qty > 100; row 4 is new too, but its modified status keeps it out.
    const std::string keep_new = " OR ( IsRowNew() AND NOT IsRowModified() )";
    ExpectFilters(Host(),
                  {
                      {"A AND B", a + " AND " + b, {1, 3}},
                      {"(A AND B) AND (O)", "(" + a + " AND " + b + ") AND (price < 3)", {1, 3}},
                      {"(A AND B) AND (O), narrowing", "(" + a + " AND " + b + ") AND (qty > 6)", {3}},
                      {"O alone", "qty > 100", {7}},
                      {"(O) OR new rows", "(qty > 100)" + keep_new, {1, 5, 7}},
                      {"(A) OR new rows", "(" + a + ")" + keep_new, {1, 3, 4, 5, 6, 7}},
                  });
}

// Ranges include their start and exclude their end, so a whole day needs no last instant: stamp >=
// January 31 and < February 1 takes row 4 at midnight and leaves out row 7 at the next midnight.
// "Between" includes both ends, which keeps qty 5 and 12.
TEST(PredefinedFilters, DaysRangesAveragesAndBetween) {
    // The fixed clock must stay in scope while the filters run, because today() reads it. From
    // 2024-01-31, relativedate with -31 gives 2023-12-31, which is exactly the date of row 6, and
    // the comparison includes it.
    ScopedClock clock(std::make_shared<FixedClock>(*ParseDateTime("2024-01-31 10:00:00")));
    MemoryTable t = Host();
    ExpectFilters(t, {
                         {"today on a datetime column is the whole day",
                          R"((((stamp >= datetime("2024-01-31"))) And ((stamp < datetime("2024-02-01")))))",
                          {4}},
                         {"this year",
                          R"((((order_date >= date("2024-01-01"))) And ((order_date < date("2025-01-01")))))",
                          {1, 2, 3, 4, 7}},
                         {"last year",
                          R"((((order_date >= date("2023-01-01"))) And ((order_date < date("2024-01-01")))))",
                          {6}},
                         {"yesterday", R"((((order_date = date("2023-12-31")))))", {6}},
                         {"between", "(((qty >= 5)) And ((qty <= 12)))", {1, 2, 3}},
                         {"above average, as its text", "(((price > 3.5436)))", {6}},
                         {"below average", "(((price < 3.5436)))", {1, 2, 3, 4, 7}},
                         {"relative to today",
                          "order_date >= relativedate(today(), -31) and order_date <= today()",
                          {1, 6}},
                     });
    // The hidden computed field of the averages.
    EXPECT_EQ(EvalAt("avg(price  for all)", t, 1), D("3.5436"));
    // The price of row 5 is null, yet the result is the same, since "for all" covers the whole
    // table whichever row asks. Nulls are left out of the count: the six prices sum to 21.2616,
    // and 21.2616 / 6 = 3.5436.
    EXPECT_EQ(EvalAt("avg(price  for all)", t, 5), D("3.5436"));
}

// The value list and its store: check states, the value text and the typed copies.
MemoryTable ValueList() {
    // Each row holds its value as text in item and again in typed columns, so that numbers, dates
    // and times compare by value and not by spelling. The samples in the typed columns are
    // independent of each other: the row with item 5 has an unrelated date and time.
    MemoryTable t({{"check", ValueType::String},
                   {"item", ValueType::String},
                   {"numericitem", ValueType::Double},
                   {"dateitem", ValueType::Date},
                   {"datetimeitem", ValueType::DateTime},
                   {"timeitem", ValueType::Time},
                   {"checkyear", ValueType::String},
                   {"checkmonth", ValueType::String}});
    // The blank entry is recognised by its text in item, and its typed copies are null.
    t.AddRow({S("1"), S("(Blank)"), N(ValueType::Double), N(ValueType::Date), N(ValueType::DateTime),
              N(ValueType::Time), S("1"), S("1")});
    t.AddRow({S("0"), S("5"), F(5), Dt("2024-04-02"), DtTm("2024-03-05 14:07:09"), Tm("09:00:00"), S("1"),
              S("1")});
    // The null check is a third state beside "1" and "0". Filters that look for unchecked rows
    // must allow for it.
    t.AddRow({N(ValueType::String), S("15"), F(15), Dt("2024-05-20"), DtTm("2024-08-01 00:00:00"),
              Tm("14:00:00"), S("1"), S("1")});
    t.AddRow({S("1"), S("1.5"), F(1.5), Dt("2024-11-30"), DtTm("2024-03-31 23:00:00"), Tm("23:00:00"), S("1"),
              S("1")});
    return t;
}

// Comparing check with "0" finds row 2 alone, and the null in row 3 is reached just by the added
// isnull test. Counting "1" and "0" separately therefore covers three of the four rows.
TEST(ValueList, CheckStatesAndTheBlankEntry) {
    MemoryTable t = ValueList();
    ExpectFilters(
        t, {
               {"rows not checked, as the list's click finds them", "check = '0' or isnull(check)", {2, 3}},
               {"counting the checked rows", R"(check = "1")", {1, 4}},
               {"counting the unchecked rows", R"(check = "0")", {2}},
               {"the unchecked set", R"(check <> "1" or isnull(check))", {2, 3}},
               {"finding the blank entry", "Item = '(Blank)'", {1}},
           });
    // The same condition is written with double and with single quotes, and both forms must give
    // equal results. Either the text or the 1/0 flag marks the blank entry, here in row 1.
    ExpectAttributes(
        t, {
               {"the blank text's text",
                R"x(if(item = "(Blank)","(Blank)",""))x",
                {S("(Blank)"), S(""), S(""), S("")}},
               {"the blank text's visibility", "if(item = '(Blank)',1,0)", {L(1), L(0), L(0), L(0)}},
               {"the dialog's blank text",
                "if(item = '(Blank)','(Blank)','')",
                {S("(Blank)"), S(""), S(""), S("")}},
           });
}

TEST(ValueList, TheBlankTextOfAnotherLanguage) {
    MemoryTable t = ValueList();
    // Rows count from 1 but columns from 0, so this replaces item in the first row, not check. The
    // expressions below must then find the entry by its translated text.
    t.Set(1, 1, S("(空白)"));
    ExpectAttributes(t,
                     {
                         {"text", R"x(if(item = "(空白)","(空白)",""))x", {S("(空白)"), S(""), S(""), S("")}},
                         {"visibility", "if(item = '(空白)',1,0)", {L(1), L(0), L(0), L(0)}},
                     });
}

// Names such as numericItem and DateTimeItem must find their columns whatever their case. The
// pattern "%1_5%" needs one character between 1 and 5, so it matches 1.5 but not 15; with the
// exact "5" that gives rows 2 and 4. In the numeric case 5, 15 and 1.5 all contain a 5, but 15
// alone is above 10.
TEST(ValueList, RecheckFiltersOverTheStoreColumns) {
    MemoryTable t = ValueList();
    ExpectFilters(t,
                  {
                      {"greater than over the numbers", "((numericItem > 1.5))", {2, 3}},
                      {"contains and greater than over the numbers",
                       R"(((LOWER(String(numericItem)) Like "%5%")) and ((numericItem > 10)))",
                       {3}},
                      {"the blank entry over dates",
                       R"x((( isnull(dateitem) or string(dateitem) = "(Blank)" or dateitem = date(""))))x",
                       {1}},
                      {"equals or contains over the text",
                       R"(((Item = "5")) or ((String(Item) Like "%1_5%")))",
                       {2, 4}},
                      {"a lowered text over the value text", R"(((LOWER(String(Item)) Like "1%")))", {3, 4}},
                      {"quarter 2 over the dates", "(month(dateitem) in (04,05,06))", {2, 3}},
                      {"quarter 4 over the dates", "(month(dateitem) in (10,11,12))", {4}},
                      {"march over the datetimes", "(month(datetimeItem) = 03)", {2, 4}},
                      {"march over a timestamp's list column", "(month(DateTimeItem) = 03)", {2, 4}},
                      {"a time comparison", R"(((TimeItem >= time("14:00:00:000000"))))", {3, 4}},
                  });
}

// Item[-1] reads the row before, so equal values must already be adjacent, and an unsorted list
// would keep repeats. Row 1 has no row before it and passes through getrow()=1. For a, a, b, b, b,
// c the runs begin at rows 1, 3 and 6.
TEST(ValueList, DuplicatesAfterTheSortAreFoundWithTheRowBefore) {
    MemoryTable t({{"item", ValueType::String}});
    for (const char* v : {"a", "a", "b", "b", "b", "c"})
        t.AddRow({S(v)});
    ExpectFilters(t, {{"first of each run", "getrow()=1 or Item <> Item[-1]", {1, 3, 6}}});
}

// The command rows: their texts, the flags that the attribute expressions read, the last row's picture.
MemoryTable CommandRows() {
    // Row 3 is the one inactive command, rows 2 and 3 have dividers, and no row is selected at
    // first. The per-row lists in the test below follow from these flags.
    MemoryTable t({{"buttonname", ValueType::String},
                   {"datatype", ValueType::String},
                   {"sortorder", ValueType::Double},
                   {"divider", ValueType::Double},
                   {"active", ValueType::Double},
                   {"selected", ValueType::Double},
                   {"pic", ValueType::String}});
    t.AddRow({S("Sort A to Z"), S("all"), F(1), F(0), F(1), F(0), S("VL_AtoZ_VL.bmp")});
    t.AddRow({S("Sort Z to A"), S("all"), F(2), F(1), F(1), F(0), S("VL_ZtoA_VL.bmp")});
    t.AddRow({S("Clear Filter From \"City\""), S("all"), F(3), F(1), F(0), F(0), S("VL_ClearFilter_VL.bmp")});
    t.AddRow({S("Text Filters"), S("all"), F(4), F(0), F(1), F(0), S("VL_RightArrow_VL.bmp")});
    // Row 2 is made current so that the highlight differs from both the first and the last row.
    t.SetCurrentRow(2);
    return t;
}

TEST(CommandRows, AttributeExpressionsPerRow) {
    MemoryTable t = CommandRows();
    // rgb packs red in the lowest byte, then green, then blue: rgb(220,220,96) is 220 + 220 * 256
    // + 96 * 65536 = 6347996. Likewise rgb(210,210,0) is 210 + 210 * 256 = 53970, so swapping red
    // and blue would be noticed.
    const Value yellow = L(6347996), grey = L(14474460), olive = L(53970), black = L(0),
                dark_grey = L(8421504);
    // Keywords and function names are written in mixed case and with varying blanks, which must
    // not change the result. The picture shows on each row but the last, unless that row is
    // selected; row 4 is last and unselected, hence 0, while the arrow expression gives 1 there.
    ExpectAttributes(
        t,
        {
            {"highlight of the current row", "if(getrow() = currentRow(),1,0)", {L(0), L(1), L(0), L(0)}},
            {"the same, written without blanks", "if(getrow()=currentrow(),1,0)", {L(0), L(1), L(0), L(0)}},
            {"fill colour",
             "if(active = 1,rgb(220,220,96),rgb(220,220,220))",
             {yellow, yellow, grey, yellow}},
            {"background colour",
             "if(active = 1,rgb(210,210,0),rgb(220,220,220))",
             {olive, olive, grey, olive}},
            {"picture of all but the last row, or a selected one",
             "IF(getrow() <> rowcount() OR selected = 1,1,0)",
             {L(1), L(1), L(1), L(0)}},
            {"text colour", "IF (active = 1,rgb(0,0,0),rgb(128,128,128))", {black, black, dark_grey, black}},
            {"divider line", "IF( divider = 1,1,0)", {L(0), L(1), L(1), L(0)}},
            {"arrow on the last row", "if(getrow()=rowcount(),1,0)", {L(0), L(0), L(0), L(1)}},
        });
    // Column 5, counted from 0, is selected. Row 4 is still the last row, so now the second half
    // of the OR turns its picture on.
    t.Set(4, 5, F(1));  // the typed-filters row shows its check mark
    ExpectAttributes(t, {{"the selected last row",
                          "IF(getrow() <> rowcount() OR selected = 1,1,0)",
                          {L(1), L(1), L(1), L(1)}}});
    ExpectFilters(
        t,
        {{"the object's own filter, with its leading blank", " datatype in ('all','date')", {1, 2, 3, 4}}});
}

// The predefined filter menu's rows: keys, lists, marks.
MemoryTable FilterOptions() {
    // A key can appear under more than one kind: "Greater Than..." is in rows 2 and 3, for Num and
    // Time. The key together with datatype identifies a row; sortorder does not, as values 3 and 5
    // each occur twice.
    MemoryTable t({{"filtertype", ValueType::String},
                   {"datatype", ValueType::String},
                   {"sortorder", ValueType::Double},
                   {"divider", ValueType::Double},
                   {"selected", ValueType::Double},
                   {"displaytext", ValueType::String}});
    t.AddRow({S("Equals..."), S("All"), F(1), F(0), F(0), S("Equals...")});
    t.AddRow({S("Greater Than..."), S("Num"), F(3), F(0), F(1), S("Greater Than...")});
    t.AddRow({S("Greater Than..."), S("Time"), F(3), F(0), F(0), S("Greater Than...")});
    t.AddRow({S("Between..."), S("Date"), F(5), F(1), F(0), S("Between...")});
    t.AddRow({S("Contains..."), S("Char"), F(5), F(0), F(0), S("Contains...")});
    t.AddRow(
        {S("All Dates in the Period..."), S("Date"), F(22), F(1), F(0), S("All Dates in the Period...")});
    t.AddRow({S("Custom Filter..."), S("All"), F(99), F(0), F(0), S("Custom Filter...")});
    t.SetCurrentRow(4);
    return t;
}

// Rows 1 and 7 have the kind All and so belong to each of the four lists. A search by key alone is
// enough for "Equals...", but "Greater Than..." needs its kind to choose between rows 2 and 3. A
// key without a row passes nothing and is not an error.
TEST(FilterMenu, ListsPerKindAndTheLoadersSearches) {
    MemoryTable t = FilterOptions();
    ExpectFilters(
        t, {
               {"date list", R"(datatype in ("Date","All"))", {1, 4, 6, 7}},
               {"text list", R"(datatype in ("Char","All"))", {1, 5, 7}},
               {"number list", R"(datatype in ("Num","All"))", {1, 2, 7}},
               {"time list", R"(datatype in ("Time","All"))", {1, 3, 7}},
               {"a key alone", "filtertype = 'Equals...'", {1}},
               {"a key under two kinds, with its kind",
                "filtertype = 'Greater Than...' and datatype = 'Num'",
                {2}},
               {"the same key, the other kind", "filtertype = 'Greater Than...' and datatype = 'Time'", {3}},
               {"between under the date kind", "filtertype = 'Between...' and datatype = 'Date'", {4}},
               {"a key that no row has", "filtertype = 'Last Week'", {}},
           });
    // The check mark is a plain column read, so its values come back as the doubles stored in the
    // table, while the if expressions return long constants. The fill does not depend on the row
    // and is expected seven times, once per row.
    ExpectAttributes(
        t, {
               {"the submenu arrow",
                "if( filtertype = 'All Dates in the Period...',1,0)",
                {L(0), L(0), L(0), L(0), L(0), L(1), L(0)}},
               {"the check mark", "selected", {F(0), F(1), F(0), F(0), F(0), F(0), F(0)}},
               {"the highlight", "if(getrow()=currentRow(),1,0)", {L(0), L(0), L(0), L(1), L(0), L(0), L(0)}},
               {"the divider", "IF( divider = 1,1,0)", {L(0), L(0), L(0), L(1), L(0), L(1), L(0)}},
               {"the month menu's fill", "rgb(220,220,96)", std::vector<Value>(7, L(6347996))},
           });
}

// Equality must compare the whole key: "is greater than or equal to" finds row 5 and not row 4,
// whose key is just its beginning. Likewise "equals" does not pick up "does not equal".
TEST(OperatorList, TheDialogFindsTheLowerCasedKey) {
    MemoryTable t({{"filtertype", ValueType::String}, {"displaytext", ValueType::String}});
    for (const char* k : {"", "equals", "does not equal", "is greater than", "is greater than or equal to"}) {
        t.AddRow({S(k), S(k)});
    }
    ExpectFilters(t, {
                         {"equals", "filtertype = 'equals'", {2}},
                         {"a longer key", "filtertype = 'is greater than or equal to'", {5}},
                         {"the empty key", "filtertype = ''", {1}},
                         {"no such key", "filtertype = 'equalz'", {}},
                     });
}

TEST(DisplayValueFields, LookupDisplayOfTheColumn) {
    MemoryTable t({{"status", ValueType::Long}, {"vlkztcmp_1", ValueType::String}});
    // The code table belongs to column 0, status. Its codes are text although the column is a
    // long, so the lookup has to match the number 1 with "1".
    t.SetCodeTable(0, {{"1", "Open"}, {"2", "Closed"}});
    t.AddRow({L(1)});
    t.AddRow({L(2)});
    t.AddRow({N(ValueType::Long)});
    // A null code displays as a null string, not as an empty text. The filter below therefore
    // skips row 3, and the lowered "Closed" of row 2 is the one match for "c%".
    ExpectAttributes(t, {{"the field's expression",
                          "lookupdisplay(status)",
                          {S("Open"), S("Closed"), N(ValueType::String)}}});
    ExpectFilters(t, {{"filtering on the display", R"((((LOWER(lookupdisplay(status)) Like "c%"))))", {2}}});
}

}  // namespace
}  // namespace rt::expr
