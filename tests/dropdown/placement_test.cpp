// Opening the panel under a header button: where it stands for each units setting, with scrolling, a
// title bar, a resizable frame, print preview, rulers, zoom and nesting; the checks against the pointer and
// the window's edges; the drop-down offsets; and what the opening leaves (focus, Cancel, default buttons).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/focus.h"
#include "platform/ui/user_object.h"
#include "tests/dropdown/panel_host.h"

namespace vandrelmark {
namespace {

using rt::ui::testing::HostOptions;
using testing::PanelHost;

// Column 6 (hired) of the add-on's grid; its header button stands 1786 across in DataWindow units.
constexpr int32_t kColumn = 6;

// Opens the panel for kColumn with the pointer 8 left of where the panel's right edge is expected and 30
// above its expected top: close enough that the pointer checks keep the computed place, and far enough
// from the places those checks would give that a wrong computation shows.
int OpenExpecting(PanelHost& host, int32_t x, int32_t y) {
    // For an expected place of (897, 180) the pointer goes to (1959, 150). The right edge at 1967
    // is 8 away and the top is 10 from 150 + 40, both within the 100 allowed. The pointer's own
    // places would be x 1959 - 1070 + 45 = 934 and y 190, so neither can pass for the computed
    // one. The panel must already exist, as its width is read here.
    host.MoveTo(x + host.panel().Width - 8, y - 30);
    n_cst_vandrelmark& s = host.service();
    return host.panel().of_open(kColumn, s.is_colname[kColumn], s.is_title[kColumn], s.is_coltype[kColumn],
                                "");
}

// The plain place is the button's right edge less the panel's width, plus the DataWindow's x and
// 8; y is the DataWindow's y plus the header height. Zoom multiplies the button, header and
// scroll: 3572 + 146 - 1070 + 100 + 8 = 2756 across and 100 + 160 = 260 down. Margins count only
// in print preview, but rulers add 80 across and 76 down either way.
TEST(PlacementTest, UnderTheHeaderButtonInEachSetting) {
    struct Case {
        const char* label;
        HostOptions options;
        const char* before_attach;  // Modify commands run before the service attaches ("" for none)
        const char* after_attach;   // and after the buttons are placed
        // Converted like the button's own position: 300 moves the panel 300 left, or 600 at zoom
        // 200 (2756 to 2156), and 500 thousandths of an inch move it 221 (877 to 656).
        int64_t scroll;             // horizontal scroll position in DataWindow units
        int32_t x, y;
    };
    // Wide enough for the zoomed cases, where the panel's right edge reaches 2756 + 1070 = 3826.
    HostOptions wide;
    wide.workspace_width = 7000;
    wide.dw_width = 6500;
    HostOptions titled = wide;
    titled.title_bar = true;
    HostOptions resizable = wide;
    resizable.resizable = true;
    // Both settings together expect 897 + 32 and 180 + 108, so the two shifts add up
    // independently.
    HostOptions both = titled;
    both.resizable = true;
    const Case cases[] = {
        // 1786 + 73 - 1070 - 0 + 100 + 8 across; 100 + 80 down.
        {"units of the runtime", wide, "", "", 0, 897, 180},
        {"a title bar lowers it by 108", titled, "", "", 0, 897, 288},
        {"a resizable frame moves it 32 right", resizable, "", "", 0, 929, 180},
        {"title bar and frame", both, "", "", 0, 929, 288},
        {"scrolled right by 300", wide, "", "", 300, 597, 180},
        {"zoom 200 doubles button, width, header and scroll", wide, "", "DataWindow.Zoom='200'", 0, 2756,
         260},
        {"zoom 200 with a scroll of 300", wide, "", "DataWindow.Zoom='200'", 300, 2156, 260},
        {"print preview adds the margins", wide, "",
         "DataWindow.Print.Preview='yes' DataWindow.Print.Margin.Top='96' DataWindow.Print.Margin.Left='110'",
         0, 1007, 276},
        {"print preview with rulers", wide, "",
         "DataWindow.Print.Preview='yes' DataWindow.Print.Margin.Top='96' DataWindow.Print.Margin.Left='110' "
         "DataWindow.Print.Preview.Rulers='yes'",
         0, 1087, 352},
        {"rulers count outside print preview too", wide, "",
         "DataWindow.Print.Margin.Top='96' DataWindow.Print.Preview.Rulers='yes'", 0, 977, 256},
        // Pixels: 400 / 0.217 and 16 / 0.217 across, 80 / 0.249 down.
        {"pixels", wide, "DataWindow.Units='1'", "b_vandrelmark6.x='400' b_vandrelmark6.width='16'", 0, 955,
         421},
        // Thousandths of an inch: 4000 / 2.264368, 165 / 2.264368, 80 / 2.592105.
        {"thousandths of an inch", wide, "DataWindow.Units='2'",
         "b_vandrelmark6.x='4000' b_vandrelmark6.width='165'", 0, 877, 131},
        {"thousandths of an inch, scrolled by 500", wide, "DataWindow.Units='2'",
         "b_vandrelmark6.x='4000' b_vandrelmark6.width='165'", 500, 656, 131},
        {"thousandths of an inch in print preview: the margins are converted too", wide,
         "DataWindow.Units='2'",
         "b_vandrelmark6.x='4000' b_vandrelmark6.width='165' DataWindow.Print.Preview='yes' "
         "DataWindow.Print.Margin.Top='96' DataWindow.Print.Margin.Left='110'",
         0, 926, 168},
        // Thousandths of a centimetre: 10000 / 5.770115, 420 / 5.770115, 80 / 6.605263.
        {"thousandths of a centimetre", wide, "DataWindow.Units='3'",
         "b_vandrelmark6.x='10000' b_vandrelmark6.width='420'", 0, 844, 112},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PanelHost host(c.options);
        // An empty string means no command, hence the test of its first character. Modify returns
        // an empty string on success and otherwise an error text.
        if (*c.before_attach) {
            ASSERT_EQ(host.engine().Modify(c.before_attach), "");
        }
        u_vandrelmark_dropdown& p = host.SwitchOn();
        // These commands can name b_vandrelmark6, which exists only once SwitchOn has placed the
        // buttons.
        if (*c.after_attach) {
            ASSERT_EQ(host.engine().Modify(c.after_attach), "");
        }
        if (c.scroll) {
            ASSERT_EQ(host.engine().SetProperty("DataWindow.HorizontalScrollPosition", c.scroll), 1);
        }
        ASSERT_EQ(OpenExpecting(host, c.x, c.y), 0);
        EXPECT_EQ(p.X, c.x);
        EXPECT_EQ(p.Y, c.y);
    }
}

// Pins the tolerance on both axes: a distance of exactly 100 keeps the computed place and 101
// replaces it. With the right edge at 1967, a pointer at 1867 keeps x 897, while one at 1866 gives
// 1866 - 1070 + 45 = 841.
TEST(PlacementTest, ThePointerChecks) {
    struct Case {
        const char* label;
        // Each case strains one axis only. A pointer y of 150 is 10 off the expected top once 40
        // is added, and a pointer x of 1900 is 67 from the right edge, so the other axis keeps its
        // computed value.
        int32_t pointer_x, pointer_y;
        int32_t x, y;
    };
    // Computed: (897, 180). The panel is 1070 wide.
    const Case cases[] = {
        {"right edge 100 from the pointer: kept", 897 + 1070 - 100, 150, 897, 180},
        {"right edge 101 from the pointer: 45 right of it", 897 + 1070 - 101, 150, 1866 - 1070 + 45, 180},
        {"right edge 101 left of the pointer", 897 + 1070 + 101, 150, 1967 + 101 - 1070 + 45, 180},
        {"top 100 from 40 below the pointer: kept", 1900, 40, 897, 180},
        {"top 101 from 40 below the pointer: 40 below it", 1900, 39, 897, 79},
        {"top 101 above 40 below the pointer", 1900, 241, 897, 281},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PanelHost host;
        u_vandrelmark_dropdown& p = host.SwitchOn();
        // Moved after SwitchOn and directly before the opening, because the place depends on where
        // the pointer is then. OpenExpecting is no use here, as it chooses the pointer itself.
        host.MoveTo(c.pointer_x, c.pointer_y);
        n_cst_vandrelmark& s = host.service();
        ASSERT_EQ(p.of_open(kColumn, s.is_colname[kColumn], s.is_title[kColumn], s.is_coltype[kColumn], ""),
                  0);
        EXPECT_EQ(p.X, c.x);
        EXPECT_EQ(p.Y, c.y);
    }
}

// The panel is 1400 high. With the DataWindow at 1500 it would end at 1500 + 80 + 1400 = 2980,
// past 2000, so it goes up to 1500 - 1400 = 100. At 1000 it would end at 2480, but above there is
// only room for 1000, so it stays at 1080. Offsets come last and may leave the window: 1 - 500 =
// -499.
TEST(PlacementTest, TheWindowsEdgesAndTheOffsets) {
    struct Case {
        const char* label;
        int32_t dw_y, workspace_height;
        int32_t column;
        int32_t offset_x, offset_y;
        int32_t x, y;
    };
    const Case cases[] = {
        {"a button near the left edge: x is 1", 100, 2500, 1, 0, 0, 1, 180},
        {"content above the window's top: y is 1", -150, 2500, kColumn, 0, 0, 897, 1},
        {"no room below, room above: it flips above the content", 1500, 2000, kColumn, 0, 0, 897, 100},
        {"no room either way: it stays below and overflows", 1000, 2000, kColumn, 0, 0, 897, 1080},
        {"negative offsets are added after the clamps", 100, 2500, 1, -500, -400, -499, -220},
        {"positive offsets", 100, 2500, kColumn, 30, 20, 927, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HostOptions options;
        options.dw_y = c.dw_y;
        options.workspace_height = c.workspace_height;
        options.dw_height = 400;
        PanelHost host(options);
        u_vandrelmark_dropdown& p = host.SwitchOn();
        // Set on the service after the panel was set up, so the opening has to read the offsets
        // from the service at that time.
        host.service().of_setdropdownoffset(c.offset_x, c.offset_y);
        // The pointer stands on the button, as after a real click, which keeps the computed place
        // through the pointer checks. In the flipped case the final top of 100 is far from the
        // pointer, so those checks must not run on the flipped place.
        const rt::ui::Point button = host.PointOf("b_vandrelmark" + std::to_string(c.column));
        host.MoveTo(button.x, button.y);
        n_cst_vandrelmark& s = host.service();
        ASSERT_EQ(
            p.of_open(c.column, s.is_colname[c.column], s.is_title[c.column], s.is_coltype[c.column], ""), 0);
        EXPECT_EQ(p.X, c.x);
        EXPECT_EQ(p.Y, c.y);
    }
}

TEST(PlacementTest, AButtonTheDataWindowDoesNotHoldPlacesThePanelByThePointer) {
    PanelHost host;
    u_vandrelmark_dropdown& p = host.SwitchOn();
    ASSERT_EQ(host.engine().Modify("destroy b_vandrelmark6"), "");
    host.MoveTo(1900, 150);
    n_cst_vandrelmark& s = host.service();
    // A missing button is no error: the opening still returns 0.
    ASSERT_EQ(p.of_open(kColumn, s.is_colname[kColumn], s.is_title[kColumn], s.is_coltype[kColumn], ""), 0);
    // Button x and width read as 0: the computed right edge lies far from the pointer.
    EXPECT_EQ(p.X, 1900 - 1070 + 45);
    // The vertical place needs nothing from the button: 100 plus the header's 80 is 180, within
    // 100 of 150 + 40, so the pointer does not replace it.
    EXPECT_EQ(p.Y, 180);
    EXPECT_TRUE(p.Visible);
}

TEST(PlacementTest, ADataWindowNestedInContainersAddsTheirPositions) {
    PanelHost host;
    // A user object at (50, 60) holding a tab at (20, 30), whose page (at the tab's page offset) holds
    // a DataWindow at (10, 15).
    auto& frame = host.window().AddControl<rt::ui::UserObject>("uo_frame", "u_frame");
    frame.Move(50, 60);
    frame.Resize(3800, 2200);
    auto& tab = frame.AddControl<rt::ui::Tab>("tab_1");
    tab.Move(20, 30);
    tab.Resize(3700, 2100);
    auto& page = tab.AddPage("tabpage_1");
    auto& nested = page.AddControl<rt::ui::DataWindowControl>("dw_nested");
    nested.Move(10, 15);
    nested.Resize(3000, 1500);
    ASSERT_EQ(nested.SetDataObject("d_host"), 1);

    // The nested DataWindow gets its own service, set up by hand, because SwitchOn was not called
    // on this host. The columns are read before maxcol is passed to the panel.
    auto service = rt::ui::Create<n_cst_vandrelmark>();
    ASSERT_EQ(service->of_setdw(&nested), 0);
    ASSERT_EQ(service->of_getcolumns(), 0);
    // The header button is created by hand with the x and width the grid's own button has, so the
    // sum below differs from the plain case only in the containers' positions.
    ASSERT_EQ(nested.engine().Modify("create button(band=header text=\"\" x=\"1786\" y=\"16\" height=\"64\" "
                                     "width=\"73\" name=b_vandrelmark6 )"),
              "");
    u_vandrelmark_dropdown& p = host.OpenPanel();
    ASSERT_EQ(p.of_initialize(&nested, service.get(), 10000, service->maxcol(), true, ""), 0);
    // Every level from the DataWindow up to the window adds its position: 10 + 20 + 50 = 80 across
    // and 15 + 30 + 60 = 105 down, plus the tab's page offset. Leaving out one level shifts the
    // panel by that amount.
    const int32_t dx = 10 + rt::ui::Tab::kPageX + 20 + 50;
    const int32_t dy = 15 + rt::ui::Tab::kPageY + 30 + 60;
    const int32_t x = 1786 + 73 - 1070 + dx + 8;
    const int32_t y = dy + 80;
    // The same pointer position OpenExpecting would choose, inside both tolerances.
    host.MoveTo(x + 1070 - 8, y - 30);
    ASSERT_EQ(p.of_open(kColumn, "hired", "Hired", "date", ""), 0);
    EXPECT_EQ(p.X, x);
    EXPECT_EQ(p.Y, y);
}

TEST(PlacementTest, OpeningShowsThePanelWithTheFocusOnItsCommandRows) {
    PanelHost host;
    auto& host_ok = host.window().AddControl<rt::ui::CommandButton>("cb_host_ok");
    host_ok.Default = true;
    auto& host_cancel = host.window().AddControl<rt::ui::CommandButton>("cb_host_cancel");
    host_cancel.Cancel = true;
    u_vandrelmark_dropdown& p = host.SwitchOn();
    // Drops the events of switching on, so the focus check below sees only what the opening
    // causes.
    host.trace().Clear();
    ASSERT_EQ(host.OpenOver(kColumn), 0);
    EXPECT_TRUE(p.Visible);
    EXPECT_EQ(p.ii_colnum, kColumn);
    EXPECT_EQ(p.is_colname, "hired");
    EXPECT_EQ(p.is_title, "Hired");
    EXPECT_EQ(p.is_coltype, "date");
    EXPECT_EQ(p.is_columnfilter, "");
    EXPECT_EQ(rt::ui::GetFocus(), p.dw_buttons);
    EXPECT_EQ(host.window().BackToFront().back(), &p) << "in front of the window's other controls";
    // Escape must now reach the panel's Cancel button, so the host's own Cancel is switched off;
    // its Default goes too, or Enter would press the host's button while the panel is open.
    EXPECT_TRUE(p.cb_cancel->Cancel);
    EXPECT_FALSE(host_ok.Default);
    EXPECT_FALSE(host_cancel.Cancel);
    EXPECT_FALSE(host.predef().Visible) << "the menu is prepared but stays hidden";
    // ElementsAre fixes count and order: the grid loses the focus once, then the command rows get
    // it once, with no stop at another control.
    EXPECT_THAT(host.trace().Only({"getfocus", "losefocus"}),
                ::testing::ElementsAre("dw_1.losefocus", "dw_buttons.getfocus"));
    // A default of 0, a tab, then an expression evaluated for each row: rr_1 shows only on the
    // current row.
    EXPECT_EQ(p.dw_buttons->engine().GetProperty("rr_1.Visible"), "\"0\tif(getrow() = currentRow(),1,0)\"");
}

TEST(PlacementTest, ThePredefinedMenuIsPreparedForTheColumn) {
    struct Case {
        const char* label;
        int32_t column;
        const char *kind, *name, *title;
    };
    const Case cases[] = {
        {"a column listed on its own", 6, "date", "hired", "Hired"},
        {"a drop-down column: text filters, with the column's own name and title", 3, "char", "status",
         "Status"},
        {"a code-table column", 5, "char", "grade", "Grade"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PanelHost host;
        host.SwitchOn();
        ASSERT_EQ(host.OpenOver(c.column), 0);
        const u_vandrelmark_predeffilters& menu = host.predef();
        // Columns 3 and 5 show display values, so the menu is given the kind char for them, while
        // the name, title and number remain those of the column itself.
        EXPECT_EQ(menu.is_coltype, c.kind);
        EXPECT_EQ(menu.is_colname, c.name);
        EXPECT_EQ(menu.is_title, c.title);
        EXPECT_EQ(menu.ii_colnum, c.column);
        EXPECT_FALSE(menu.Visible);
    }
}

// The name, title and type passed are usable ones, so the number alone causes the refusal: zero, a
// negative, and one past the last column.
TEST(PlacementTest, AColumnNumberThePanelDoesNotHaveShowsNothing) {
    PanelHost host;
    u_vandrelmark_dropdown& p = host.SwitchOn();
    for (int32_t column : {0, -3, host.service().maxcol() + 1}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(p.of_open(column, "emp_id", "Emp Id", "long", ""), -1);
        EXPECT_FALSE(p.Visible);
        EXPECT_EQ(p.ii_colnum, 0) << "the column variables are left alone";
        // A refused opening must not claim Escape for a panel that is not shown.
        EXPECT_FALSE(p.cb_cancel->Cancel);
    }
}

}  // namespace
}  // namespace vandrelmark
