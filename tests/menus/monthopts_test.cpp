// The quarter and month menu: the column it is set up for and its marks, its placement beside the
// predefined menu, a quarter or month applied to a date column through the panel's month filter, its keys,
// its pointer and its loss of focus.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/focus.h"
#include "platform/ui/input.h"
#include "tests/menus/menus_host.h"

namespace vandrelmark {
namespace {

using rt::ui::GetFocus;
using rt::ui::KeyCode;
using rt::ui::PressKey;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::MarkedRows;
using testing::MenusHost;
using testing::MenusHostOptions;

// The emp_id of each row the host shows, in order.
std::vector<int64_t> ShownIds(MenusHost& host) {
    // Follows the order on screen and skips rows filtered out, so an expected list must name the
    // ids in the host's row order, not sorted.
    std::vector<int64_t> ids;
    for (int64_t r = 1; r <= host.engine().RowCount(); ++r)
        ids.push_back(host.engine().GetItem(r, "emp_id")->integer());
    return ids;
}

// Clicks row `row` of the month menu (the blank space under the rows for 0) with both menus shown over
// column `column`.
void ChooseMonthRow(MenusHost& host, int32_t column, int64_t row) {
    // The order matters: the panel sets the column for both menus, the predefined menu places
    // itself beside the panel, and the month menu beside the predefined one.
    host.OpenOver(column);
    host.ShowPredef();
    host.ShowMonths();
    const int64_t rows = host.months().dw_1->engine().RowCount();
    // Row 3 is clicked at 2 * 88 + 44 = 220, the middle of the row. For 0 the click lands at 1430,
    // below the last row's end at 1408 but still inside the list, which is 1452 high.
    rt::ui::Click(*host.months().dw_1, 200,
                  static_cast<int32_t>(row > 0 ? (row - 1) * 88 + 44 : rows * 88 + 22));
}

// The kind is stored as given and never checked, so even "blob" is accepted; a refusal comes
// later, from the panel's month filter.
TEST(MonthOptsTest, SetListKeepsTheColumnOfAnyKindAndSizesTheList) {
    for (const char* kind : {"date", "datet", "char(", "blob"}) {
        SCOPED_TRACE(kind);
        MenusHost host;
        u_vandrelmark_monthopts& m = host.months();
        EXPECT_EQ(m.of_setlist(kind, "col", "Title", 3), 0);
        EXPECT_EQ(m.is_coltype, kind);
        EXPECT_EQ(m.is_colname, "col");
        EXPECT_EQ(m.is_title, "Title");
        EXPECT_EQ(m.ii_colnum, 3);
        EXPECT_EQ(m.dw_1->engine().RowCount(), 16) << "the list is never filtered";
        // 16 rows of 88 plus 44 make 1452, and the menu is 16 higher than its list. The width
        // keeps its design value.
        EXPECT_EQ(m.dw_1->Height, 1452);
        EXPECT_EQ(m.Height, 1468);
        EXPECT_EQ(m.Width, 535);
    }
}

// Row 7 means different things in the two lists: "Today" in the predefined menu's date list,
// "March" in the month menu. A month row also marks row 22 of the predefined menu, "All Dates in
// the Period...", and records it for the column. It does not go through that menu's own mark
// handling, so the older mark and ii_prevrow stay.
TEST(MonthOptsTest, FlagRowMarksHereAndAllDatesInThePeriodInThePredefinedMenu) {
    MenusHost host;
    host.OpenOver(6);
    u_vandrelmark_monthopts& m = host.months();
    u_vandrelmark_predeffilters& p = host.predef();
    p.of_flagrow(7);  // "Today" applied before: the predefined menu's own last mark
    EXPECT_EQ(m.of_flagrow(7), 7);
    EXPECT_THAT(MarkedRows(m.dw_1->engine()), ElementsAre(7));
    EXPECT_EQ(m.ii_selectedrow[6], 7);
    EXPECT_THAT(MarkedRows(p.dw_1->engine()), ElementsAre(7, 22)) << "Today's mark is not taken off here";
    EXPECT_EQ(p.ii_selectedrow[6], 22);
    EXPECT_EQ(p.ii_prevrow, 7) << "the predefined menu's last marked row is its own";

    EXPECT_EQ(m.of_flagrow(0), 0);
    EXPECT_THAT(MarkedRows(m.dw_1->engine()), IsEmpty());
    EXPECT_EQ(m.ii_selectedrow[6], 0);
    EXPECT_EQ(p.ii_selectedrow[6], 22) << "0 leaves the predefined menu alone";
    for (const rt::NInt& none : {rt::NInt(-3), rt::NInt::Null()}) {
        // Sets a mark again before each try, so that the empty result shows a negative or null row
        // taking it off.
        m.of_flagrow(2);
        EXPECT_EQ(m.of_flagrow(none), 0);
        EXPECT_THAT(MarkedRows(m.dw_1->engine()), IsEmpty());
    }
}

// Each menu remembers one row per column in ii_selectedrow, and opening the panel redraws the
// marks from it. Column 1 has nothing remembered, so opening for it empties both lists without
// losing what columns 6 and 7 hold.
TEST(MonthOptsTest, MarksArePerColumnAndShownWhenThePanelOpensForTheColumn) {
    MenusHost host;
    u_vandrelmark_monthopts& m = host.months();
    host.OpenOver(6);
    m.of_flagrow(7);  // March for column 6
    host.OpenOver(7);
    m.of_flagrow(1);  // Quarter 1 for column 7
    host.OpenOver(6);
    EXPECT_THAT(MarkedRows(m.dw_1->engine()), ElementsAre(7));
    EXPECT_THAT(MarkedRows(host.predef().dw_1->engine()), ElementsAre(22));
    host.OpenOver(1);
    EXPECT_THAT(MarkedRows(m.dw_1->engine()), IsEmpty());
    EXPECT_THAT(MarkedRows(host.predef().dw_1->engine()), IsEmpty());
    // Taking column 7's mark away leaves column 6's.
    m.ii_colnum = 7;
    // of_flagrow works on the column in ii_colnum. Setting that directly picks column 7 without
    // opening the panel for it.
    m.of_flagrow(0);
    host.OpenOver(6);
    EXPECT_THAT(MarkedRows(m.dw_1->engine()), ElementsAre(7));
    EXPECT_EQ(m.ii_selectedrow[7], 0);
}

TEST(MonthOptsTest, PlacedBesideThePredefinedMenuLevelWithItsLastRow) {
    struct Case {
        const char* label;
        int32_t ws_width, ws_height;
        int32_t predef_x, predef_y;
        int32_t x, y;
    };
    // To the right, x is 2000 + 946 = 2946, and the menu needs 2946 + 535 = 3481, which still fits
    // a work space of exactly 3481. Otherwise x is the predefined menu's x less 535, as in 2500 -
    // 535 = 1965, even when negative. The date list has 23 rows, so its last one starts at 100 + 4
    // + 22 * 88 = 2040. If 2040 + 1468 passes the bottom, y becomes 2500 - 1468 = 1032, but only
    // in a work space higher than the menu.
    const Case cases[] = {
        {"right of it, level with Custom Filter...", 6000, 5000, 2000, 100, 2946, 2040},
        {"near the right edge: to its left", 3300, 5000, 2500, 100, 1965, 2040},
        {"ending exactly on the right edge still fits", 3481, 5000, 2000, 100, 2946, 2040},
        {"to the left even past the window's left edge", 1200, 5000, 300, 100, -235, 2040},
        {"low in the window: the bottom on the work space's bottom", 6000, 2500, 2000, 100, 2946, 1032},
        {"a work space no higher than the menu keeps its row", 6000, 1468, 2000, 100, 2946, 2040},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MenusHostOptions options;
        options.host.workspace_width = c.ws_width;
        options.host.workspace_height = c.ws_height;
        MenusHost host(options);
        host.OpenOver(6);
        // The predefined menu is moved by hand and never given the focus, because taking the focus
        // would make it place itself again and undo the move.
        host.predef().Move(c.predef_x, c.predef_y);
        host.months().dw_1->SetFocus();
        EXPECT_EQ(host.months().X, c.x);
        EXPECT_EQ(host.months().Y, c.y);
    }
}

TEST(MonthOptsTest, AQuarterOrAMonthFiltersTheDateColumnAndMarksBothMenus) {
    struct Case {
        int64_t row;
        const char* filter;
        const char* tip;
        std::vector<int64_t> shown;
    };
    // hired: 3 2020-02-01, 1 2019-05-05, 2 null, 4 2021-07-10, 5 2020-02-01, 6 2018-12-31.
    const Case cases[] = {
        {3, "((month(hired) in (07,08,09)))", "In (07,08,09)", {4}},
        {1, "((month(hired) in (01,02,03)))", "In (01,02,03)", {3, 5}},
        {4, "((month(hired) in (10,11,12)))", "In (10,11,12)", {6}},
        {9, "((month(hired) = 05))", "Equals 05", {1}},
        {16, "((month(hired) = 12))", "Equals 12", {6}},
        {6, "((month(hired) = 02))", "Equals 02", {3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        // A new host for each case keeps the filter and marks of the previous choice out of the
        // result.
        MenusHost host;
        ChooseMonthRow(host, 6, c.row);
        EXPECT_EQ(host.engine().Describe("DataWindow.Table.Filter"), c.filter);
        EXPECT_EQ(ShownIds(host), c.shown);
        EXPECT_EQ(host.engine().Describe("b_vandrelmark6.ToolTip.Tip"), c.tip);
        EXPECT_THAT(MarkedRows(host.months().dw_1->engine()), ElementsAre(c.row));
        EXPECT_EQ(host.months().ii_selectedrow[6], c.row);
        EXPECT_EQ(host.predef().ii_selectedrow[6], 22) << "All Dates in the Period...";
        EXPECT_FALSE(host.panel().Visible);
        EXPECT_FALSE(host.predef().Visible);
        EXPECT_FALSE(host.months().Visible);
        EXPECT_EQ(GetFocus(), &host.dw());
    }
}

// A timestamp column gets the date list, and its period row leads to the month menu as on a datetime column.
// Near the window's right edge the month menu opens to the left of the predefined menu, over the panel, and
// must come in front of it to be seen and clicked.
TEST(MonthOptsTest, ATimestampColumnIsFilteredByMonthToo) {
    MenusHost host;
    host.OpenOver(9);
    host.ShowPredef();
    // Pointing at the period row is enough to open the month menu and give it the focus; no click
    // is made and ShowMonths is not called.
    host.PointAtRow(*host.predef().dw_1, 22);
    ASSERT_TRUE(host.months().Visible);
    ASSERT_EQ(GetFocus(), host.months().dw_1);
    // Makes sure the two really overlap. Without that, the click below would pass even if the
    // month menu lay behind the panel.
    ASSERT_LT(host.months().X, host.panel().X + host.panel().Width) << "the month menu lies over the panel";
    rt::ui::Click(*host.months().dw_1, 200, 4 * 88 + 44);  // January
    EXPECT_EQ(host.engine().Describe("DataWindow.Table.Filter"), "((month(stamp) = 01))");
    EXPECT_EQ(ShownIds(host), (std::vector<int64_t>{1, 3, 4, 5, 6}));
    EXPECT_EQ(host.predef().ii_selectedrow[9], 22);
}

TEST(MonthOptsTest, TheSameChoiceInATranslatedMenuPassesTheSameArguments) {
    MenusHost host(testing::InLanguage(3));
    // Confirms that the shown text differs from the key. If both were equal, the test could not
    // tell a choice made by key from one made by the translated text.
    ASSERT_NE(host.months().dw_1->engine().GetItemString(3, "displaytext"), "Quarter 3");
    ChooseMonthRow(host, 7, 3);
    EXPECT_EQ(host.engine().Describe("DataWindow.Table.Filter"), "((month(updated) in (07,08,09)))");
    EXPECT_EQ(host.engine().Describe("b_vandrelmark7.ToolTip.Tip"), "In (07,08,09)");
}

TEST(MonthOptsTest, ALaterChoiceReplacesTheEarlierOneAndItsMark) {
    MenusHost host;
    ChooseMonthRow(host, 6, 1);
    // The second choice for the same column replaces the first condition instead of being joined
    // to it, and the mark moves from "Quarter 1" to "May".
    ChooseMonthRow(host, 6, 9);
    EXPECT_EQ(host.engine().Describe("DataWindow.Table.Filter"), "((month(hired) = 05))");
    host.OpenOver(6);
    EXPECT_THAT(MarkedRows(host.months().dw_1->engine()), ElementsAre(9));
}

// A click in the blank space under "December" applies nothing: the menus and the panel stay as they are.
TEST(MonthOptsTest, AClickUnderTheLastRowDoesNothing) {
    MenusHost host;
    ChooseMonthRow(host, 6, 0);
    EXPECT_EQ(host.engine().Describe("DataWindow.Table.Filter"), "?");
    // Nothing is remembered for the column either, and unlike after a real choice the focus stays
    // on the month list.
    EXPECT_THAT(MarkedRows(host.months().dw_1->engine()), IsEmpty());
    EXPECT_EQ(host.predef().ii_selectedrow[6], 0);
    EXPECT_TRUE(host.months().Visible);
    EXPECT_TRUE(host.panel().Visible);
    EXPECT_EQ(GetFocus(), host.months().dw_1);
}

TEST(MonthOptsTest, ARefusedMonthFilterMarksNothingButStillClosesThePanel) {
    MenusHost host;
    host.OpenOver(6);
    // The order of these two calls matters: marking a month also sets the predefined menu's
    // remembered row to 22, so its own row 7 has to be set afterwards. Both values must survive
    // the refused filter.
    host.months().of_flagrow(2);
    host.predef().of_flagrow(7);
    // Changed after OpenOver, which hands the panel the column's real kind. The panel then refuses
    // the month filter with a message box.
    host.panel().is_coltype = "blob";
    host.ShowPredef();
    host.ShowMonths();
    rt::ui::Click(*host.months().dw_1, 200, 4 * 88 + 44);
    // An ASSERT, since the next line reads the first recorded message.
    ASSERT_EQ(host.message_boxes().calls().size(), 1u);
    EXPECT_EQ(host.message_boxes().calls()[0].title, "Error");
    EXPECT_EQ(host.engine().Describe("DataWindow.Table.Filter"), "?");
    EXPECT_EQ(host.months().ii_selectedrow[6], 2);
    EXPECT_EQ(host.predef().ii_selectedrow[6], 7);
    EXPECT_FALSE(host.panel().Visible);
    EXPECT_FALSE(host.months().Visible);
    EXPECT_EQ(GetFocus(), &host.dw());
}

TEST(MonthOptsTest, KeysWrapAtBothEnds) {
    struct Case {
        const char* label;
        KeyCode key;
        int64_t row, row_after;
    };
    const Case cases[] = {
        {"Down on December wraps to Quarter 1", KeyCode::Down, 16, 1},
        {"Up on Quarter 1 wraps to December", KeyCode::Up, 1, 16},
        {"Down inside the list", KeyCode::Down, 4, 5},
        {"Up inside the list", KeyCode::Up, 4, 3},
        {"Right opens nothing", KeyCode::Right, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MenusHost host;
        host.OpenOver(6);
        host.ShowPredef();
        host.ShowMonths();
        // Moves the current row directly, so each case starts at the wanted row without earlier
        // key presses.
        host.months().dw_1->engine().SetRow(c.row);
        PressKey(c.key);
        EXPECT_EQ(host.months().dw_1->engine().GetRow(), c.row_after);
        EXPECT_TRUE(host.months().Visible);
        EXPECT_EQ(GetFocus(), host.months().dw_1);
    }
}

TEST(MonthOptsTest, EnterHidesTheMenuAndActsAsAClickOnTheCurrentRow) {
    MenusHost host;
    host.OpenOver(6);
    host.ShowPredef();
    host.ShowMonths();
    host.months().dw_1->engine().SetRow(4);
    PressKey(KeyCode::Enter);
    EXPECT_EQ(host.engine().Describe("DataWindow.Table.Filter"), "((month(hired) in (10,11,12)))");
    // The chosen row stays current: Enter acts on it and does not move down a row.
    EXPECT_EQ(host.months().dw_1->engine().GetRow(), 4);
    EXPECT_FALSE(host.months().Visible);
    EXPECT_FALSE(host.panel().Visible);
    EXPECT_EQ(GetFocus(), &host.dw());
}

TEST(MonthOptsTest, LeftReturnsToAllDatesInThePeriodWithThePanelOpen) {
    MenusHost host;
    host.OpenOver(6);
    host.ShowPredef();
    host.ShowMonths();
    // Puts the predefined menu on another row first, so that finding row 22 afterwards proves that
    // Left set it.
    host.predef().dw_1->engine().SetRow(3);
    PressKey(KeyCode::Left);
    EXPECT_FALSE(host.months().Visible);
    EXPECT_TRUE(host.predef().Visible);
    EXPECT_TRUE(host.panel().Visible);
    EXPECT_EQ(GetFocus(), host.predef().dw_1);
    EXPECT_EQ(host.predef().dw_1->engine().GetRow(), 22);
}

TEST(MonthOptsTest, PointerMakesTheRowCurrentEvenWhileKeysAreHeld) {
    MenusHost host;
    host.OpenOver(6);
    host.ShowPredef();
    host.ShowMonths();
    host.PointAtRow(*host.months().dw_1, 5);
    EXPECT_EQ(host.months().dw_1->engine().GetRow(), 5);
    // Simulates a key held down while the pointer moves; in this menu the pointer still wins.
    host.runtime().input().held[static_cast<size_t>(KeyCode::Down)] = true;
    host.PointAtRow(*host.months().dw_1, 8);
    EXPECT_EQ(host.months().dw_1->engine().GetRow(), 8);
    // The blank space under the rows belongs to no row, so the current row stays at 8.
    host.PointAtRow(*host.months().dw_1, 0);
    EXPECT_EQ(host.months().dw_1->engine().GetRow(), 8) << "no row under the pointer changes nothing";
}

TEST(MonthOptsTest, LosingTheFocus) {
    struct Case {
        const char* label;
        int target;  // 0 the panel's command rows, 1 the predefined menu's list, 2 the host DataWindow
        bool months_visible, predef_visible, panel_visible;
    };
    // What happens depends on where the focus goes. Within the panel nothing closes; on the
    // predefined list only the month menu goes, as when stepping back one level; on the host
    // DataWindow all three are hidden.
    const Case cases[] = {
        {"to a control of the panel: the menu stays", 0, true, true, true},
        {"back to the predefined menu: hidden, the panel stays open", 1, false, true, true},
        {"to the host DataWindow: hidden, the panel closes", 2, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MenusHost host;
        host.OpenOver(6);
        host.ShowPredef();
        host.ShowMonths();
        host.MoveTo(3000, 2000);
        // Cleared after the set-up, which moves the focus several times itself, so that only the
        // change below is counted.
        host.trace().Clear();
        // The order must match the numbers in Case::target, which index this array.
        rt::ui::GraphicObject* targets[] = {host.panel().dw_buttons, host.predef().dw_1, &host.dw()};
        targets[c.target]->SetFocus();
        EXPECT_EQ(host.months().Visible, c.months_visible);
        EXPECT_EQ(host.predef().Visible, c.predef_visible);
        EXPECT_EQ(host.panel().Visible, c.panel_visible);
        // At least one rather than exactly one, as a single focus change may raise the event more
        // than once. It is expected even where the menus stay open.
        EXPECT_GE(host.CheckFocusCount(), 1u) << "the panel is always asked";
    }
}

}  // namespace
}  // namespace vandrelmark
