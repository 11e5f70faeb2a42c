// Setting the panel up for a DataWindow: the layout with and without the sort rows, the margins and the
// minimum size resizing keeps, the value stores and the per-column state, and the panel's replace-all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/dropdown/panel_host.h"
#include "tests/support/replace_cases.h"

namespace vandrelmark {
namespace {

using testing::PanelHost;

// Filled by position, so the member order must match both LayoutOf and the brace lists in the
// cases; a member moved here alone would silently compare, say, an OK position with a resizer
// position.
struct Layout {
    int32_t panel_height, buttons_height, rows, p_1_y, resizer_y, ok_y, cancel_y, cbx_y, list_y, line_begin,
        line_end, frame_height;
};

// Reads the live controls into one value, so that a case can state a whole layout in one list. The
// row count is cast because brace initialisation rejects a narrowing conversion.
Layout LayoutOf(const u_vandrelmark_dropdown& p) {
    return {p.Height,       p.dw_buttons->Height, static_cast<int32_t>(p.dw_buttons->engine().RowCount()),
            p.p_1->Y,       p.p_resizer->Y,       p.cb_ok->Y,
            p.cb_cancel->Y, p.cbx_1->Y,           p.dw_vandrelmark->Y,
            p.ln_1->BeginY, p.ln_1->EndY,         p.r_2->Height};
}

// Without the two sort rows the command rows lose 2 x 88 = 176 (356 to 180), and the panel, the
// frame and every position in Layout lose the same 176: OK goes from 1256 to 1080, the line's ends
// from 340 and 1404 to 164 and 1228.
TEST(PanelStateTest, LayoutWithAndWithoutTheSortRows) {
    struct Case {
        const char* label;
        bool quick_sort;
        Layout expected;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"quick sort allowed: four command rows",
         true,
         {1400, 356, 4, 424, 1360, 1256, 1256, 360, 432, 340, 1404, 1400},
         {"Sort Ascending", "Sort Descending", "Clear Filter", "Custom Filter..."}},
        {"no quick sort: everything below the rows 176 higher",
         false,
         {1224, 180, 2, 248, 1184, 1080, 1080, 184, 256, 164, 1228, 1224},
         {"Clear Filter", "Custom Filter..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh host for each case: set-up removes rows from the panel itself, and the next case
        // must not start from what is left.
        PanelHost host;
        u_vandrelmark_dropdown& p = host.OpenInitialised(c.quick_sort);
        const Layout got = LayoutOf(p);
        EXPECT_EQ(got.panel_height, c.expected.panel_height);
        EXPECT_EQ(got.buttons_height, c.expected.buttons_height);
        EXPECT_EQ(got.rows, c.expected.rows);
        EXPECT_EQ(got.p_1_y, c.expected.p_1_y);
        EXPECT_EQ(got.resizer_y, c.expected.resizer_y);
        EXPECT_EQ(got.ok_y, c.expected.ok_y);
        EXPECT_EQ(got.cancel_y, c.expected.cancel_y);
        EXPECT_EQ(got.cbx_y, c.expected.cbx_y);
        EXPECT_EQ(got.list_y, c.expected.list_y);
        EXPECT_EQ(got.line_begin, c.expected.line_begin);
        EXPECT_EQ(got.line_end, c.expected.line_end);
        EXPECT_EQ(got.frame_height, c.expected.frame_height);
        // Engine rows count from 1, the vector from 0. The names show which two rows went: "Clear
        // Filter" is row 3 with the sort rows and row 1 without them.
        for (size_t r = 0; r < c.rows.size(); ++r) {
            EXPECT_EQ(*p.dw_buttons->engine().GetItemString(static_cast<int64_t>(r) + 1, "buttonname"),
                      c.rows[r]);
        }
        EXPECT_EQ(p.Width, 1070);
        EXPECT_EQ(p.dw_buttons->Y, 4) << "the command rows keep their place";
        EXPECT_EQ(p.r_2->Y, 0);
        EXPECT_EQ(p.cb_ok->X, 242) << "nothing moves sideways";

        // The margins are those of the design either way; only the minimum height differs.
        EXPECT_EQ(p.ii_minwidth, 1070);
        // The minimum has to be taken after the sort rows are removed; 1400 would exceed the
        // shorter panel's own height of 1224.
        EXPECT_EQ(p.ii_minheight, c.expected.panel_height);
        EXPECT_EQ(p.ii_dwxoffset, 37);
        EXPECT_EQ(p.ii_dwyoffset, 156);
        EXPECT_EQ(p.ii_dwbxoffset, 14);
        EXPECT_EQ(p.ii_okxoffset, 449);
        EXPECT_EQ(p.ii_okyoffset, 48);
        EXPECT_EQ(p.ii_canxoffset, 33);
        EXPECT_EQ(p.ii_canyoffset, 48);
        EXPECT_EQ(p.ii_resizerxoffset, 14);
        EXPECT_EQ(p.ii_resizeryoffset, 12);
        EXPECT_EQ(p.ii_rectxoffset, 0);
        EXPECT_EQ(p.ii_rectyoffset, 0);
        // Negative because the line runs past the panel's bottom edge: 1400 - 1404 and 1224 - 1228
        // both give -4.
        EXPECT_EQ(p.ii_lineyoffset, -4);
    }
}

TEST(PanelStateTest, OneValueStoreAndAnUnfilteredStatePerColumn) {
    PanelHost host;
    u_vandrelmark_dropdown& p = host.OpenInitialised(true, 3);
    EXPECT_EQ(p.column_count(), 3);
    EXPECT_EQ(p.ii_maxitems, 9999);
    EXPECT_EQ(p.is_defaulttiptext, "(Showing All)");
    EXPECT_EQ(p.idw_dw, &host.dw());
    EXPECT_EQ(p.iw_parent, &host.window());
    for (int32_t col = 1; col <= 3; ++col) {
        SCOPED_TRACE(col);
        // The arrays are indexed by column number, from 1. ASSERT is needed here because the next
        // line dereferences the store.
        ASSERT_NE(p.ids_vandrelmark[col], nullptr);
        EXPECT_EQ(p.ids_vandrelmark[col]->RowCount(), 0);
        EXPECT_FALSE(*p.ib_picturevisible[col]);
        // Select-all on, the picture off and both row flags 0 together describe a column without a
        // filter; restoring a column that was never saved gives the same four values.
        EXPECT_TRUE(*p.ib_selectall[col]);
        EXPECT_EQ(*p.ii_buttonsrow3[col], 0);
        EXPECT_EQ(*p.ii_buttonsrow4[col], 0);
    }
    EXPECT_EQ(p.ids_vandrelmark[4], nullptr) << "no store past the column count";
    EXPECT_NE(p.ids_vandrelmark[1], p.ids_vandrelmark[2]);
}

// Dirties column 2 of a three-column panel, then sets it up again with two columns. Removing rows
// a second time would leave no command rows, a height of 1224 - 176 = 1048 and OK at 904.
TEST(PanelStateTest, ASecondSetUpReplacesStoresAndStateButRemovesTheSortRowsOnce) {
    PanelHost host;
    u_vandrelmark_dropdown& p = host.OpenInitialised(false, 3);
    // A weak pointer does not keep the store alive, so it expires only if the second set-up drops
    // the last owner.
    std::weak_ptr<rt::dw::DataStore> old_store = p.ids_vandrelmark[2];
    // Column 2 also exists after the second set-up, so its saved state has to be reset and not
    // merely cut off with the array's end.
    p.ii_colnum = 2;
    p.p_1->Visible = true;
    p.cbx_1->Checked = false;
    ASSERT_EQ(p.of_savestate(), 0);

    ASSERT_EQ(p.of_initialize(&host.dw(), nullptr, 50, 2, false, "tip"), 0);
    EXPECT_TRUE(old_store.expired()) << "the old stores are released";
    EXPECT_EQ(p.ids_vandrelmark[3], nullptr) << "a column beyond the new count is forgotten";
    EXPECT_FALSE(*p.ib_picturevisible[2]);
    EXPECT_TRUE(*p.ib_selectall[2]);
    EXPECT_EQ(p.dw_buttons->engine().RowCount(), 2);
    EXPECT_EQ(p.Height, 1224);
    EXPECT_EQ(p.cb_ok->Y, 1080) << "the controls move up only once";
    EXPECT_EQ(p.ii_minheight, 1224);
    EXPECT_EQ(p.is_defaulttiptext, "tip");
}

TEST(PanelStateTest, ColumnCountsAtTheEdges) {
    struct Case {
        const char* label;
        int32_t columns;
        int result;
        int32_t count;
    };
    const Case cases[] = {
        {"no columns: no store, the rest as usual", 0, 0, 0},
        {"a negative count counts as none", -4, 0, 0},
        {"more columns than the service can number are refused", kMaxPanelColumns + 1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PanelHost host;
        u_vandrelmark_dropdown& p = host.OpenPanel();
        EXPECT_EQ(p.of_initialize(&host.dw(), nullptr, 10000, c.columns, true, ""), c.result);
        EXPECT_EQ(p.column_count(), c.count);
        EXPECT_EQ(p.ids_vandrelmark.UpperBound(), 0);
        // The minimum width tells whether set-up ran: 1070 after success, still 0 when the count
        // was refused, so a refusal comes before the margins are taken.
        EXPECT_EQ(p.ii_minwidth, c.result == 0 ? 1070 : 0);
    }
}

// ii_colnum chooses the slot that of_savestate writes and of_restorestate reads. Saving takes the
// picture, the check box and the flags of the last two command rows; restoring puts them back into
// the same controls.
TEST(PanelStateTest, SavedStateComesBackPerColumn) {
    PanelHost host;
    u_vandrelmark_dropdown& p = host.OpenInitialised(true, 3);
    rt::dw::DataWindow& rows = p.dw_buttons->engine();
    // Column 2 filtered through the check list, column 3 through the typed-filter menu.
    p.ii_colnum = 2;
    p.p_1->Visible = true;
    p.cbx_1->Checked = false;
    // With the sort rows present, rows 3 and 4 are "Clear Filter" and "Custom Filter...".
    rows.SetItem(3, "active", 1.0);
    rows.SetItem(4, "selected", 0.0);
    ASSERT_EQ(p.of_savestate(), 0);
    p.ii_colnum = 3;
    p.p_1->Visible = false;
    p.cbx_1->Checked = true;
    rows.SetItem(3, "active", 1.0);
    rows.SetItem(4, "selected", 1.0);
    ASSERT_EQ(p.of_savestate(), 0);

    struct Case {
        int32_t column;
        bool picture, select_all;
        double active, selected;
    };
    const Case cases[] = {{1, false, true, 0, 0}, {2, true, false, 1, 0}, {3, false, true, 1, 1}};
    // Column 1 was never saved and comes first, while the rows still hold column 3's flags of 1;
    // restoring must write the zeros and not skip them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        p.ii_colnum = c.column;
        ASSERT_EQ(p.of_restorestate(), 0);
        EXPECT_EQ(p.p_1->Visible, c.picture);
        EXPECT_EQ(p.cbx_1->Checked, c.select_all);
        EXPECT_EQ(*rows.GetItemNumber(3, "active"), c.active);
        EXPECT_EQ(*rows.GetItemNumber(4, "selected"), c.selected);
    }
}

// Without sort rows the same two flags sit in rows 1 and 2, yet they are still kept in
// ii_buttonsrow3 and ii_buttonsrow4.
TEST(PanelStateTest, StateUsesTheLastRowsWithoutSortRowsAndTruncatesFlags) {
    PanelHost host;
    u_vandrelmark_dropdown& p = host.OpenInitialised(false, 2);
    rt::dw::DataWindow& rows = p.dw_buttons->engine();
    p.ii_colnum = 1;
    rows.SetItem(1, "active", 1.7);
    rows.SetItem(2, "selected", rt::Value::Null(rt::ValueType::Decimal));
    ASSERT_EQ(p.of_savestate(), 0);
    EXPECT_EQ(*p.ii_buttonsrow3[1], 1) << "truncated, not rounded";
    EXPECT_TRUE(p.ii_buttonsrow4[1].IsNull());
    // Both cells get other values first, so the checks below pass only if the restore writes them:
    // 1.7 comes back as 1, and the null as a null, not as 0.
    rows.SetItem(1, "active", 0.0);
    rows.SetItem(2, "selected", 1.0);
    ASSERT_EQ(p.of_restorestate(), 0);
    EXPECT_EQ(*rows.GetItemNumber(1, "active"), 1);
    EXPECT_TRUE(rows.GetItemNumber(2, "selected").IsNull());
}

TEST(PanelStateTest, StateOfAColumnThePanelDoesNotHaveIsRefused) {
    PanelHost host;
    u_vandrelmark_dropdown& p = host.OpenInitialised(true, 3);
    // Both sides of the valid range 1 to 3, and a number so large that an array growing to fit it
    // would show at once.
    for (int32_t col : {0, -1, 4, 100000000}) {
        SCOPED_TRACE(col);
        p.ii_colnum = col;
        // Restoring an unfiltered column would hide the picture, so its staying visible shows that
        // the refused restore touched nothing.
        p.p_1->Visible = true;
        EXPECT_EQ(p.of_savestate(), -1);
        EXPECT_EQ(p.of_restorestate(), -1);
        EXPECT_TRUE(p.p_1->Visible) << "nothing changes";
        EXPECT_EQ(p.ib_picturevisible.UpperBound(), 3) << "no array grows";
    }
}

// of_setpredef takes the predefined-filter menu first and the month menu second. A wrong class or
// an empty reference in either call refuses the pair, and the menus set by switching on stay.
TEST(PanelStateTest, TheMenusKeptAreMenusOfTheirClasses) {
    PanelHost host;
    u_vandrelmark_dropdown& p = host.SwitchOn();
    const rt::ui::Ref<rt::ui::UserObject> predef(&host.predef());
    const rt::ui::Ref<rt::ui::UserObject> months(&host.monthopts());
    EXPECT_EQ(p.of_setpredef(months, predef), -1) << "swapped";
    EXPECT_EQ(p.of_setpredef(predef, rt::ui::Ref<rt::ui::UserObject>()), -1);
    EXPECT_EQ(p.iu_vandrelmark_predeffilters, &host.predef()) << "nothing changes";
    EXPECT_EQ(p.iu_vandrelmark_monthopts, &host.monthopts());
}

TEST(PanelStateTest, ReplaceAllIsTheServicesRoutine) {
    PanelHost host;
    u_vandrelmark_dropdown& p = host.OpenPanel();
    for (const testing::ReplaceCase& c : testing::kReplaceCases) {
        SCOPED_TRACE(c.label);
        // of_replace edits the string in place, so each case works on its own copy of the text.
        rt::NString s = c.text;
        EXPECT_EQ(p.of_replace(s, c.old_text, c.new_text), 0);
        EXPECT_EQ(testing::Shown(s), testing::Shown(c.expected));
    }
}

}  // namespace
}  // namespace vandrelmark
