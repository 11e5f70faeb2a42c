// The keyboard ring, Enter and Right on the command rows, the hover over both lists with keys held, the
// Default button and the menus following the focus, and the lists' horizontal scrolling.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/context.h"
#include "platform/ui/focus.h"
#include "platform/ui/input.h"
#include "tests/dropdown/panel_host.h"

namespace vandrelmark {
namespace {

using rt::ui::KeyCode;
using testing::PanelHost;
using testing::SwitchOnOptions;

// An open panel over column 2 with a list of `values` rows.
struct Fixture {
    // Opens the panel over column 2, then replaces whatever the opening listed with `values` rows
    // of the same text "v", so that a case knows the row count and does not depend on the grid's
    // data. The "check" column is not set; NoKeyTogglesAValue relies on new rows starting with "1"
    // there.
    explicit Fixture(int values = 3, SwitchOnOptions options = {}) {
        panel = &host.SwitchOn(options);
        EXPECT_EQ(host.OpenOver(2), 0);
        rt::dw::DataWindow& l = panel->dw_vandrelmark->engine();
        l.Reset();
        for (int i = 0; i < values; ++i)
            l.SetItem(l.InsertRow(0), "item", rt::Value::String("v"));
        // Row 1 is the current row of a filled list, 0 of an empty one. The hover test reads it
        // back as 1 when the pointer must not have moved it.
        l.SetRow(values > 0 ? 1 : 0);
    }
    rt::dw::DataWindow& rows() { return panel->dw_buttons->engine(); }
    rt::dw::DataWindow& list() { return panel->dw_vandrelmark->engine(); }
    // Only marks the key as down in the input state and sends no key event. The mark stays until
    // it is cleared, so a test that goes on hovering has to release it.
    void Hold(KeyCode key, bool held) { host.runtime().input().held[static_cast<size_t>(key)] = held; }

    PanelHost host;
    u_vandrelmark_dropdown* panel;
};

// Names a control before there is one: the case table is built once, while every case has a
// fixture of its own, and Pick turns the name into that fixture's object.
enum class Ctl { Buttons, SelectAll, List, Ok, Cancel, Predef };

rt::ui::GraphicObject* Pick(Fixture& f, Ctl c) {
    switch (c) {
        case Ctl::Buttons:
            return f.panel->dw_buttons;
        case Ctl::SelectAll:
            return f.panel->cbx_1;
        case Ctl::List:
            return f.panel->dw_vandrelmark;
        case Ctl::Ok:
            return f.panel->cb_ok;
        case Ctl::Cancel:
            return f.panel->cb_cancel;
        case Ctl::Predef:
            return f.host.predef().dw_1;
    }
    return nullptr;
}

// Going down, the ring is last command row, check box, list, OK, Cancel, command row 1; Up walks
// it backwards, with the check box leading to the last command row. Left and Right act as Up and
// Down on the two buttons, while on the command rows only Right on the last one has an effect.
TEST(KeyboardTest, TheArrowKeyRing) {
    struct Case {
        const char* label;
        int values;
        bool quick_sort;
        Ctl from;
        int64_t row;  // the current row of `from` when it is a list
        KeyCode key;
        uint32_t flags;
        Ctl to;
        int64_t buttons_row;  // the command rows' current row afterwards (0: not checked)
    };
    // There are four command rows with quick sort and two without, so "the last row" is 4 or 2
    // depending on `quick_sort`. The last three cases repeat the edge moves with the shorter set.
    const Case cases[] = {
        {"Down on the last command row: to the check box", 3, true, Ctl::Buttons, 4, KeyCode::Down, 0,
         Ctl::SelectAll, 4},
        {"Down on another command row stays in the rows", 3, true, Ctl::Buttons, 2, KeyCode::Down, 0,
         Ctl::Buttons, 3},
        {"Up on command row 1: to Cancel", 3, true, Ctl::Buttons, 1, KeyCode::Up, 0, Ctl::Cancel, 0},
        {"Right on a command row but the last does nothing", 3, true, Ctl::Buttons, 2, KeyCode::Right, 0,
         Ctl::Buttons, 2},
        {"Left on the last command row does nothing", 3, true, Ctl::Buttons, 4, KeyCode::Left, 0,
         Ctl::Buttons, 4},
        {"Right on the last command row: into the predefined-filter menu", 3, true, Ctl::Buttons, 4,
         KeyCode::Right, 0, Ctl::Predef, 4},
        {"Shift+Down acts as Down", 3, true, Ctl::Buttons, 4, KeyCode::Down, rt::ui::ShiftFlag,
         Ctl::SelectAll, 4},
        {"Down on the check box: to the list", 3, true, Ctl::SelectAll, 0, KeyCode::Down, 0, Ctl::List, 0},
        {"Up on the check box: to the last command row", 3, true, Ctl::SelectAll, 0, KeyCode::Up, 0,
         Ctl::Buttons, 4},
        {"Up on list row 1: to the check box", 3, true, Ctl::List, 1, KeyCode::Up, 0, Ctl::SelectAll, 0},
        {"Down on the list's last row: to OK", 3, true, Ctl::List, 3, KeyCode::Down, 0, Ctl::Ok, 0},
        {"Down inside the list stays", 3, true, Ctl::List, 2, KeyCode::Down, 0, Ctl::List, 0},
        {"an empty list: Down goes to OK", 0, true, Ctl::List, 0, KeyCode::Down, 0, Ctl::Ok, 0},
        {"an empty list: Up does nothing", 0, true, Ctl::List, 0, KeyCode::Up, 0, Ctl::List, 0},
        {"a list of one row: Up to the check box", 1, true, Ctl::List, 1, KeyCode::Up, 0, Ctl::SelectAll, 0},
        {"a list of one row: Down to OK", 1, true, Ctl::List, 1, KeyCode::Down, 0, Ctl::Ok, 0},
        {"Up on OK: to the list", 3, true, Ctl::Ok, 0, KeyCode::Up, 0, Ctl::List, 0},
        {"Left on OK: to the list", 3, true, Ctl::Ok, 0, KeyCode::Left, 0, Ctl::List, 0},
        {"Down on OK: to Cancel", 3, true, Ctl::Ok, 0, KeyCode::Down, 0, Ctl::Cancel, 0},
        {"Right on OK: to Cancel", 3, true, Ctl::Ok, 0, KeyCode::Right, 0, Ctl::Cancel, 0},
        {"Up on Cancel: to OK", 3, true, Ctl::Cancel, 0, KeyCode::Up, 0, Ctl::Ok, 0},
        {"Left on Cancel: to OK", 3, true, Ctl::Cancel, 0, KeyCode::Left, 0, Ctl::Ok, 0},
        {"Down on Cancel: to command row 1", 3, true, Ctl::Cancel, 0, KeyCode::Down, 0, Ctl::Buttons, 1},
        {"Right on Cancel: to command row 1", 3, true, Ctl::Cancel, 0, KeyCode::Right, 0, Ctl::Buttons, 1},
        {"two command rows: Up on row 1 to Cancel", 3, false, Ctl::Buttons, 1, KeyCode::Up, 0, Ctl::Cancel,
         0},
        {"two command rows: Down on row 2 to the check box", 3, false, Ctl::Buttons, 2, KeyCode::Down, 0,
         Ctl::SelectAll, 2},
        {"two command rows: Right on row 2 into the menu", 3, false, Ctl::Buttons, 2, KeyCode::Right, 0,
         Ctl::Predef, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Fixture f(c.values, {.allow_quick_sort = c.quick_sort});
        // The starting row is set after the focus, so it holds whatever taking the focus does to
        // the current row. For a control that is not a list `row` is ignored.
        Pick(f, c.from)->SetFocus();
        if (c.from == Ctl::Buttons) f.rows().SetRow(c.row);
        if (c.from == Ctl::List) f.list().SetRow(c.row);
        f.host.Key(c.key, c.flags);
        EXPECT_EQ(rt::ui::GetFocus(), Pick(f, c.to));
        if (c.buttons_row) {
            EXPECT_EQ(f.rows().GetRow(), c.buttons_row);
        }
        EXPECT_TRUE(f.panel->Visible) << "moving around the ring never closes the panel";
        // Compares both ways: Right on the last command row must open the predefined-filter menu,
        // and every other case must leave it hidden.
        EXPECT_EQ(f.host.predef().Visible, c.to == Ctl::Predef);
    }
}

TEST(KeyboardTest, NoKeyTogglesAValue) {
    Fixture f;
    f.panel->dw_vandrelmark->SetFocus();
    f.list().SetRow(2);
    for (KeyCode key : {KeyCode::Space, KeyCode::Left, KeyCode::Right})
        f.host.Key(key);
    for (int64_t r = 1; r <= 3; ++r)
        EXPECT_EQ(*f.list().GetItemString(r, "check"), "1");
}

TEST(KeyboardTest, EnterRunsTheCurrentCommandRowAndPressesNothingElse) {
    Fixture f;
    // The window gets a default button of its own before the panel is set up and opened again.
    // Once the panel is open that button must have lost Default, otherwise Enter could press it as
    // well as run the command row.
    auto& host_ok = f.host.window().AddControl<rt::ui::CommandButton>("cb_host_ok");
    host_ok.Default = true;
    f.panel->of_initialize(&f.host.dw(), f.panel->iu_vandrelmark_checkbox, 100, f.host.service().maxcol(),
                           true, "(Showing All)");
    ASSERT_EQ(f.host.OpenOver(10), 0);
    ASSERT_FALSE(host_ok.Default);
    f.rows().SetRow(2);
    // With the pointer away from the rows, the sort can only come from the current row 2 and not
    // from a row under the pointer.
    f.host.MoveTo(10, 2400);  // the pointer far from the rows
    f.host.trace().Clear();
    f.host.Key(KeyCode::Enter);
    EXPECT_EQ(f.host.engine().Describe("DataWindow.Table.Sort"), "salary D") << "row 2 ran";
    EXPECT_FALSE(f.panel->Visible);
    EXPECT_TRUE(host_ok.Default) << "the window's button is back";
    // ElementsAre allows exactly one click after the trace was cleared, so a press of OK, Cancel
    // or the window's button would fail here even if the sort were right.
    const auto clicks = f.host.trace().Only({"clicked"});
    EXPECT_THAT(clicks, ::testing::ElementsAre("dw_buttons.clicked")) << "and Enter did not press it";
    const auto& entries = f.host.trace().entries();
    const auto click =
        std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.event == "clicked"; });
    ASSERT_NE(click, entries.end());
    // The pointer's place over the rows (wherever it is), and the current row. The panel has closed by now,
    // at the same place.
    const rt::ui::Point rows_at = f.panel->dw_buttons->WindowPosition();
    // Cutting at the last comma drops the final argument and leaves x, y and row. The position is
    // relative to the control: with the rows at 100, 300 the expected text would be "-90,2100,2".
    EXPECT_EQ(click->arguments.substr(0, click->arguments.rfind(',')),
              std::to_string(10 - rows_at.x) + "," + std::to_string(2400 - rows_at.y) + ",2");
}

TEST(KeyboardTest, EnterWithTheFocusInTheListPressesOk) {
    Fixture f;
    f.panel->dw_vandrelmark->SetFocus();
    // Enter goes to the default button, so this has to hold before the key is sent; the focus in
    // the list is what makes OK the default.
    ASSERT_TRUE(f.panel->cb_ok->Default);
    f.host.trace().Clear();
    f.host.Key(KeyCode::Enter);
    EXPECT_THAT(f.host.trace().Only({"clicked"}), ::testing::ElementsAre("cb_ok.clicked"));
}

TEST(KeyboardTest, HoverOverTheValueList) {
    struct Case {
        const char* label;
        KeyCode held;  // None: nothing held
        bool moves;
    };
    const Case cases[] = {
        {"nothing held: focus, row and menus follow the pointer", KeyCode::None, true},
        {"Down held", KeyCode::Down, false},
        {"Left held", KeyCode::Left, false},
        {"Space held", KeyCode::Space, false},
        {"Tab held", KeyCode::Tab, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Fixture f;
        // Both menus start visible so that hiding them can be seen; the current row starts at 1
        // and the pointer goes to row 3, so a change of row shows too.
        f.host.predef().Visible = true;
        f.host.monthopts().Visible = true;
        if (c.held != KeyCode::None) f.Hold(c.held, true);
        const auto area = f.panel->dw_vandrelmark->ObjectArea("item", 3);
        ASSERT_TRUE(area.has_value());
        rt::ui::PointAt(*f.panel->dw_vandrelmark, area->x + 20, area->y + 10);
        EXPECT_EQ(rt::ui::GetFocus() == f.panel->dw_vandrelmark, c.moves);
        EXPECT_EQ(f.list().GetRow(), c.moves ? 3 : 1);
        EXPECT_EQ(f.host.predef().Visible, !c.moves);
        EXPECT_EQ(f.host.monthopts().Visible, !c.moves);
        EXPECT_TRUE(f.panel->Visible);
    }
}

TEST(KeyboardTest, HoverOverTheCommandRows) {
    Fixture f;
    f.panel->cb_ok->SetFocus();
    f.host.monthopts().Visible = true;
    auto over_row = [&](int64_t row) {
        const auto area = f.panel->dw_buttons->ObjectArea("buttonname", row);
        ASSERT_TRUE(area.has_value());
        rt::ui::PointAt(*f.panel->dw_buttons, area->x + 10, area->y + 10);
    };

    // The last row opens the predefined-filter menu and becomes current; the month menu is left alone.
    over_row(4);
    EXPECT_TRUE(f.host.predef().Visible);
    EXPECT_EQ(rt::ui::GetFocus(), f.host.predef().dw_1);
    EXPECT_EQ(f.rows().GetRow(), 4);
    EXPECT_TRUE(f.host.monthopts().Visible);
    EXPECT_TRUE(f.panel->Visible) << "the focus went into the predefined-filter menu";
    // The property text is a default, a tab and an expression that gives 1 on the current row
    // only, so the highlight sits on that row. The comparison is by exact text, and the spelling
    // differs in blanks and case from the one expected after SetFocus in the next test.
    EXPECT_EQ(f.rows().GetProperty("rr_1.Visible"), "\"0\tif(getrow()=currentrow(),1,0)\"");

    // Another row hides both menus and takes the focus back.
    over_row(2);
    EXPECT_FALSE(f.host.predef().Visible);
    EXPECT_FALSE(f.host.monthopts().Visible);
    EXPECT_EQ(rt::ui::GetFocus(), f.panel->dw_buttons);
    EXPECT_EQ(f.rows().GetRow(), 2);

    // A held Space bar does not stop the hover here; an arrow key does.
    f.Hold(KeyCode::Space, true);
    over_row(3);
    EXPECT_EQ(f.rows().GetRow(), 3);
    f.Hold(KeyCode::Space, false);
    f.Hold(KeyCode::Up, true);
    over_row(1);
    // The pointer is over row 1, yet row 3 stays current because Up is down. Over the value list
    // Space would have stopped the hover too.
    EXPECT_EQ(f.rows().GetRow(), 3);
    // Without this release the last step would be ignored like the one before; it expects the
    // hover to work again.
    f.Hold(KeyCode::Up, false);

    // Below the last row: menus hidden, the focus in the rows, the current row kept.
    f.panel->cb_ok->SetFocus();
    f.host.predef().Visible = true;
    // Two units above the bottom edge there is no row under the pointer, so the rows take the
    // focus but the current row has nothing to change to.
    rt::ui::PointAt(*f.panel->dw_buttons, 300, f.panel->dw_buttons->Height - 2);
    EXPECT_FALSE(f.host.predef().Visible);
    EXPECT_EQ(rt::ui::GetFocus(), f.panel->dw_buttons);
    EXPECT_EQ(f.rows().GetRow(), 3);
}

TEST(KeyboardTest, TheDefaultButtonAndTheMenusFollowTheFocus) {
    struct Case {
        const char* label;
        std::function<rt::ui::GraphicObject*(Fixture&)> control;
        // At most one of the two buttons is the default. On the grip and the command rows neither
        // is, which leaves Enter on a command row to run that row.
        bool ok_default, cancel_default, menus_hidden;
        const char* highlight;
    };
    const Case cases[] = {
        {"the check box", [](Fixture& f) { return f.panel->cbx_1; }, true, false, true, "0"},
        {"the value list", [](Fixture& f) { return f.panel->dw_vandrelmark; }, true, false, true, "0"},
        {"OK", [](Fixture& f) { return f.panel->cb_ok; }, true, false, true, "0"},
        {"Cancel", [](Fixture& f) { return f.panel->cb_cancel; }, false, true, true, "0"},
        {"the grip", [](Fixture& f) { return f.panel->p_resizer; }, false, false, true, "0"},
        {"the command rows do not hide the menus", [](Fixture& f) { return f.panel->dw_buttons; }, false,
         false, false, "\"0\tif(getrow() = currentRow(),1,0)\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Fixture f;
        // Start from OK, the default button, so that the change is seen (from Cancel for OK itself).
        (c.control(f) == f.panel->cb_ok ? static_cast<rt::ui::GraphicObject*>(f.panel->cb_cancel)
                                        : static_cast<rt::ui::GraphicObject*>(f.panel->cb_ok))
            ->SetFocus();
        // Shown only after the first SetFocus, since giving OK or Cancel the focus hides both
        // menus and would undo this.
        f.host.predef().Visible = true;
        f.host.monthopts().Visible = true;
        c.control(f)->SetFocus();
        EXPECT_EQ(f.panel->cb_ok->Default, c.ok_default);
        EXPECT_EQ(f.panel->cb_cancel->Default, c.cancel_default);
        EXPECT_EQ(f.host.predef().Visible, !c.menus_hidden);
        EXPECT_EQ(f.host.monthopts().Visible, !c.menus_hidden);
        EXPECT_EQ(f.rows().GetProperty("rr_1.Visible"), c.highlight);
        EXPECT_TRUE(f.panel->Visible);
    }
}

TEST(KeyboardTest, ScrollingEitherListBackToItsLeftEdge) {
    Fixture f;
    for (rt::ui::DataWindowControl* dw : {f.panel->dw_buttons, f.panel->dw_vandrelmark}) {
        SCOPED_TRACE(dw->Name());
        // The return value is checked first, because a list that never scrolled would also stand
        // at position 1.
        ASSERT_EQ(dw->ScrollHorizontally(500), 1);
        EXPECT_EQ(dw->HorizontalScrollPosition(), 1);
    }
}

}  // namespace
}  // namespace vandrelmark
