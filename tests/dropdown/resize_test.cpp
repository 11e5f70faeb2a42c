// Resizing: the worked example, the limits of both dimensions (also far right and at negative positions),
// the return to the minimum size, the value columns shown as pictures, the predefined-filter menu beside
// the panel, and dragging the grip.
#include <gtest/gtest.h>

#include "platform/ui/input.h"
#include "tests/dropdown/panel_host.h"

namespace vandrelmark {
namespace {

using rt::ui::testing::HostOptions;
using testing::PanelHost;

// Only the work space varies between tests; the grid keeps one size, so a changed result can come
// only from the panel's place, the pointer or the work space.
HostOptions WorkSpace(int32_t width, int32_t height) {
    HostOptions o;
    o.workspace_width = width;
    o.workspace_height = height;
    o.dw_width = 2000;
    o.dw_height = 1000;
    return o;
}

// Properties come back as text. std::stoll throws when the text does not start with a number, so a
// misspelt path that yields no number ends the test instead of comparing as 0.
int64_t Attribute(const rt::dw::DataWindow& dw, const std::string& path) {
    return std::stoll(dw.GetProperty(path));
}

// Switches on over the grid and stands the panel at (x, y).
u_vandrelmark_dropdown& PanelAt(PanelHost& host, int32_t x, int32_t y) {
    // The move comes before any resize because of_resize measures the new size from the panel's
    // own X and Y.
    u_vandrelmark_dropdown& p = host.SwitchOn();
    p.Move(x, y);
    return p;
}

// The size is the pointer less the panel's corner: 1600 - 100 = 1500 wide and 1900 - 200 = 1700
// high. The other numbers follow from these two.
TEST(ResizeTest, TheWorkedExample) {
    PanelHost host(WorkSpace(3000, 2500));
    u_vandrelmark_dropdown& p = PanelAt(host, 100, 200);
    // The menu's width decides its side, so it is set before the resize: 1600 + 800 = 2400 lies
    // within the 3000 of the work space, and the menu stays on the right.
    host.predef().Width = 800;
    ASSERT_EQ(p.of_resize(1600, 1900), 0);
    EXPECT_EQ(p.Width, 1500);
    EXPECT_EQ(p.Height, 1700);
    EXPECT_EQ(p.p_resizer->X, 1454);
    EXPECT_EQ(p.p_resizer->Y, 1660);
    // The buttons keep their distance from the right and bottom edges: 1500 - 828 = 672 for cb_ok
    // and 1500 - 412 = 1088 for cb_cancel, both 144 above the bottom.
    EXPECT_EQ(p.cb_ok->X, 672);
    EXPECT_EQ(p.cb_ok->Y, 1556);
    EXPECT_EQ(p.cb_cancel->X, 1088);
    EXPECT_EQ(p.cb_cancel->Y, 1556);
    EXPECT_EQ(p.dw_vandrelmark->Width, 1312);
    EXPECT_EQ(p.dw_vandrelmark->Height, 1112);
    EXPECT_EQ(p.dw_buttons->Width, 1481);
    EXPECT_EQ(p.dw_buttons->Height, 356) << "the command rows keep their height";
    const rt::dw::DataWindow& rows = p.dw_buttons->engine();
    // These follow the width of dw_buttons, not of the panel: 1481 - 123 = 1358 for rr_1, 1481 -
    // 155 = 1326 for buttonname and 1481 - 45 = 1436 for p_arrow.
    EXPECT_EQ(Attribute(rows, "rr_1.Width"), 1358);
    EXPECT_EQ(Attribute(rows, "l_1.X2"), 1481);
    EXPECT_EQ(Attribute(rows, "buttonname.Width"), 1326);
    EXPECT_EQ(Attribute(rows, "p_arrow.X"), 1436);
    const rt::dw::DataWindow& list = p.dw_vandrelmark->engine();
    // The value columns get one width whichever of them is in use, 95 less than the list: 1312 -
    // 95 = 1217.
    for (const char* column : {"item", "timeitem", "dateitem", "datetimeitem", "numericitem", "t_blank"}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(Attribute(list, std::string(column) + ".Width"), 1217);
    }
    EXPECT_EQ(p.ln_1->EndY, 1704);
    EXPECT_EQ(p.r_2->Width, 1509);
    EXPECT_EQ(p.r_2->Height, 1700);
    EXPECT_EQ(host.predef().X, 1600) << "beside the new right edge";
    EXPECT_EQ(p.X, 100) << "the top-left corner stays";
    EXPECT_EQ(p.Y, 200);
    EXPECT_EQ(p.p_1->Y, 424) << "p_1 and the check box are not touched";
    EXPECT_EQ(p.cbx_1->Width, 891);
}

TEST(ResizeTest, TheLimitsOfEachDimension) {
    // The expected size is the pointer less the panel's corner, cut to the room left up to the
    // work space's edge and then raised to the minimum. The minimum wins when the two conflict: at
    // x 2500 only 500 units are left, yet the panel stays 1070 wide.
    struct Case {
        const char* label;
        int32_t panel_x, panel_y, pointer_x, pointer_y;
        int32_t width, height;
    };
    // Work space 3000 by 2500; minimum 1070 by 1400.
    const Case cases[] = {
        {"inside the panel: the minimum", 100, 200, 500, 500, 1070, 1400},
        {"right enough but too high: wider at the minimum height", 100, 200, 1600, 900, 1500, 1400},
        {"low enough but too far left", 100, 200, 300, 1900, 1070, 1700},
        {"exactly on the minimum corner", 100, 200, 1170, 1600, 1070, 1400},
        {"past the work space: up to its edges", 100, 200, 3500, 2600, 2900, 2300},
        {"exactly on the work space's edges", 100, 200, 3000, 2500, 2900, 2300},
        {"standing so far right that the edge is nearer than the minimum: never below it", 2500, 1500, 3200,
         2700, 1070, 1400},
        {"far right, pointer inside: the minimum past the edge", 2500, 1500, 2800, 2000, 1070, 1400},
        {"at a negative place: the pointer at the origin puts the corner there", -1500, -1600, 0, 0, 1500,
         1600},
        {"at a negative place, the pointer left of the minimum: the minimum", -500, -500, 0, 0, 1070, 1400},
    };
    // Each case gets its own host, so the panel starts at its minimum size and nothing carries
    // over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PanelHost host(WorkSpace(3000, 2500));
        u_vandrelmark_dropdown& p = PanelAt(host, c.panel_x, c.panel_y);
        ASSERT_EQ(p.of_resize(c.pointer_x, c.pointer_y), 0);
        EXPECT_EQ(p.Width, c.width);
        EXPECT_EQ(p.Height, c.height);
        // The fields hold the whole work space, not the room left beside the panel: with the panel
        // at x 100 they still say 3000 although it can grow only to 2900.
        EXPECT_EQ(p.ii_maxwidth, 3000);
        EXPECT_EQ(p.ii_maxheight, 2500);
    }
}

TEST(ResizeTest, BackToTheMinimumLaysEverythingOutAsSetUp) {
    for (const bool quick_sort : {true, false}) {
        SCOPED_TRACE(quick_sort ? "with the sort rows" : "without the sort rows");
        PanelHost host(WorkSpace(3000, 2500));
        u_vandrelmark_dropdown& p = host.SwitchOn({.allow_quick_sort = quick_sort});
        p.Move(100, 200);
        // The vertical places depend on whether the sort rows are there, so they are noted before
        // the first resize; the horizontal ones are the same in both runs and are compared with
        // fixed numbers.
        const int32_t ok_y = p.cb_ok->Y, resizer_y = p.p_resizer->Y, list_h = p.dw_vandrelmark->Height;
        const int32_t line_end = p.ln_1->EndY, frame_h = p.r_2->Height;
        // Growing to 1900 by 2000 first makes sure that the way back has something to undo; a
        // resize to the current size would skip the layout.
        ASSERT_EQ(p.of_resize(2000, 2200), 0);
        // The pointer at the origin asks for -100 by -200, which the minimum replaces.
        ASSERT_EQ(p.of_resize(0, 0), 0);
        EXPECT_EQ(p.Width, 1070);
        // The minimum height itself depends on the rows: without the sort rows it is 176 lower.
        EXPECT_EQ(p.Height, quick_sort ? 1400 : 1224);
        EXPECT_EQ(p.cb_ok->X, 242);
        EXPECT_EQ(p.cb_ok->Y, ok_y);
        EXPECT_EQ(p.cb_cancel->X, 658);
        EXPECT_EQ(p.p_resizer->X, 1024);
        EXPECT_EQ(p.p_resizer->Y, resizer_y);
        EXPECT_EQ(p.dw_vandrelmark->Width, 882);
        EXPECT_EQ(p.dw_vandrelmark->Height, list_h);
        EXPECT_EQ(p.dw_buttons->Width, 1051);
        EXPECT_EQ(p.ln_1->EndY, line_end);
        EXPECT_EQ(p.r_2->Width, 1079);
        EXPECT_EQ(p.r_2->Height, frame_h);
        // The rows' objects follow the layout rather than their design.
        const rt::dw::DataWindow& rows = p.dw_buttons->engine();
        EXPECT_EQ(Attribute(rows, "rr_1.Width"), 928);
        EXPECT_EQ(Attribute(rows, "l_1.X2"), 1051);
        EXPECT_EQ(Attribute(rows, "buttonname.Width"), 896);
        EXPECT_EQ(Attribute(rows, "p_arrow.X"), 1006);
        EXPECT_EQ(Attribute(p.dw_vandrelmark->engine(), "item.Width"), 787);
    }
}

TEST(ResizeTest, AnUnchangedSizeMovesNothingButHidesTheMenus) {
    PanelHost host(WorkSpace(3000, 2500));
    u_vandrelmark_dropdown& p = PanelAt(host, 100, 200);
    host.predef().X = 5;
    host.predef().Visible = true;
    host.monthopts().Visible = true;
    host.window().SetRedraw(true);
    // The pointer stands exactly on the present corner, so the size asked for equals the current
    // one. The menus are hidden and the grip raised even then, before or apart from the layout.
    ASSERT_EQ(p.of_resize(100 + 1070, 200 + 1400), 0);
    EXPECT_FALSE(host.predef().Visible);
    EXPECT_FALSE(host.monthopts().Visible);
    EXPECT_EQ(host.predef().X, 5) << "no layout, so the menu keeps its place";
    EXPECT_EQ(p.BackToFront().back(), p.p_resizer) << "the grip is raised";
    EXPECT_TRUE(host.window().redraw()) << "redraw is switched back on";
    EXPECT_TRUE(p.redraw());
}

TEST(ResizeTest, ValuesShownAsPicturesKeepTheirWidths) {
    PanelHost host(WorkSpace(3000, 2500));
    u_vandrelmark_dropdown& p = PanelAt(host, 100, 200);
    rt::dw::DataWindow& list = p.dw_vandrelmark->engine();
    // The property is set on item alone, yet it holds back t_blank as well, as the last check
    // shows.
    ASSERT_EQ(list.SetProperty("item.BitmapName", std::string_view("Yes")), 1);
    ASSERT_EQ(p.of_resize(1600, 1900), 0);
    EXPECT_EQ(p.dw_vandrelmark->Width, 1312) << "the list stretches";
    // 777 is the width from before any layout. Even a layout at the minimum size would have
    // written 882 - 95 = 787, so the columns were not written at all.
    EXPECT_EQ(Attribute(list, "item.Width"), 777) << "its columns do not";
    EXPECT_EQ(Attribute(list, "t_blank.Width"), 777);
}

TEST(ResizeTest, ThePredefinedMenuGoesLeftWhenItWouldPassTheWorkSpace) {
    struct Case {
        const char* label;
        int32_t panel_x, menu_width, menu_x;
    };
    // The limit is inclusive: 1600 + 1400 = 3000 still fits, while 1600 + 1401 = 3001 does not. On
    // the left the menu ends at the panel's edge, even where that gives a negative X such as
    // -1301.
    const Case cases[] = {
        {"room on the right", 100, 800, 1600},
        {"one unit too wide: left of the panel", 100, 1401, 100 - 1401},
        {"exactly fitting stays right", 100, 1400, 1600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PanelHost host(WorkSpace(3000, 2500));
        u_vandrelmark_dropdown& p = PanelAt(host, c.panel_x, 200);
        host.predef().Width = c.menu_width;
        ASSERT_EQ(p.of_resize(1600, 1900), 0);
        EXPECT_EQ(host.predef().X, c.menu_x);
        EXPECT_EQ(host.monthopts().X, 0) << "the month menu is not moved";
    }
}

TEST(ResizeTest, DraggingTheGripResizesWhileTheButtonIsHeld) {
    PanelHost host(WorkSpace(3000, 2500));
    u_vandrelmark_dropdown& p = PanelAt(host, 100, 200);
    p.Visible = true;
    host.predef().Visible = true;

    // Moving over the grip with the button up changes nothing.
    rt::ui::PointAt(*p.p_resizer);
    // A call to of_resize would have hidden the menu even at an unchanged size, so the menu still
    // showing proves that no resize ran.
    EXPECT_EQ(p.Width, 1070);
    EXPECT_TRUE(host.predef().Visible) << "the menus keep their visibility";

    // Press on the grip and drag far beyond it: the grip holds the mouse and the corner follows.
    host.Press();
    host.MoveTo(1600, 1900);
    EXPECT_EQ(p.Width, 1500);
    EXPECT_EQ(p.Height, 1700);
    EXPECT_FALSE(host.predef().Visible);
    // A second move in the same drag is measured from the panel's fixed corner, not from the last
    // pointer position: 1800 - 100 = 1700 and 2000 - 200 = 1800.
    host.MoveTo(1800, 2000);
    EXPECT_EQ(p.Width, 1700);
    EXPECT_EQ(p.Height, 1800);
    host.Release();
    // Were the grip still holding the mouse, this move would make the panel 2400 wide.
    host.MoveTo(2500, 2400);
    EXPECT_EQ(p.Width, 1700) << "released: moving on changes nothing";
    EXPECT_EQ(p.p_resizer->X, 1700 - 32 - 14) << "the grip ends 14 left of the corner";
}

}  // namespace
}  // namespace vandrelmark
