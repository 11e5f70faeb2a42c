// The predefined filter menu prepared for a column: the list of each kind in its order and size, the
// refusal of an unknown kind, the links to its neighbours, and the marks kept per column.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/menus/menus_host.h"

namespace vandrelmark {
namespace {

using testing::ColumnTexts;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testing::MarkedRows;
using testing::MenusHost;

// The order of the entries counts as much as their names: a column's mark is kept as a row number,
// so a row put in or moved makes remembered marks point at another entry. "Equals..." at row 1,
// "Does Not Equal..." at row 2 and "Custom Filter..." at the end are common to all four lists, and
// the tests below rely on those places.
const std::vector<std::string> kTextList = {"Equals...",       "Does Not Equal...", "Begins With...",
                                            "Ends With...",    "Contains...",       "Does Not Contain...",
                                            "Custom Filter..."};
// Row 8, "Above Average", is the row the reopening test marks. Both averages stand between the
// comparisons and the closing row, which makes ten rows.
const std::vector<std::string> kNumberList = {
    "Equals...",     "Does Not Equal...",        "Greater Than...", "Greater Than Or Equal To...",
    "Less Than...",  "Less Than Or Equal To...", "Between...",      "Above Average",
    "Below Average", "Custom Filter..."};
// "All Dates in the Period..." is row 22 of 23. Choosing a month marks that row here, so an entry
// added above it shifts the 22 that the panel's tests expect.
const std::vector<std::string> kDateList = {"Equals...",       "Does Not Equal...",
                                            "Before...",       "After...",
                                            "Between...",      "Tomorrow",
                                            "Today",           "Yesterday",
                                            "Next Week",       "This Week",
                                            "Last Week",       "Next Month",
                                            "This Month",      "Last Month",
                                            "Next Quarter",    "This Quarter",
                                            "Last Quarter",    "Next Year",
                                            "This Year",       "Last Year",
                                            "Year to Date",    "All Dates in the Period...",
                                            "Custom Filter..."};
// The number list without its two averages: 10 - 2 = 8 rows.
const std::vector<std::string> kTimeList = {
    "Equals...",    "Does Not Equal...",        "Greater Than...", "Greater Than Or Equal To...",
    "Less Than...", "Less Than Or Equal To...", "Between...",      "Custom Filter..."};

// Heights follow from the row count: 88 for each row plus 44, and the menu is 16 taller than its
// list. Seven text rows give 7 * 88 + 44 = 660 and 676; the 23 date rows give 2068 and 2084.
TEST(PredefListTest, EachKindShowsItsListSortedAndSized) {
    struct Case {
        const char* kind;
        const std::vector<std::string>* keys;
        const char* datatype;  // the kind of every row that is not in all lists
        int32_t list_height, menu_height;
    };
    // Kinds come cut to five characters at most ("numbe", "decim", "datet"). "times" takes the
    // date list while "time" has its own, so a match on the first four letters alone would send
    // one of them to the wrong list. The last row shows that letter case does not matter.
    const Case cases[] = {
        {"char(", &kTextList, "Char", 660, 676},   {"char", &kTextList, "Char", 660, 676},
        {"int", &kNumberList, "Num", 924, 940},    {"long", &kNumberList, "Num", 924, 940},
        {"ulong", &kNumberList, "Num", 924, 940},  {"numbe", &kNumberList, "Num", 924, 940},
        {"real", &kNumberList, "Num", 924, 940},   {"decim", &kNumberList, "Num", 924, 940},
        {"date", &kDateList, "Date", 2068, 2084},  {"datet", &kDateList, "Date", 2068, 2084},
        {"times", &kDateList, "Date", 2068, 2084}, {"time", &kTimeList, "Time", 748, 764},
        {"DATE", &kDateList, "Date", 2068, 2084},  {"Char(", &kTextList, "Char", 660, 676},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        MenusHost host;
        u_vandrelmark_predeffilters& m = host.predef();
        // of_setlist takes the kind, the column's name, its title and its number; it is called
        // directly here, without opening the panel.
        ASSERT_EQ(m.of_setlist(c.kind, "col", "Title", 2), 0);
        const rt::dw::DataWindow& list = m.dw_1->engine();
        EXPECT_THAT(ColumnTexts(list, "filtertype"), ElementsAreArray(*c.keys));
        // Rows 1, 2 and the last one stand in every list, so their datatype is not tied to the
        // kind; the check covers row 3 to the last but one.
        for (int64_t r = 2; r < list.RowCount(); ++r) {
            if (r == 2) continue;  // "Does Not Equal..." stands in every list
            EXPECT_EQ(list.GetItemString(r, "datatype"), c.datatype) << "row " << r;
        }
        EXPECT_EQ(m.dw_1->Height, c.list_height);
        EXPECT_EQ(m.Height, c.menu_height);
        EXPECT_EQ(m.Width, 946) << "the width never changes";
        EXPECT_EQ(m.is_coltype, c.kind) << "the kind is kept as given";
        EXPECT_FALSE(m.Visible) << "preparing does not show the menu";
    }
}

// of_setlist hands the column on through the link to the month menu. That happens even for a
// number column, whose list has no row that leads to the months, so the month menu never keeps the
// column prepared before.
TEST(PredefListTest, TheColumnReachesTheMonthMenuForEveryKnownKind) {
    MenusHost host;
    u_vandrelmark_predeffilters& m = host.predef();
    ASSERT_EQ(m.of_setlist("decim", "salary", "Salary", 10), 0);
    EXPECT_EQ(m.is_colname, "salary");
    EXPECT_EQ(m.is_title, "Salary");
    EXPECT_EQ(m.ii_colnum, 10);
    u_vandrelmark_monthopts& months = host.months();
    EXPECT_EQ(months.is_coltype, "decim");
    EXPECT_EQ(months.is_colname, "salary");
    EXPECT_EQ(months.is_title, "Salary");
    EXPECT_EQ(months.ii_colnum, 10);
    // The month menu is also 16 taller than its list, whatever the kind of the column.
    EXPECT_EQ(months.dw_1->Height, 1452);
    EXPECT_EQ(months.Height, 1468);
}

// A kind no list takes: the message, and an empty list, so that no row of the column shown before can act
// on this one; the month menu still learns the column.
TEST(PredefListTest, AnUnknownKindIsReportedAndLeavesNoRowToAct) {
    struct Case {
        const char* label;
        rt::NString kind;
        const char* text;
    };
    // A null kind must read as an empty one in the message; if the null spread through the joined
    // text, there would be nothing to show.
    const Case cases[] = {
        {"a kind of no list", "blob", "blob column type for is_ColType not recognized"},
        {"an empty kind", "", " column type for is_ColType not recognized"},
        {"a null kind", rt::NString::Null(), " column type for is_ColType not recognized"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MenusHost host;
        u_vandrelmark_predeffilters& m = host.predef();
        // The date list is loaded first, so that the empty list checked below is the result of the
        // refusal and not the state the menu started in.
        ASSERT_EQ(m.of_setlist("date", "hired", "Hired", 6), 0);
        // Column 7 already remembers row 3 when the refusal comes, so the list is emptied while a
        // mark exists that has no row left to land on.
        m.ii_selectedrow.Set(7, 3);
        EXPECT_EQ(m.of_setlist(c.kind, "notes", "Notes", 7), -1);
        // One box only: the month menu is given the same unknown kind and adds no message of its
        // own. The assertion also guards the reads of calls()[0] that follow.
        ASSERT_EQ(host.message_boxes().calls().size(), 1u);
        EXPECT_EQ(host.message_boxes().calls()[0].title, "Error");
        EXPECT_EQ(host.message_boxes().calls()[0].text, c.text);
        EXPECT_EQ(host.message_boxes().calls()[0].icon, rt::ui::MessageIcon::Information);
        EXPECT_EQ(m.dw_1->engine().RowCount(), 0);
        // The height formula with no rows: 0 * 88 + 44.
        EXPECT_EQ(m.dw_1->Height, 44);
        // The column is recorded although the call returns -1, so a caller cannot take a failure
        // to mean that the menu still describes the column before.
        EXPECT_EQ(m.ii_colnum, 7);
        EXPECT_EQ(m.is_colname, "notes");
        EXPECT_EQ(host.months().ii_colnum, 7);
        EXPECT_EQ(host.months().is_colname, "notes");
        // Preparing a known kind afterwards brings the rows back.
        EXPECT_EQ(m.of_setlist("time", "starts", "Starts", 8), 0);
        EXPECT_THAT(ColumnTexts(m.dw_1->engine(), "filtertype"), ElementsAreArray(kTimeList));
    }
}

TEST(PredefListTest, LinksAcceptOnlyTheirOwnKindOfObject) {
    MenusHost host;
    u_vandrelmark_predeffilters& m = host.predef();
    // The link setters take the general user object type and check the real class when they run,
    // so a wrong neighbour compiles and is told only by the -1.
    auto as_user_object = [](rt::ui::UserObject& o) { return rt::ui::Ref<rt::ui::UserObject>(&o); };
    EXPECT_EQ(m.of_setdropdown(as_user_object(host.months())), -1);
    EXPECT_EQ(m.iu_vandrelmark_dropdown, &host.panel()) << "a refused link keeps the one before";
    EXPECT_EQ(m.of_setmonthopts(as_user_object(host.panel())), -1);
    EXPECT_EQ(m.iu_vandrelmark_monthopts, &host.months());
    // An empty reference is refused like an object of the wrong class, so a link cannot be cleared
    // this way.
    EXPECT_EQ(m.of_setmonthopts(rt::ui::Ref<rt::ui::UserObject>()), -1);
    EXPECT_EQ(m.of_setdropdown(as_user_object(host.panel())), 0);
    EXPECT_EQ(host.months().of_setpredef(as_user_object(host.panel())), -1);
    EXPECT_EQ(host.months().iu_vandrelmark_predeffilters, &m);
    EXPECT_EQ(host.months().of_setdropdown(as_user_object(m)), -1);
    EXPECT_EQ(host.months().iu_vandrelmark_dropdown, &host.panel());
}

TEST(PredefListTest, SetUpHidesTheMenuAndClearsEveryColumnsMark) {
    MenusHost host;
    u_vandrelmark_predeffilters& m = host.predef();
    EXPECT_EQ(m.idw_dw, &host.dw());
    // This field holds the service itself, the same object the host owns.
    EXPECT_EQ(m.iu_vandrelmark_checkbox.get(), host.service_ptr().get());
    const int32_t columns = host.service().maxcol();
    ASSERT_EQ(columns, 14);
    // Marks are indexed by column number from 1 up, so the bound has to be right before the loop
    // reads each one.
    ASSERT_EQ(m.ii_selectedrow.UpperBound(), columns);
    for (int32_t c = 1; c <= columns; ++c)
        EXPECT_EQ(m.ii_selectedrow[c], 0) << c;
    // Only the column number picks the mark, so the same date list can be prepared under all
    // fourteen numbers.
    for (int32_t c = 1; c <= columns; ++c) {
        m.of_setlist("date", "hired", "Hired", c);
        EXPECT_THAT(MarkedRows(m.dw_1->engine()), IsEmpty()) << c;
    }
    m.Visible = true;
    // A column count of 0 is accepted, and setting up hides a menu that is showing.
    EXPECT_EQ(m.of_initialize(&host.dw(), host.service_ptr().get(), 0), 0);
    EXPECT_FALSE(m.Visible);
}

// The returned row, ii_prevrow and the column's entry in ii_selectedrow agree after each sequence
// of calls; the check marks in the list can differ from them, as row 40 of a 23-row list shows.
TEST(PredefListTest, FlagRowMarksOneRowAndRecordsItForTheColumn) {
    struct Case {
        const char* label;
        std::vector<rt::NInt> calls;
        int result;
        std::vector<int64_t> marked;
    };
    const Case cases[] = {
        {"one row", {5}, 5, {5}},
        {"the same row twice", {3, 3}, 3, {3}},
        {"a second row replaces the first", {3, 6}, 6, {6}},
        {"0 takes the mark off", {5, 0}, 0, {}},
        {"a negative row acts as 0", {5, -2}, 0, {}},
        {"a null row acts as 0", {5, rt::NInt::Null()}, 0, {}},
        {"a row past the list marks nothing but is recorded", {40}, 40, {}},
        {"a row past the list still takes the mark off", {4, 40}, 40, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MenusHost host;
        u_vandrelmark_predeffilters& m = host.predef();
        m.of_setlist("date", "hired", "Hired", 6);
        // A value that no case expects, so a result left over from here cannot pass.
        int result = -99;
        for (const rt::NInt& row : c.calls)
            result = m.of_flagrow(row);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(m.ii_prevrow, c.result);
        EXPECT_EQ(m.ii_selectedrow[6], c.result);
        EXPECT_THAT(MarkedRows(m.dw_1->engine()), ElementsAreArray(c.marked));
    }
}

TEST(PredefListTest, MarksAreKeptPerColumnAndShownWhenTheColumnComesBack) {
    MenusHost host;
    u_vandrelmark_predeffilters& m = host.predef();
    // The reference stays good across the calls below, because of_setlist changes the rows inside
    // this one list.
    const rt::dw::DataWindow& list = m.dw_1->engine();
    m.of_setlist("date", "hired", "Hired", 6);
    m.of_flagrow(5);
    m.of_setlist("datet", "updated", "Updated", 7);
    EXPECT_THAT(MarkedRows(list), IsEmpty()) << "column 7 has no mark of its own";
    m.of_setlist("date", "hired", "Hired", 6);
    EXPECT_THAT(MarkedRows(list), ElementsAre(5));
    // A mark beyond the list, remembered for a column, shows nothing when the column comes back.
    m.of_setlist("date", "updated", "Updated", 7);
    m.of_flagrow(40);
    m.of_setlist("decim", "salary", "Salary", 10);
    m.of_setlist("date", "updated", "Updated", 7);
    EXPECT_THAT(MarkedRows(list), IsEmpty());
    EXPECT_EQ(m.ii_selectedrow[7], 40);
    EXPECT_EQ(m.ii_selectedrow[6], 5);
    // of_restorestate shows the column's mark and leaves the last marked row as it was.
    m.ii_colnum = 6;
    // ii_colnum was written directly, so the rows are still those prepared for column 7. Both
    // columns use the date list, so row 5 is there to be marked.
    EXPECT_EQ(m.of_restorestate(), 0);
    EXPECT_THAT(MarkedRows(list), ElementsAre(5));
    // ii_prevrow still holds the 40 from the last of_flagrow while row 5 carries the mark. The
    // mark of the current column is therefore read from ii_selectedrow, not from ii_prevrow.
    EXPECT_EQ(m.ii_prevrow, 40);
}

TEST(PredefListTest, MarksSurviveHidingAndReopeningButNotANewSetUp) {
    MenusHost host;
    u_vandrelmark_predeffilters& m = host.predef();
    m.of_setlist("decim", "salary", "Salary", 10);
    m.of_flagrow(8);
    m.Visible = true;
    m.Visible = false;
    m.of_setlist("decim", "salary", "Salary", 10);
    EXPECT_THAT(MarkedRows(m.dw_1->engine()), ElementsAre(8));
    // Setting up again with the full column count resets the marks, so it must not be used merely
    // to refresh an open menu.
    m.of_initialize(&host.dw(), host.service_ptr().get(), host.service().maxcol());
    m.of_setlist("decim", "salary", "Salary", 10);
    EXPECT_THAT(MarkedRows(m.dw_1->engine()), IsEmpty());
}

// The service's quick filter writes the column number and marks row 1, "Equals...", of whatever list.
TEST(PredefListTest, QuickFilterMarkIsEqualsInEveryList) {
    MenusHost host;
    u_vandrelmark_predeffilters& m = host.predef();
    m.of_setlist("time", "starts", "Starts", 8);
    // The list still holds the time rows of column 8 when the number changes to 2. The mark is
    // recorded under ii_colnum, so it belongs to column 2 and appears once that column's text list
    // is prepared.
    m.ii_colnum = 2;
    EXPECT_EQ(m.of_flagrow(1), 1);
    m.of_setlist("char(", "emp_name", "First Name", 2);
    EXPECT_THAT(MarkedRows(m.dw_1->engine()), ElementsAre(1));
    EXPECT_EQ(m.dw_1->engine().GetItemString(1, "filtertype"), "Equals...");
}

}  // namespace
}  // namespace vandrelmark
