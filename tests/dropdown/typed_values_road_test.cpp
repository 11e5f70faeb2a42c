// Typed values through a person's road: the header button, the filter menu's "Custom Filter...", the
// operator picked from its list, the value typed, OK; for every column kind the filter the DataWindow gets
// and the rows it keeps, "%" and "_" matching themselves, numbers read as the grid shows them, quotes,
// tildes and other letters; a value its column cannot hold is refused and changes nothing. Then values
// ticked in the panel's list and OK, for the kinds and texts that need their own writing; and the host's
// quick filter on a display-value column that the user then reopens.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "filterlogic/conditions.h"
#include "platform/ui/input.h"
#include "tests/support/road_host.h"
#include "tests/support/user_actions.h"

namespace vandrelmark {
namespace {

using testing::UserRoadHost;

// A column of every kind, all in view: id (long), name (char(40)), qty (long), amount (decimal(2),
// "#,##0.00"), score (number), rating (real), day (date, "dd.mm.yyyy"), stamp (datetime), at (time), dept
// (char(10), a drop-down DataWindow on d_depts: R Research, S Sales, D Support), grade (char(1), a code
// table: J Junior, S Senior).
constexpr const char* kKindsGrid = R"srd(release 9;
datawindow(units=0 color=1073741824 )
header(height=80 ) detail(height=88 )
table(column=(type=long name=id dbname="id" ) column=(type=char(40) name=name dbname="name" )
 column=(type=long name=qty dbname="qty" ) column=(type=decimal(2) name=amount dbname="amount" )
 column=(type=number name=score dbname="score" ) column=(type=real name=rating dbname="rating" )
 column=(type=date name=day dbname="day" ) column=(type=datetime name=stamp dbname="stamp" )
 column=(type=time name=at dbname="at" ) column=(type=char(10) name=dept dbname="dept" )
 column=(type=char(1) name=grade dbname="grade" values="Junior~tJ/Senior~tS/" ) sort="id A" )
text(band=header text="Id" x="9" y="8" height="64" width="250" name=id_t )
text(band=header text="Name" x="269" y="8" height="64" width="250" name=name_t )
text(band=header text="Qty" x="529" y="8" height="64" width="250" name=qty_t )
text(band=header text="Amount" x="789" y="8" height="64" width="250" name=amount_t )
text(band=header text="Score" x="1049" y="8" height="64" width="250" name=score_t )
text(band=header text="Rating" x="1309" y="8" height="64" width="250" name=rating_t )
text(band=header text="Day" x="1569" y="8" height="64" width="250" name=day_t )
text(band=header text="Stamp" x="1829" y="8" height="64" width="250" name=stamp_t )
text(band=header text="At" x="2089" y="8" height="64" width="250" name=at_t )
text(band=header text="Dept" x="2349" y="8" height="64" width="250" name=dept_t )
text(band=header text="Grade" x="2609" y="8" height="64" width="250" name=grade_t )
column(band=detail id=1 x="9" y="8" height="76" width="250" name=id )
column(band=detail id=2 x="269" y="8" height="76" width="250" name=name )
column(band=detail id=3 x="529" y="8" height="76" width="250" name=qty )
column(band=detail id=4 x="789" y="8" height="76" width="250" name=amount format="#,##0.00" )
column(band=detail id=5 x="1049" y="8" height="76" width="250" name=score )
column(band=detail id=6 x="1309" y="8" height="76" width="250" name=rating )
column(band=detail id=7 x="1569" y="8" height="76" width="250" name=day format="dd.mm.yyyy" )
column(band=detail id=8 x="1829" y="8" height="76" width="250" name=stamp )
column(band=detail id=9 x="2089" y="8" height="76" width="250" name=at )
column(band=detail id=10 x="2349" y="8" height="76" width="250" name=dept dddw.name=d_depts
 dddw.displaycolumn=dept_name dddw.datacolumn=dept_code )
column(band=detail id=11 x="2609" y="8" height="76" width="250" name=grade edit.codetable=yes )
)srd";

// One condition of the custom filter dialog: the operator as its list shows it, and the value typed.
struct Condition {
    std::string op;
    std::string value;
};

// "Custom Filter..." from `column`'s filter menu; in the dialog each condition's operator is picked from its
// list with the mouse and its value typed, Match Case ticked when asked, and OK clicked.
void CustomFilter(UserRoadHost& host, std::string_view column, const std::vector<Condition>& conditions,
                  bool match_case = false) {
    host.OpenMenu(column);
    bool answered = false;
    host.InDialog([&](w_vandrelmark_custom& w) {
        rt::ui::DataWindowControl* cells[2][2] = {{w.dw_filter1, w.dw_parm1}, {w.dw_filter2, w.dw_parm2}};
        for (size_t i = 0; i < conditions.size() && i < 2; ++i) {
            rt::ui::testing::ClickArrow(*cells[i][0]);
            rt::ui::testing::ClickListRow(*cells[i][0], conditions[i].op);
            rt::ui::testing::TypeInto(*cells[i][1], conditions[i].value);
        }
        if (match_case) rt::ui::Click(*w.cbx_matchcase);
        rt::ui::Click(*w.cb_ok);
        answered = true;
    });
    host.ChooseMenuRow("Custom Filter...");
    EXPECT_TRUE(answered) << "the dialog was answered";
}

// Rows by id: id, name, qty, amount, score, rating, day, stamp, at, dept, grade.
void AddTypedRows(UserRoadHost& host) {
    host.AddRows({
        {"1", "100%", "1000", "1000", "1000", "1.5", "2024-01-05", "2024-01-05 10:00:00", "10:00:00", "R",
         "S"},
        {"2", "1000", "1", "1", "1", "2", "2024-02-29", "2024-02-29 00:00:00", "00:00:00", "S", "J"},
        {"3", "a_b", "2000", "1000.5", "1000.5", "0.25", "2024-12-31", "2024-12-31 23:59:59", "23:59:59", "D",
         "S"},
        {"4", "axb", "3", "1000000", "1000000", "4", "2023-06-15", "2023-06-15 08:30:00", "08:30:00", "S",
         "S"},
        {"5", "A_B", "12", "12.5", "12.5", "-1", "2024-01-06", "2024-01-06 10:00:00", "10:30:00", "R", "J"},
        {"6", "_", "0", "0", "0", "0", "2024-03-01", "2024-03-01 00:00:01", "00:00:01", "R", "S"},
        {"7"},
        {"8", "", "7", "0.75", "0.75", "0.5", "2024-07-01", "2024-07-01 12:00:00", "12:00:00", "D", "J"},
        {"9", "jo*n", "57", "5.7", "5.7", "3", "2022-01-09", "2022-01-09 09:00:00", "09:00:00", "S", "J"},
        {"10", "john", "8", "8", "8", "8", "2022-01-10", "2022-01-10 10:00:00", "10:10:00", "S", "S"},
        {"11", "say \"hi\"", "9", "9", "9", "9", "2022-01-11", "2022-01-11 11:00:00", "11:11:00", "R", "J"},
        {"12", "a~b", "10", "10", "10", "10", "2022-01-12", "2022-01-12 12:00:00", "12:12:00", "D", "S"},
        {"13", "O'Brien", "11", "11", "11", "11", "2022-01-13", "2022-01-13 13:00:00", "13:13:00", "R", "J"},
        {"14", "Zürich", "13", "13", "13", "13", "2022-01-14", "2022-01-14 14:00:00", "14:14:00", "S", "S"},
    });
}

// Rows 1 to n with score and rating `values` (numbers a text cell could not give exactly), then one more
// row without them.
void AddDoubleRows(UserRoadHost& host, std::initializer_list<double> values) {
    int id = 0;
    for (double v : values) {
        const int64_t row = host.AddRows({{std::to_string(++id)}});
        ASSERT_EQ(host.engine().SetItem(row, "score", rt::Value::Double(v)), 1);
        ASSERT_EQ(host.engine().SetItem(row, "rating", rt::Value::Real(v)), 1);
    }
    host.AddRows({{std::to_string(++id)}});
}

TEST(TypedValuesRoad, EachKindKeepsTheRowsTheValueMeans) {
    struct Case {
        const char* label;
        const char* column;
        std::vector<Condition> conditions;
        const char* filter;  // the DataWindow's filter
        const char* shown;   // the ids of the rows it keeps
    } cases[] = {
        // Text: "%" and "_" are characters, "*" and "?" the user's wildcards.
        {"contains 100%",
         "name",
         {{"contains", "100%"}},
         R"x((((Match(LOWER(String(name)), "100%")))))x",
         "1"},
        {"contains _", "name", {{"contains", "_"}}, R"x((((Match(LOWER(String(name)), "_")))))x", "3,5,6"},
        {"does not contain _",
         "name",
         {{"does not contain", "_"}},
         R"x(((Not (Match(LOWER(String(name)), "_")))))x",
         "1,2,4,7,8,9,10,11,12,13,14"},
        {"begins with a_b",
         "name",
         {{"begins with", "a_b"}},
         R"x((((Match(LOWER(String(name)), "^a_b")))))x",
         "3,5"},
        {"ends with %", "name", {{"ends with", "%"}}, R"x((((Match(LOWER(String(name)), "%$")))))x", "1"},
        {"equals with the user's wildcard",
         "name",
         {{"equals", "jo*n"}},
         R"x((((LOWER(String(name)) Like "jo%n"))))x",
         "9,10"},
        {"double quotes", "name", {{"equals", "say \"hi\""}}, R"x((((LOWER(name) = "say ~"hi~""))))x", "11"},
        {"a tilde", "name", {{"equals", "a~b"}}, R"x((((LOWER(name) = "a~~b"))))x", "12"},
        {"an apostrophe",
         "name",
         {{"begins with", "o'b"}},
         R"x((((LOWER(String(name)) Like "o'b%"))))x",
         "13"},
        {"another alphabet's capital",
         "name",
         {{"equals", "ZÜRICH"}},
         R"x((((LOWER(name) = "zürich"))))x",
         "14"},
        {"the blank entry",
         "name",
         {{"does not equal", "(Blank)"}},
         R"x(((Not ( isnull(name) or trim(name) = "" or LOWER(name) = ""))))x",
         "1,2,3,4,5,6,9,10,11,12,13,14"},
        {"two conditions with Or",
         "name",
         {{"equals", "axb"}, {"ends with", "_b"}},
         R"x((((LOWER(name) = "axb")) or ((Match(LOWER(String(name)), "_b$")))))x",
         "3,4,5"},
        // Numbers, as the grid shows them.
        {"thousands in a long column", "qty", {{"equals", "1,000"}}, "(((qty = 1000)))", "1"},
        {"thousands and a fraction", "amount", {{"equals", "1,000.5"}}, "(((amount = 1000.5)))", "3"},
        {"thousands, negated",
         "amount",
         {{"does not equal", "1,000"}},
         "((Not (amount = 1000)))",
         "2,3,4,5,6,7,8,9,10,11,12,13,14"},
        {"millions in a number column",
         "score",
         {{"is greater than or equal to", "1,000,000"}},
         "(((score >= 1000000)))",
         "4"},
        {"a decimal comma", "amount", {{"is greater than", "12,5"}}, "(((amount > 12.5)))", "1,3,4,14"},
        {"a real column", "rating", {{"is less than", "0,5"}}, "(((rating < 0.5)))", "3,5,6"},
        {"a number as text", "qty", {{"contains", "00"}}, R"x((((LOWER(String(qty)) Like "%00%"))))x", "1,3"},
        // Dates and times.
        {"a date",
         "day",
         {{"is greater than or equal to", "2024-12-31"}},
         R"x((((day >= date("2024-12-31")))))x",
         "3"},
        {"a leap day", "day", {{"equals", "2024-02-29"}}, R"x((((day = date("2024-02-29")))))x", "2"},
        {"a datetime from a date",
         "stamp",
         {{"is less than", "2022-01-11"}},
         R"x((((stamp < datetime("2022-01-11 00:00:00:000000")))))x",
         "9,10"},
        {"the last second of a day",
         "at",
         {{"equals", "23:59:59"}},
         R"x((((at = time("23:59:59:000000")))))x",
         "3"},
        {"a time from midnight",
         "at",
         {{"is less than or equal to", "00:00:01"}},
         R"x((((at <= time("00:00:01:000000")))))x",
         "2,6"},
        // Display values: the text the grid shows.
        {"a drop-down DataWindow",
         "dept",
         {{"begins with", "s"}},
         R"x((((LOWER(String(vlkztcmp_10)) Like "s%"))))x",
         "2,3,4,8,9,10,12,14"},
        {"a code table",
         "grade",
         {{"equals", "senior"}},
         R"x((((LOWER(vlkztcmp_11) = "senior"))))x",
         "1,3,4,6,10,12,14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        UserRoadHost host(kKindsGrid);
        AddTypedRows(host);
        host.ClickFilterBox();
        CustomFilter(host, c.column, c.conditions);
        EXPECT_EQ(host.Filter(), c.filter);
        EXPECT_EQ(host.ShownIds(), c.shown);
        EXPECT_TRUE(host.message_boxes().calls().empty());
        EXPECT_FALSE(host.panel().Visible);
    }
}

TEST(TypedValuesRoad, MatchCaseKeepsTheLettersAsTyped) {
    UserRoadHost host(kKindsGrid);
    AddTypedRows(host);
    host.ClickFilterBox();
    CustomFilter(host, "name", {{"begins with", "a_"}}, true);
    EXPECT_EQ(host.Filter(), R"x((((Match(String(name), "^a_")))))x");
    EXPECT_EQ(host.ShownIds(), "3");
}

TEST(TypedValuesRoad, AValueTheColumnCannotHoldIsRefusedAndChangesNothing) {
    struct Case {
        const char* label;
        const char* column;
        Condition condition;
    } cases[] = {
        {"below a decimal's smallest fraction", "amount", {"equals", "1e-300"}},
        {"beyond a decimal's digits", "amount", {"equals", "1e38"}},
        {"a fraction in a long column", "qty", {"equals", "1e-300"}},
        {"beyond the doubles in a number column", "score", {"is less than", "1e309"}},
        {"so small a real column would read zero", "rating", {"equals", "1e-400"}},
        {"a grouping not in threes", "amount", {"equals", "1,00,000"}},
        {"no such day", "day", {"equals", "2023-02-29"}},
        {"no such time", "at", {"is less than", "24:00:00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        UserRoadHost host(kKindsGrid);
        AddTypedRows(host);
        host.ClickFilterBox();
        CustomFilter(host, "name", {{"equals", "axb"}});
        ASSERT_EQ(host.ShownIds(), "4");
        const std::string before = host.Filter();
        CustomFilter(host, c.column, {c.condition});
        ASSERT_EQ(host.message_boxes().calls().size(), 1u);
        EXPECT_EQ(host.message_boxes().calls()[0].title, "Error");
        EXPECT_EQ(host.message_boxes().calls()[0].text, kInvalidValueText);
        EXPECT_EQ(host.Filter(), before);
        EXPECT_EQ(host.ShownIds(), "4");
    }
}

// Number and real columns hold doubles: a typed value is taken when it reads to one, also beyond what a
// decimal holds, as picking the cell's value from the list is.
TEST(TypedValuesRoad, NumberAndRealColumnsTakeWhatADoubleHolds) {
    struct Case {
        const char* label;
        const char* column;
        Condition condition;
        const char* filter;
        const char* shown;
    } cases[] = {
        {"a cell's value beyond a decimal's digits", "score", {"equals", "1e38"}, "(((score = 1e+38)))", "1"},
        {"the same in a real column",
         "rating",
         {"does not equal", "1E+38"},
         "((Not (rating = 1e+38)))",
         "2,3,4,5,6"},
        {"near the largest double",
         "rating",
         {"is greater than or equal to", "1e308"},
         "(((rating >= 1e+308)))",
         "2"},
        {"a fraction beyond a decimal's",
         "score",
         {"is less than or equal to", "1e-300"},
         "(((score <= 1e-300)))",
         "3,5"},
        {"a fraction beyond a decimal's, written out",
         "rating",
         {"is greater than", "0.0000000000000000001"},
         "(((rating > 1e-19)))",
         "1,2,4"},
        {"a decimal comma", "rating", {"equals", "2,5"}, "(((rating = 2.5)))", "4"},
        {"thousands", "score", {"is greater than", "1,000"}, "(((score > 1000)))", "1,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        UserRoadHost host(kKindsGrid);
        AddDoubleRows(host, {1e38, 1e308, 1e-300, 2.5, 0});
        host.ClickFilterBox();
        CustomFilter(host, c.column, {c.condition});
        EXPECT_TRUE(host.message_boxes().calls().empty());
        EXPECT_EQ(host.Filter(), c.filter);
        EXPECT_EQ(host.ShownIds(), c.shown);
    }
}

TEST(CheckedValuesRoad, OkFiltersEachKindOnTheValuesTicked) {
    struct Case {
        const char* label;
        const char* column;
        bool select_all_off;               // a click on "(Select All)" first: nothing ticked
        std::vector<const char*> clicked;  // the list rows clicked, by their items
        const char* filter;
        const char* shown;
    } cases[] = {
        {"real", "rating", true, {"1.5", "0.25"}, "((rating in (0.25,1.5)))", "1,3"},
        {"decimal", "amount", true, {"1000.5", "0.75"}, "((amount in (0.75,1000.5)))", "3,8"},
        {"datetime",
         "stamp",
         true,
         {"2024-12-31 23:59:59:000000"},
         R"x(((stamp in (datetime("2024-12-31 23:59:59:000000")))))x",
         "3"},
        {"time and the blank entry",
         "at",
         true,
         {"(Blank)", "00:00:00:000000"},
         R"x((((isnull(at) or trim(string(at)) = ""  or at in (time("00:00:00:000000"))))))x",
         "2,7"},
        {"a drop-down DataWindow's display values",
         "dept",
         true,
         {"Support"},
         R"x(((vlkztcmp_10 in ("Support"))))x",
         "3,8,12"},
        {"a code table's, one unticked",
         "grade",
         false,
         {"Junior"},
         R"x((Not (vlkztcmp_11 in ("Junior"))))x",
         "1,3,4,6,7,10,12,14"},
        {"texts with quotes, tildes and wildcard characters",
         "name",
         true,
         {"say \"hi\"", "a~b", "O'Brien", "100%", "jo*n"},
         R"x(((name in ("100%","a~~b","jo*n","O'Brien","say ~"hi~""))))x",
         "1,9,11,12,13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        UserRoadHost host(kKindsGrid);
        AddTypedRows(host);
        host.ClickFilterBox();
        host.OpenPanel(c.column);
        if (c.select_all_off) host.ClickSelectAll();
        for (const char* item : c.clicked)
            host.ClickValue(item);
        host.ClickOk();
        EXPECT_EQ(host.Filter(), c.filter);
        EXPECT_EQ(host.ShownIds(), c.shown);
        EXPECT_FALSE(host.panel().Visible);
        EXPECT_TRUE(host.message_boxes().calls().empty());
    }
}

// Numbers a decimal cannot hold each have their own entry, and unticking another keeps their rows.
TEST(CheckedValuesRoad, NumbersBeyondTheDecimalKeepTheirRows) {
    UserRoadHost host(kKindsGrid);
    AddDoubleRows(host, {1e38, 2.5e300, 1e-20, 0, 1e38});
    host.ClickFilterBox();
    host.OpenPanel("score");
    EXPECT_EQ(host.ListedChecks(), "(Blank):1,0:1,1e-20:1,1e+38:1,2.5e+300:1");
    host.ClickValue("0");
    host.ClickOk();
    EXPECT_EQ(host.Filter(), "(Not (score in (0)))");
    EXPECT_EQ(host.ShownIds(), "1,2,3,5,6");

    host.OpenPanel("score");
    EXPECT_EQ(host.ListedChecks(), "(Blank):1,0:0,1e-20:1,1e+38:1,2.5e+300:1") << "the kept checks";
    host.ClickValue("(Blank)");
    host.ClickValue("1e-20");
    host.ClickValue("2.5e+300");
    host.ClickOk();
    EXPECT_EQ(host.Filter(), "((score in (1e+38)))");
    EXPECT_EQ(host.ShownIds(), "1,5");
}

// The host's quick filter on a drop-down column, then the user reopens its panel: the list shows the texts
// the grid shows, the quick filter's value ticked, and OK builds on it; also when the column was filtered
// before.
TEST(QuickFilterRoad, ReopeningAFilteredDisplayValueColumn) {
    for (bool filtered_before : {false, true}) {
        SCOPED_TRACE(filtered_before ? "filtered before" : "unfiltered before");
        UserRoadHost host(kKindsGrid);
        AddTypedRows(host);
        host.ClickFilterBox();
        if (filtered_before) {
            host.OpenPanel("dept");
            host.ClickValue("Research");  // unticked
            host.ClickOk();
            ASSERT_EQ(host.ShownIds(), "2,3,4,7,8,9,10,12,14");
        }
        ASSERT_EQ(host.filter().of_quickfilter("dept", rt::Value::String("Sales")), 0);
        EXPECT_EQ(host.Filter(), R"x((((LOWER(vlkztcmp_10) = "sales"))))x");
        EXPECT_EQ(host.ShownIds(), "2,4,9,10,14");

        host.OpenPanel("dept");
        EXPECT_EQ(host.ListedChecks(), "(Blank):0,Research:0,Sales:1,Support:0");
        host.ClickValue("Support");
        host.ClickOk();
        EXPECT_EQ(host.Filter(), R"x(((vlkztcmp_10 in ("Sales","Support"))))x");
        EXPECT_EQ(host.ShownIds(), "2,3,4,8,9,10,12,14");
    }
}

}  // namespace
}  // namespace vandrelmark
