// DataWindow controls on the screen: bands, rows and objects painted from the engine at their places,
// attributes by row, only the rows that show, the focus rectangle and scroll bars; and the viewer's own
// handling around the content: the wheel, the scroll bars, header edges that resize columns, tooltips.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <functional>

#include "platform/ui/context.h"
#include "platform/ui/datawindow_control.h"
#include "platform/ui/input.h"
#include "tests/viewer/qt_app.h"
#include "viewer/chrome_input.h"
#include "viewer/datawindow_chrome.h"
#include "viewer/pixels.h"
#include "viewer/tooltips.h"
#include "viewer/viewer.h"
#include "viewer/window_widget.h"

namespace vandrelmark::viewer {
namespace {

using namespace rt::ui;
using namespace vandrelmark::viewer::testing;
using ::testing::Contains;
using ::testing::Not;

// The tests compute with these numbers. The header is 80 high and each row 72, so unscrolled row n
// starts at 80 + (n - 1) * 72. An attribute written as a value, ~t and an expression is worked out
// for each row: id is red above 500 and green otherwise, and name is hidden where flag is 'h'. A
// header text is tied to its column by name, id_t to id. The button b_1 spans x 237 to 310 and so
// covers the right edge of id_t, which is also at 310.
constexpr const char* kGrid = R"srd(release 9;
datawindow(units=0 color=16777215 )
header(height=80 color="12632256" )
footer(height=0 color="536870912" )
detail(height=72 color="536870912" )
table(column=(type=long name=id dbname="id" )
 column=(type=char(20) name=name dbname="name" )
 column=(type=char(1) name=flag dbname="flag" ) )
text(band=header text="Id" x="10" y="4" width="300" height="72" name=id_t background.mode="0"
 background.color="65535" color="0" )
text(band=header text="Name" x="320" y="4" width="600" height="72" name=name_t background.mode="0"
 background.color="65535" color="0" )
rectangle(band=header x="1000" y="4" width="200" height="72" name=r_1 brush.hatch="6" brush.color="255"
 pen.style="5" )
column(band=detail id=1 x="10" y="4" width="300" height="64" name=id background.mode="0"
 background.color="16777215~tif(id > 500, 255, 65280)" color="0" )
column(band=detail id=2 x="320" y="4" width="600" height="64" name=name visible="1~tif(flag = 'h', 0, 1)"
 background.mode="0" background.color="16711680" color="16777215" tooltip.tip="the name" )
column(band=detail id=3 x="930" y="4" width="60" height="64" name=flag checkbox.on="y" checkbox.off="n"
 background.mode="1" )
line(band=detail x1="0" y1="70" x2="1200" y2="70" name=l_1 pen.style="0" pen.width="4" pen.color="0" )
button(band=foreground x="237" y="16" width="73" height="64" name=b_1 filename="VL_DownArrow_VL6.bmp" text=""
 suppresseventprocessing=yes tooltip.tip="Show all" )
)srd";

// The grid's control as a host declares it, to hear of column resizes.
class u_grid : public DataWindowControl {
  public:
    u_grid() : DataWindowControl("u_grid") {
        // The comma expression counts the call and then returns 0 as the event's long result.
        ue_layoutchanged.Bind([this] { return ++layout_changes, 0L; });
    }
    Event<long()> ue_layoutchanged{this, "ue_layoutchanged"};
    int layout_changes = 0;
};

class w_grid : public Window {
  public:
    w_grid() : Window("w_grid") {
        // The control takes x 100 to 1600 and y 100 to 1100 of the work space, which leaves grey
        // window on all sides for the samples outside it.
        ResizeWorkSpace(3000, 2000);
        BackColor = 8421504;  // grey, to tell the control's own paint from the window's
        dw_1 = &AddControl<u_grid>("dw_1");
        dw_1->Move(100, 100);
        dw_1->Resize(1500, 1000);
        // This only permits the bar: it appears when the rows do not fit, and takes no width
        // before that.
        dw_1->VScrollBar = true;
    }
    u_grid* dw_1;
};

class PaintDataWindow : public ::testing::Test {
  protected:
    PaintDataWindow() {
        TestApp();
        // The definition must be registered before SetDataObject looks it up by name. ADD_FAILURE
        // is used because the fatal ASSERT macros need a function that returns void and cannot
        // stand in a constructor.
        if (auto error = runtime->object_registry().Register("d_grid", kGrid))
            ADD_FAILURE() << error->ToString();
        Open(w);
        dw().SetDataObject("d_grid");
    }
    u_grid& dw() { return *w->dw_1; }
    // Data and attributes go through the engine, while places on the screen, scrolling and hit
    // tests go through the control.
    rt::dw::DataWindow& engine() { return w->dw_1->engine(); }
    void AddRows(int n, int first_id = 1) {
        for (int i = 0; i < n; ++i) {
            // Row 0 asks for a new row at the end, and the returned number, counted from 1, is the
            // one to fill. The flag is "h" for ids divisible by 3: AddRows(5) gives y, y, h, y, y,
            // so name is hidden in row 3.
            const int64_t row = engine().InsertRow(0);
            engine().SetItem(row, "id", rt::Value::Long(first_id + i));
            engine().SetItem(row, "name", rt::Value::String("n" + std::to_string(first_id + i)));
            engine().SetItem(row, "flag", rt::Value::String((first_id + i) % 3 == 0 ? "h" : "y"));
        }
    }
    // The pixel at (dx, dy) runtime units into an object's area at `row` (its middle by default).
    QColor At(const QImage& image, std::string_view object, int64_t row = 0, int32_t dx = -1,
              int32_t dy = -1) {
        // The area is in the control's coordinates and has a value only while the object shows at
        // that row, so the control's place in the window is added below. Objects of the header are
        // asked for with row 0.
        const auto area = dw().ObjectArea(object, row);
        // Recording the failure and returning an invalid colour names the object that is not
        // shown, where reading the empty optional would be undefined.
        if (!area) {
            ADD_FAILURE() << object << " is not shown at row " << row;
            return {};
        }
        const Point at = dw().WindowPosition();
        // Only a negative offset selects the middle, so 0 means the very edge. For id at row 1 the
        // middle is x = 100 + 10 + 150 = 260 and y = 100 + 84 + 32 = 216 in the window, which is
        // then turned into pixels.
        return image.pixelColor(PxX(at.x + area->x + (dx < 0 ? area->width / 2 : dx)),
                                PxY(at.y + area->y + (dy < 0 ? area->height / 2 : dy)));
    }
    // The middle of an object at `row`, in the window's work space.
    Point Middle(std::string_view object, int64_t row = 0) {
        // The area is used without a check, so callers must name an object that shows at that row
        // at that moment.
        const auto area = dw().ObjectArea(object, row);
        const Point at = dw().WindowPosition();
        return {at.x + area->x + area->width / 2, at.y + area->y + area->height / 2};
    }

    // As the viewer holds on to the runtime, the runtime is declared first and goes last.
    ScopedRuntime runtime;
    Viewer viewer{*runtime};
    Ref<w_grid> w;
};

TEST_F(PaintDataWindow, BandsAndObjectsWithTheirAttributesAtEachRow) {
    // Nine rows end at 80 + 9 * 72 = 728, which leaves room below them in the control, and row 3
    // is the first with flag "h".
    AddRows(9);
    const QImage image = viewer.Render(*w);
    struct Case {
        const char* label;
        const char* object;
        int64_t row;
        QColor expected;
    };
    const Case cases[] = {
        {"header text background", "id_t", 0, QColor(255, 255, 0)},
        {"header rectangle", "r_1", 0, QColor(255, 0, 0)},
        {"column background by expression", "id", 1, QColor(0, 255, 0)},
        {"a shown column", "name", 1, QColor(0, 0, 255)},
        {"a column hidden in its row", "name", 3, QColor(255, 255, 255)},
        {"shown again in the next", "name", 4, QColor(0, 0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(At(image, c.object, c.row), c.expected);
    }
    // An offset of 0 down is meant here: the sample must fall on the line itself, 600 units along
    // its length of 1200.
    EXPECT_EQ(At(image, "l_1", 1, 600, 0), QColor(0, 0, 0)) << "the row line";
    EXPECT_NE(At(image, "b_1"), QColor(255, 255, 0)) << "the foreground button lies over the header text";
    // The header band's own colour shows where no object lies.
    const Point origin = dw().WindowPosition();
    // x = 1300 lies right of r_1, which ends at 1200, and y = 40 is the middle of the header band.
    // The grey is 12632256 = 192 + 192 * 256 + 192 * 65536.
    EXPECT_EQ(image.pixelColor(PxX(origin.x + 1300), PxY(origin.y + 40)), QColor(192, 192, 192));
    // Below the last row: the DataWindow's colour; outside the control: the window's.
    EXPECT_EQ(image.pixelColor(PxX(origin.x + 400), PxY(origin.y + 950)), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(PxX(50), PxY(50)), QColor(128, 128, 128));
}

TEST_F(PaintDataWindow, OnlyTheRowsThatShowArePainted) {
    AddRows(1000);
    // With fewer visible rows the checks that follow would say little about scrolling.
    ASSERT_GT(dw().VisibleRowCount(), 5);
    EXPECT_EQ(At(viewer.Render(*w), "id", 1), QColor(0, 255, 0));
    // The scroll makes row 600 the first one shown. The colours tell the rows apart: ids up to 500
    // are green, so red proves that the expression was evaluated for the row that is now on the
    // screen.
    dw().ScrollVertically(600);
    const QImage scrolled = viewer.Render(*w);
    EXPECT_EQ(At(scrolled, "id", 600), QColor(255, 0, 0)) << "row 600's id is above 500";
    // Row 599 lies directly above the first visible row and therefore has no area at all.
    EXPECT_FALSE(dw().ObjectArea("id", 599).has_value());
    // The last rows after a filter: fewer rows, the rest is the DataWindow's colour.
    engine().SetFilter("id <= 3");
    // SetFilter only stores the condition; the rows change when Filter applies it. The list then
    // shrinks from 1000 rows to 3 while it is scrolled far down, so it is scrolled back to row 1
    // before rendering.
    engine().Filter();
    dw().ScrollVertically(1);
    const QImage filtered = viewer.Render(*w);
    EXPECT_EQ(At(filtered, "id", 3), QColor(0, 255, 0));
    const auto third = dw().ObjectArea("id", 3);
    const Point origin = dw().WindowPosition();
    // Two row heights below row 3 is where row 5 would have its id. White there shows that nothing
    // of the longer list was left behind.
    EXPECT_EQ(filtered.pixelColor(PxX(origin.x + third->x + 20), PxY(origin.y + third->y + 2 * 72)),
              QColor(255, 255, 255));
}

TEST_F(PaintDataWindow, PrintPreviewAndZoomMoveWhatIsPaintedWithTheHitTests) {
    AddRows(5);
    // One Modify call carries all the settings, separated by spaces.
    engine().Modify(
        "DataWindow.Print.Preview=yes DataWindow.Print.Preview.Rulers=yes "
        "DataWindow.Print.Margin.Left=120 DataWindow.Print.Margin.Top=60 DataWindow.Zoom=150");
    const QImage image = viewer.Render(*w);
    // At needs no adjustment for preview and zoom, because ObjectArea already includes the margins
    // and the scale. These samples pass only if the painting uses the same geometry.
    EXPECT_EQ(At(image, "id_t"), QColor(255, 255, 0));
    EXPECT_EQ(At(image, "id", 2), QColor(0, 255, 0));
    EXPECT_EQ(At(image, "name", 2), QColor(0, 0, 255));
    const auto id_t = dw().ObjectArea("id_t");
    EXPECT_EQ(id_t->width, 450) << "300 at 150 percent";
    EXPECT_EQ(dw().HitTestAt({id_t->x + 10, id_t->y + 10}).object.name, "id_t");
    // The rulers lie between the frame and the page.
    const Point origin = dw().WindowPosition();
    // Content is the area without the rulers, so 70 units above it and 70 units left of it fall on
    // the horizontal and the vertical ruler.
    const DataWindowControl::Area content = dw().Content();
    EXPECT_EQ(image.pixelColor(PxX(origin.x + content.x + 300), PxY(origin.y + content.y - 70)),
              QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(image.pixelColor(PxX(origin.x + content.x - 70), PxY(origin.y + content.y + 300)),
              QApplication::palette().color(QPalette::Button));
}

TEST_F(PaintDataWindow, ACellShowsOneLineCutAtItsEdge) {
    // Row 2 has flag "y", so its name is shown and the cell has something to paint.
    AddRows(2);
    const std::string line = "Trondheim and further text that runs past the cell's right edge";
    const Point origin = dw().WindowPosition();
    // The name cell of row 2 as it shows `value`.
    auto cell = [&](const std::string& value) {
        // Each call writes the value, renders the whole window and cuts out the cell. The cell's
        // size does not depend on the text, so the pictures can be compared directly.
        engine().SetItem(2, "name", rt::Value::String(value));
        const auto a = dw().ObjectArea("name", 2);
        return viewer.Render(*w).copy(PixelRect(origin.x + a->x, origin.y + a->y, a->width, a->height));
    };
    const QImage one_line = cell(line);
    // The first line alone already runs past the right edge, so whatever follows it can make no
    // visible difference.
    EXPECT_EQ(cell(line + "\nsecond line\nthird"), one_line) << "the lines after the first do not show";
    EXPECT_EQ(cell(line + std::string(5'000'000, 'x')), one_line)
        << "a value of megabytes shows what reaches the edge, on one line";
}

TEST_F(PaintDataWindow, CheckBoxColumnsShowTheirState) {
    AddRows(2);
    // Row 1 keeps "y", the value that checkbox.on names, and row 2 gets "n", the one for off. Both
    // cells have the same size, so the pictures differ by the mark and not by their dimensions.
    engine().SetItem(2, "flag", rt::Value::String("n"));
    const QImage image = viewer.Render(*w);
    const auto on = dw().ObjectArea("flag", 1), off = dw().ObjectArea("flag", 2);
    const Point origin = dw().WindowPosition();
    const QImage a = image.copy(PixelRect(origin.x + on->x, origin.y + on->y, on->width, on->height));
    const QImage b = image.copy(PixelRect(origin.x + off->x, origin.y + off->y, off->width, off->height));
    EXPECT_NE(a, b);
}

TEST_F(PaintDataWindow, TheCurrentRowCarriesTheFocusRectangle) {
    AddRows(5);
    // The current row is set before the first picture is taken, so that the indicator is the only
    // thing that changes between the two.
    engine().SetRow(2);
    const QImage plain = viewer.Render(*w);
    dw().SetRowFocusIndicator(RowFocusIndicator::FocusRect);
    const QImage marked = viewer.Render(*w);
    const Point origin = dw().WindowPosition();
    const auto row2 = dw().ObjectArea("id", 2), row4 = dw().ObjectArea("id", 4);
    // The id column starts 4 units below the top of its row, so taking off 4 gives the top of the
    // band, and 72 is its height. The width of 1400 stays inside the control.
    const QRect band2 = PixelRect(origin.x, origin.y + row2->y - 4, 1400, 72);
    const QRect band4 = PixelRect(origin.x, origin.y + row4->y - 4, 1400, 72);
    EXPECT_NE(plain.copy(band2), marked.copy(band2));
    // Row 4 is the control sample: the mark must not touch a row that is not current.
    EXPECT_EQ(plain.copy(band4), marked.copy(band4));
}

TEST_F(PaintDataWindow, ScrollBarIsPaintedBesideTheContent) {
    AddRows(50);
    const QImage image = viewer.Render(*w);
    const auto bar = VerticalScrollBar(dw());
    ASSERT_TRUE(bar.has_value());
    EXPECT_EQ(bar->minimum, 1);
    // The bar counts first visible rows. If 12 rows fit, the maximum is 50 - 12 + 1 = 39, since
    // rows 39 to 50 then fill the control and the last row cannot scroll further up.
    EXPECT_EQ(bar->maximum, 50 - dw().VisibleRowCount() + 1);
    EXPECT_EQ(bar->page, dw().VisibleRowCount());
    // The bar's rectangle is already in pixels of the window, so it is used without conversion.
    EXPECT_NE(image.pixelColor(bar->rect.center()), QColor(255, 255, 255));
    // The window asks for a vertical bar only.
    EXPECT_FALSE(HorizontalScrollBar(dw()).has_value());
}

TEST_F(PaintDataWindow, WhileItsRedrawIsOffTheDataWindowShowsWhatItShowedBefore) {
    AddRows(5);
    struct Case {
        const char* label;
        // Each case turns redraw off and on at a different level; the painted result must be the
        // same for all three.
        std::function<void(bool)> redraw;
    };
    const Case cases[] = {
        {"the control's redraw", [&](bool on) { dw().SetRedraw(on); }},
        {"its engine's, as the add-on switches its own lists", [&](bool on) { engine().SetRedraw(on); }},
        {"the window's", [&](bool on) { w->SetRedraw(on); }},
    };
    const Point origin = dw().WindowPosition();
    const QRect control = PixelRect(origin.x, origin.y, dw().Width, dw().Height);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // This render must come before the switch: it is the picture that the viewer goes on
        // showing while redraw is off.
        const QImage before = viewer.Render(*w);
        ASSERT_EQ(At(before, "id", 1), QColor(0, 255, 0));
        c.redraw(false);
        engine().SetItem(1, "id", rt::Value::Long(600));  // red from now on
        // The data and the scroll position both change while redraw is off, so a leak of either
        // would show in the comparison.
        dw().ScrollVertically(2);
        const QImage held = viewer.Render(*w);
        EXPECT_EQ(held.copy(control), before.copy(control));
        EXPECT_EQ(viewer.Render(*w).copy(control), before.copy(control)) << "painted again: still held";
        c.redraw(true);
        // Row 1 must be on the screen again, or At would find no area for it.
        dw().ScrollVertically(1);
        EXPECT_EQ(At(viewer.Render(*w), "id", 1), QColor(255, 0, 0)) << "painted once the redraw is on";
        // The next case starts by expecting green in row 1, so the id goes back to 1.
        engine().SetItem(1, "id", rt::Value::Long(1));
    }
}

TEST_F(PaintDataWindow, NoScrollBarWhileTheRowsFit) {
    // Three rows end at 80 + 3 * 72 = 296, far above the control's height of 1000.
    AddRows(3);
    EXPECT_FALSE(VerticalScrollBar(dw()).has_value());
    const QImage image = viewer.Render(*w);
    // Where a bar would stand: the header band's grey reaches the edge, below it the DataWindow's white.
    const Point origin = dw().WindowPosition();
    // Ten units inside the right edge, at x = 1590, is a spot that a vertical bar would cover.
    const int32_t right = origin.x + dw().Width - 10;
    const std::pair<int32_t, QColor> cases[] = {{origin.y + 20, QColor(192, 192, 192)},
                                                {origin.y + 500, QColor(255, 255, 255)},
                                                {origin.y + dw().Height - 10, QColor(255, 255, 255)}};
    for (const auto& [y, colour] : cases) {
        SCOPED_TRACE(y);
        EXPECT_EQ(image.pixelColor(PxX(right), PxY(y)), colour);
    }
    EXPECT_EQ(dw().Content().width, dw().Width) << "the rows keep the bar's width";
}

TEST_F(PaintDataWindow, GroupHeadersTrailersAndTheSummaryArePaintedWhereTheyLie) {
    // The grid grouped by flag: a yellow group header showing the flag, a magenta trailer, a cyan summary.
    std::string grouped = kGrid;
    // Replacing 0 characters inserts the summary before the footer. The group and its computed
    // field then go in before the first header text. Both searches rely on the exact wording of
    // kGrid.
    grouped.replace(grouped.find("footer(height=0"), 0, "summary(height=60 color=\"16776960\" )\n");
    grouped.insert(grouped.find("text(band=header"),
                   "group(level=1 header.height=60 header.color=\"65535\" trailer.height=30 "
                   "trailer.color=\"16711935\" by=(\"flag\") )\n"
                   "compute(band=header.1 expression=\"'flag ' + flag\" x=\"10\" y=\"4\" width=\"300\" "
                   "height=\"52\" name=flag_h background.mode=\"1\" )\n");
    // Register returns an error or nothing, so false means success.
    ASSERT_FALSE(runtime->object_registry().Register("d_grouped", grouped));
    // The new definition replaces d_grid before the rows are added, so they go into the grouped
    // DataWindow.
    dw().SetDataObject("d_grouped");
    AddRows(5);  // flags y y h y y: groups of rows 1-2, 3, 4-5
    const QImage image = viewer.Render(*w);
    const Point origin = dw().WindowPosition();
    // x = 1400 lies right of every object in the definition, which end at 1200, so only the bands'
    // own colours are seen there.
    auto at = [&](int32_t y) { return image.pixelColor(PxX(origin.x + 1400), PxY(origin.y + y)); };
    // The first group takes 80 to 314: header to 140, rows 1 and 2 to 284, trailer to 314. The
    // second group header is then 314 to 374, sampled at 344. Equal flags that are not adjacent
    // form separate groups, so there are three, and the summary starts at 80 + 3 * 90 + 5 * 72 =
    // 710 and is sampled at 740.
    struct Case {
        const char* label;
        int32_t y;  // from the control's top
        QColor expected;
    };
    // Header 80; per group 60 + rows of 72 + 30.
    const Case cases[] = {
        {"the header", 40, QColor(192, 192, 192)},
        {"row 1's group header", 80 + 30, QColor(255, 255, 0)},
        {"row 2's trailer", 80 + 60 + 2 * 72 + 15, QColor(255, 0, 255)},
        {"row 3's group header", 80 + 60 + 2 * 72 + 30 + 30, QColor(255, 255, 0)},
        {"the summary after row 5's trailer", 80 + 3 * 90 + 5 * 72 + 30, QColor(0, 255, 255)},
        {"below it", 80 + 3 * 90 + 5 * 72 + 60 + 30, QColor(255, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(at(c.y), c.expected);
    }
    // The group header shows its first row's flag; its area is where the hit test finds it.
    const auto flag_h = dw().ObjectArea("flag_h", 3);
    // A group header's objects are asked for with the number of the group's first row, here row 3,
    // the only one with flag "h".
    ASSERT_TRUE(flag_h.has_value());
    EXPECT_EQ(engine().DisplayText(3, "flag_h"), "flag h");
    const QRect text = PixelRect(origin.x + flag_h->x, origin.y + flag_h->y, flag_h->width, flag_h->height);
    // Yellow has a lightness of 127, so a limit of 100 counts the dark text and leaves the band's
    // colour out.
    int ink = 0;
    for (int y = text.top(); y <= text.bottom(); ++y) {
        for (int x = text.left(); x <= text.right(); ++x)
            ink += image.pixelColor(x, y).lightness() < 100;
    }
    EXPECT_GT(ink, 10) << "the text is painted";
    // The second group header starts at 314 and the field lies 4 units into it, which gives 318.
    EXPECT_EQ(flag_h->y, 80 + 60 + 2 * 72 + 30 + 4);
    EXPECT_EQ(dw().HitTestAt({flag_h->x + 20, flag_h->y + 20}).object.name, "flag_h");
}

TEST(ColumnResizeCommand, WidensTheColumnAndMovesWhatLiesRightOfIt) {
    ScopedRuntime runtime;
    ASSERT_FALSE(runtime->object_registry().Register("d_grid", kGrid));
    // The command is worked out from the engine's attributes alone; no window, control or viewer
    // is needed.
    rt::dw::DataWindow dw("d_grid");
    dw.SetDataObject("d_grid", runtime->object_registry());
    struct Case {
        const char* label;
        const char* text;
        int64_t width;
        const char* command;
    };
    // The change in width is passed on to all that lies to the right. From 300 to 400 is +100:
    // name_t moves from 320 to 420, and the line keeps x1 = 0 while x2 goes from 1200 to 1300. A
    // width of -50 is raised to 1 first, so the shift is -299 and name_t lands at 320 - 299 = 21.
    // When there is nothing to resize the command is empty.
    const Case cases[] = {
        {"wider", "id_t", 400,
         "id_t.width='400' name_t.x='420' r_1.x='1100' id.width='400' name.x='420' flag.x='1030' "
         "l_1.x2='1300'"},
        {"narrower", "name_t", 500,
         "name_t.width='500' r_1.x='900' name.width='500' flag.x='830' l_1.x2='1100'"},
        {"never below 1", "id_t", -50,
         "id_t.width='1' name_t.x='21' r_1.x='701' id.width='1' name.x='21' flag.x='631' l_1.x2='901'"},
        {"the same width", "id_t", 300, ""},
        {"no such object", "nothing_t", 400, ""},
        {"not a header text", "id", 400, ""},
        {"a header object that is not a text", "r_1", 400, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The function only returns the text and changes nothing, so every case starts from the
        // widths in kGrid.
        EXPECT_EQ(ColumnResizeCommand(dw, c.text, c.width), c.command);
    }
    // Modify answers with an empty string on success and with a message otherwise, so this also
    // proves that the command's syntax is accepted.
    EXPECT_EQ(dw.Modify(ColumnResizeCommand(dw, "id_t", 400)), "");
    EXPECT_EQ(dw.Describe("b_1.x"), "237") << "foreground objects stay where they are";
}

TEST_F(PaintDataWindow, HeaderEdgesAreFoundWithinAFewPixels) {
    AddRows(3);
    const auto name_t = dw().ObjectArea("name_t");
    // The right edge of name_t is 320 + 600 = 920 in the control's coordinates, which HeaderEdgeAt
    // takes.
    const int32_t edge = name_t->x + name_t->width;
    const int32_t y = name_t->y + name_t->height / 2;
    EXPECT_EQ(HeaderEdgeAt(dw(), {edge, y}), "name_t");
    // 8 units past the edge still count, so the edge can be grabbed from outside the text too.
    EXPECT_EQ(HeaderEdgeAt(dw(), {edge + 8, y}), "name_t");
    EXPECT_EQ(HeaderEdgeAt(dw(), {edge - 200, y}), "");
    EXPECT_EQ(HeaderEdgeAt(dw(), {edge, name_t->y + name_t->height + 40}), "") << "in the detail band";
    const auto button = dw().ObjectArea("b_1");
    // This point is x = 308, only 2 units from the edge of id_t at 310, so the button is what
    // decides and not the distance.
    EXPECT_EQ(HeaderEdgeAt(dw(), {button->x + button->width - 2, button->y + 10}), "")
        << "the button over id_t's edge keeps its clicks";
}

TEST_F(PaintDataWindow, TheWheelScrollsTheDataWindowUnderThePointer) {
    AddRows(100);
    // The highest first row that still fills the control; scrolling stops there.
    const int64_t last_first = 100 - dw().VisibleRowCount() + 1;
    // One notch moves three rows, and positive is down: 1 + 2 * 3 = 7, then 7 - 3 = 4. The pointer
    // is placed over a row that shows after the scroll before it, as Middle needs.
    viewer.Wheel(*w, Middle("id", 1), 2);
    EXPECT_EQ(dw().FirstVisibleRow(), 7);
    viewer.Wheel(*w, Middle("id", 7), -1);
    EXPECT_EQ(dw().FirstVisibleRow(), 4);
    // Far more notches than there are rows: the position stops at the last full page.
    viewer.Wheel(*w, Middle("id", 4), 1000);
    EXPECT_EQ(dw().FirstVisibleRow(), last_first);
    viewer.Wheel(*w, {2500, 1500}, -5);
    EXPECT_EQ(dw().FirstVisibleRow(), last_first) << "outside the DataWindow the wheel does nothing";
}

// The event is delivered at once, so its effect can be checked on the next line. A move reports no
// button, neither as its cause nor as held, even in the middle of a drag; what is being dragged
// has to be remembered from the press.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

TEST_F(PaintDataWindow, ScrollBarsScrollWithoutReachingTheRuntimesInput) {
    AddRows(100);
    // Sync comes first so that the window has its widget when WidgetFor asks for it.
    viewer.Sync();
    WindowWidget* widget = viewer.WidgetFor(*w);
    ASSERT_NE(widget, nullptr);
    const auto bar = VerticalScrollBar(dw());
    // Clearing the trace here leaves only what the scrolling causes, which the checks at the end
    // rely on.
    runtime->trace().Clear();
    const QPoint down_arrow(bar->rect.center().x(), bar->rect.bottom() - 3);
    SendMouse(widget, QEvent::MouseButtonPress, down_arrow);
    SendMouse(widget, QEvent::MouseButtonRelease, down_arrow);
    EXPECT_EQ(dw().FirstVisibleRow(), 2);
    // 40 pixels above the bottom lies past the arrow but still below the thumb while the list is
    // near its top, so the click moves by a page: from 2 to 2 plus the visible rows.
    const QPoint below_thumb(bar->rect.center().x(), bar->rect.bottom() - 40);
    SendMouse(widget, QEvent::MouseButtonPress, below_thumb);
    SendMouse(widget, QEvent::MouseButtonRelease, below_thumb);
    EXPECT_EQ(dw().FirstVisibleRow(), 2 + dw().VisibleRowCount());
    // The thumb dragged to the bottom: the last page.
    const QStyleOptionSlider opt = SliderOption(*VerticalScrollBar(dw()));
    // The thumb has moved since the bar was first read, so its place comes from a new reading. The
    // style gives the rectangle relative to the bar, and the translation brings it into the
    // widget's pixels.
    const QRect thumb = QApplication::style()
                            ->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, nullptr)
                            .translated(bar->rect.topLeft());
    SendMouse(widget, QEvent::MouseButtonPress, thumb.center());
    // The pointer goes 50 pixels beyond the end of the bar; the position must stop at the last
    // page all the same.
    SendMouse(widget, QEvent::MouseMove, QPoint(thumb.center().x(), bar->rect.bottom() + 50));
    SendMouse(widget, QEvent::MouseButtonRelease, QPoint(thumb.center().x(), bar->rect.bottom() + 50));
    EXPECT_EQ(dw().FirstVisibleRow(), 100 - dw().VisibleRowCount() + 1);
    // The presses must not arrive as clicks of the control, though the scrolling itself is still
    // announced to it.
    EXPECT_THAT(runtime->trace().Texts(), Not(Contains("dw_1.clicked")));
    EXPECT_THAT(runtime->trace().Texts(), Contains("dw_1.scrollvertical"));
    // After the release no control may keep the mouse, or later input would go to it.
    EXPECT_EQ(CaptureControl(), nullptr);
}

TEST_F(PaintDataWindow, AScrollArrowHeldDownRepeats) {
    AddRows(100);
    viewer.Sync();
    WindowWidget* widget = viewer.WidgetFor(*w);
    ASSERT_NE(widget, nullptr);
    const auto bar = VerticalScrollBar(dw());
    ASSERT_TRUE(bar.has_value());
    const QPoint down_arrow(bar->rect.center().x(), bar->rect.bottom() - 3);
    SendMouse(widget, QEvent::MouseButtonPress, down_arrow);
    EXPECT_EQ(dw().FirstVisibleRow(), 2) << "one step at once";
    // The repeat depends on a timer, so events have to be processed for a while with the button
    // still down. The check afterwards asks only for a minimum, as the number of steps varies with
    // the machine.
    RunFor(1000);
    SendMouse(widget, QEvent::MouseButtonRelease, down_arrow);
    const int64_t reached = dw().FirstVisibleRow();
    EXPECT_GE(reached, 5) << "more steps while it was held";
    ProcessEvents();
    // Time passes again without a button held, which would reveal a timer that was left running.
    RunFor(200);
    EXPECT_EQ(dw().FirstVisibleRow(), reached) << "none after the release";
}

TEST_F(PaintDataWindow, DraggingAHeaderEdgeResizesTheColumnAndTellsTheHost) {
    AddRows(3);
    viewer.Sync();
    WindowWidget* widget = viewer.WidgetFor(*w);
    const auto name_t = dw().ObjectArea("name_t");
    const Point origin = dw().WindowPosition();
    const QPoint edge(PxX(origin.x + name_t->x + name_t->width), PxY(origin.y + name_t->y + 30));
    // The first move comes without a press and only shows the resize cursor; the drag starts with
    // the press that follows.
    SendMouse(widget, QEvent::MouseMove, edge);
    EXPECT_EQ(widget->cursor().shape(), Qt::SplitHCursor);
    SendMouse(widget, QEvent::MouseButtonPress, edge);
    SendMouse(widget, QEvent::MouseMove, edge + QPoint(10, 0));
    SendMouse(widget, QEvent::MouseMove, edge + QPoint(22, 0));
    SendMouse(widget, QEvent::MouseButtonRelease, edge + QPoint(22, 0));
    // The width follows the distance from the press, so the second move counts as 22 pixels in all
    // and not as 10 + 22. Describe returns the two widths on separate lines.
    const int64_t grown = 600 + PixelsToUnits(22, Axis::Horizontal);
    EXPECT_EQ(engine().Describe("name_t.width name.width"),
              std::to_string(grown) + "\n" + std::to_string(grown));
    // The rectangle right of the column has moved by just as much as the column has grown.
    EXPECT_EQ(engine().Describe("r_1.x"), std::to_string(1000 + grown - 600));
    // There were two moves with different widths. The release is at the same place as the last
    // move and adds no further call.
    EXPECT_EQ(dw().layout_changes, 2) << "told at each change of the width";
    EXPECT_EQ(CaptureControl(), nullptr);
}

TEST_F(PaintDataWindow, TooltipsOfDataWindowObjects) {
    AddRows(3);
    // The tooltip comes from the object under the point: a column in a row, or a button in the
    // foreground. An object without one gives an empty text.
    EXPECT_EQ(ToolTipAt(*w, Middle("name", 1)), "the name");
    EXPECT_EQ(ToolTipAt(*w, Middle("b_1")), "Show all");
    EXPECT_EQ(ToolTipAt(*w, Middle("id", 1)), "");
    // Inside a quoted value ~' stands for a quote, so the stored text is Filtered 'x'. The new
    // text is returned at once, without rendering in between.
    engine().Modify("b_1.tooltip.tip='Filtered ~'x~''");
    EXPECT_EQ(ToolTipAt(*w, Middle("b_1")), "Filtered 'x'");
}

}  // namespace
}  // namespace vandrelmark::viewer
