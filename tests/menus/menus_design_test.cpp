// The two menus as they are built: opened by class name, their list controls with their design places, and
// the rows of d_vandrelmark_filteropts and d_vandrelmark_monthopts as stored.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/menus/menus_host.h"

namespace vandrelmark {
namespace {

using testing::MenusHost;

// InLanguage(0) loads no language texts, and nothing here calls of_setlist, so both menus still
// have their design sizes and all their rows. The sizes change in use: the month menu is 1420 high
// here, but 1468 once of_setlist has run.
TEST(MenusDesignTest, BothMenusOpenByClassNameWithOneListEach) {
    MenusHost host(testing::InLanguage(0));
    struct Case {
        const char* label;
        rt::ui::UserObject* menu;
        rt::ui::DataWindowControl* list;
        int32_t width, height, list_width, list_height;
        const char* dataobject;
        int64_t rows;
    };
    const Case cases[] = {
        {"predefined", &host.predef(), host.predef().dw_1, 946, 3680, 933, 3656, "d_vandrelmark_filteropts",
         39},
        {"months", &host.months(), host.months().dw_1, 535, 1420, 521, 1416, "d_vandrelmark_monthopts", 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.menu->GetParent(), &host.window());
        EXPECT_EQ(c.menu->Width, c.width);
        EXPECT_EQ(c.menu->Height, c.height);
        EXPECT_EQ(c.menu->BackColor, 134217744);
        EXPECT_FALSE(c.menu->Visible) << "of_initialize hides the menu";
        // An ASSERT, because the next check reads the first control and would run past the end of
        // an empty collection.
        ASSERT_EQ(c.menu->Controls().size(), 1u);
        EXPECT_EQ(c.menu->Controls()[0], c.list);
        EXPECT_EQ(c.list->Name(), "dw_1");
        EXPECT_EQ(c.list->X, 5);
        EXPECT_EQ(c.list->Y, 4);
        EXPECT_EQ(c.list->Width, c.list_width);
        EXPECT_EQ(c.list->Height, c.list_height);
        EXPECT_EQ(c.list->TabOrder, 10);
        EXPECT_FALSE(c.list->Border);
        EXPECT_TRUE(c.list->LiveScroll);
        EXPECT_EQ(c.list->DataObject(), c.dataobject);
        EXPECT_EQ(c.list->engine().RowCount(), c.rows);
    }
}

// Reads the list before any kind filter is on, so row numbers are positions in the whole list.
// They shift once of_setlist keeps only the rows of one kind: "All Dates in the Period..." is row
// 38 here and row 22 in a date column's list.
TEST(MenusDesignTest, PredefinedRowsAsStored) {
    MenusHost host(testing::InLanguage(0));
    const rt::dw::DataWindow& list = host.predef().dw_1->engine();
    struct Row {
        const char* filtertype;
        const char* datatype;
        double sortorder, divider;
    };
    // The rows go by sortorder and, where that is equal, by datatype: the four rows with 3 are
    // Char, Date, Num and Time. A sortorder repeats between kinds but not within "All" plus one
    // kind. "All" and "Date" together run from 1 to 22 without a gap, so in a date list a row's
    // number equals its sortorder, and "Custom Filter..." with 99 follows as row 23. Other suites
    // count on these positions.
    const Row rows[] = {
        {"Equals...", "All", 1, 0},
        {"Does Not Equal...", "All", 2, 1},
        {"Begins With...", "Char", 3, 0},
        {"Before...", "Date", 3, 0},
        {"Greater Than...", "Num", 3, 0},
        {"Greater Than...", "Time", 3, 0},
        {"Ends With...", "Char", 4, 1},
        {"After...", "Date", 4, 0},
        {"Greater Than Or Equal To...", "Num", 4, 0},
        {"Greater Than Or Equal To...", "Time", 4, 0},
        {"Contains...", "Char", 5, 0},
        {"Between...", "Date", 5, 1},
        {"Less Than...", "Num", 5, 0},
        {"Less Than...", "Time", 5, 0},
        {"Does Not Contain...", "Char", 6, 1},
        {"Tomorrow", "Date", 6, 0},
        {"Less Than Or Equal To...", "Num", 6, 0},
        {"Less Than Or Equal To...", "Time", 6, 0},
        {"Today", "Date", 7, 0},
        {"Between...", "Num", 7, 1},
        {"Between...", "Time", 7, 1},
        {"Yesterday", "Date", 8, 1},
        {"Above Average", "Num", 8, 0},
        {"Next Week", "Date", 9, 0},
        {"Below Average", "Num", 9, 1},
        {"This Week", "Date", 10, 0},
        {"Last Week", "Date", 11, 1},
        {"Next Month", "Date", 12, 0},
        {"This Month", "Date", 13, 0},
        {"Last Month", "Date", 14, 1},
        {"Next Quarter", "Date", 15, 0},
        {"This Quarter", "Date", 16, 0},
        {"Last Quarter", "Date", 17, 1},
        {"Next Year", "Date", 18, 0},
        {"This Year", "Date", 19, 0},
        {"Last Year", "Date", 20, 1},
        {"Year to Date", "Date", 21, 1},
        {"All Dates in the Period...", "Date", 22, 1},
        {"Custom Filter...", "All", 99, 0},
    };
    // Stops the test on a wrong count, since the loop below reads one list row for each entry of
    // the array.
    ASSERT_EQ(list.RowCount(), static_cast<int64_t>(std::size(rows)));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        // List rows count from 1 and the array from 0, so entry 37 is row 38.
        const int64_t n = static_cast<int64_t>(i) + 1;
        SCOPED_TRACE(std::to_string(n) + " " + r.filtertype);
        EXPECT_EQ(list.GetItemString(n, "filtertype"), r.filtertype);
        EXPECT_EQ(list.GetItemString(n, "datatype"), r.datatype);
        EXPECT_EQ(list.GetItemNumber(n, "sortorder"), r.sortorder);
        EXPECT_EQ(list.GetItemNumber(n, "divider"), r.divider);
        EXPECT_EQ(list.GetItemNumber(n, "selected"), 0.0);
        // With no language loaded the shown text equals the key. A language changes displaytext
        // only; filtertype stays English.
        EXPECT_EQ(list.GetItemString(n, "displaytext"), r.filtertype);
    }
    // "?" is the answer when no filter is set, which shows that the list opens with every kind in
    // it.
    EXPECT_EQ(list.Describe("DataWindow.Table.Filter"), "?");
    EXPECT_EQ(list.Describe("filtertype.coltype"), "char(30)");
    EXPECT_EQ(list.Describe("displaytext.coltype"), "char(35)");
    // Row positions used with the pointer depend on this height: MenusHost::PointAtRow and the
    // month suite's clicks multiply row numbers by 88.
    EXPECT_EQ(list.Describe("DataWindow.Detail.Height"), "88");
}

// Unlike the predefined rows, these carry no kind, and their sortorder is simply the row number.
// Rows 1 to 4 are the quarters and rows 5 to 16 the months, so a month's row is its number plus 4:
// May is row 9.
TEST(MenusDesignTest, MonthRowsAsStored) {
    MenusHost host(testing::InLanguage(0));
    const rt::dw::DataWindow& list = host.months().dw_1->engine();
    const char* const keys[] = {"Quarter 1", "Quarter 2", "Quarter 3", "Quarter 4", "January", "February",
                                "March",     "April",     "May",       "June",      "July",    "August",
                                "September", "October",   "November",  "December"};
    ASSERT_EQ(list.RowCount(), 16);
    for (int64_t n = 1; n <= 16; ++n) {
        SCOPED_TRACE(keys[n - 1]);
        EXPECT_EQ(list.GetItemString(n, "filtertype"), keys[n - 1]);
        EXPECT_TRUE(list.GetItemString(n, "datatype").IsNull());
        EXPECT_EQ(list.GetItemNumber(n, "sortorder"), static_cast<double>(n));
        // Only "Quarter 4" has a stored divider. The others hold null rather than the 0 of the
        // predefined list, so the drawing expression has to cope with null, as the next test
        // checks.
        if (n == 4) {
            EXPECT_EQ(list.GetItemNumber(n, "divider"), 1.0) << "the divider under the last quarter";
        } else {
            EXPECT_TRUE(list.GetItemNumber(n, "divider").IsNull());
        }
        EXPECT_EQ(list.GetItemNumber(n, "selected"), 0.0);
        EXPECT_EQ(list.GetItemString(n, "displaytext"), keys[n - 1]);
    }
    EXPECT_EQ(list.Describe("displaytext.coltype"), "char(30)");
}

TEST(MenusDesignTest, RowObjectsShowTheHighlightTheMarkTheDividerAndTheArrow) {
    MenusHost host(testing::InLanguage(0));
    const rt::dw::DataWindow& predef = host.predef().dw_1->engine();
    const rt::dw::DataWindow& months = host.months().dw_1->engine();
    // Set through the control because predef is a const reference. Both reach the same list, so
    // the attributes read below already see the mark on row 2.
    host.predef().dw_1->engine().SetItem(2, "selected", 1.0);
    struct Case {
        const char* label;
        const rt::dw::DataWindow* list;
        const char* object;
        int64_t row;
        const char* visible;
    };
    // Most objects are tried on a row where they show and on one where they don't. Row 1 is the
    // current row of each fresh list, while row 2 carries the mark just set and a stored divider.
    // The arrow is expected on row 38 because the list is still unfiltered.
    const Case cases[] = {
        {"the highlight on the current row", &predef, "rr_1", 1, "1"},
        {"no highlight on another row", &predef, "rr_1", 2, "0"},
        {"the mark of a selected row", &predef, "p_1", 2, "1"},
        {"no mark on an unselected row", &predef, "p_1", 1, "0"},
        {"a divider under a divider row", &predef, "l_1", 2, "1"},
        {"no divider elsewhere", &predef, "l_1", 1, "0"},
        {"the arrow of All Dates in the Period...", &predef, "p_arrow", 38, "1"},
        {"no arrow elsewhere", &predef, "p_arrow", 37, "0"},
        {"the month list's divider under Quarter 4", &months, "l_1", 4, "1"},
        {"a null divider draws none", &months, "l_1", 5, "0"},
        {"the month list's highlight", &months, "rr_1", 1, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.list->AttributeAt(c.object, "visible", c.row), c.visible);
    }
    EXPECT_EQ(predef.Describe("p_arrow.filename"), "VL_RightArrow_VL.bmp");
    // The images suite checks the file under this spelling as well as under "VL_CheckMark_VL.bmp";
    // where file names are case-sensitive, those are two separate files.
    EXPECT_EQ(predef.Describe("p_1.filename"), "VL_checkmark_VL.bmp");
    EXPECT_EQ(months.Describe("p_1.filename"), "VL_checkmark_VL.bmp");
    // "!" is the answer for an object the list does not have, as opposed to one that is there but
    // hidden.
    EXPECT_EQ(months.Describe("p_arrow.filename"), "!") << "no row of the month list opens a further menu";
}

}  // namespace
}  // namespace vandrelmark
