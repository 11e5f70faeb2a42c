// The command rows: sorting either way (keeping groups after the original sort when asked), a column
// sorted on its display-value field, clearing one column's filter, and the clicks that do nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/strings.h"
#include "platform/ui/focus.h"
#include "platform/ui/input.h"
#include "tests/dropdown/panel_host.h"
#include "tests/support/road_host.h"

namespace vandrelmark {
namespace {

using ::testing::ElementsAre;
using testing::PanelHost;
using testing::SwitchOnOptions;

// Walks the rows in the order the host shows them, so the result reflects both the sort and the
// filter in force. A null id becomes -1 and keeps its place in the list instead of shortening it.
std::vector<int64_t> ShownIds(PanelHost& host) {
    std::vector<int64_t> ids;
    for (int64_t r = 1; r <= host.engine().RowCount(); ++r) {
        const rt::NDouble id = host.engine().GetItemNumber(r, "emp_id");
        ids.push_back(id.IsNull() ? -1 : static_cast<int64_t>(*id));
    }
    return ids;
}

// Points at command row `row` and clicks it, as the user does.
void ClickRow(u_vandrelmark_dropdown& p, int64_t row) {
    // The area has a value only when the row's button can be located. A failed assertion returns
    // from this helper alone, so the calling test runs on and its later expectations fail as well.
    // The click lands 10 units in from the left edge at half the button's height.
    const auto area = p.dw_buttons->ObjectArea("buttonname", row);
    ASSERT_TRUE(area.has_value());
    rt::ui::Click(*p.dw_buttons, area->x + 10, area->y + area->height / 2);
}

// Null is mapped to -1, so a flag that was not set cannot pass for the 0 or the 1 the tests
// compare with.
double Flag(u_vandrelmark_dropdown& p, int64_t row, const char* column) {
    const rt::NDouble v = p.dw_buttons->engine().GetItemNumber(row, column);
    return v.IsNull() ? -1 : *v;
}

TEST(CommandRowsTest, SortAscendingAndDescending) {
    // In the salary cases the null of id 2 sorts lowest: ascending gives null, 750, 990.25, 1000,
    // 1200.5, 1500, which is ids 2, 6, 4, 1, 3, 5, and descending is the exact reverse. Command
    // row 1 sorts ascending and row 2 descending.
    struct Case {
        const char* label;
        int32_t column;
        int64_t row;
        const char* sort;
        std::vector<int64_t> ids;
    };
    // Salaries by emp_id: 1 1000, 2 null, 3 1200.5, 4 990.25, 5 1500, 6 750.
    const Case cases[] = {
        {"ascending", 10, 1, "salary A", {2, 6, 4, 1, 3, 5}},
        {"descending", 10, 2, "salary D", {5, 3, 1, 4, 6, 2}},
        {"a drop-down column sorts on its display text", 3, 1, "vlkztcmp_3 A", {2, 3, 4, 5, 1, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new host for each case keeps the sort of one case from reaching the next.
        PanelHost host;
        u_vandrelmark_dropdown& p = host.SwitchOn();
        ASSERT_EQ(host.OpenOver(c.column), 0);
        // Read after the panel has opened, so that only redraw calls made by the click itself can
        // change the count.
        const int64_t off_before = host.engine().redraw_counts().off;
        ClickRow(p, c.row);
        EXPECT_EQ(host.engine().Describe("DataWindow.Table.Sort"), c.sort);
        EXPECT_EQ(ShownIds(host), c.ids);
        EXPECT_EQ(host.engine().redraw_counts().off, off_before) << "a plain sort is not bracketed";
        EXPECT_FALSE(p.Visible);
        EXPECT_EQ(rt::ui::GetFocus(), &host.dw()) << "the keyboard goes back to the host";
        EXPECT_EQ(p.dw_buttons->engine().GetRow(), 1) << "the closed panel keeps row 1 current";
        EXPECT_TRUE(host.service().columnfilters()[c.column] == "") << "no filter changes";
    }
}

TEST(CommandRowsTest, KeepingGroupsSortsAfterTheOriginalSort) {
    struct Case {
        const char* label;
        const char* original;
        int32_t column;
        int64_t row;
        const char* sort;
    };
    const Case cases[] = {
        {"after the original sort", "team A", 10, 1, "team A,salary A"},
        {"the column's own item is dropped from the original sort", "team A, emp_id A", 1, 2,
         "team A,emp_id D"},
        {"its item is found in any case", "team A,EMP_ID D", 1, 1, "team A,emp_id A"},
        {"empty items are left out", "team A,,region D", 10, 2, "team A,region D,salary D"},
        {"an empty original sort gives the column alone", "", 10, 1, "salary A"},
        {"a display-value column's item is dropped under its own name too", "team A,status A", 3, 2,
         "team A,vlkztcmp_3 D"},
        {"and as the expression its field stands for", "team A,(lookupdisplay(grade)) A", 5, 2,
         "team A,vlkztcmp_5 D"},
        {"the expression in any case, with blanks, without parentheses", "LookupDisplay ( Grade ) d,team A",
         5, 1, "team A,vlkztcmp_5 A"},
        {"the expression without a direction", "team A,(lookupdisplay(dept))", 4, 2, "team A,vlkztcmp_4 D"},
        {"another column's expression stays", "(lookupdisplay(dept)) A", 5, 1,
         "(lookupdisplay(dept)) A,vlkztcmp_5 A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PanelHost host;
        ASSERT_EQ(host.engine().SetSort(c.original), 1);
        u_vandrelmark_dropdown& p = host.SwitchOn({.maintain_groups = true});
        ASSERT_EQ(host.OpenOver(c.column), 0);
        const rt::dw::RedrawCounts before = host.engine().redraw_counts();
        ClickRow(p, c.row);
        EXPECT_EQ(host.engine().Describe("DataWindow.Table.Sort"), c.sort);
        EXPECT_EQ(host.engine().redraw_counts().off, before.off + 1) << "bracketed by SetRedraw";
        EXPECT_TRUE(host.engine().redraw());
        EXPECT_FALSE(p.Visible);
    }
}

// What a drop-down or code-table column shows, row by row as the grid shows them (null for an empty item).
std::vector<rt::NString> ShownTexts(testing::UserRoadHost& host, std::string_view column) {
    std::vector<rt::NString> texts;
    for (int64_t r = 1; r <= host.engine().RowCount(); ++r)
        texts.push_back(host.engine().LookupDisplay(r, column));
    return texts;
}

// True when `texts` are in the text order, nulls first, or the other way round when `descending`.
bool InOrder(const std::vector<rt::NString>& texts, bool descending) {
    auto before = [](const rt::NString& a, const rt::NString& b) {
        if (a.IsNull() || b.IsNull()) return a.IsNull() && !b.IsNull();
        return rt::CompareText(*a, *b) < 0;
    };
    if (descending) return std::is_sorted(texts.rbegin(), texts.rend(), before);
    return std::is_sorted(texts.begin(), texts.end(), before);
}

// Keeping groups with no original sort: the column is sorted one way, the add-on switched off (which writes
// the sort on the column's display text out as the text's expression, and takes it for the original sort)
// and on again, and the column sorted the other way. The rows follow the second sort, and each time the
// button shows the order the rows are in.
TEST(CommandRowsTest, KeepingGroupsAfterSwitchingOffAndOnSortsTheColumnOnce) {
    const struct {
        const char* column;
        int64_t first_row, second_row;  // 1 sorts A to Z, 2 Z to A
    } cases[] = {
        {"status", 1, 2}, {"status", 2, 1},  // a drop-down list box
        {"dept", 1, 2},   {"dept", 2, 1},    // a drop-down DataWindow
        {"grade", 1, 2},  {"grade", 2, 1},   // a code table
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) +
                     (c.first_row == 1 ? ": A to Z, then Z to A" : ": Z to A, then A to Z"));
        testing::UserRoadHost host(testing::UserRoadHost::AddOnGrid{});
        ASSERT_EQ(host.engine().SetSort(""), 1);
        host.service().maintaingroups = true;
        const int n = host.engine().definition().FindColumn(c.column) + 1;
        const std::string button = "b_vandrelmark" + std::to_string(n) + ".filename";
        auto picture = [](int64_t row) { return row == 1 ? "VL_SortedUp_VL6.bmp" : "VL_SortedDown_VL6.bmp"; };

        host.ClickFilterBox();
        host.OpenPanel(c.column);
        host.ClickCommandRow(c.first_row);
        ASSERT_TRUE(InOrder(ShownTexts(host, c.column), c.first_row == 2));
        host.ClickFilterBox();
        ASSERT_FALSE(host.service().switched_on());
        host.ClickFilterBox();
        ASSERT_TRUE(host.service().switched_on());
        EXPECT_EQ(host.engine().Describe(button), picture(c.first_row)) << "the sort the original keeps";

        host.OpenPanel(c.column);
        host.ClickCommandRow(c.second_row);
        EXPECT_TRUE(InOrder(ShownTexts(host, c.column), c.second_row == 2))
            << host.engine().Describe("DataWindow.Table.Sort");
        EXPECT_EQ(host.engine().Describe("DataWindow.Table.Sort"),
                  "vlkztcmp_" + std::to_string(n) + (c.second_row == 1 ? " A" : " D"));
        EXPECT_EQ(host.engine().Describe(button), picture(c.second_row));
    }
}

TEST(CommandRowsTest, SortingTwiceKeepsTheLastColumnOnly) {
    PanelHost host;
    u_vandrelmark_dropdown& p = host.SwitchOn();
    ASSERT_EQ(host.OpenOver(10), 0);
    ClickRow(p, 1);
    // The first click closed the panel, so it has to be opened again before the second column can
    // be sorted.
    ASSERT_EQ(host.OpenOver(1), 0);
    ClickRow(p, 2);
    EXPECT_EQ(host.engine().Describe("DataWindow.Table.Sort"), "emp_id D");
    EXPECT_EQ(ShownIds(host), (std::vector<int64_t>{6, 5, 4, 3, 2, 1}));
}

TEST(CommandRowsTest, ClearingOneColumnLeavesTheOthersFiltered) {
    PanelHost host;
    u_vandrelmark_dropdown& p = host.SwitchOn();
    ASSERT_EQ(host.engine().Modify("b_vandrelmark1.tooltip.tip='Emp Id > 2'"), "");
    // The default text contains an apostrophe on purpose: the clearing writes it into a tooltip
    // property whose value stands in single quotes, and it must come back whole.
    host.service().defaulttiptext = "it's all";
    p.is_defaulttiptext = "it's all";
    ASSERT_EQ(host.service().of_buildfilter("emp_id > 2", 1), 0);
    ASSERT_EQ(host.service().of_buildfilter("salary < 1400", 10), 0);
    // Ids 3 to 6 pass the first filter, and id 5 then falls out because its salary of 1500 is not
    // below 1400.
    ASSERT_EQ(ShownIds(host), (std::vector<int64_t>{3, 4, 6}));
    ASSERT_EQ(host.OpenOver(1), 0);
    // The column was filtered through the check list.
    p.p_1->Visible = true;
    p.cbx_1->Checked = false;
    // The clear row ignores clicks while it is not active, so the state of a filtered column is
    // set by hand before the click.
    p.dw_buttons->engine().SetItem(3, "active", 1.0);
    p.dw_buttons->engine().SetItem(4, "selected", 1.0);
    host.predef().Visible = true;
    // Both menus marked a row for the column; another column keeps its mark.
    host.predef().ii_colnum = 1;
    // The mark is stored under the column held in ii_colnum, which is why that is assigned first,
    // here and for the other menu.
    host.predef().of_flagrow(2);
    host.monthopts().ii_colnum = 1;
    host.monthopts().of_flagrow(3);
    host.predef().ii_selectedrow.Set(10, 4);

    ClickRow(p, 3);
    EXPECT_EQ(host.predef().ii_selectedrow[1], 0);
    EXPECT_EQ(host.monthopts().ii_selectedrow[1], 0);
    EXPECT_EQ(host.predef().ii_selectedrow[10], 4);
    EXPECT_EQ(p.is_columnfilter, "");
    EXPECT_TRUE(host.service().columnfilters()[1] == "");
    EXPECT_TRUE(host.service().columnfilters()[10] == "salary < 1400");
    // Only the salary filter is left. Id 1 with 1000 comes back, while id 2 stays hidden because a
    // null salary does not pass "salary < 1400".
    EXPECT_THAT(ShownIds(host), ElementsAre(1, 3, 4, 6));
    EXPECT_EQ(host.engine().Describe("b_vandrelmark1.tooltip.tip"), "it's all");
    EXPECT_EQ(Flag(p, 3, "active"), 0);
    EXPECT_EQ(Flag(p, 4, "selected"), 0);
    EXPECT_FALSE(p.p_1->Visible);
    EXPECT_TRUE(p.cbx_1->Checked);
    EXPECT_FALSE(p.Visible);
    EXPECT_FALSE(host.predef().Visible);
    EXPECT_EQ(rt::ui::GetFocus(), &host.dw());
    // The state saved for the column is that of an unfiltered column.
    EXPECT_FALSE(*p.ib_picturevisible[1]);
    EXPECT_TRUE(*p.ib_selectall[1]);
    EXPECT_EQ(*p.ii_buttonsrow3[1], 0);
    EXPECT_EQ(*p.ii_buttonsrow4[1], 0);
}

TEST(CommandRowsTest, AHostHookThatClosesThePanelDuringTheClear) {
    PanelHost host;
    u_vandrelmark_dropdown& p = host.SwitchOn();
    ASSERT_EQ(host.service().of_buildfilter("emp_id > 2", 1), 0);
    ASSERT_EQ(host.OpenOver(1), 0);
    p.dw_buttons->engine().SetItem(3, "active", 1.0);
    // The reference is what tells afterwards whether the panel still exists. Once the hook has
    // closed it, `p` must not be touched, so the checks after the click use only this reference
    // and the host.
    rt::ui::Ref<u_vandrelmark_dropdown> panel(&p);
    host.service().ue_postfilter.Bind([&] {
        host.window().CloseUserObject(panel);
        return 1L;
    });
    ClickRow(p, 3);
    EXPECT_FALSE(rt::ui::IsValid(panel));
    EXPECT_EQ(host.engine().RowCount(), 6) << "the clear was applied";
}

// The service refuses the clearing: another column's filter names a computed field the host has
// destroyed since. The column stays filtered, and nothing says otherwise.
TEST(CommandRowsTest, AClearingTheServiceRefusesLeavesEveryMark) {
    testing::UserRoadHost host(testing::UserRoadHost::AddOnGrid{});
    host.ClickFilterBox();
    ASSERT_EQ(host.engine().Modify("create compute(band=detail expression='emp_id * 2' name=c_double x='0' "
                                   "y='0' width='0' height='0' visible='0')"),
              "");
    // c_double is emp_id * 2, so this filter on column 2 keeps ids above 1. The quick filter on
    // emp_id then narrows the rows to id 3 alone.
    ASSERT_EQ(host.filter().of_buildfilter("c_double > 2", 2), 0);
    ASSERT_EQ(host.filter().of_quickfilter("emp_id", rt::Value::Long(3)), 0);
    ASSERT_EQ(host.ShownIds(), "3");
    const std::string tip = host.engine().Describe("b_vandrelmark1.tooltip.tip");
    // Destroyed only after both filters were applied. Clearing emp_id leaves the filter of column
    // 2 to be applied by itself, and that one now names a field the host no longer has.
    ASSERT_EQ(host.engine().Modify("destroy c_double"), "");

    host.OpenPanel("emp_id");
    u_vandrelmark_dropdown& p = host.panel();
    // Makes sure the coming click is a real attempt to clear, since an inactive row would leave
    // every mark untouched as well and the test would prove nothing.
    ASSERT_EQ(Flag(p, 3, "active"), 1);
    host.ClickCommandRow(3);
    ASSERT_EQ(host.message_boxes().calls().size(), 1u);
    EXPECT_EQ(host.message_boxes().calls()[0].text, "The filter could not be applied");
    // The panel's copy of the filter and the service's must still agree, and the next check rules
    // out that they agree by both being empty.
    EXPECT_EQ(host.service().columnfilters()[1], p.is_columnfilter);
    EXPECT_NE(p.is_columnfilter, "");
    EXPECT_EQ(host.engine().Describe("b_vandrelmark1.tooltip.tip"), tip);
    EXPECT_EQ(host.predef().ii_selectedrow[1], 1) << "\"Equals...\" stays marked";
    EXPECT_EQ(*p.ii_buttonsrow3[1], 1) << "the saved state is still that of a filtered column";
    EXPECT_EQ(*p.ii_buttonsrow4[1], 1);
    EXPECT_FALSE(p.Visible);
    EXPECT_EQ(rt::ui::GetFocus(), &host.dw());

    host.OpenPanel("emp_id");
    EXPECT_EQ(Flag(p, 3, "active"), 1) << "the next opening still offers the clearing";
    EXPECT_EQ(Flag(p, 4, "selected"), 1);
}

// The host filters the column by its own call while the column's panel is open (or was last open for it);
// the user puts the panel away (Cancel, or a click on the grid) and opens it again. The panel shows the
// column filtered, and its clear row clears the filter.
TEST(CommandRowsTest, AHostsFilterWhileThePanelIsOpenCanBeClearedFromItLater) {
    // How the user puts the panel away: Cancel or a click on the grid after the host's call, or Cancel
    // before it.
    enum class Away { Cancel, GridClick, CancelBefore };
    const struct {
        const char* label;
        const char* column;
        std::function<int(u_vandrelmark_dropdown&)> host_filter;
        const char* shown;  // the rows the host's filter keeps
        Away away;
    } cases[] = {
        {"a custom filter, then Cancel", "emp_name",
         [](u_vandrelmark_dropdown& p) { return p.of_customfilter("contains", "ab", "", "", "and"); }, "",
         Away::Cancel},
        {"a custom filter, then a click on the grid", "emp_name",
         [](u_vandrelmark_dropdown& p) { return p.of_customfilter("begins with", "a", "", "", "and"); }, "1",
         Away::GridClick},
        {"a month filter, then Cancel", "hired",
         [](u_vandrelmark_dropdown& p) { return p.of_monthfilter("in", "(2)"); }, "3,5", Away::Cancel},
        {"a custom filter after Cancel, on the column the panel was last open for", "emp_name",
         [](u_vandrelmark_dropdown& p) { return p.of_customfilter("ends with", "e", "", "", "and"); }, "1,4",
         Away::CancelBefore},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        testing::UserRoadHost host(testing::UserRoadHost::AddOnGrid{});
        host.ClickFilterBox();
        host.OpenPanel(c.column);
        u_vandrelmark_dropdown& p = host.panel();
        if (c.away == Away::CancelBefore) rt::ui::Click(*p.cb_cancel);
        ASSERT_EQ(c.host_filter(p), 0);
        ASSERT_EQ(host.ShownIds(), c.shown);
        if (c.away == Away::Cancel) rt::ui::Click(*p.cb_cancel);
        if (c.away == Away::GridClick) host.ClickObject("emp_id", 1);
        ASSERT_FALSE(p.Visible);

        host.OpenPanel(c.column);
        EXPECT_EQ(Flag(p, 3, "active"), 1) << "the clear row is offered";
        EXPECT_EQ(Flag(p, 4, "selected"), 1) << "the typed-filters row shows its mark";
        host.ClickCommandRow(3);
        EXPECT_FALSE(p.Visible);
        EXPECT_EQ(host.ShownIds(), "1,2,3,4,5,6");
        EXPECT_EQ(host.service().columnfilters()[host.engine().definition().FindColumn(c.column) + 1], "");
    }
}

TEST(CommandRowsTest, ClicksThatDoNothing) {
    struct Case {
        const char* label;
        bool quick_sort;
        int64_t row;  // 0: below the rows
    };
    const Case cases[] = {
        {"below the rows", true, 0},
        {"the grey clear row of an unfiltered column", true, 3},
        {"the typed-filters row", true, 4},
        {"the typed-filters row without sort rows", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PanelHost host;
        u_vandrelmark_dropdown& p = host.SwitchOn({.allow_quick_sort = c.quick_sort});
        ASSERT_EQ(host.OpenOver(10), 0);
        const std::string sort = host.engine().Describe("DataWindow.Table.Sort");
        // Below the rows there is no button area to aim at, so the event is called directly with
        // row 0.
        if (c.row == 0) {
            p.dw_buttons->clicked(10, 400, 0, {});
        } else {
            ClickRow(p, c.row);
        }
        // A click that does nothing also leaves the panel open, unlike a sort or a clearing, both
        // of which close it.
        EXPECT_TRUE(p.Visible);
        EXPECT_EQ(host.engine().Describe("DataWindow.Table.Sort"), sort);
    }
}

// Without the two sort rows the other commands move up by two: clearing is row 1 instead of 3 and
// the typed filters are row 2 instead of 4. What a click does must therefore follow from the
// options and not from a fixed row number.
TEST(CommandRowsTest, WithoutSortRowsRowOneClears) {
    PanelHost host;
    u_vandrelmark_dropdown& p = host.SwitchOn({.allow_quick_sort = false});
    ASSERT_EQ(host.service().of_buildfilter("salary < 1400", 10), 0);
    ASSERT_EQ(host.OpenOver(10), 0);
    p.dw_buttons->engine().SetItem(1, "active", 1.0);
    const std::string sort = host.engine().Describe("DataWindow.Table.Sort");
    ClickRow(p, 1);
    EXPECT_TRUE(host.service().columnfilters()[10] == "");
    // The filter had hidden id 2 with its null salary and id 5 with 1500, so six rows means both
    // are back.
    EXPECT_EQ(host.engine().RowCount(), 6);
    EXPECT_EQ(host.engine().Describe("DataWindow.Table.Sort"), sort) << "row 1 is no sort row here";
    EXPECT_FALSE(p.Visible);
}

}  // namespace
}  // namespace vandrelmark
