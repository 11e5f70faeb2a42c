// OK on the value list: the shorter in-list of checked or unchecked values, ties, "(Select All)", the
// marks it sets, the store written back; and the month and quarter filters with their tail.
#include <gtest/gtest.h>

#include "tests/dropdown/filterbuild_host.h"

namespace vandrelmark {
namespace {

using rt::NString;
using testing::FilterBuildHost;

// Values follow the grid's columns 1 to 7 and leave 8 and 9 unset. Row 5 has only an id, so its
// other columns are blank and add a "(Blank)" entry to their lists: the city list is then (Blank),
// Berlin, Oslo, Paris, Rome, and without that row it starts at Berlin.
void AddCities(FilterBuildHost& host, bool null_row = true) {
    host.AddRows({
        {"1", "Berlin", "5", "1.5", "2024-01-05", "2024-01-05 10:00:00", "10:00:00"},
        {"2", "Oslo", "7", "0.75", "2024-04-10", "2024-04-10 08:30:00", "08:30:00"},
        {"3", "Paris", "9", "2.25", "2024-05-01", "2024-05-01 23:59:59", "23:59:59"},
        {"4", "Rome", "12", "3", "2023-12-31", "2023-12-31 00:00:00", "00:00:00"},
    });
    if (null_row) host.AddRows({{"5"}});
}

// Opens the list of column `number` and unchecks the listed row numbers of the list.
void OpenAndUncheck(FilterBuildHost& host, int32_t number, const char* column, std::vector<int64_t> rows,
                    bool select_all = false) {
    // The column variables come first because of_getvalues fills the list for the column they
    // describe. The rows to uncheck are counted in the filled list, so 3 means Oslo when there is
    // a blank entry.
    host.SetColumn(number, column);
    host.panel().of_getvalues(column);
    for (int64_t r : rows)
        host.list().SetItem(r, "check", rt::Value::String("0"));
    // Set by hand and not from the checks, so a case can pair a ticked "(Select All)" with
    // unchecked rows.
    host.panel().cbx_1->Checked = select_all;
}

// OK writes whichever side is shorter. With Oslo alone unchecked it is 1 against 4, so Not in;
// with Berlin and Oslo unchecked of four it is 2 against 2, and a tie goes to the checked values;
// with three of five unchecked the two checked ones are listed. All, none or "(Select All)" write
// no filter.
TEST(OkFilter, ShorterListOfTheChosenValues) {
    struct Case {
        const char* label;
        int32_t number;
        const char* column;
        std::vector<int64_t> unchecked;  // list rows (the list is sorted, blank first for typed kinds)
        bool select_all;
        const char* filter;
        const char* shown;
        const char* marks;
        // Only the tie case turns this off: an even split needs four entries, not five.
        bool null_row = true;
    } cases[] = {
        {"one unchecked: Not in", 2, "city", {3}, false, R"x((Not (city in ("Oslo"))))x", "1,3,4,5", "1 0 1"},
        {"a tie writes the checked values",
         2,
         "city",
         {1, 2},
         false,
         R"x(((city in ("Paris","Rome"))))x",
         "3,4",
         "1 0 1",
         false},
        {"fewer checked than unchecked",
         2,
         "city",
         {1, 2, 3},
         false,
         R"x(((city in ("Paris","Rome"))))x",
         "3,4",
         "1 0 1"},
        {"the blank entry among the unchecked",
         3,
         "qty",
         {1, 2},
         false,
         R"x((Not ((isnull(qty) or trim(string(qty)) = ""  or qty in (5)))))x",
         "2,3,4",
         "1 0 1"},
        {"nothing checked leaves the column unfiltered",
         2,
         "city",
         {1, 2, 3, 4, 5},
         false,
         "",
         "1,2,3,4,5",
         "0 0 0"},
        {"everything checked leaves it unfiltered", 2, "city", {}, false, "", "1,2,3,4,5", "0 0 0"},
        {"(Select All) writes no filter whatever the checks",
         2,
         "city",
         {1, 2, 3},
         true,
         "",
         "1,2,3,4,5",
         "0 0 0"},
        {"dates",
         5,
         "order_date",
         {1, 2, 3, 4},
         false,
         R"x(((order_date in (date("2024-05-01")))))x",
         "3",
         "1 0 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FilterBuildHost host;
        host.AttachService();
        AddCities(host, c.null_row);
        OpenAndUncheck(host, c.number, c.column, c.unchecked, c.select_all);
        // Taken before OK, so the comparison below shows that the store got the checks as they
        // were, with the unchecked rows included.
        const std::string list = host.ListItems(true);
        // Command row 4 starts as selected so that OK has something to clear; the second mark is 0
        // in every case.
        host.panel().dw_buttons->engine().SetItem(4, "selected", rt::Value::Long(1));
        host.panel().cb_ok->clicked();
        EXPECT_EQ(*host.panel().is_columnfilter, c.filter);
        EXPECT_EQ(host.ShownIds(), c.shown);
        EXPECT_EQ(host.Marks(), c.marks);
        EXPECT_EQ(host.StoreItems(c.number, true), list) << "the store is a copy of the list";
        // The list may not keep a filter: "?" is the answer for one that is not set, and a
        // filtered count of 0 means no value is hidden.
        EXPECT_EQ(host.list().Describe("DataWindow.Table.Filter"), "?");
        EXPECT_EQ(host.list().FilteredCount(), 0);
        EXPECT_EQ(*host.panel().ib_picturevisible[c.number], std::string(c.marks).back() == '1');
        EXPECT_TRUE(host.message_boxes().calls().empty());
    }
}

TEST(OkFilter, NextOpeningShowsTheStoredChecks) {
    FilterBuildHost host;
    host.AttachService();
    AddCities(host);
    OpenAndUncheck(host, 2, "city", {3});
    host.panel().cb_ok->clicked();
    // Opens the column again with the filter just applied. Oslo's row is hidden now, yet the list
    // has to show Oslo unchecked, which only the store can supply.
    host.SetColumn(2, "city", host.panel().is_columnfilter);
    host.panel().of_getvalues("city");
    EXPECT_EQ(host.ListItems(true), "(Blank):1,Berlin:1,Oslo:0,Paris:1,Rome:1");
}

TEST(OkFilter, UnknownKindChangesNothing) {
    FilterBuildHost host;
    host.AttachService();
    AddCities(host);
    OpenAndUncheck(host, 2, "city", {3});
    // Changed after the list was filled, so that OK is the first to meet the unknown kind. The
    // store must keep Oslo at 1 although the list has it at 0, which shows that nothing was
    // written back.
    host.panel().is_coltype = "blob";
    host.panel().is_columnfilter = "(previous)";
    EXPECT_EQ(host.panel().cb_ok->clicked(), -1);
    ASSERT_EQ(host.message_boxes().calls().size(), 1u);
    EXPECT_EQ(host.message_boxes().calls()[0].text, "blob column type for is_ColType not recognized");
    EXPECT_EQ(*host.panel().is_columnfilter, "(previous)");
    EXPECT_EQ(host.ShownIds(), "1,2,3,4,5");
    EXPECT_EQ(host.StoreItems(2, true), "(Blank):1,Berlin:1,Oslo:1,Paris:1,Rome:1");
}

// After filtering, the store's checks are set anew: a value gets 1 when its month matches and 0
// otherwise, the blank entry included. For month "12" only 2023-12-31 is checked.
TEST(MonthFilter, QuarterAndMonthWithTheirTail) {
    struct Case {
        const char* label;
        const char* key;
        const char* months;
        const char* filter;
        const char* shown;
        const char* checks;  // the store after the re-check
        bool select_all;
    } cases[] = {
        {"quarter 2", "In", "(04,05,06)", "((month(order_date) in (04,05,06)))", "2,3",
         "(Blank):0,2023-12-31:0,2024-01-05:0,2024-04-10:1,2024-05-01:1", false},
        {"january", "Equals", "01", "((month(order_date) = 01))", "1",
         "(Blank):0,2023-12-31:0,2024-01-05:1,2024-04-10:0,2024-05-01:0", false},
        {"key in any case", "eQuAlS", "12", "((month(order_date) = 12))", "4",
         "(Blank):0,2023-12-31:1,2024-01-05:0,2024-04-10:0,2024-05-01:0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FilterBuildHost host;
        host.AttachService();
        AddCities(host);
        host.SetColumn(5, "order_date");
        host.panel().of_getvalues("order_date");
        // Shown beforehand so that the final 0 in the marks proves it was hidden.
        host.panel().p_1->Visible = true;
        EXPECT_EQ(host.panel().of_monthfilter(c.key, c.months), 0);
        EXPECT_EQ(*host.panel().is_columnfilter, c.filter);
        EXPECT_EQ(host.ShownIds(), c.shown);
        EXPECT_EQ(host.StoreItems(5, true), c.checks);
        EXPECT_EQ(host.panel().cbx_1->Checked, c.select_all);
        EXPECT_EQ(host.Marks(), "1 1 0");
        // The tooltip repeats the key in the caller's spelling, as in "eQuAlS 12", although the
        // key is matched in any case.
        EXPECT_EQ(host.Tooltip(5), std::string(c.key) + " " + c.months);
        EXPECT_EQ(*host.panel().iu_vandrelmark_checkbox->columnfilters()[5], c.filter);
    }
}

TEST(MonthFilter, RefusalsChangeNothing) {
    struct Case {
        const char* label;
        const char* coltype;  // the panel's kind
        const char* column;
        NString key, months;
        const char* message;
    } cases[] = {
        {"unknown kind", "blob", "order_date", "In", "(01,02,03)",
         "blob column type for is_ColType not recognized"},
        {"unknown key", "date", "order_date", "Between", "01",
         "Error in Filter Options, the value is not valid for this column"},
        {"a month text that is not a month", "date", "order_date", "Equals", "01) or (1=1",
         "Error in Filter Options, the value is not valid for this column"},
        {"a filter the DataWindow refuses", "char(", "city", "Equals", "01",
         "The filter could not be applied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FilterBuildHost host;
        host.AttachService();
        AddCities(host);
        host.SetColumn(5, c.column);
        host.panel().of_getvalues(c.column);
        // Overrides the kind that SetColumn took from the grid, once the list is filled. In the
        // last case city goes under number 5 with a text kind, so the filter is built and refused
        // only when applied; even that late the store, tooltip and marks must be as before.
        host.panel().is_coltype = c.coltype;
        host.panel().is_columnfilter = "";
        host.panel().is_ddfilter = "(previous)";
        const std::string store = host.StoreItems(5, true), tip = host.Tooltip(5), marks = host.Marks();
        EXPECT_EQ(host.panel().of_monthfilter(c.key, c.months), -1);
        ASSERT_EQ(host.message_boxes().calls().size(), 1u);
        EXPECT_EQ(host.message_boxes().calls()[0].title, "Error");
        EXPECT_EQ(host.message_boxes().calls()[0].text, c.message);
        EXPECT_EQ(*host.panel().is_columnfilter, "");
        EXPECT_EQ(*host.panel().is_ddfilter, "(previous)");
        EXPECT_EQ(host.StoreItems(5, true), store);
        EXPECT_EQ(host.Tooltip(5), tip);
        EXPECT_EQ(host.Marks(), marks);
        EXPECT_EQ(host.ShownIds(), "1,2,3,4,5");
    }
}

}  // namespace
}  // namespace vandrelmark
