// The DataWindow control: its DataObject and engine, hit tests of band, row and object that hold under
// scrolling, zoom, frames and units, clicks with row and object, button objects, and keys that see the row
// from before the key.
#include "platform/ui/datawindow_control.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/focus.h"
#include "platform/ui/input.h"
#include "tests/support/host_fixture.h"

namespace rt::ui {
namespace {

using ::testing::ElementsAre;
using testing::HostOptions;
using testing::ScriptedHost;

// The geometry the expected numbers below rest on: a header of 80, rows of 100, a footer of 40,
// with the objects of a row starting 10 below its top. b_drop lies in the foreground over the
// header's City text. The visible expression hides city where flag is 0.
constexpr const char* kGrid = R"srd(release 9;
datawindow(units=0 color=1073741824 )
header(height=80 )
summary(height=0 )
footer(height=40 )
detail(height=100 )
table(column=(type=long name=id dbname="id" )
 column=(type=char(20) name=city dbname="city" )
 column=(type=long name=flag dbname="flag" ) )
text(band=header text="Id" x="0" y="8" height="64" width="300" name=id_t )
text(band=header text="City" x="300" y="8" height="64" width="600" name=city_t )
column(band=detail id=1 x="0" y="10" height="80" width="300" name=id )
column(band=detail id=2 x="300" y="10" height="80" width="600" name=city visible="1~tif(flag = 0,0,1)" )
button(band=detail text="Go" x="1000" y="10" height="80" width="200" name=b_go )
button(band=foreground text="" x="827" y="16" height="64" width="73" name=b_drop suppresseventprocessing=yes )
text(band=footer text="End" x="0" y="0" height="40" width="300" name=t_end )
)srd";

// `rows` rows: id = row, city "c<row>", flag 1 except row 4 (its city is hidden).
void Fill(ScriptedHost& host, int rows = 30) {
    // Row 4 alone has flag 0, which hides its city and, in the grouped grid, makes it a group of
    // its own.
    for (int i = 1; i <= rows; ++i) {
        host.AddRows({{std::to_string(i), "c" + std::to_string(i), i == 4 ? "0" : "1"}});
    }
}

TEST(DataWindowControlTest, DataObjectLoadsFromTheContextsRegistry) {
    ScriptedHost host(kGrid);
    DataWindowControl& dw = host.dw();
    EXPECT_EQ(dw.DataObject(), "d_host");
    EXPECT_EQ(dw.TypeOf(), ObjectType::DataWindow);
    EXPECT_EQ(dw.engine().Describe("city.width"), "600");
    EXPECT_EQ(dw.SetDataObject("d_missing"), -1);
    EXPECT_EQ(dw.DataObject(), "d_host") << "an unknown name changes nothing";
    // Syntax that cannot be read makes the host's constructor throw, so a mistyped grid stops a
    // test at once.
    EXPECT_THROW(ScriptedHost bad("table(column=(type=nosuch name=x"), std::invalid_argument);
}

// To trace a point, take off the header and divide by the row height: y 220 is 140 into the rows,
// so the second row shown. With row 5 on top that is row 6. At zoom 200 the point 700, 400 stands
// for 350, 200, which is 120 into the rows and again row 2.
TEST(DataWindowControlTest, HitTestsHoldUnderScrollingZoomAndFrames) {
    struct Case {
        const char* label;
        HostOptions options;
        std::function<void(DataWindowControl&)> prepare;
        Point local;  // relative to the control
        std::string band;
        // Expected to be 0 wherever the point is not on a row: header, footer, foreground, scroll
        // bar, margin and the empty space below the last row.
        int64_t row;
        std::string object;
    };
    // The framed cases add 32 across and 28 + 108 down to their point, for the frame and the title
    // bar.
    HostOptions framed;
    framed.title_bar = true;
    framed.resizable = true;
    const Case cases[] = {
        {"header text", {}, [](auto&) {}, {400, 40}, "header", 0, "city_t"},
        {"foreground button over the header", {}, [](auto&) {}, {850, 40}, "foreground", 0, "b_drop"},
        {"first row's id", {}, [](auto&) {}, {100, 120}, "detail", 1, "id"},
        {"second row's city", {}, [](auto&) {}, {400, 220}, "detail", 2, "city"},
        {"between objects of a row", {}, [](auto&) {}, {950, 220}, "detail", 2, ""},
        {"a row's button", {}, [](auto&) {}, {1100, 320}, "detail", 3, "b_go"},
        {"a city hidden by its expression", {}, [](auto&) {}, {400, 420}, "detail", 4, ""},
        {"scrolled down by four rows",
         {},
         [](auto& d) { d.ScrollVertically(5); },
         {400, 220},
         "detail",
         6,
         "city"},
        {"scrolled, the header stays",
         {},
         [](auto& d) { d.ScrollVertically(5); },
         {400, 40},
         "header",
         0,
         "city_t"},
        {"scrolled right", {}, [](auto& d) { d.ScrollHorizontally(250); }, {100, 220}, "detail", 2, "city"},
        {"scrolled right, the foreground moves too",
         {},
         [](auto& d) { d.ScrollHorizontally(250); },
         {600, 40},
         "foreground",
         0,
         "b_drop"},
        {"zoom 200",
         {},
         [](auto& d) { d.engine().SetProperty("DataWindow.Zoom", 200); },
         {700, 400},
         "detail",
         2,
         "city"},
        {"footer", {}, [](auto&) {}, {100, 1780}, "footer", 0, "t_end"},
        {"the last row shown",
         {},
         [](auto& d) { d.ScrollVertically(25); },  // rows 25..30
         {100, 80 + 5 * 100 + 30},
         "detail",
         30,
         "id"},
        {"below the last row",
         {},
         [](auto& d) { d.ScrollVertically(25); },
         {100, 80 + 6 * 100 + 30},
         "",
         0,
         ""},
        {"the vertical scroll bar", {}, [](auto&) {}, {2950, 220}, "", 0, ""},
        {"title bar and resizable frame",
         framed,
         [](auto&) {},
         {32 + 400, 28 + 108 + 220},
         "detail",
         2,
         "city"},
        {"on the title bar", framed, [](auto&) {}, {400, 60}, "", 0, ""},
        {"print preview: the page starts after the margins",
         {},
         [](auto& d) {
             // The margins move the whole page, header included, so the point is 350, 40 on the
             // page itself.
             d.engine().Modify(
                 "DataWindow.Print.Preview=yes DataWindow.Print.Margin.Left=100 "
                 "DataWindow.Print.Margin.Top=50");
         },
         {100 + 350, 50 + 40},
         "header",
         0,
         "city_t"},
        {"print preview: the margin itself holds nothing",
         {},
         [](auto& d) { d.engine().Modify("DataWindow.Print.Preview=yes DataWindow.Print.Margin.Left=100"); },
         {50, 40},
         "",
         0,
         ""},
        {"print preview with rulers",
         {},
         [](auto& d) {
             // Rulers add 80 across and 76 down on top of the margins. What remains is 50, 110 on
             // the page: 30 into the first row, on its id.
             d.engine().Modify(
                 "DataWindow.Print.Preview=yes DataWindow.Print.Preview.Rulers=yes "
                 "DataWindow.Print.Margin.Left=100 DataWindow.Print.Margin.Top=50");
         },
         {100 + 80 + 50, 50 + 76 + 80 + 30},
         "detail",
         1,
         "id"},
        {"rulers outside print preview take no room",
         {},
         [](auto& d) { d.engine().Modify("DataWindow.Print.Preview.Rulers=yes"); },
         {100, 120},
         "detail",
         1,
         "id"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new host for each case keeps one case's scrolling, zoom or print settings out of the
        // next.
        ScriptedHost host(kGrid, c.options);
        Fill(host);
        // Runs after the rows are in, because scrolling down is refused on a grid without rows.
        c.prepare(host.dw());
        DwHit hit = host.dw().HitTestAt(c.local);
        EXPECT_EQ(hit.object.band, c.band);
        EXPECT_EQ(hit.row, c.row);
        EXPECT_EQ(hit.object.name, c.object);
    }
}

TEST(DataWindowControlTest, ObjectAreasAndUnits) {
    ScriptedHost host(kGrid);
    Fill(host);
    DataWindowControl& dw = host.dw();
    auto area = dw.ObjectArea("city", 2);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->x, 300);
    // Header, one full row above, then the 10 between the row's top and the object.
    EXPECT_EQ(area->y, 80 + 100 + 10);
    // Only rows 1 to 16 are in view, and a row outside the view has no area.
    EXPECT_FALSE(dw.ObjectArea("city", 29)) << "row 29 is not shown";
    EXPECT_FALSE(dw.ObjectArea("nosuch"));
    EXPECT_EQ(dw.VisibleRowCount(), 16);  // (1800 - 80 - 40) / 100
    // A DataWindow in thousandths of an inch: 2.264368 units across per runtime unit.
    dw.engine().Modify("DataWindow.Units=2");
    EXPECT_NEAR(dw.UnitsPerRuntimeUnitX(), 2.264368, 1e-6);
    EXPECT_NEAR(dw.UnitsPerRuntimeUnitY(), 2.592105, 1e-6);
    area = dw.ObjectArea("city", 1);
    ASSERT_TRUE(area);
    // The quotient is 132.49, given as whole units.
    EXPECT_EQ(area->x, 132) << "300 / 2.264368";
    dw.engine().Modify("DataWindow.Units=1");
    EXPECT_NEAR(dw.UnitsPerRuntimeUnitX(), 0.217379, 1e-6) << "pixels";
}

// The two bars depend on each other. At width 1200 the bands just fit until the vertical bar takes
// its room, so the horizontal one appears too. At height 1720 the sixteen rows just fit until
// b_go, moved to end at 3700, calls for the horizontal bar, whose room then pushes a row out. A
// scrolled control keeps its bar even when everything would fit, as the two scrolled cases show.
TEST(DataWindowControlTest, AScrollBarShowsAndTakesRoomOnlyWhenTheContentNeedsIt) {
    struct Case {
        const char* label;
        bool vscroll, hscroll;
        int rows;
        int32_t width, height;  // the control's
        std::function<void(DataWindowControl&)> prepare;
        bool vertical, horizontal;
    };
    auto nothing = [](DataWindowControl&) {};
    // The bands reach 1200 across (b_go's right edge); 16 rows of 100 fit between the header and footer
    // of a control 1800 high: 80 + 1600 + 40 = 1720.
    const Case cases[] = {
        {"sixteen rows fit", true, false, 16, 3000, 1800, nothing, false, false},
        {"seventeen do not", true, false, 17, 3000, 1800, nothing, true, false},
        {"no rows", true, true, 0, 3000, 1800, nothing, false, false},
        {"rows that fit, scrolled down", true, false, 10, 3000, 1800,
         [](DataWindowControl& d) { d.ScrollVertically(3); }, true, false},
        {"the property off", false, false, 30, 3000, 1800, nothing, false, false},
        {"bands wider than the control", false, true, 3, 3000, 1800,
         [](DataWindowControl& d) { d.engine().Modify("b_go.x='3500'"); }, false, true},
        {"scrolled across", false, true, 3, 3000, 1800,
         [](DataWindowControl& d) { d.ScrollHorizontally(100); }, false, true},
        {"the bands just fit across", true, true, 3, 1200, 1800, nothing, false, false},
        {"the vertical bar's room needs the horizontal one", true, true, 30, 1200, 1800, nothing, true, true},
        {"the rows just fit down", true, true, 16, 3000, 1720, nothing, false, false},
        {"the horizontal bar's room needs the vertical one", true, true, 16, 3000, 1720,
         [](DataWindowControl& d) { d.engine().Modify("b_go.x='3500'"); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HostOptions options;
        options.vscroll = c.vscroll;
        options.hscroll = c.hscroll;
        options.dw_width = c.width;
        options.dw_height = c.height;
        ScriptedHost host(kGrid, options);
        // Filled by the case's own count, because the number of rows decides whether the vertical
        // bar is needed.
        Fill(host, c.rows);
        DataWindowControl& dw = host.dw();
        c.prepare(dw);
        EXPECT_EQ(dw.ShowsVerticalScrollBar(), c.vertical);
        EXPECT_EQ(dw.ShowsHorizontalScrollBar(), c.horizontal);
        const DataWindowControl::Area content = dw.Content();
        // Only a bar that shows takes room; switching the property on is not enough.
        EXPECT_EQ(content.width, c.width - (c.vertical ? DataWindowControl::kScrollBarWidth : 0));
        EXPECT_EQ(content.height, c.height - (c.horizontal ? DataWindowControl::kScrollBarHeight : 0));
    }
}

TEST(DataWindowControlTest, GroupBandsAreLaidOutHitAndScrolledThrough) {
    // kGrid grouped by flag: rows 1 to 3, row 4 and rows 5 to 30, each group under a header 60 high and
    // over a trailer 40 high.
    std::string grouped = kGrid;
    // The group and its header column go in ahead of the first text object, which leaves kGrid
    // itself unchanged for the other tests. Groups form from neighbouring rows with the same flag,
    // so flag 1 gives two groups, one on each side of row 4.
    grouped.insert(grouped.find("text(band=header"),
                   "group(level=1 header.height=60 trailer.height=40 by=(\"flag\") )\n"
                   "column(band=header.1 id=3 x=\"0\" y=\"0\" height=\"60\" width=\"300\" name=flag_h )\n");
    ScriptedHost host(grouped);
    Fill(host);
    DataWindowControl& dw = host.dw();
    dw.SetFocus();
    std::vector<std::string> clicks;
    dw.clicked.Bind([&](int32_t, int32_t, int64_t row, DwObject dwo) {
        clicks.push_back(dwo.band + " " + std::to_string(row) + " " + dwo.name);
        return 0L;
    });
    // Row 4's group header: below the header (80), rows 1 to 3 with their group's bands (60 + 300 + 40).
    const auto flag_h = dw.ObjectArea("flag_h", 4);
    // The area is dereferenced from here on, so a missing one must end the test.
    ASSERT_TRUE(flag_h.has_value());
    EXPECT_EQ(flag_h->y, 80 + 60 + 300 + 40);
    // 480 to the group header's top, 60 for that header and 10 inside the row make 550.
    EXPECT_EQ(dw.ObjectArea("id", 4)->y, 80 + 60 + 300 + 40 + 60 + 10);
    EXPECT_FALSE(dw.ObjectArea("flag_h", 2).has_value()) << "no group begins at row 2";
    // A current row other than 4 makes the check after the click meaningful, and the key loop
    // below starts from this row 2.
    dw.engine().SetRow(2);
    // ClickAt takes window coordinates, so the control's own position is added to the area's.
    ClickAt(host.window(), host.dw().X + 100, host.dw().Y + flag_h->y + 20);
    EXPECT_THAT(clicks, ElementsAre("header.1 4 flag_h"));
    EXPECT_EQ(dw.engine().GetRow(), 2) << "a click on a group header leaves the current row";
    // Down through the rows: each row the key reaches shows in full, its group bands around it.
    for (int64_t row = 3; row <= 20; ++row) {
        SCOPED_TRACE(row);
        PressKey(KeyCode::Down);
        // Each step builds on the one before, so the first wrong row ends the test instead of
        // failing at every later row.
        ASSERT_EQ(dw.engine().GetRow(), row);
        EXPECT_TRUE(dw.LaidOut().ShowsRow(row));
    }
    // The last page shows the last row and its trailer above the footer.
    dw.ScrollVertically(dw.LastPageFirstRow());
    const auto last = dw.ObjectArea("id", 30);
    ASSERT_TRUE(last.has_value());
    // last->y - 10 is the top of row 30. Adding the row's 100 and the trailer's 40 must not reach
    // into the footer, the bottom 40 of the content.
    EXPECT_LE(last->y - 10 + 100 + 40, dw.Content().height - 40);
    // The row before the first one of the last page is scrolled off the top.
    EXPECT_FALSE(dw.ObjectArea("id", dw.LastPageFirstRow() - 1).has_value());
}

TEST(DataWindowControlTest, PrintPreviewMovesTheContentByTheMarginsAndRulers) {
    ScriptedHost host(kGrid);
    Fill(host);
    DataWindowControl& dw = host.dw();
    // The margins are set before print preview is on and in the DataWindow's own units, here
    // thousandths of an inch, so they are converted before they count as runtime units.
    dw.engine().Modify("DataWindow.Units=2 DataWindow.Print.Margin.Left=250 DataWindow.Print.Margin.Top=110");
    // Kept as the measure for the page sizes below.
    const DataWindowControl::Area plain = dw.Content();
    EXPECT_EQ(plain.x, 0) << "the margins count only in print preview";
    dw.engine().Modify("DataWindow.Print.Preview=yes");
    DataWindowControl::Area page = dw.Content();
    EXPECT_EQ(page.x, 110) << "250 / 2.264368";
    EXPECT_EQ(page.y, 42) << "110 / 2.592105";
    // The page shrinks by exactly what the margin moves it, so its right edge stays where it was.
    EXPECT_EQ(page.width, plain.width - 110);
    EXPECT_EQ(page.height, plain.height - 42);
    dw.engine().Modify("DataWindow.Print.Preview.Rulers=yes");
    page = dw.Content();
    EXPECT_EQ(page.x, 110 + DataWindowControl::kRulerWidth);
    EXPECT_EQ(page.y, 42 + DataWindowControl::kRulerHeight);
    auto area = dw.ObjectArea("city_t");
    ASSERT_TRUE(area);
    // Object areas start from the page, not the control: city_t at 300 thousandths is 132 units
    // in.
    EXPECT_EQ(area->x, page.x + 132);
    // Margins wider than the control leave an empty page, never a negative one.
    dw.engine().Modify("DataWindow.Print.Margin.Left=99999");
    EXPECT_EQ(dw.Content().width, 0);
}

TEST(DataWindowControlTest, AClickGivesTheFocusThenClickedWithRowAndObjectThenTheRow) {
    ScriptedHost host(kGrid);
    Fill(host);
    DataWindowControl& dw = host.dw();
    std::vector<std::string> seen;
    // The handler notes the current row and the focus at the moment of the event, which is how the
    // order is proved: the focus is already there, the row change is still to come.
    dw.clicked.Bind([&](int32_t, int32_t, int64_t row, DwObject dwo) -> long {
        seen.push_back(dwo.name + " row " + std::to_string(row) + ", current " +
                       std::to_string(dw.engine().GetRow()) + (GetFocus() == &dw ? ", focused" : ""));
        return row == 7 ? 1 : 0;  // row 7 keeps the current row
    });
    dw.engine().SetRow(1);
    host.ClickObject("city", 3);
    EXPECT_EQ(dw.engine().GetRow(), 3);
    host.ClickObject("id", 7);
    EXPECT_EQ(dw.engine().GetRow(), 3) << "clicked returned 1";
    // A header click reports row 0 and leaves row 3 current.
    host.ClickObject("city_t");
    EXPECT_THAT(seen, ElementsAre("city row 3, current 1, focused", "id row 7, current 3, focused",
                                  "city_t row 0, current 3, focused"));
    // Only the move from row 1 to 3 counts. The click on row 7 was stopped by its return value,
    // and the header has no row to go to.
    EXPECT_THAT(host.trace().Only({"rowfocuschanged"}), ElementsAre("dw_1.rowfocuschanged"));
}

TEST(DataWindowControlTest, AButtonObjectRaisesButtonClickedWithItsTypeAndName) {
    ScriptedHost host(kGrid);
    Fill(host);
    DataWindowControl& dw = host.dw();
    std::vector<std::string> seen;
    dw.buttonclicked.Bind([&](int64_t row, int64_t, DwObject dwo) -> long {
        seen.push_back(dwo.type + " " + dwo.name + " row " + std::to_string(row));
        return 0;
    });
    host.ClickObject("b_drop");
    // A button in a row reports that row; b_drop in the foreground reports 0.
    host.ClickObject("b_go", 2);
    // Pressed on one button, released on another: nothing.
    host.MoveOver("b_go", 3);
    // The press alone already raises clicked, which is the last entry in the trace below.
    // buttonclicked needs the release on the same button, and the same name in another row is
    // another button.
    host.Press();
    host.MoveOver("b_go", 4);
    host.Release();
    EXPECT_THAT(seen, ElementsAre("button b_drop row 0", "button b_go row 2"));
    // suppresseventprocessing: b_drop raised no clicked; b_go raised both.
    EXPECT_THAT(host.trace().Only({"clicked", "buttonclicked"}),
                ElementsAre("dw_1.buttonclicked", "dw_1.clicked", "dw_1.buttonclicked", "dw_1.clicked"));
}

TEST(DataWindowControlTest, AKeyEventSeesTheRowFromBeforeTheKey) {
    ScriptedHost host(kGrid);
    Fill(host);
    DataWindowControl& dw = host.dw();
    dw.SetFocus();
    std::vector<std::string> seen;
    // Captured by reference, so setting it later changes what the bound handler returns.
    bool stop = false;
    dw.dwnkey.Bind([&](KeyCode key, uint32_t) -> long {
        seen.push_back(std::to_string(static_cast<int>(key)) + " at row " +
                       std::to_string(dw.engine().GetRow()));
        return stop ? 1 : 0;
    });
    struct Case {
        const char* label;
        int64_t from;
        KeyCode key;
        uint32_t flags;
        int64_t to;
    };
    // A page is the 16 rows in view: page down goes from 2 to 18, and page up from 5 would pass
    // the top, so it stops at 1. Home without Ctrl does not change the row.
    const Case cases[] = {
        {"down", 2, KeyCode::Down, 0, 3},
        {"up", 2, KeyCode::Up, 0, 1},
        {"up on the first row", 1, KeyCode::Up, 0, 1},
        {"down on the last row", 30, KeyCode::Down, 0, 30},
        {"page down", 2, KeyCode::PageDown, 0, 18},
        {"page up near the top", 5, KeyCode::PageUp, 0, 1},
        {"ctrl+end", 2, KeyCode::End, ControlFlag, 30},
        {"ctrl+home", 20, KeyCode::Home, ControlFlag, 1},
        {"home alone", 20, KeyCode::Home, 0, 20},
        {"shift+down", 2, KeyCode::Down, ShiftFlag, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Setting the row by program needs no key, so seen holds only what the case's own key
        // raises.
        dw.engine().SetRow(c.from);
        seen.clear();
        host.Key(c.key, c.flags);
        EXPECT_EQ(dw.engine().GetRow(), c.to);
        // One event for each key, even for those that leave the row where it is.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], std::to_string(static_cast<int>(c.key)) + " at row " + std::to_string(c.from));
    }
    // The row moved into view.
    EXPECT_EQ(dw.FirstVisibleRow(), 1);
    // Row 16 is the last in view when row 1 is on top, so one more Down has to scroll by exactly
    // one row.
    dw.engine().SetRow(16);
    host.Key(KeyCode::Down);
    EXPECT_EQ(dw.FirstVisibleRow(), 2) << "row 17 shows at the bottom";
    // A key event returning 1 keeps the row.
    stop = true;
    // Without the return value of 1 this key would go on to row 18.
    host.Key(KeyCode::Down);
    EXPECT_EQ(dw.engine().GetRow(), 17);
}

TEST(DataWindowControlTest, ARowSetByAnEventPostedFromTheKeyEventLasts) {
    // Down on the last row wraps to row 1: the key event posts the change, which runs after the runtime's
    // own row movement for the same key.
    ScriptedHost host(kGrid);
    Fill(host);
    DataWindowControl& dw = host.dw();
    // Lives in the test's scope for both keys below, so it is still there when the posted call
    // runs.
    Event<void(int64_t)> ue_setrow{&dw, "ue_setrow"};
    ue_setrow.Bind([&](int64_t row) { dw.engine().SetRow(row); });
    dw.dwnkey.Bind([&](KeyCode key, uint32_t) -> long {
        // The handler sees the row from before the key. From 29 the test fails and the runtime
        // moves on to 30; only the next key finds the last row current and posts the wrap.
        if (key == KeyCode::Down && dw.engine().GetRow() == dw.engine().RowCount()) ue_setrow.Post(1);
        return 0;
    });
    dw.SetFocus();
    dw.engine().SetRow(29);
    host.Key(KeyCode::Down);
    EXPECT_EQ(dw.engine().GetRow(), 30);
    host.Key(KeyCode::Down);
    // The check directly after the key shows that Key returns only once the posted event has run.
    EXPECT_EQ(dw.engine().GetRow(), 1);
}

TEST(DataWindowControlTest, PointerMovesReportTheRowAndGetObjectAtPointerNamesTheObject) {
    ScriptedHost host(kGrid);
    Fill(host);
    DataWindowControl& dw = host.dw();
    std::vector<std::string> seen;
    dw.dwnmousemove.Bind([&](int32_t, int32_t, int64_t row, DwObject dwo) -> long {
        seen.push_back(dwo.name + " " + std::to_string(row));
        return 0;
    });
    host.MoveOver("city", 2);
    EXPECT_EQ(dw.GetObjectAtPointer(), "city\t2");
    host.MoveOver("b_drop");
    EXPECT_EQ(dw.GetObjectAtPointer(), "b_drop\t0");
    // The control stands at 100, 100 in the window. 950 across falls between city, which ends at
    // 900, and b_go, which starts at 1000.
    host.MoveTo(100 + 950, 100 + 220);
    EXPECT_EQ(dw.GetObjectAtPointer(), "") << "over no object";
    dw.ScrollVertically(10);
    // The pointer is over the second row shown, and with row 10 on top that is row 11.
    host.MoveTo(100 + 400, 100 + 220);
    EXPECT_EQ(dw.GetObjectAtPointer(), "city\t11");
    // Four entries for four moves: the place without an object still reports row 2 with an empty
    // name, and the scrolling between the moves adds none.
    EXPECT_THAT(seen, ElementsAre("city 2", "b_drop 0", " 2", "city 11"));
}

TEST(DataWindowControlTest, ScrollingAsTheUserRaisesTheScrollEvents) {
    ScriptedHost host(kGrid);
    Fill(host);
    DataWindowControl& dw = host.dw();
    dw.scrollhorizontal.Bind([&](int64_t, int32_t) -> long {
        // Puts the position back from inside the event. That assignment raises no further
        // scrollhorizontal, so the handler does not call itself, and the trace at the end holds
        // just one.
        dw.engine().SetProperty("DataWindow.HorizontalScrollPosition", 1);  // as the panel's lists do
        return 0;
    });
    EXPECT_EQ(dw.ScrollHorizontally(400), 1);
    // The handler's value stands, although the call itself reported success.
    EXPECT_EQ(dw.HorizontalScrollPosition(), 1);
    EXPECT_EQ(dw.ScrollVertically(3), 1);
    EXPECT_EQ(dw.FirstVisibleRow(), 3);
    EXPECT_EQ(dw.engine().GetRow(), 1) << "scrolling leaves the current row";
    dw.engine().Reset();
    // Without rows the call is refused and raises no event, which is why the trace holds one
    // scrollvertical only.
    EXPECT_EQ(dw.ScrollVertically(1), -1);
    EXPECT_THAT(host.trace().Only({"scrollhorizontal", "scrollvertical"}),
                ElementsAre("dw_1.scrollhorizontal", "dw_1.scrollvertical"));
}

// The rows in view are the height less 120 for header and footer, divided by 100. At 2300 that is
// 21 rows; from row 15 they would run past row 30, so row 10 comes to the top and 10 to 30 show.
// At 2000 the 18 rows from 10 end at 27, and nothing moves.
TEST(DataWindowControlTest, GrowingTallerShowsTheRowsAboveWhenThoseBelowRunOut) {
    struct Case {
        const char* label;
        int64_t first;   // scrolled to before
        int32_t height;  // then the control's height; 1800 shows 16 of the 30 rows
        int64_t expected;
    };
    const Case cases[] = {
        {"taller, with rows enough below", 10, 2000, 10},
        {"taller than the rows below fill", 15, 2300, 10},
        {"tall enough for every row", 15, 4000, 1},
        {"shorter", 15, 1000, 15},
        {"the same height: scrolled by the program past the last page, it stays", 30, 1800, 30},
        {"at the top already", 1, 4000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ScriptedHost host(kGrid);
        Fill(host);
        DataWindowControl& dw = host.dw();
        // The cases' expected rows are worked out from 16 rows in view, so another default size
        // must stop the test here.
        ASSERT_EQ(dw.VisibleRowCount(), 16);
        ASSERT_EQ(dw.ScrollVertically(c.first), 1);
        // The scroll just made has raised its own scrollvertical; clearing the trace leaves only
        // what the new height causes.
        host.trace().Clear();
        dw.Height = c.height;
        EXPECT_EQ(dw.FirstVisibleRow(), c.expected);
        EXPECT_THAT(host.trace().Only({"scrollvertical"}), ElementsAre()) << "the runtime's own scrolling";
    }
}

TEST(DataWindowControlTest, RedrawReachesTheEngine) {
    ScriptedHost host(kGrid);
    DataWindowControl& dw = host.dw();
    dw.SetRedraw(false);
    EXPECT_FALSE(dw.redraw());
    EXPECT_FALSE(dw.engine().redraw());
    dw.SetRedraw(true);
    // One off and on pair counts as a single off, so the engine was switched once and not again by
    // the second call.
    EXPECT_EQ(dw.engine().redraw_counts().off, 1);
    EXPECT_EQ(dw.SetRowFocusIndicator(RowFocusIndicator::FocusRect), 1);
    EXPECT_EQ(dw.row_focus_indicator(), RowFocusIndicator::FocusRect);
}

}  // namespace
}  // namespace rt::ui
