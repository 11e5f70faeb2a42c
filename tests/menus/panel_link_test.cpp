// The menus as the panel drives them: opened from its last command row by the pointer or Right, prepared
// for the column at each opening, and their marks taken away by the panel's Clear Filter row.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/focus.h"
#include "platform/ui/input.h"
#include "tests/menus/menus_host.h"

namespace vandrelmark {
namespace {

using rt::ui::GetFocus;
using rt::ui::KeyCode;
using testing::ColumnTexts;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::MarkedRows;
using testing::MenusHost;

TEST(PanelLinkTest, TheLastCommandRowOpensTheMenuPlacedBesideIt) {
    struct Case {
        const char* label;
        bool by_key;
    };
    for (const Case& c : {Case{"the pointer over the row", false}, Case{"Right on the row", true}}) {
        SCOPED_TRACE(c.label);
        MenusHost host;
        host.OpenOver(1);
        u_vandrelmark_dropdown& panel = host.panel();
        const int64_t last = panel.dw_buttons->engine().RowCount();
        if (c.by_key) {
            panel.dw_buttons->engine().SetRow(last);
            rt::ui::PressKey(KeyCode::Right);
        } else {
            rt::ui::PointAt(*panel.dw_buttons, 400, static_cast<int32_t>((last - 1) * 88 + 44));
        }
        u_vandrelmark_predeffilters& m = host.predef();
        EXPECT_TRUE(m.Visible);
        EXPECT_EQ(GetFocus(), m.dw_1);
        EXPECT_EQ(m.X, panel.X + panel.Width);
        EXPECT_EQ(m.Y, panel.Y + 268) << "level with the last of four command rows";
        EXPECT_EQ(m.dw_1->engine().RowCount(), 10) << "the number list of emp_id";
        EXPECT_TRUE(panel.Visible);
    }
}

TEST(PanelLinkTest, EachOpeningPreparesTheListOfTheColumnsKind) {
    struct Case {
        int32_t column;
        const char* name;
        size_t rows;
    };
    // 4 dept has a drop-down DataWindow: the panel lists it through its display-value field, as text.
    const Case cases[] = {
        {6, "hired", 23}, {4, "dept", 7}, {8, "starts", 8}, {9, "stamp", 23}, {1, "emp_id", 10}};
    MenusHost host;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.OpenOver(c.column);
        EXPECT_EQ(host.predef().ii_colnum, c.column);
        EXPECT_EQ(host.predef().is_colname, c.name) << "the column's own name";
        EXPECT_EQ(ColumnTexts(host.predef().dw_1->engine(), "filtertype").size(), c.rows);
        EXPECT_EQ(host.months().ii_colnum, c.column);
        host.panel().of_close();
    }
}

TEST(PanelLinkTest, ClearFilterTakesAwayBothMarksOfTheColumnOnly) {
    MenusHost host;
    host.OpenOver(7);
    host.months().of_flagrow(6);  // February for column 7, which marks All Dates in the Period...
    host.panel().of_close();
    host.OpenOver(6);
    host.months().of_flagrow(3);
    host.panel().dw_buttons->engine().SetItem(3, "Active", 1.0);
    rt::ui::Click(*host.panel().dw_buttons, 400, 2 * 88 + 44);  // the clear-filter row
    EXPECT_EQ(host.months().ii_selectedrow[6], 0);
    EXPECT_EQ(host.predef().ii_selectedrow[6], 0);
    EXPECT_EQ(host.months().ii_selectedrow[7], 6);
    EXPECT_EQ(host.predef().ii_selectedrow[7], 22);
    host.OpenOver(7);
    EXPECT_THAT(MarkedRows(host.months().dw_1->engine()), ElementsAre(6));
    EXPECT_THAT(MarkedRows(host.predef().dw_1->engine()), ElementsAre(22));
    host.panel().of_close();
    host.OpenOver(6);
    EXPECT_THAT(MarkedRows(host.months().dw_1->engine()), IsEmpty());
}

}  // namespace
}  // namespace vandrelmark
