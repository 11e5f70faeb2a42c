// The predefined filter menu beside the panel: where it places itself, how its keys and the pointer move
// through its rows and into the month menu, and what happens when its list loses the focus.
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
using testing::MenusHost;
using testing::MenusHostOptions;

// A case sets only the work space size and the quick-sort switch; the other options keep their
// defaults. With quick sort off the panel has two command rows instead of four, which moves the
// row the menu lines up with.
MenusHostOptions WorkSpace(int32_t width, int32_t height, bool quick_sort = true) {
    MenusHostOptions options;
    options.host.workspace_width = width;
    options.host.workspace_height = height;
    options.allow_quick_sort = quick_sort;
    return options;
}

// The menu's left edge is the panel's x plus 1070, so 900 gives 1970. If the menu, 946 wide, would
// then pass the right edge, it goes to the panel's x minus 946 instead: 2500 + 1070 + 946 is 4516,
// past 4000, so x becomes 1554. From 1984 the sum is exactly 4000, which still counts as fitting.
TEST(PredefNavigationTest, PlacesItselfBesideThePanelsLastCommandRow) {
    struct Case {
        const char* label;
        int32_t ws_width, ws_height;
        bool quick_sort;
        int32_t column;  // 6 hired (date list, 2084 high), 2 emp_name (text list, 676 high)
        int32_t panel_x, panel_y;
        int32_t x, y;
    };
    // The top is the panel's y plus 268 with four command rows, or plus 92 with two. If the bottom
    // passes the work space it moves up: 468 + 2084 is 2552, past 2500, so y becomes 2500 - 2084 =
    // 416. The text list goes from 1268 to 1500 - 676 = 824. A list of 2084 cannot fit into 2000
    // at all, so it stays at 468 instead of starting above the top.
    const Case cases[] = {
        {"right of the panel, level with the fourth command row", 5000, 4000, true, 6, 900, 200, 1970, 468},
        {"two command rows: level with the second", 5000, 4000, false, 6, 900, 200, 1970, 292},
        {"a text list", 5000, 4000, true, 2, 900, 200, 1970, 468},
        {"near the right edge: to the left of the panel", 4000, 4000, true, 6, 2500, 200, 1554, 468},
        {"ending exactly on the right edge still fits", 4000, 4000, true, 6, 1984, 200, 3054, 468},
        {"to the left even past the window's left edge", 1500, 4000, true, 6, 300, 200, -646, 468},
        {"low in the window: the bottom on the work space's bottom", 5000, 2500, true, 6, 900, 200, 1970,
         416},
        {"a short list low in the window", 5000, 1500, true, 2, 900, 1000, 1970, 824},
        {"a menu taller than the work space keeps its row", 5000, 2000, true, 6, 900, 200, 1970, 468},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MenusHost host(WorkSpace(c.ws_width, c.ws_height, c.quick_sort));
        host.OpenOver(c.column);
        // The move has to come before ShowPredef, because the expected position is worked out from
        // where the panel stands when the menu appears.
        host.panel().Move(c.panel_x, c.panel_y);
        host.ShowPredef();
        EXPECT_EQ(host.predef().X, c.x);
        EXPECT_EQ(host.predef().Y, c.y);
        EXPECT_TRUE(host.predef().Visible);
        EXPECT_EQ(GetFocus(), host.predef().dw_1);
    }
}

// Placement hangs on the list receiving the focus, not on the menu being shown. ShowPredef is left
// out on purpose: the focus alone gives 700 + 1070 = 1770 and 100 + 268 = 368, while the menu
// stays hidden.
TEST(PredefNavigationTest, PlacedWhenTheListTakesTheFocusWhileStillHidden) {
    MenusHost host;
    host.OpenOver(6);
    host.panel().Move(700, 100);
    host.predef().dw_1->SetFocus();
    EXPECT_FALSE(host.predef().Visible);
    EXPECT_EQ(host.predef().X, 1770);
    EXPECT_EQ(host.predef().Y, 368);
}

// The state before each key: the date list of column 6 shown, the focus in it on `row`.
struct KeyCase {
    const char* label;
    int32_t column;
    KeyCode key;
    // Rows count from 1. The date list has 23 of them, with the period row at 22, so 1 and 23 are
    // the two ends where the arrow keys wrap.
    int64_t row;
    // The list's own current row after the key, which is checked even when the focus has gone to
    // another menu: Right on row 22 must leave 22 current.
    int64_t row_after;
    const char* focus;  // "predef", "months", "panel" (its command rows)
    bool predef_visible, months_visible;
};

// The same key does different things depending on the row and on the kind of list, so the cases
// pair the period row of date-like lists with ordinary rows and with the number list's row 9,
// which has the same next-to-last place but opens nothing.
TEST(PredefNavigationTest, KeysMoveWrapAndLeadToTheMonthMenuOrBackToThePanel) {
    const KeyCase cases[] = {
        {"Down on the last row wraps to Equals...", 6, KeyCode::Down, 23, 1, "predef", true, false},
        {"Up on Equals... wraps to the last row", 6, KeyCode::Up, 1, 23, "predef", true, false},
        {"Down inside the list moves one row", 6, KeyCode::Down, 5, 6, "predef", true, false},
        {"Up inside the list moves one row", 6, KeyCode::Up, 5, 4, "predef", true, false},
        {"Right on All Dates in the Period... opens the month menu", 6, KeyCode::Right, 22, 22, "months",
         true, true},
        {"Right on a datetime column's period row", 7, KeyCode::Right, 22, 22, "months", true, true},
        {"Right on a timestamp column's period row", 9, KeyCode::Right, 22, 22, "months", true, true},
        {"Right on another row does nothing", 6, KeyCode::Right, 5, 5, "predef", true, false},
        {"Right on a number list's next-to-last row does nothing", 10, KeyCode::Right, 9, 9, "predef", true,
         false},
        {"Enter on All Dates in the Period... opens the month menu", 6, KeyCode::Enter, 22, 22, "months",
         true, true},
        {"Left goes back to the panel's last command row", 6, KeyCode::Left, 5, 5, "panel", false, false},
        {"Left from a text list", 2, KeyCode::Left, 1, 1, "panel", false, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.label);
        MenusHost host;
        host.OpenOver(c.column);
        host.ShowPredef();
        u_vandrelmark_predeffilters& m = host.predef();
        // The row is set directly on the engine so that a case can start anywhere without other
        // keys or the pointer. The trace is cleared afterwards, so the focus-check count covers
        // the key press alone.
        m.dw_1->engine().SetRow(c.row);
        host.trace().Clear();
        PressKey(c.key);
        EXPECT_EQ(m.dw_1->engine().GetRow(), c.row_after);
        // Any text other than "predef" or "months" falls through to the panel's command rows, so a
        // misspelt focus in the table would be checked as the panel.
        const rt::ui::GraphicObject* expected = std::string(c.focus) == "predef"   ? m.dw_1
                                                : std::string(c.focus) == "months" ? host.months().dw_1
                                                                                   : host.panel().dw_buttons;
        EXPECT_EQ(GetFocus(), expected);
        EXPECT_EQ(m.Visible, c.predef_visible);
        EXPECT_EQ(host.months().Visible, c.months_visible);
        EXPECT_TRUE(host.panel().Visible) << "the panel stays open";
        if (std::string(c.focus) == "months") {
            EXPECT_EQ(host.CheckFocusCount(), 0u) << "going into the month menu raises no focus check";
        }
        // Left must make the panel's last command row current, the one this menu opens beside, so
        // that the arrow keys carry on from there.
        if (std::string(c.focus) == "panel") {
            EXPECT_EQ(host.panel().dw_buttons->engine().GetRow(),
                      host.panel().dw_buttons->engine().RowCount());
        }
    }
}

// Enter has no path of its own: the trace must show exactly one clicked event on the list. Row 1
// is Equals..., so the choice hides the menu, closes the panel and hands the focus to the
// DataWindow.
TEST(PredefNavigationTest, EnterActsAsAClickOnTheCurrentRowAndKeepsIt) {
    MenusHost host;
    host.OpenOver(6);
    host.ShowPredef();
    u_vandrelmark_predeffilters& m = host.predef();
    m.dw_1->engine().SetRow(1);
    host.trace().Clear();
    PressKey(KeyCode::Enter);
    EXPECT_THAT(host.trace().Only({"clicked"}), ::testing::ElementsAre("dw_1.clicked"));
    EXPECT_FALSE(m.Visible);
    EXPECT_EQ(m.dw_1->engine().GetRow(), 1) << "the row stays current";
    EXPECT_FALSE(host.panel().Visible) << "the choice closes the panel";
    EXPECT_EQ(GetFocus(), &host.dw());
}

TEST(PredefNavigationTest, EnterOnANumberListsNextToLastRowAppliesIt) {
    // In a number list the next-to-last row is "Below Average": Enter applies it, it opens nothing.
    MenusHost host;
    // Column 10 has a number list of ten rows, so row 9 stands where the date list has its period
    // row. Opening the month menu by position alone would break this case.
    host.OpenOver(10);
    host.ShowPredef();
    host.predef().dw_1->engine().SetRow(9);
    PressKey(KeyCode::Enter);
    EXPECT_FALSE(host.months().Visible);
    EXPECT_FALSE(host.predef().Visible);
    EXPECT_EQ(GetFocus(), &host.dw());
}

// The steps share one host and build on each other: a plain row, the period row, another plain
// row, then the space below the rows. Reordering them changes what the later checks start from.
TEST(PredefNavigationTest, PointerMakesTheRowCurrentAndOpensOrHidesTheMonthMenu) {
    MenusHost host;
    host.OpenOver(6);
    host.ShowPredef();
    u_vandrelmark_predeffilters& m = host.predef();
    rt::dw::DataWindow& list = m.dw_1->engine();

    host.PointAtRow(*m.dw_1, 5);
    EXPECT_EQ(list.GetRow(), 5);
    EXPECT_EQ(GetFocus(), m.dw_1);

    // Cleared so that the count of focus checks below covers only the step into the month menu,
    // which must not make the panel reconsider whether to stay open.
    host.trace().Clear();
    host.PointAtRow(*m.dw_1, 22);
    EXPECT_EQ(list.GetRow(), 22);
    EXPECT_TRUE(host.months().Visible);
    EXPECT_EQ(GetFocus(), host.months().dw_1);
    EXPECT_TRUE(m.Visible);
    EXPECT_EQ(host.CheckFocusCount(), 0u);

    host.PointAtRow(*m.dw_1, 10);
    EXPECT_FALSE(host.months().Visible) << "another row hides the month menu";
    EXPECT_EQ(GetFocus(), m.dw_1) << "and takes the focus back";
    EXPECT_TRUE(m.Visible);
    EXPECT_TRUE(host.panel().Visible);

    // The month menu is opened again first, since otherwise there would be nothing for the blank
    // space to hide. Row 0 means that no row is under the pointer.
    host.PointAtRow(*m.dw_1, 22);
    host.PointAtRow(*m.dw_1, 0);
    EXPECT_FALSE(host.months().Visible) << "the blank space under the rows hides it too";
    EXPECT_EQ(GetFocus(), m.dw_1);
    EXPECT_EQ(list.GetRow(), 22) << "no row under the pointer: the current row stays";
}

TEST(PredefNavigationTest, PointerOnTheNextToLastRowOfOtherListsOnlyMakesItCurrent) {
    struct Case {
        const char* label;
        int32_t column;
        int64_t row;
    };
    const Case cases[] = {{"text list", 2, 6}, {"number list", 10, 9}, {"time list", 8, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MenusHost host;
        host.OpenOver(c.column);
        host.ShowPredef();
        // With the month menu shown by hand and the focus left in the panel, an unwanted hide or
        // an unwanted grab of the focus would both show up.
        host.months().Visible = true;  // neither opened nor hidden by the row
        host.panel().dw_buttons->SetFocus();
        host.PointAtRow(*host.predef().dw_1, c.row);
        EXPECT_EQ(host.predef().dw_1->engine().GetRow(), c.row);
        EXPECT_TRUE(host.months().Visible);
        EXPECT_EQ(GetFocus(), host.panel().dw_buttons) << "the focus does not move";
    }
}

TEST(PredefNavigationTest, PointerChangesNothingWhileAnArrowKeyOrTabIsHeld) {
    for (KeyCode held : {KeyCode::Left, KeyCode::Right, KeyCode::Up, KeyCode::Down, KeyCode::Tab}) {
        SCOPED_TRACE(static_cast<int>(held));
        MenusHost host;
        host.OpenOver(6);
        host.ShowPredef();
        // Row 3 is the starting point and row 22 the target, because row 22 would otherwise both
        // become current and open the month menu. A handler that ignored the held key would fail
        // all three checks.
        host.predef().dw_1->engine().SetRow(3);
        host.runtime().input().held[static_cast<size_t>(held)] = true;
        host.PointAtRow(*host.predef().dw_1, 22);
        EXPECT_EQ(host.predef().dw_1->engine().GetRow(), 3);
        EXPECT_FALSE(host.months().Visible);
        EXPECT_EQ(GetFocus(), host.predef().dw_1);
    }
}

TEST(PredefNavigationTest, LosingTheFocusToThePanelOrTheMonthMenuKeepsTheMenu) {
    MenusHost host;
    host.OpenOver(6);
    host.ShowPredef();
    host.trace().Clear();
    // Moving to the command rows raises one focus check, and the panel passes it because the focus
    // is now inside the panel itself.
    host.panel().dw_buttons->SetFocus();
    EXPECT_TRUE(host.predef().Visible) << "the command rows do not hide the menu";
    EXPECT_EQ(host.CheckFocusCount(), 1u);
    EXPECT_TRUE(host.panel().Visible);

    // The first half left the focus in the panel, so the menu is shown again to bring it back into
    // the list before the month menu takes it. This time no check is raised.
    host.ShowPredef();
    host.trace().Clear();
    host.months().dw_1->SetFocus();
    EXPECT_TRUE(host.predef().Visible);
    EXPECT_EQ(host.CheckFocusCount(), 0u);
    EXPECT_TRUE(host.panel().Visible);
}

TEST(PredefNavigationTest, LosingTheFocusAnywhereElseHidesTheMenuAndAsksThePanel) {
    MenusHost host;
    host.OpenOver(6);
    host.ShowPredef();
    // The pointer is placed before the focus moves because the panel's answer to the focus check
    // depends on what lies under it. Over the column's own header button the panel would stay
    // open, as the next test shows.
    host.MoveTo(3000, 2000);  // over the grid's rows, away from every header button
    host.trace().Clear();
    host.dw().SetFocus();
    EXPECT_FALSE(host.predef().Visible);
    EXPECT_EQ(host.CheckFocusCount(), 1u);
    EXPECT_FALSE(host.panel().Visible) << "the panel closes";
}

TEST(PredefNavigationTest, AClickOnTheColumnsOwnHeaderButtonHidesOnlyTheMenu) {
    MenusHost host;
    host.OpenOver(6);
    host.ShowPredef();
    host.MoveOver("b_vandrelmark6");
    // Setting the focus on the DataWindow plays the part of the click. The menu still hides
    // itself, whatever the pointer is over; only the panel's decision differs from the test above.
    host.dw().SetFocus();
    EXPECT_FALSE(host.predef().Visible);
    EXPECT_TRUE(host.panel().Visible) << "the panel decides: its own button keeps it open";
}

}  // namespace
}  // namespace vandrelmark
