// The demo window rendered offscreen: the grid's rows are drawn, each header text where the definition
// places it, a filter set through the engine leaves fewer rows drawn; and the add-on used by mouse: the
// line about the data after a filter, the restore prompt, the panel after a resize by its grip, and the
// custom filter dialog filled in by clicks and typing, its screenshot showing both windows in their frames,
// the typed value and the open operator list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <utility>
#include <vector>

#include "demo/data_set.h"
#include "demo/grid.h"
#include "demo/host.h"
#include "demo/script_runner.h"
#include "dialogs/w_vandrelmark_custom.h"
#include "dialogs/w_vandrelmark_prompt_to_restore.h"
#include "dropdown/u_vandrelmark_dropdown.h"
#include "menus/u_vandrelmark_predeffilters.h"
#include "platform/core/strings.h"
#include "platform/ui/context.h"
#include "platform/ui/focus.h"
#include "platform/ui/response.h"
#include "tests/viewer/qt_app.h"
#include "viewer/datawindow_chrome.h"
#include "viewer/dropdown_popup.h"
#include "viewer/pixels.h"
#include "viewer/viewer.h"
#include "viewer/window_frame.h"
#include "viewer/window_widget.h"

namespace vandrelmark::demo {
namespace {

using viewer::FrameRect;
using viewer::PixelRect;
using viewer::WorkSpaceRect;

class DemoWindow : public ::testing::Test {
  protected:
    explicit DemoWindow(HostChoices choices = {}) {
        std::string error;
        window = OpenDemo(*runtime, data, choices, error);
        EXPECT_TRUE(rt::ui::IsValid(window)) << error;
    }
    rt::ui::DataWindowControl& dw() { return *window->dw_1; }
    // The add-on's panel, or nullptr while the add-on has not been switched on.
    vandrelmark::u_vandrelmark_dropdown* Panel() {
        return dynamic_cast<vandrelmark::u_vandrelmark_dropdown*>(
            window->cbx_filter->iu_vandrelmark->iu_vandrelmark_dropdown.get());
    }
    // Whether the object's area at `row` of `control` (the grid by default) holds text: pixels much darker
    // than the white rows.
    bool Inked(const QImage& image, std::string_view object, int64_t row) {
        return Inked(image, dw(), object, row);
    }
    bool Inked(const QImage& image, const rt::ui::DataWindowControl& control, std::string_view object,
               int64_t row) {
        const auto area = control.ObjectArea(object, row);
        if (!area) return false;
        const rt::ui::Point at = control.WindowPosition();
        const QRect r = PixelRect(at.x + area->x, at.y + area->y, area->width, area->height);
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (image.pixelColor(x, y).lightness() < 100) return true;
            }
        }
        return false;
    }
    // The number of row places, from the top of the detail area, whose order number is drawn.
    int64_t DrawnRows(const QImage& image) {
        const rt::ui::Point at = dw().WindowPosition();
        const auto first = dw().ObjectArea("order_id", dw().FirstVisibleRow());
        int64_t drawn = 0;
        // Every place the content has room for, also those the rows no longer fill.
        const int64_t places = (dw().Content().height - kHeaderHeight) / kDetailHeight;
        for (int64_t place = 0; place < places; ++place) {
            const int32_t top = at.y + first->y + static_cast<int32_t>(place * kDetailHeight);
            const QRect r = PixelRect(at.x + first->x, top, first->width, first->height);
            bool ink = false;
            for (int y = r.top(); y <= r.bottom() && !ink; ++y) {
                for (int x = r.left(); x <= r.right() && !ink; ++x)
                    ink = image.pixelColor(x, y).lightness() < 100;
            }
            drawn += ink;
        }
        return drawn;
    }

    // One Qt mouse event on `control`'s window at (x, y) runtime units of its work space.
    void Mouse(const rt::ui::Control& control, QEvent::Type type, int32_t x, int32_t y,
               Qt::MouseButtons held) {
        viewer::WindowWidget* widget = view.WidgetFor(*control.HoldingWindow());
        ASSERT_NE(widget, nullptr);
        const QPointF pixel(viewer::PxX(x), viewer::PxY(y));
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, pixel, widget->mapToGlobal(pixel), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
    // A click as a person makes it: Qt mouse events on the window, at the middle of `control` or at
    // (dx, dy) runtime units into it.
    void ClickOn(const rt::ui::Control& control, int32_t dx = -1, int32_t dy = -1) {
        view.Sync();
        const rt::ui::Point at = control.WindowPosition();
        const int32_t x = at.x + (dx < 0 ? control.Width / 2 : dx);
        const int32_t y = at.y + (dy < 0 ? control.Height / 2 : dy);
        Mouse(control, QEvent::MouseMove, x, y, Qt::NoButton);
        Mouse(control, QEvent::MouseButtonPress, x, y, Qt::LeftButton);
        Mouse(control, QEvent::MouseButtonRelease, x, y, Qt::NoButton);
    }
    // A drag with the left button held, from (x1, y1) to (x2, y2) runtime units of `control`'s window.
    void Drag(const rt::ui::Control& control, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        view.Sync();
        Mouse(control, QEvent::MouseMove, x1, y1, Qt::NoButton);
        Mouse(control, QEvent::MouseButtonPress, x1, y1, Qt::LeftButton);
        for (int step = 1; step <= 4; ++step) {
            Mouse(control, QEvent::MouseMove, x1 + (x2 - x1) * step / 4, y1 + (y2 - y1) * step / 4,
                  Qt::LeftButton);
        }
        Mouse(control, QEvent::MouseButtonRelease, x2, y2, Qt::NoButton);
    }
    // A click on a DataWindow object at `row`.
    void ClickOn(const rt::ui::DataWindowControl& control, std::string_view object, int64_t row) {
        const auto area = control.ObjectArea(object, row);
        ASSERT_TRUE(area.has_value()) << object << " at row " << row;
        ClickOn(control, area->x + area->width / 2, area->y + area->height / 2);
    }

    QApplication& app = viewer::testing::TestApp();  // before the viewer, whose timers need it
    rt::ui::ScopedRuntime runtime;
    viewer::Viewer view{*runtime};
    DataSet data = OrdersDataSet(kDefaultOrders);
    rt::ui::Ref<w_demo> window;
};

TEST_F(DemoWindow, DrawsTheGridsRows) {
    const QImage image = view.Render(*window);
    ASSERT_GT(dw().VisibleRowCount(), 10);
    for (int64_t row = 1; row <= dw().VisibleRowCount(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(Inked(image, "order_id", row));
        EXPECT_TRUE(Inked(image, "customer", row));
    }
    EXPECT_EQ(DrawnRows(image), dw().VisibleRowCount());
}

TEST_F(DemoWindow, DrawsEachHeaderTextWhereTheDefinitionPlacesIt) {
    const QImage image = view.Render(*window);
    const rt::ui::Point at = dw().WindowPosition();
    for (const DemoColumn& c : data.columns) {
        SCOPED_TRACE(c.name);
        const std::string text = c.name + "_t";
        // Its place in the definition, in DataWindow units (units=0: runtime units), under no scrolling.
        const int64_t x = std::stoll(dw().engine().Describe(text + ".x"));
        const int64_t width = std::stoll(dw().engine().Describe(text + ".width"));
        const auto area = dw().ObjectArea(text);
        ASSERT_TRUE(area.has_value());
        EXPECT_EQ(area->x - dw().Content().x, x);
        EXPECT_EQ(area->width, width);
        if (area->x + area->width > dw().Content().x + dw().Content().width) continue;  // past the right edge
        EXPECT_TRUE(Inked(image, text, 0)) << "the title";
        // The header's button-face background around the title.
        const QRect r = PixelRect(at.x + area->x, at.y + area->y, area->width, area->height);
        EXPECT_EQ(image.pixelColor(r.left() + 2, r.top() + 1), QColor(240, 240, 240));
    }
}

// The columns of pixels in `r` that hold ink.
std::vector<int> InkedColumns(const QImage& image, const QRect& r) {
    std::vector<int> columns;
    for (int x = r.left(); x <= r.right(); ++x) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            if (image.pixelColor(x, y).lightness() < 100) {
                columns.push_back(x);
                break;
            }
        }
    }
    return columns;
}

TEST_F(DemoWindow, TitlesClearTheirButtonsAndColumnsKeepApart) {
    const QImage titles = view.Render(*window);
    ClickOn(*window->cbx_filter);
    const rt::ui::Point at = dw().WindowPosition();
    for (size_t i = 0; i < data.columns.size(); ++i) {
        const DemoColumn& c = data.columns[i];
        SCOPED_TRACE(c.name);
        const auto title = dw().ObjectArea(c.name + "_t");
        const auto button = dw().ObjectArea("b_vandrelmark" + std::to_string(i + 1));
        ASSERT_TRUE(title && button);
        const std::vector<int> ink =
            InkedColumns(titles, PixelRect(at.x + title->x, at.y + title->y, title->width, title->height));
        ASSERT_FALSE(ink.empty());
        EXPECT_LT(ink.back() + 2, viewer::PxX(at.x + button->x)) << "the title ends left of its button";
    }
    // A right-aligned amount and the left-aligned date beside it, in every row shown.
    for (int64_t row = 1; row <= dw().VisibleRowCount(); ++row) {
        SCOPED_TRACE(row);
        const auto amount = dw().ObjectArea("amount", row), date = dw().ObjectArea("order_date", row);
        const auto left = InkedColumns(
            titles, PixelRect(at.x + amount->x, at.y + amount->y, amount->width, amount->height));
        const auto right =
            InkedColumns(titles, PixelRect(at.x + date->x, at.y + date->y, date->width, date->height));
        ASSERT_FALSE(left.empty() || right.empty());
        EXPECT_GE(right.front() - left.back(), 6) << "pixels between the amount and the date";
    }
}

TEST_F(DemoWindow, AFilterSetThroughTheEngineDrawsFewerRows) {
    const int64_t before = DrawnRows(view.Render(*window));
    const int64_t room = dw().VisibleRowCount();
    rt::dw::DataWindow& engine = dw().engine();
    ASSERT_EQ(engine.SetFilter("status = 'C' and quantity > 40"), 1);
    engine.Filter();
    const int64_t left = engine.RowCount();
    ASSERT_GT(left, 0);
    ASSERT_LT(left, room);
    const QImage image = view.Render(*window);
    EXPECT_EQ(DrawnRows(image), left);
    EXPECT_LT(DrawnRows(image), before);
    for (int64_t row = 1; row <= left; ++row)
        EXPECT_TRUE(Inked(image, "order_id", row));
}

TEST_F(DemoWindow, TheFilterCheckBoxFiltersThroughThePanel) {
    const int64_t before = DrawnRows(view.Render(*window));
    ClickOn(*window->cbx_filter);
    ASSERT_TRUE(window->cbx_filter->Checked) << "the add-on is switched on";
    const std::string status_button = "b_vandrelmark5";
    ASSERT_NE(dw().engine().Describe(status_button + ".x"), "!") << "a header button over every column";

    ClickOn(dw(), status_button, 0);
    auto* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Visible) << "the panel opened under the button";
    rt::dw::DataWindow& list = panel->dw_vandrelmark->engine();
    ASSERT_EQ(list.RowCount(), 4) << "the four statuses";
    EXPECT_EQ(list.GetItemString(1, "item"), rt::NString("Cancelled"));

    ClickOn(*panel->cbx_1);                       // "(Select All)" off: nothing checked
    ClickOn(*panel->dw_vandrelmark, "check", 1);  // Cancelled
    ClickOn(*panel->cb_ok);
    EXPECT_FALSE(panel->Visible);
    const int64_t cancelled = dw().engine().RowCount();
    EXPECT_GT(cancelled, 0);
    EXPECT_EQ(dw().engine().Find("status <> 'C'", 1, cancelled), 0) << "only cancelled orders are left";
    EXPECT_EQ(cancelled + dw().engine().FilteredCount(), kDefaultOrders);
    EXPECT_EQ(DrawnRows(view.Render(*window)), std::min(cancelled, before));
    EXPECT_EQ(window->st_info->Text.get(), std::to_string(cancelled) + " of 300 orders");
    view.Sync();
    const QString caption = view.WidgetFor(*window)->windowTitle();
    EXPECT_TRUE(caption == "vandrelmark demo" ||
                caption.endsWith(QString::fromStdString(window->st_info->Text)))
        << "the caption states no count but the line's: " << caption.toStdString();

    // Switching off asks whether to restore the original filter and sort; OK with both ticked does.
    bool asked = false;
    viewer::testing::Later(50, [&] {
        for (rt::ui::Window* w : runtime->Windows()) {
            if (auto* prompt = dynamic_cast<vandrelmark::w_vandrelmark_prompt_to_restore*>(w)) {
                asked = true;
                ClickOn(*prompt->cb_ok);
            }
        }
    });
    ClickOn(*window->cbx_filter);
    EXPECT_TRUE(asked) << "the restore prompt showed";
    EXPECT_FALSE(window->cbx_filter->Checked);
    EXPECT_EQ(dw().engine().RowCount(), kDefaultOrders) << "switching off puts the original filter back";
    EXPECT_EQ(dw().engine().Describe(status_button + ".x"), "!");
    EXPECT_EQ(window->st_info->Text.get(), "300 orders");
}

TEST_F(DemoWindow, AGripResizeShowsEveryValueThatFits) {
    ClickOn(*window->cbx_filter);
    ClickOn(dw(), "b_vandrelmark2", 0);  // Customer: 24 names, more than the list shows at first
    auto* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Visible);
    rt::ui::DataWindowControl& list = *panel->dw_vandrelmark;
    ASSERT_EQ(list.engine().RowCount(), 24);
    ASSERT_LT(list.VisibleRowCount(), 24);
    const rt::ui::Point at = list.WindowPosition();
    view.Wheel(*window, {at.x + list.Width / 2, at.y + list.Height / 2}, 5);
    ASSERT_GT(list.FirstVisibleRow(), 1) << "scrolled to the last names";

    // The grip, dragged down and right far enough for every name.
    const rt::ui::Point grip = panel->p_resizer->WindowPosition();
    Drag(*panel->p_resizer, grip.x + 10, grip.y + 10, grip.x + 800, window->WorkSpaceHeight() - 10);
    ASSERT_GE(list.VisibleRowCount(), 24) << "every name fits now";
    EXPECT_EQ(list.FirstVisibleRow(), 1) << "the list shows its first names again, no empty space below";
    const QImage image = view.Render(*window);
    EXPECT_TRUE(Inked(image, list, "item", 1));
    EXPECT_TRUE(Inked(image, list, "item", 24));
}

TEST_F(DemoWindow, TheRestorePromptCentresItsMessageLines) {
    window->cbx_filter->iu_vandrelmark->promptusertorestore = true;
    ClickOn(*window->cbx_filter);
    ASSERT_TRUE(window->cbx_filter->Checked);
    dw().engine().SetSort("order_id D");
    dw().engine().Sort();
    std::vector<std::pair<int, int>> margins;  // left and right of each message line's text
    viewer::testing::Later(50, [&] {
        auto* w = dynamic_cast<vandrelmark::w_vandrelmark_prompt_to_restore*>(rt::ui::ModalWindow());
        ASSERT_NE(w, nullptr) << "the prompt is open";
        const QImage prompt = view.Render(*w);
        const QColor face = prompt.pixelColor(2, 2);
        for (const rt::ui::StaticText* line : {w->st_1, w->st_2}) {
            // The lines are designed wider than the window: centred in their own box, past its right edge.
            const QRect box = PixelRect(line->X, line->Y, line->Width, line->Height);
            const QRect r = box.intersected(prompt.rect());
            int first = r.right() + 1, last = r.left() - 1;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    if (prompt.pixelColor(x, y) == face) continue;
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
            margins.emplace_back(first - box.left(), box.right() - last);
        }
        ClickOn(*w->cb_cancel);
    });
    ClickOn(*window->cbx_filter);
    EXPECT_TRUE(window->cbx_filter->Checked) << "Cancel keeps the add-on on";
    ASSERT_EQ(margins.size(), 2u);
    for (const auto& [left, right] : margins) {
        EXPECT_GT(left, 20) << "not at the left edge";
        EXPECT_NEAR(left, right, 3) << "as much room on either side";
    }
}

// A column resized by dragging its header edge while the panel shows: the host re-places the buttons,
// which puts the panel away, and the keys that follow go to the grid, not to the hidden command rows.
TEST_F(DemoWindow, ResizingAColumnUnderTheOpenPanelGivesTheKeysToTheGrid) {
    ClickOn(*window->cbx_filter);
    ClickOn(dw(), "b_vandrelmark5", 0);
    auto* panel = Panel();
    ASSERT_TRUE(panel && panel->Visible);
    ASSERT_EQ(rt::ui::GetFocus(), panel->dw_buttons);

    // The right edge of the first header text, above its header button.
    view.Sync();
    viewer::WindowWidget* widget = view.WidgetFor(*window);
    const auto text = dw().ObjectArea("order_id_t");
    ASSERT_TRUE(text.has_value());
    const rt::ui::Point at = dw().WindowPosition();
    const QPointF edge(viewer::PxX(at.x + text->x + text->width), viewer::PxY(at.y + text->y + 4));
    const std::string width = dw().engine().Describe("order_id.width");
    for (const auto& [type, dx] :
         {std::pair{QEvent::MouseMove, 0}, std::pair{QEvent::MouseButtonPress, 0},
          std::pair{QEvent::MouseMove, 20}, std::pair{QEvent::MouseButtonRelease, 20}}) {
        const QPointF pixel = edge + QPointF(dx, 0);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress || (type == QEvent::MouseMove && dx > 0)
                ? Qt::MouseButtons(Qt::LeftButton)
                : Qt::NoButton;
        QMouseEvent event(type, pixel, widget->mapToGlobal(pixel), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
    ASSERT_NE(dw().engine().Describe("order_id.width"), width) << "the column was resized";
    EXPECT_FALSE(panel->Visible);
    EXPECT_EQ(rt::ui::GetFocus(), &dw());

    const std::string sort = dw().engine().Describe("DataWindow.Table.Sort");
    for (const int key : {Qt::Key_Down, Qt::Key_Return}) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &up);
    }
    EXPECT_EQ(dw().engine().Describe("DataWindow.Table.Sort"), sort) << "no hidden command row sorted";
    EXPECT_FALSE(panel->Visible);
}

// Another application activated while the panel or its menu has the keyboard: the panel closes, and when
// the user comes back the keys go to the grid, as after every other road that puts the panel away.
TEST_F(DemoWindow, ComingBackFromAnotherApplicationGivesTheKeysToTheGrid) {
    struct Case {
        const char* label;
        bool menu;  // the Text Filters menu open beside the panel
    };
    for (const Case& c : {Case{"the panel", false}, Case{"its predefined filter menu", true}}) {
        SCOPED_TRACE(c.label);
        if (!window->cbx_filter->Checked) ClickOn(*window->cbx_filter);
        ClickOn(dw(), "customer", 3);
        ASSERT_EQ(dw().engine().GetRow(), 3);
        ClickOn(dw(), "b_vandrelmark2", 0);
        auto* panel = Panel();
        ASSERT_TRUE(panel && panel->Visible);
        rt::ui::Object* keyboard = panel;
        if (c.menu) {
            ClickOn(*panel->dw_buttons, "buttonname", panel->dw_buttons->engine().RowCount());
            auto* menu = window->cbx_filter->iu_vandrelmark->iu_vandrelmark_predeffilters.get();
            ASSERT_TRUE(menu && menu->Visible);
            keyboard = menu;
        }
        ASSERT_NE(rt::ui::GetFocus(), nullptr);
        ASSERT_EQ(rt::ui::GetFocus()->GetParent(), keyboard) << "the keyboard is on " << c.label;
        viewer::testing::RunFor(50);  // the window system's own activations settle first

        for (Qt::ApplicationState state : {Qt::ApplicationInactive, Qt::ApplicationActive}) {
            if (state == Qt::ApplicationActive) {
                ASSERT_TRUE(viewer::testing::WaitFor([&] { return !panel->Visible; })) << "the panel closes";
            }
            QApplicationStateChangeEvent event(state);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
        }
        EXPECT_EQ(rt::ui::GetFocus(), &dw());
        viewer::WindowWidget* widget = view.WidgetFor(*window);
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &key);
        }
        EXPECT_EQ(dw().engine().GetRow(), 4) << "Down moves the grid's row";
        EXPECT_FALSE(panel->Visible);
    }
}

// The window resized by the window system, with the panel open: the line and the grid are laid out for
// the new work space, the grid's scroll bars at its new edges, the panel put away with the keys on the
// grid, and the next panel grows only as far as the new work space; the picture shows it all.
TEST_F(DemoWindow, ResizingTheWindowLaysTheGridOutForTheNewSize) {
    ClickOn(*window->cbx_filter);
    ClickOn(dw(), "b_vandrelmark5", 0);
    auto* panel = Panel();
    ASSERT_TRUE(panel && panel->Visible);
    EXPECT_FALSE(viewer::HorizontalScrollBar(dw())) << "every column fits the first size";
    const int64_t rows_before = dw().VisibleRowCount();

    viewer::WindowWidget* widget = view.WidgetFor(*window);
    ASSERT_NE(widget, nullptr);
    const QSize size(700, 400);
    widget->resize(size);
    ASSERT_TRUE(viewer::testing::WaitFor([&] { return WorkSpaceRect(*window).size() == size; }))
        << "the runtime's work space follows";
    const int32_t width = window->WorkSpaceWidth(), height = window->WorkSpaceHeight();
    EXPECT_EQ(dw().X, w_demo::kMargin);
    EXPECT_EQ(dw().X + dw().Width, width - w_demo::kMargin) << "the grid to the right edge";
    EXPECT_EQ(dw().Y + dw().Height, height - w_demo::kMargin) << "and to the bottom";
    EXPECT_EQ(window->st_info->X + window->st_info->Width, width - w_demo::kMargin)
        << "the line at the right";
    EXPECT_LT(dw().VisibleRowCount(), rows_before);
    const auto across = viewer::HorizontalScrollBar(dw());
    const auto down = viewer::VerticalScrollBar(dw());
    ASSERT_TRUE(across && down) << "the columns no longer fit";
    const QRect grid = PixelRect(dw().X, dw().Y, dw().Width, dw().Height);
    EXPECT_TRUE(grid.contains(across->rect) && grid.contains(down->rect));
    EXPECT_GE(across->rect.bottom(), grid.bottom() - 2) << "the bar along the grid's new bottom";
    EXPECT_GE(down->rect.right(), grid.right() - 2) << "the bar along its new right edge";
    EXPECT_GT(across->maximum, 0);
    const std::string file = ::testing::TempDir() + "resized_demo.png";
    ASSERT_EQ(WriteSnapshot(view, *window, file), "");
    const QImage shot(QString::fromStdString(file));
    EXPECT_EQ(shot.size(), FrameRect(*window).size());
    const QPoint at = WorkSpaceRect(*window).topLeft() - FrameRect(*window).topLeft();
    const QImage work = view.Render(*window);
    EXPECT_EQ(work.size(), size);
    EXPECT_EQ(shot.copy(QRect(at, size)), work) << "the work space in its frame";
    int inked = 0;
    for (const QRect& bar : {across->rect, down->rect}) {
        for (int y = bar.top(); y <= bar.bottom(); ++y) {
            for (int x = bar.left(); x <= bar.right(); ++x)
                inked += shot.pixelColor(QPoint(x, y) + at).lightness() < 100;
        }
    }
    EXPECT_GT(inked, 20) << "the scroll bars' arrows show";
    EXPECT_FALSE(panel->Visible) << "the panel placed for the old size is put away";
    EXPECT_EQ(rt::ui::GetFocus(), &dw());
    const int64_t row = dw().engine().GetRow();
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &key);
    }
    EXPECT_EQ(dw().engine().GetRow(), row + 1) << "Down moves the grid's row";

    // The next panel, its grip dragged past the window's corner, stays inside the new work space.
    ClickOn(dw(), "b_vandrelmark5", 0);
    ASSERT_TRUE(panel->Visible);
    const rt::ui::Point grip = panel->p_resizer->WindowPosition();
    Drag(*panel->p_resizer, grip.x + 10, grip.y + 10, width + 400, height + 400);
    EXPECT_EQ(panel->X + panel->Width, width);
    EXPECT_EQ(panel->Y + panel->Height, height);
}

// On a screen smaller than the window (a scale of 2 on a small screen), the window opens fitted to it
// and the grid is laid out for the room there is.
TEST_F(DemoWindow, OnASmallScreenTheWindowOpensFittedAndLaidOut) {
    rt::ui::ScopedRuntime small;
    small->SetScreenSize(rt::ui::PixelsToUnits(640, rt::ui::Axis::Horizontal),
                         rt::ui::PixelsToUnits(450, rt::ui::Axis::Vertical));
    viewer::Viewer small_view(*small);
    std::string error;
    rt::ui::Ref<w_demo> w = OpenDemo(*small, data, {}, error);
    ASSERT_TRUE(rt::ui::IsValid(w)) << error;
    ASSERT_LT(w->X, 0) << "centred for its own size, it would begin left of the screen";
    small_view.Sync();
    viewer::WindowWidget* widget = small_view.WidgetFor(*w);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->pos(), small_view.AvailableArea().topLeft());
    ASSERT_TRUE(viewer::testing::WaitFor([&] { return WorkSpaceRect(*w).size() == widget->size(); }));
    EXPECT_LE(FrameRect(*w).width(), 640);
    EXPECT_LE(FrameRect(*w).height(), 450);
    EXPECT_EQ(w->dw_1->X + w->dw_1->Width, w->WorkSpaceWidth() - w_demo::kMargin);
    EXPECT_EQ(w->dw_1->Y + w->dw_1->Height, w->WorkSpaceHeight() - w_demo::kMargin);
}

// The bounding box of the pixels of `r` darker than `lightness`; empty when there are none.
QRect DarkerThan(const QImage& image, const QRect& r, int lightness) {
    QRect box;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (image.pixelColor(x, y).lightness() < lightness) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The panel's check boxes, "(Select All)" and the value list's, all checked: each mark lies in the middle
// of its box, clear of the frame.
TEST_F(DemoWindow, CheckMarksLieInsideTheirBoxes) {
    ClickOn(*window->cbx_filter);
    ClickOn(dw(), "b_vandrelmark5", 0);
    auto* panel = Panel();
    ASSERT_TRUE(panel && panel->Visible);
    const QImage image = view.Render(*window);
    // Where each box lies: the left end of the check box, the check cell of each list row.
    std::vector<std::pair<std::string, QRect>> boxes;
    const rt::ui::Point select_all = panel->cbx_1->WindowPosition();
    boxes.emplace_back("(Select All)", PixelRect(select_all.x, select_all.y, 90, panel->cbx_1->Height));
    rt::ui::DataWindowControl& list = *panel->dw_vandrelmark;
    const rt::ui::Point at = list.WindowPosition();
    for (int64_t row = 1; row <= list.engine().RowCount(); ++row) {
        if (row == list.engine().GetRow()) continue;  // its focus rectangle runs along the box
        const auto cell = list.ObjectArea("check", row);
        ASSERT_TRUE(cell.has_value());
        boxes.emplace_back(*list.engine().GetItemString(row, "item"),
                           PixelRect(at.x + cell->x, at.y + cell->y, cell->width, cell->height));
    }
    for (const auto& [label, place] : boxes) {
        SCOPED_TRACE(label);
        // The box is 13 pixels square at the left, in the middle down: look a pixel around it, not at the
        // text beside it or the row's focus rectangle.
        const QRect around(place.left(), place.center().y() - 7, 15, 15);
        const QRect frame = DarkerThan(image, around, 225);
        ASSERT_GE(frame.width(), 11) << "the box";
        const QRect mark = DarkerThan(image, frame.adjusted(1, 1, -1, -1), 200);
        ASSERT_FALSE(mark.isEmpty()) << "checked";
        EXPECT_TRUE(frame.adjusted(2, 2, -2, -2).contains(mark))
            << "a white pixel between the mark and the frame";
        EXPECT_EQ(mark.top() - frame.top(), frame.bottom() - mark.bottom()) << "in the middle down";
        EXPECT_EQ(mark.left() - frame.left(), frame.right() - mark.right()) << "and across";
    }
}

// A column sorted from its panel: its header button shows the sort arrow beside a drop-down arrow about as
// large as the plain buttons' own.
TEST_F(DemoWindow, ASortedColumnsButtonShowsAFullDropDownArrow) {
    ClickOn(*window->cbx_filter);
    ClickOn(dw(), "b_vandrelmark5", 0);
    auto* panel = Panel();
    ASSERT_TRUE(panel && panel->Visible);
    ClickOn(*panel->dw_buttons, "buttonname", 1);  // Sort A to Z
    ASSERT_FALSE(panel->Visible);
    const QImage image = view.Render(*window);
    const rt::ui::Point at = dw().WindowPosition();
    // The dark grey ink of a button's picture: its drop-down arrow, not the blue sort arrow.
    auto arrow = [&](const std::string& button) {
        const auto area = dw().ObjectArea(button);
        const QRect r = PixelRect(at.x + area->x, at.y + area->y, area->width, area->height);
        QRect ink;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::max({c.red(), c.green(), c.blue()}) < 80) ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    };
    const QRect plain = arrow("b_vandrelmark1"), sorted = arrow("b_vandrelmark5");
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_EQ(sorted.height(), plain.height());
    EXPECT_GE(sorted.width(), plain.width() - 1);
}

// The custom filter dialog as "Begins With..." opens it, used as a person does: a click into the value and
// typed letters, a click on the operator's arrow; the screenshot then shows both, the list reaching past
// the dialog's bottom. A click in the list picks "contains", more typing, Enter.
class CustomFilterDialog : public DemoWindow {
  protected:
    // The Customer column's "Text Filters" menu, then its row `text`; `inside` runs in the dialog it opens,
    // which is cancelled afterwards should it still be open.
    void OpenFromTheMenu(const char* text, const std::function<void(w_vandrelmark_custom&)>& inside) {
        ClickOn(*window->cbx_filter);
        ClickOn(dw(), "b_vandrelmark2", 0);
        auto* panel = Panel();
        ASSERT_NE(panel, nullptr);
        ClickOn(*panel->dw_buttons, "buttonname", panel->dw_buttons->engine().RowCount());
        auto* menu = dynamic_cast<vandrelmark::u_vandrelmark_predeffilters*>(
            window->cbx_filter->iu_vandrelmark->iu_vandrelmark_predeffilters.get());
        ASSERT_TRUE(menu && menu->Visible) << "Text Filters opens the menu";
        rt::dw::DataWindow& rows = menu->dw_1->engine();
        const int64_t row = rows.Find(std::string("displaytext = '") + text + "'", 1, rows.RowCount());
        ASSERT_GT(row, 0) << text;
        viewer::testing::Later(50, [&] {
            auto* dialog = dynamic_cast<w_vandrelmark_custom*>(rt::ui::ModalWindow());
            ASSERT_NE(dialog, nullptr) << "the dialog is open";
            const rt::ui::Ref<rt::ui::Window> open(dialog);
            inside(*dialog);
            for (int i = 0; i < 2 && rt::ui::IsValid(open); ++i)
                SendKey(Front(), Qt::Key_Escape, 0, {});
        });
        ClickOn(*menu->dw_1, "displaytext", row);
    }
    std::function<QWidget*()> Front() {
        return [this]() -> QWidget* {
            view.Sync();
            rt::ui::Window* w = rt::ui::ModalWindow();
            return view.WidgetFor(w ? *w : *window);
        };
    }
    static bool Inked(const QImage& image, const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (image.pixelColor(x, y).lightness() < 100) return true;
            }
        }
        return false;
    }
};

TEST_F(CustomFilterDialog, AScreenshotShowsTheTypedValueAndTheOpenOperatorList) {
    const std::string file = ::testing::TempDir() + "custom_filter_dialog.png";
    OpenFromTheMenu("Begins With...", [&](w_vandrelmark_custom& dialog) {
        ClickOn(*dialog.dw_parm1, "item", 1);
        SendText(Front(), "Kes");
        EXPECT_EQ(dialog.dw_parm1->GetText(), "Kes");
        const rt::ui::DataWindowControl::Area arrow =
            rt::ui::DataWindowControl::DropDownArrowArea(*dialog.dw_filter1->ObjectArea("item", 1));
        ClickOn(*dialog.dw_filter1, arrow.x + arrow.width / 2, arrow.y + arrow.height / 2);
        const rt::ui::DataWindowControl::DropDownView list = dialog.dw_filter1->DropDown();
        ASSERT_TRUE(list.open) << "a click on the arrow drops the operator list";

        ASSERT_EQ(WriteSnapshot(view, *window, file), "");
        const QImage shot(QString::fromStdString(file));
        ASSERT_FALSE(shot.isNull());
        // The canvas holds the main window and the dialog in their frames and the list, where each lies on
        // the screen: the dialog and its list over the main window, both windows centred.
        const rt::ui::Point filter_at = dialog.dw_filter1->WindowPosition();
        const QRect list_place = viewer::PixelRect(filter_at.x + list.area.x, filter_at.y + list.area.y,
                                                   list.area.width, list.area.height)
                                     .translated(WorkSpaceRect(dialog).topLeft());
        const QPoint origin = FrameRect(*window).united(FrameRect(dialog)).united(list_place).topLeft();
        EXPECT_EQ(shot.size(), FrameRect(*window).size()) << "the main window's frame holds everything";
        const QPoint dialog_at = WorkSpaceRect(dialog).topLeft() - origin;
        // Each window's caption above its work space: the dialog's the active one, the main window's behind
        // it inactive.
        auto caption = [&](const rt::ui::Window& w) {
            const int height = viewer::PxY(rt::ui::Window::kTitleBarHeight);
            const QRect work_space = WorkSpaceRect(w).translated(-origin);
            return QRect(work_space.left(), work_space.top() - height, work_space.width(), height - 1);
        };
        auto caption_colour = [&](const rt::ui::Window& w) {
            return shot.pixelColor(caption(w).left(), caption(w).center().y());
        };
        EXPECT_GT(caption_colour(dialog).hsvSaturation(), caption_colour(*window).hsvSaturation());
        EXPECT_TRUE(Inked(shot, caption(dialog).adjusted(20, 0, 0, 0))) << "the dialog's title";
        EXPECT_TRUE(Inked(shot, caption(*window).adjusted(20, 0, 0, 0))) << "the main window's title";
        auto cell = [&](const rt::ui::DataWindowControl& control) {
            const rt::ui::Point at = control.WindowPosition();
            const auto area = control.ObjectArea("item", 1);
            return PixelRect(at.x + area->x, at.y + area->y, area->width, area->height).translated(dialog_at);
        };
        EXPECT_TRUE(Inked(shot, cell(*dialog.dw_parm1).adjusted(0, 0, -viewer::PxX(arrow.width), 0)))
            << "the typed value";
        const QRect shown = list_place.translated(-origin);
        const QPoint current(shown.right() - 8,  // right of the text
                             shown.top() + viewer::PxY(list.header_height +
                                                       (list.current_row - list.first_row) * list.row_height +
                                                       list.row_height / 2));
        EXPECT_EQ(list.current_row, 8) << "begins with";
        EXPECT_EQ(shot.pixelColor(current), QApplication::palette().color(QPalette::Highlight))
            << "the list's current row, the operator the dialog opened with";
        EXPECT_TRUE(Inked(shot, QRect(shown.left(), shown.bottom() - viewer::PxY(list.row_height) + 1,
                                      shown.width(), viewer::PxY(list.row_height))))
            << "the last operator";
        EXPECT_GT(shown.bottom(), dialog_at.y() + WorkSpaceRect(dialog).height())
            << "the list reaches past the dialog";

        // A click in the list picks "contains"; the value is typed on.
        viewer::DropDownPopup* popup = view.drop_down_popup();
        ASSERT_TRUE(popup && popup->isVisible());
        const int64_t contains = list.list->Find("filtertype = 'contains'", 1, list.list->RowCount());
        const QPointF in_list(popup->width() / 3.0,
                              viewer::PxY(list.header_height + (contains - list.first_row) * list.row_height +
                                          list.row_height / 2));
        for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
            QMouseEvent event(type, in_list, popup->mapToGlobal(in_list),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(popup, &event);
        }
        EXPECT_EQ(dialog.dw_filter1->engine().GetItemString(1, "item"), rt::NString("contains"));
        ClickOn(*dialog.dw_parm1, "item", 1);
        SendText(Front(), "tr?l");
        SendKey(Front(), Qt::Key_Return, 0, {});
    });
    EXPECT_EQ(rt::ui::ModalWindow(), nullptr) << "Enter pressed OK";
    const rt::dw::DataWindow& grid = dw().engine();
    EXPECT_GT(grid.RowCount(), 0);
    EXPECT_EQ(grid.Find("customer <> 'Kestrel Aviation'", 1, grid.RowCount()), 0)
        << "contains Kestr?l: " << grid.Describe("DataWindow.Table.Filter");
}

// The first column of `r` in `image` that holds ink (pixels of a lightness far from `background`'s),
// or -1.
int FirstInk(const QImage& image, const QRect& r, const QColor& background) {
    for (int x = r.left(); x <= r.right(); ++x) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            if (std::abs(image.pixelColor(x, y).lightness() - background.lightness()) > 90) return x;
        }
    }
    return -1;
}

// The operator list dropped from its cell: its border lies around the rows, not over them, and each text
// begins inside its object where the list's design places it, right of the border.
TEST_F(CustomFilterDialog, TheOperatorListsTextsStandOffItsBorder) {
    OpenFromTheMenu("Begins With...", [&](w_vandrelmark_custom& dialog) {
        const rt::ui::DataWindowControl::Area arrow =
            rt::ui::DataWindowControl::DropDownArrowArea(*dialog.dw_filter1->ObjectArea("item", 1));
        ClickOn(*dialog.dw_filter1, arrow.x + arrow.width / 2, arrow.y + arrow.height / 2);
        const rt::ui::DataWindowControl::DropDownView list = dialog.dw_filter1->DropDown();
        ASSERT_TRUE(list.open);
        const std::optional<viewer::Viewer::DropDownPicture> picture = view.RenderDropDown();
        ASSERT_TRUE(picture.has_value());
        const QImage& image = picture->image;
        const QColor border = image.pixelColor(0, image.height() / 2);
        ASSERT_LT(border.lightness(), 160) << "the list's border at its left edge";
        // The text column's place in the list's design, right of the border; a text begins inside its
        // object, never on its edge.
        const int text_x = 1 + viewer::PxX(std::stoi(list.list->Describe("displaytext.x")));
        int texts = 0;
        for (int64_t i = 0; i < list.rows_shown; ++i) {
            const int64_t row = list.first_row + i;
            const std::string text = *list.list->GetItemString(row, "displaytext");
            SCOPED_TRACE(text);
            const int top = viewer::PxY(list.header_height + i * list.row_height);
            const int bottom = std::min(viewer::PxY(list.header_height + (i + 1) * list.row_height) - 1,
                                        image.height() - 2);  // above the border's bottom line
            const QColor background = image.pixelColor(image.width() / 2, top);
            if (row == list.current_row) {
                EXPECT_EQ(background, QApplication::palette().color(QPalette::Highlight))
                    << "the current row";
                EXPECT_EQ(image.pixelColor(0, (top + bottom) / 2), border) << "the border beside it";
                EXPECT_EQ(image.pixelColor(1, (top + bottom) / 2), background) << "and the highlight within";
            }
            if (text.empty()) continue;
            ++texts;
            EXPECT_GE(FirstInk(image, QRect(1, top, image.width() / 2, bottom - top + 1), background),
                      text_x + 1);
        }
        EXPECT_GT(texts, 5);
    });
}

// The demo with --grouped: the orders grouped by region.
class GroupedDemoWindow : public DemoWindow {
  protected:
    GroupedDemoWindow() : DemoWindow(HostChoices{0, true, true}) {}
    // The regions' groups in order; every row of a group is of its region.
    std::vector<std::string> Regions() {
        const rt::dw::DataWindow& engine = dw().engine();
        std::vector<std::string> regions;
        for (int64_t row = 1; row <= engine.RowCount(); ++row) {
            const std::string region = *engine.GetItemString(row, "region");
            if (engine.GroupStartLevel(row) == 1) regions.push_back(region);
            EXPECT_EQ(region, regions.back()) << "row " << row;
        }
        return regions;
    }
};

TEST_F(GroupedDemoWindow, TheRegionsStayWholeThroughThePanelsSort) {
    EXPECT_EQ(Regions(), (std::vector<std::string>{"E", "N", "S", "W"}));
    const QImage image = view.Render(*window);
    EXPECT_TRUE(Inked(image, "region_group", 1)) << "the first region's name in its header";
    const auto band = dw().BandTop("header.1", 1);
    ASSERT_TRUE(band.has_value());
    const rt::ui::Point at = dw().WindowPosition();
    EXPECT_EQ(image.pixelColor(viewer::PxX(at.x + 2000), viewer::PxY(at.y + dw().Content().y + *band + 4)),
              QColor(220, 230, 242))
        << "the group header's colour across the grid";

    // The user sorts the customers A to Z from their panel: within each region.
    ClickOn(*window->cbx_filter);
    ASSERT_TRUE(window->cbx_filter->Checked);
    ClickOn(dw(), "b_vandrelmark2", 0);
    auto* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Visible);
    ClickOn(*panel->dw_buttons, "buttonname", 1);  // Sort A to Z
    EXPECT_FALSE(panel->Visible);
    EXPECT_EQ(Regions(), (std::vector<std::string>{"E", "N", "S", "W"}));
    const rt::dw::DataWindow& engine = dw().engine();
    for (int64_t row = 2; row <= engine.RowCount(); ++row) {
        if (engine.GroupStartLevel(row) != 0) continue;
        EXPECT_LE(rt::CompareText(*engine.GetItemString(row - 1, "customer"),
                                  *engine.GetItemString(row, "customer")),
                  0)
            << "row " << row;
    }
}

TEST_F(DemoWindow, AMillionRowsScrollToTheEnd) {
    rt::ui::ScopedRuntime big;
    viewer::Viewer big_view(*big);
    const DataSet million = OrdersDataSet(1'000'000);
    std::string error;
    rt::ui::Ref<w_demo> w = OpenDemo(*big, million, {}, error);
    ASSERT_TRUE(rt::ui::IsValid(w)) << error;
    EXPECT_EQ(w->st_info->Text.get(), "1,000,000 orders");
    rt::ui::DataWindowControl& grid = *w->dw_1;
    ASSERT_EQ(grid.engine().RowCount(), 1'000'000);
    const int64_t last_page = 1'000'000 - grid.VisibleRowCount() + 1;
    big_view.Wheel(*w, {2000, 1000}, 400'000);
    EXPECT_EQ(grid.FirstVisibleRow(), last_page) << "the wheel stops at the last page";
    big_view.Wheel(*w, {2000, 1000}, 1);
    EXPECT_EQ(grid.FirstVisibleRow(), last_page);
    const QImage image = big_view.Render(*w);
    const auto area = grid.ObjectArea("order_id", 1'000'000);
    ASSERT_TRUE(area.has_value()) << "the last row shows";
    const rt::ui::Point at = grid.WindowPosition();
    const QRect r = PixelRect(at.x + area->x, at.y + area->y, area->width, area->height);
    bool ink = false;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            ink = ink || image.pixelColor(x, y).lightness() < 100;
    }
    EXPECT_TRUE(ink);
    // Scrolled by the program past the last page, the wheel never pulls the rows back down.
    grid.ScrollVertically(1'000'000);
    big_view.Wheel(*w, {2000, 1000}, 1);
    EXPECT_EQ(grid.FirstVisibleRow(), 1'000'000);
}

}  // namespace
}  // namespace vandrelmark::demo
