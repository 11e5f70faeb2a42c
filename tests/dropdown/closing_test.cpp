// Closing: what of_close leaves, the focus checks that keep the panel open or close it (with their event
// order), Cancel and Esc, and the size and row every opening starts with.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/context.h"
#include "platform/ui/focus.h"
#include "platform/ui/input.h"
#include "tests/dropdown/panel_host.h"
#include "tests/support/road_host.h"

namespace vandrelmark {
namespace {

using rt::ui::KeyCode;
using rt::ui::testing::HostOptions;
using ::testing::ElementsAre;
using testing::PanelHost;

// The same rule in two spellings, compared as text: this one is expected once the focus is back in
// the command rows, the one below while the predefined-filter menu has it. Each is an attribute
// with a default and an expression: "0", a tab, then the expression, with the outer quotes part of
// the text GetProperty returns.
constexpr const char* kShownOnCurrentRow = "\"0\tif(getrow() = currentRow(),1,0)\"";
constexpr const char* kShownWhileInMenu = "\"0\tif(getrow()=currentrow(),1,0)\"";

HostOptions Wide() {
    HostOptions o;
    o.workspace_width = 7000;
    o.dw_width = 6500;
    return o;
}

// The raw attribute text, not its value on some row: "0" means the highlight is off on every row,
// and an expression comes back unevaluated, quotes included.
std::string Highlight(u_vandrelmark_dropdown& p) {
    return p.dw_buttons->engine().GetProperty("rr_1.Visible");
}

// Everything the close must reset is first moved off its resting value (row 3, a larger size, both
// menus showing), so a check below cannot pass merely because nothing had changed.
TEST(ClosingTest, CloseLeavesThePanelHiddenAtItsMinimumWithRowOneCurrent) {
    PanelHost host(Wide());
    auto& host_ok = host.window().AddControl<rt::ui::CommandButton>("cb_host_ok");
    // The window has its own Default and Cancel button, so the test can see both roles come back
    // to it when the panel gives them up.
    host_ok.Default = true;
    host_ok.Cancel = true;
    u_vandrelmark_dropdown& p = host.SwitchOn();
    ASSERT_EQ(host.OpenOver(6), 0);
    p.dw_buttons->engine().SetRow(3);
    p.of_resize(p.X + 1500, p.Y + 1700);
    host.predef().Visible = true;
    host.monthopts().Visible = true;
    // Set by hand so that the close has a Default to take away from the panel's Cancel button as
    // well.
    p.cb_cancel->Default = true;
    // The second round calls of_close on a panel that is already hidden: it must still answer 0
    // and leave the same state.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round == 1 ? "closing an open panel" : "closing it again changes nothing");
        EXPECT_EQ(p.of_close(), 0);
        EXPECT_FALSE(p.Visible);
        EXPECT_FALSE(host.predef().Visible);
        EXPECT_FALSE(host.monthopts().Visible);
        EXPECT_FALSE(p.cb_cancel->Cancel);
        EXPECT_FALSE(p.cb_cancel->Default);
        EXPECT_TRUE(host_ok.Default) << "the window's own buttons are back";
        EXPECT_TRUE(host_ok.Cancel);
        EXPECT_EQ(p.Width, 1070);
        EXPECT_EQ(p.Height, 1400);
        EXPECT_EQ(p.dw_buttons->engine().GetRow(), 1);
        EXPECT_EQ(p.ii_colnum, 6) << "the column variables go on naming the last column";
    }
    // Whoever calls of_close directly has to move the keyboard on; the roads tested further down
    // end with the focus on the host DataWindow.
    EXPECT_EQ(rt::ui::GetFocus(), p.dw_buttons) << "closing does not move the focus";
}

// One table for both outcomes: a focus change that stays within the panel, its predefined menu or
// its own column's header button keeps it open, and the other cases close it.
TEST(ClosingTest, TheFocusChecks) {
    struct Case {
        const char* label;
        int32_t column;                                 // the panel is open for this column
        std::function<void(PanelHost&)> setup, action;  // setup before the trace starts
        bool stays_open;
        const char* highlight;  // rr_1's visible attribute afterwards
    };
    // Turns a control picker into a step. The picker runs when the step does, because the table is
    // built before any case has a host to pick from.
    auto focus = [](auto pick) { return [pick](PanelHost& h) { pick(h)->SetFocus(); }; };
    // An empty step rather than an empty std::function, which would throw when the loop calls it.
    auto nothing = [](PanelHost&) {};
    // The column 12 case guards the comparison of button names: "b_vandrelmark12" begins with
    // "b_vandrelmark1", so a match on the beginning alone would take it for the open column's own
    // button and keep the panel open.
    const Case cases[] = {
        {"tabbing from the value list to OK", 6, focus([](PanelHost& h) { return h.panel().dw_vandrelmark; }),
         [](PanelHost& h) { h.Key(KeyCode::Tab); }, true, "0"},
        {"from OK back to the command rows", 6, focus([](PanelHost& h) { return h.panel().cb_ok; }),
         focus([](PanelHost& h) { return h.panel().dw_buttons; }), true, kShownOnCurrentRow},
        {"Right on the last command row opens the predefined-filter menu", 6,
         [](PanelHost& h) { h.panel().dw_buttons->engine().SetRow(4); },
         [](PanelHost& h) { h.Key(KeyCode::Right); }, true, kShownWhileInMenu},
        {"a click on a row of the host DataWindow", 6, nothing,
         [](PanelHost& h) { h.ClickObject("emp_id", 1); }, false, "0"},
        {"a click on the column's own header button", 6, nothing,
         [](PanelHost& h) { h.ClickObject("b_vandrelmark6"); }, true, "0"},
        {"a click on another column's header button", 6, nothing,
         [](PanelHost& h) { h.ClickObject("b_vandrelmark1"); }, false, "0"},
        {"column 12's button is not column 1's", 1, nothing,
         [](PanelHost& h) { h.ClickObject("b_vandrelmark12"); }, false, "0"},
        {"a click on another control of the window", 6, nothing,
         [](PanelHost& h) { rt::ui::Click(*h.window().FindControl("cb_other")); }, false, "0"},
        {"the focus arriving in the month menu", 6, nothing,
         focus([](PanelHost& h) { return h.monthopts().dw_1; }), false, "0"},
        {"the focus on the panel object itself", 6, nothing, focus([](PanelHost& h) { return &h.panel(); }),
         false, "0"},
        {"switching to another application", 6, nothing, [](PanelHost&) { rt::ui::Runtime().Deactivate(); },
         false, "0"},
    };
    // A new host for each case, so that focus, menus and highlight left by one case cannot decide
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PanelHost host(Wide());
        auto& other = host.window().AddControl<rt::ui::CommandButton>("cb_other");
        // Well below the panel, which opens 1400 high from about y 180 and so ends near 1580; the
        // click at 2300 lands on the button.
        other.Move(100, 2300);
        other.Resize(300, 100);
        u_vandrelmark_dropdown& p = host.SwitchOn();
        ASSERT_EQ(host.OpenOver(c.column), 0);
        c.setup(host);
        // Menus left showing must go with a closing panel.
        host.predef().Visible = !c.stays_open;
        // In the cases that stay open both menus start hidden, so a predefined menu found showing
        // afterwards was opened by the action itself.
        host.monthopts().Visible = !c.stays_open;
        c.action(host);
        EXPECT_EQ(p.Visible, c.stays_open);
        EXPECT_EQ(Highlight(p), c.highlight);
        // This compares pointers, not text. It holds because the case stores this very constant; a
        // new menu case must use the constant too, or these two checks may be skipped.
        if (c.highlight == kShownWhileInMenu) {
            EXPECT_TRUE(host.predef().Visible);
            EXPECT_EQ(rt::ui::GetFocus(), host.predef().dw_1);
        }
        if (!c.stays_open) {
            EXPECT_FALSE(host.predef().Visible);
            EXPECT_FALSE(host.monthopts().Visible);
            EXPECT_EQ(p.Width, 1070) << "closed through of_close";
            EXPECT_FALSE(p.cb_cancel->Cancel);
        }
    }
}

// Fixes the order: the check runs after the command rows lose the focus and before the host
// DataWindow gets it, so code in ue_checkfocus cannot count on the host's getfocus having run.
TEST(ClosingTest, AClickOnTheHostRunsTheCheckWhileTheFocusMoves) {
    PanelHost host(Wide());
    u_vandrelmark_dropdown& p = host.SwitchOn();
    ASSERT_EQ(host.OpenOver(6), 0);
    // Drops the events of switching on and opening, which would otherwise stand before those of
    // the click.
    host.trace().Clear();
    host.ClickObject("emp_id", 2);
    EXPECT_FALSE(p.Visible);
    // ElementsAre wants exactly these events in this order, so a second ue_checkfocus would fail
    // the test as surely as a missing one.
    EXPECT_THAT(host.trace().Only({"getfocus", "losefocus", "ue_checkfocus", "clicked"}),
                ElementsAre("dw_buttons.losefocus", "u_vandrelmark_dropdown.ue_checkfocus", "dw_1.getfocus",
                            "dw_1.clicked"));
}

TEST(ClosingTest, CancelAndEscCloseRestoreTheSavedStateAndFocusTheHost) {
    // Both ways must run the same handler: Esc is expected to arrive as cb_cancel.clicked, just as
    // the mouse click does.
    for (const bool by_key : {false, true}) {
        SCOPED_TRACE(by_key ? "Esc" : "a click on Cancel");
        PanelHost host(Wide());
        u_vandrelmark_dropdown& p = host.SwitchOn();
        ASSERT_EQ(host.OpenOver(6), 0);
        // Changes not applied: the saved state of an unfiltered column comes back.
        p.p_1->Visible = true;
        // Each mark is set to the opposite of what an unfiltered column shows, so the checks after
        // the close prove a restore.
        p.cbx_1->Checked = false;
        p.dw_buttons->engine().SetItem(3, "active", 1.0);
        p.dw_buttons->engine().SetItem(4, "selected", 1.0);
        host.trace().Clear();
        if (by_key) {
            host.Key(KeyCode::Escape);
        } else {
            rt::ui::Click(*p.cb_cancel);
        }
        EXPECT_FALSE(p.Visible);
        EXPECT_FALSE(p.p_1->Visible);
        EXPECT_TRUE(p.cbx_1->Checked);
        EXPECT_EQ(*p.dw_buttons->engine().GetItemNumber(3, "active"), 0);
        EXPECT_EQ(*p.dw_buttons->engine().GetItemNumber(4, "selected"), 0);
        EXPECT_EQ(rt::ui::GetFocus(), &host.dw());
        const auto events = host.trace().Only({"clicked", "getfocus"});
        // Stops the test here if nothing was recorded, since back() on an empty vector is
        // undefined.
        ASSERT_FALSE(events.empty());
        // The host's getfocus has to come last: a later getfocus would mean that something took
        // the keyboard back after the close.
        EXPECT_EQ(events.back(), "dw_1.getfocus");
        EXPECT_NE(std::find(events.begin(), events.end(), "cb_cancel.clicked"), events.end());
    }
}

TEST(ClosingTest, EveryOpeningStartsAtTheMinimumOnRowOne) {
    PanelHost host(Wide());
    u_vandrelmark_dropdown& p = host.SwitchOn();
    ASSERT_EQ(host.OpenOver(6), 0);
    // Larger than the minimum of 1070 by 1400 in both directions; together with row 4 this is what
    // the next opening, on another column, must not inherit.
    p.of_resize(p.X + 2000, p.Y + 2000);
    p.dw_buttons->engine().SetRow(4);
    host.Key(KeyCode::Escape);
    ASSERT_EQ(host.OpenOver(7), 0);
    EXPECT_EQ(p.Width, 1070);
    EXPECT_EQ(p.Height, 1400);
    EXPECT_EQ(p.dw_buttons->engine().GetRow(), 1);
}

// Here the closed size is not the usual minimum: the panel lies so far up and left that 1070 by
// 1400 would not reach the window's origin.
TEST(ClosingTest, APanelPushedPastTheOriginClosesWithItsCornerThere) {
    PanelHost host(Wide());
    u_vandrelmark_dropdown& p = host.SwitchOn();
    host.service().of_setdropdownoffset(-3000, -2000);
    ASSERT_EQ(host.OpenOver(1), 0);
    // Column 1's panel would open at (1, 180); the offset of (-3000, -2000) moves it to (-2999,
    // -1820).
    ASSERT_EQ(p.X, 1 - 3000);
    ASSERT_EQ(p.Y, 180 - 2000);
    p.of_close();
    // -2999 + 2999 = 0 across and -1820 + 1820 = 0 down. At the minimum width the right edge would
    // stop at -2999 + 1070 = -1929.
    EXPECT_EQ(p.Width, 3000 - 1) << "the width that puts the corner at the window's origin";
    EXPECT_EQ(p.Height, 2000 - 180);
}

// Roads that put the open panel away without moving the focus themselves: afterwards the keyboard is with
// the host DataWindow, and keys no longer drive the hidden command rows.
TEST(ClosingTest, PuttingThePanelAwayGivesTheKeyboardToTheHost) {
    using testing::UserRoadHost;
    const struct {
        const char* label;
        std::function<void(UserRoadHost&)> road;
    } roads[] = {
        {"the host re-places the buttons", [](UserRoadHost& h) { h.LayoutChanged(); }},
        {"a quick filter on another column",
         [](UserRoadHost& h) { h.filter().of_quickfilter("emp_id", rt::Value::Long(3)); }},
        {"another application takes the activation and gives it back",
         [](UserRoadHost&) {
             // Deactivating closes the panel; activating again must then put the focus on the host
             // and not back in the hidden rows that had it before.
             rt::ui::Runtime().Deactivate();
             rt::ui::Runtime().Activate();
         }},
    };
    // Keys that would do visible harm if the hidden rows still got them. From row 1, one Down
    // reaches the descending sort, and three reach row 4, where Right opens the predefined menu.
    const struct {
        const char* label;
        std::vector<KeyCode> keys;
    } typings[] = {
        {"Down, Enter: the second command row would sort", {KeyCode::Down, KeyCode::Enter}},
        {"Down three times, Right: the typed-filters row would open its menu",
         {KeyCode::Down, KeyCode::Down, KeyCode::Down, KeyCode::Right}},
    };
    for (const auto& road : roads) {
        for (const auto& typing : typings) {
            SCOPED_TRACE(std::string(road.label) + "; " + typing.label);
            UserRoadHost host(UserRoadHost::AddOnGrid{});
            host.ClickFilterBox();
            host.OpenPanel("emp_name");
            u_vandrelmark_dropdown& p = host.panel();
            // Confirms that the keyboard starts in the command rows; otherwise the key checks
            // below would prove nothing.
            ASSERT_EQ(rt::ui::GetFocus(), p.dw_buttons);
            road.road(host);
            EXPECT_FALSE(p.Visible);
            EXPECT_EQ(rt::ui::GetFocus(), &host.dw());
            // Read after the road has run, so that the comparison covers the keys alone.
            const std::string sort = host.engine().Describe("DataWindow.Table.Sort");
            for (KeyCode key : typing.keys)
                host.Key(key);
            EXPECT_EQ(host.engine().Describe("DataWindow.Table.Sort"), sort);
            EXPECT_FALSE(p.Visible);
            EXPECT_FALSE(host.predef().Visible);
            EXPECT_EQ(rt::ui::GetFocus(), &host.dw());
        }
    }
}

// A command row and a menu row act on the press. With the button still held, the pointer moves on over
// where they were: the hidden rows take neither the focus nor the keys.
TEST(ClosingTest, APointerHeldAfterARowActedLeavesTheKeyboardWithTheHost) {
    using testing::UserRoadHost;
    const struct {
        const char* label;
        // Returns a reference because the test goes on pointing at the same control after it is
        // hidden. The lambdas spell out their return type, as a deduced one would drop the
        // reference.
        std::function<rt::ui::DataWindowControl&(UserRoadHost&)> press;  // points at the row, presses
    } roads[] = {
        {"the sort row",
         [](UserRoadHost& h) -> rt::ui::DataWindowControl& {
             h.OpenPanel("emp_name");
             rt::ui::PointAt(*h.panel().dw_buttons, 400, 44);
             // Pressed without a release: the button stays down through the pointer moves until
             // InjectButtonUp.
             rt::ui::InjectButtonDown();
             return *h.panel().dw_buttons;
         }},
        {"\"Above Average\" in the predefined menu",
         [](UserRoadHost& h) -> rt::ui::DataWindowControl& {
             h.OpenMenu("salary");
             h.PointAtMenuRow("Above Average");
             rt::ui::InjectButtonDown();
             return *h.predef().dw_1;
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.label);
        UserRoadHost host(UserRoadHost::AddOnGrid{});
        host.ClickFilterBox();
        rt::ui::DataWindowControl& rows = road.press(host);
        ASSERT_FALSE(host.panel().Visible) << "the row acted on the press";
        // Taken after the press, since the sort row has already changed the sort by then; what
        // follows must leave that result alone.
        const std::string sort = host.engine().Describe("DataWindow.Table.Sort");
        // Two moves at different heights over the hidden control, so the pointer passes across
        // more than one spot with the button held.
        rt::ui::PointAt(rows, 300, 130);
        rt::ui::PointAt(rows, 300, 10);
        rt::ui::InjectButtonUp();
        EXPECT_EQ(rt::ui::GetFocus(), &host.dw());
        // Down and Enter would run the second command row, a descending sort, if the hidden rows
        // had taken the focus back.
        host.Key(KeyCode::Down);
        host.Key(KeyCode::Enter);
        EXPECT_EQ(host.engine().Describe("DataWindow.Table.Sort"), sort);
        EXPECT_FALSE(host.panel().Visible);
    }
}

// The check mark p_1 shows on a column filtered through its list; a click on it takes the focus, and the
// click that follows elsewhere still closes the panel.
TEST(ClosingTest, AClickOnTheCheckMarkThenOnTheGridClosesThePanel) {
    testing::UserRoadHost host(testing::UserRoadHost::AddOnGrid{});
    host.ClickFilterBox();
    host.OpenPanel("emp_name");
    // Changing one value and pressing OK filters the column through the list, which is what makes
    // p_1 show at the next opening.
    host.ClickValue("(Blank)");
    host.ClickOk();
    host.OpenPanel("emp_name");
    u_vandrelmark_dropdown& p = host.panel();
    ASSERT_TRUE(p.p_1->Visible) << "filtered through the list";
    rt::ui::Click(*p.p_1);
    EXPECT_TRUE(p.Visible) << "the check mark is the panel's own";
    // The focus now leaves from p_1 rather than from the command rows, so this checks that the
    // panel also closes when the check mark was the last to have it.
    host.ClickObject("salary", 1);  // beside the panel
    EXPECT_FALSE(p.Visible);
    EXPECT_EQ(rt::ui::GetFocus(), &host.dw());
}

}  // namespace
}  // namespace vandrelmark
