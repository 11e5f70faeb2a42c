// The check list and "(Select All)": toggling a value, "(Select All)" brought into line, checking and
// unchecking every value at once, and clicks outside the rows.
#include <gtest/gtest.h>

#include "platform/ui/input.h"
#include "tests/dropdown/panel_host.h"

namespace vandrelmark {
namespace {

using testing::PanelHost;

// One column of the list's rows as "1 0 n" (n for null).
std::string Checks(rt::dw::DataWindow& list, const char* column = "check") {
    std::string out;
    for (int64_t r = 1; r <= list.RowCount(); ++r) {
        const rt::NString v = list.GetItemString(r, column);
        // The space goes in before each value but the first, so no row gives "" and three rows
        // give a text such as "1 0 n".
        if (!out.empty()) out += ' ';
        out += v.IsNull() ? "n" : *v;
    }
    return out;
}

// Opens the panel for column 2 and lets a test replace the rows of its list. The panel belongs to
// the host, so the pointer is good for as long as the fixture lives.
struct Fixture {
    Fixture() {
        panel = &host.SwitchOn();
        EXPECT_EQ(host.OpenOver(2), 0);
    }
    // Fills the list with one row per check state ("1", "0", or "n" for null), checkmonth and checkyear "x".
    void Fill(const std::vector<const char*>& checks) {
        // Drops the rows that opening the panel loaded, so row numbers in a test count from its
        // own first row.
        rt::dw::DataWindow& l = list();
        l.Reset();
        for (const char* c : checks) {
            // InsertRow(0) appends and returns the new row's number, which also makes the values
            // "v1", "v2" and so on.
            const int64_t r = l.InsertRow(0);
            l.SetItem(r, "item", rt::Value::String("v" + std::to_string(r)));
            l.SetItem(r, "check",
                      std::string(c) == "n" ? rt::Value::Null(rt::ValueType::String) : rt::Value::String(c));
            l.SetItem(r, "checkmonth", rt::Value::String("x"));
            l.SetItem(r, "checkyear", rt::Value::String("x"));
        }
    }
    void ClickValue(int64_t row) {
        const auto area = panel->dw_vandrelmark->ObjectArea("item", row);
        // Stops only this helper when the row is not on view; the calling test goes on.
        ASSERT_TRUE(area.has_value());
        // Aims inside the row's item object, 20 units from its left edge and at half its height.
        rt::ui::Click(*panel->dw_vandrelmark, area->x + 20, area->y + area->height / 2);
    }
    rt::dw::DataWindow& list() { return panel->dw_vandrelmark->engine(); }

    PanelHost host;
    u_vandrelmark_dropdown* panel;
};

TEST(CheckListTest, AClickTogglesAValueAndBringsSelectAllIntoLine) {
    struct Case {
        const char* label;
        std::vector<const char*> checks;
        int64_t row;
        // The check column after the click, as Checks writes it. Only "1" counts as checked: a
        // null or "x" turns to "1" when clicked, and one left elsewhere keeps the box unchecked.
        const char* after;
        bool select_all;
    };
    const Case cases[] = {
        {"checking the only unchecked value checks (Select All)", {"1", "0", "1"}, 2, "1 1 1", true},
        {"unchecking any value unchecks it", {"1", "1", "1"}, 3, "1 1 0", false},
        {"a null check becomes 1", {"1", "n"}, 2, "1 1", true},
        {"another null keeps (Select All) unchecked", {"n", "0", "n"}, 2, "n 1 n", false},
        {"an unknown state counts as unchecked for the toggle", {"1", "x"}, 2, "1 1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Fixture f;
        f.Fill(c.checks);
        // The box starts opposite to the expected state, so a click that failed to bring it into
        // line would show.
        f.panel->cbx_1->Checked = !c.select_all;
        f.ClickValue(c.row);
        EXPECT_EQ(Checks(f.list()), c.after);
        EXPECT_EQ(f.panel->cbx_1->Checked, c.select_all);
        // The click also makes its row the current one.
        EXPECT_EQ(f.list().GetRow(), c.row);
        // One "x" for each row, as Fill wrote them: three rows give "x x x".
        std::string untouched;
        for (size_t i = 0; i < c.checks.size(); ++i)
            untouched += i ? " x" : "x";
        EXPECT_EQ(Checks(f.list(), "checkmonth"), untouched) << "only check changes";
        EXPECT_EQ(Checks(f.list(), "checkyear"), untouched);
        EXPECT_TRUE(f.panel->Visible);
    }
}

TEST(CheckListTest, SelectAllSetsEveryRowsThreeChecks) {
    for (const bool checked : {true, false}) {
        SCOPED_TRACE(checked ? "checked" : "unchecked");
        Fixture f;
        f.Fill({"1", "0", "n"});
        // A click flips the box, so it starts in the opposite state to end in the wanted one.
        f.panel->cbx_1->Checked = !checked;
        // The store is looked up by column number, and the fixture's panel is open for column 2.
        rt::dw::DataStore& store = *f.panel->ids_vandrelmark[2];
        const std::string stored = Checks(store);
        rt::ui::Click(*f.panel->cbx_1);
        ASSERT_EQ(f.panel->cbx_1->Checked, checked);
        // The box's new state goes to all rows whatever they held, the null included: "1 0 n"
        // becomes "1 1 1" or "0 0 0".
        const char* expected = checked ? "1 1 1" : "0 0 0";
        EXPECT_EQ(Checks(f.list()), expected);
        EXPECT_EQ(Checks(f.list(), "checkmonth"), expected);
        EXPECT_EQ(Checks(f.list(), "checkyear"), expected);
        EXPECT_EQ(Checks(store), stored) << "the value store is not touched";
    }
}

TEST(CheckListTest, ClicksOnNoRowChangeNothing) {
    Fixture f;
    // With an empty list, "(Select All)" has nothing to set and must not add a row.
    f.Fill({});
    rt::ui::Click(*f.panel->cbx_1);
    EXPECT_EQ(f.list().RowCount(), 0);
    f.Fill({"1", "0"});
    // The click above changed the box, so its state is set anew before the clicks that must leave
    // it alone.
    f.panel->cbx_1->Checked = false;
    // Row 0 is what a DataWindow reports for a click outside its rows. The handler gets it
    // directly first, then through a real click.
    f.panel->dw_vandrelmark->clicked(10, 700, 0, {});
    rt::ui::Click(*f.panel->dw_vandrelmark, 100, 700);  // below the two rows
    EXPECT_EQ(Checks(f.list()), "1 0");
    EXPECT_FALSE(f.panel->cbx_1->Checked);
}

TEST(CheckListTest, TheListShowsItsCurrentRowWithAFocusRectangle) {
    Fixture f;
    EXPECT_EQ(f.panel->dw_vandrelmark->row_focus_indicator(), rt::ui::RowFocusIndicator::FocusRect);
}

}  // namespace
}  // namespace vandrelmark
