// A window's size between the window system and the runtime: a resize that Qt reports reaches the runtime's
// work space and resize event, with the size type of a maximised, minimised or restored window; a window
// that is not resizable keeps a fixed size; and a window larger than the screen opens fitted into it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <vector>

#include "platform/ui/context.h"
#include "platform/ui/window.h"
#include "tests/viewer/qt_app.h"
#include "viewer/pixels.h"
#include "viewer/screen_fit.h"
#include "viewer/viewer.h"
#include "viewer/window_frame.h"
#include "viewer/window_widget.h"

namespace vandrelmark::viewer {
namespace {

using namespace rt::ui;
using namespace vandrelmark::viewer::testing;

// What a window's resize event heard.
struct Heard {
    SizeType type;
    // In the runtime's units, not pixels.
    int32_t width, height;
    bool operator==(const Heard&) const = default;
};
// Lets GoogleTest print a failed comparison readably; the size type appears as its number.
void PrintTo(const Heard& h, std::ostream* os) {
    *os << "(" << static_cast<uint32_t>(h.type) << ", " << h.width << ", " << h.height << ")";
}

class w_sizable : public Window {
  public:
    w_sizable() : Window("w_sizable") {
        Title = "Sizable";
        BackColor = 255;  // red
        Move(400, 300);
        ResizeWorkSpace(3000, 2000);
        Resizable = true;
        // Records each event without filtering, so a test can tell a missing resize from a doubled
        // one.
        resize.Bind([this](SizeType type, int32_t width, int32_t height) {
            heard.push_back({type, width, height});
            return 0L;
        });
    }
    std::vector<Heard> heard;
};

// Opens no window itself, because some tests must set properties before opening. The viewer refers
// to the runtime, so the runtime is declared first.
class WindowSize : public ::testing::Test {
  protected:
    WindowWidget* Widget(const Window& window) {
        viewer.Sync();
        return viewer.WidgetFor(window);
    }
    // The work space of `w` in pixels, as the runtime has it.
    static QSize RuntimeSize(const Window& w) { return WorkSpaceRect(w).size(); }

    QApplication& app = TestApp();  // before the viewer, which watches the application
    ScopedRuntime runtime;
    Viewer viewer{*runtime};
};

TEST_F(WindowSize, AResizeByTheWindowSystemReachesTheRuntimeAndItsResizeEvent) {
    Ref<w_sizable> w;
    Open(w);
    WindowWidget* widget = Widget(*w);
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible());
    EXPECT_EQ(widget->size(), RuntimeSize(*w));
    // A size strictly between the minimum and the maximum is what leaves room to resize; a fixed
    // window has all three equal.
    EXPECT_LT(widget->minimumSize().width(), widget->size().width()) << "the user may resize it";
    EXPECT_GT(widget->maximumSize().width(), widget->size().width());
    // A resize still queued from opening would be delivered here and show up in `heard`.
    ProcessEvents();
    EXPECT_TRUE(w->heard.empty()) << "opening in the size the runtime gave is no resize";

    widget->resize(900, 500);
    // Until the runtime has laid the window out for it, the new room shows the window's background.
    const QImage early = widget->grab().toImage();
    // Two pixels in from the bottom-right corner. At 900 pixels wide this lies to the right of the
    // old work space, whose 3000 units are about 652 pixels, so the colour comes from the room
    // just gained.
    EXPECT_EQ(early.pixelColor(early.width() - 2, early.height() - 2), QColor(255, 0, 0));
    // The runtime hears of the new size after the event loop has run, not within resize().
    ASSERT_TRUE(WaitFor([&] { return !w->heard.empty(); }));
    EXPECT_THAT(w->heard,
                ::testing::ElementsAre(Heard{SizeType::Restored, PixelsToUnits(900, Axis::Horizontal),
                                             PixelsToUnits(500, Axis::Vertical)}));
    EXPECT_EQ(RuntimeSize(*w), QSize(900, 500)) << "the work space follows";
    EXPECT_EQ(w->X, 400) << "and the frame's place stays";
    // Sync carries the runtime's size to the widget, so it would undo the user's resize if the
    // runtime had not taken it over.
    viewer.Sync();
    EXPECT_EQ(widget->size(), QSize(900, 500)) << "the viewer does not put the old size back";

    // Maximised, minimised and restored by the window system.
    struct Case {
        const char* label;
        void (QWidget::*show)();
        SizeType type;
    };
    // The order matters, as each row starts from the state the row before left: both restored rows
    // need a maximised or minimised window to come back from.
    const Case cases[] = {
        {"maximised", &QWidget::showMaximized, SizeType::Maximized},
        {"restored", &QWidget::showNormal, SizeType::Restored},
        {"minimised", &QWidget::showMinimized, SizeType::Minimized},
        {"restored from the task bar", &QWidget::showNormal, SizeType::Restored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        w->heard.clear();
        const QSize before = RuntimeSize(*w);
        (widget->*c.show)();
        ASSERT_TRUE(WaitFor([&] { return !w->heard.empty(); }));
        // Gives a second event the chance to arrive before the count is checked, so one change of
        // state must raise exactly one.
        ProcessEvents();
        ASSERT_EQ(w->heard.size(), 1u) << ::testing::PrintToString(w->heard);
        EXPECT_EQ(w->heard[0].type, c.type);
        if (c.type == SizeType::Minimized) {
            // The event reports 0 by 0 while the work space stays as it was, so a handler must not
            // take these numbers for the window's size.
            EXPECT_EQ(w->heard[0], (Heard{c.type, 0, 0}));
            EXPECT_EQ(RuntimeSize(*w), before) << "a minimised window keeps its size for its return";
        } else {
            // The widget is asked for the size, since how large a maximised window gets is up to
            // the window system.
            EXPECT_EQ(w->heard[0], (Heard{c.type, PixelsToUnits(widget->width(), Axis::Horizontal),
                                          PixelsToUnits(widget->height(), Axis::Vertical)}));
            EXPECT_EQ(RuntimeSize(*w), widget->size());
        }
    }
}

TEST_F(WindowSize, AWindowThatIsNotResizableHasTheRuntimesSizeFixed) {
    // Built by hand because Resizable has to be set before the window opens. The Ref is taken
    // before the move, which leaves `owned` empty.
    auto owned = std::make_unique<w_sizable>();
    owned->Resizable = false;
    Ref<w_sizable> w(owned.get());
    OpenWindow(std::move(owned));
    WindowWidget* widget = Widget(*w);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->minimumSize(), RuntimeSize(*w));
    EXPECT_EQ(widget->maximumSize(), RuntimeSize(*w));
    w->ResizeWorkSpace(2000, 1000);
    viewer.Sync();
    EXPECT_EQ(widget->size(), RuntimeSize(*w)) << "the runtime's own resize";
    // The fixed limits have to move along with the runtime's own resize, or the old maximum would
    // hold the widget back.
    EXPECT_EQ(widget->maximumSize(), RuntimeSize(*w));
    w->Resizable = true;
    viewer.Sync();
    EXPECT_GT(widget->maximumSize().width(), widget->width()) << "made resizable";
    ProcessEvents();
    EXPECT_TRUE(w->heard.empty()) << "the runtime's own sizes raise no resize event";
}

TEST_F(WindowSize, AWindowLargerThanTheScreenOpensFittedIntoIt) {
    // A screen of 640 by 450 pixels: at scale 2, a screen of 1280 by 900.
    runtime->SetScreenSize(PixelsToUnits(640, Axis::Horizontal), PixelsToUnits(450, Axis::Vertical));
    const QRect screen = viewer.AvailableArea();
    ASSERT_EQ(screen.size(), QSize(640, 450));
    struct Case {
        const char* label;
        bool resizable;
    };
    // The fitting must work for a fixed window too, although the user could not resize it.
    for (const Case c : {Case{"resizable", true}, Case{"fixed", false}}) {
        SCOPED_TRACE(c.label);
        auto owned = std::make_unique<w_sizable>();
        owned->Resizable = c.resizable;
        owned->ResizeWorkSpace(4840, 2400);  // 1052 by 597 pixels
        // Centring a work space of 1052 pixels on a screen of 640 puts its left edge near (640 -
        // 1052) / 2 = -206, which is why X is negative below.
        owned->Center = true;
        Ref<w_sizable> w(owned.get());
        OpenWindow(std::move(owned));
        ASSERT_LT(w->X, 0) << "centred, the frame begins left of the screen";
        WindowWidget* widget = Widget(*w);
        ASSERT_NE(widget, nullptr);
        // The work space and the frame the runtime draws around it, in the screen.
        const QRect frame = FrameRect(*w);
        // The frame's thickness on each side. QRect's right() and bottom() are one less than the
        // true edge, but that cancels out in the differences.
        const QMargins decoration(
            WorkSpaceRect(*w).left() - frame.left(), WorkSpaceRect(*w).top() - frame.top(),
            frame.right() - WorkSpaceRect(*w).right(), frame.bottom() - WorkSpaceRect(*w).bottom());
        EXPECT_EQ(widget->pos(), screen.topLeft()) << "the caption at the screen's top-left corner";
        // The widget covers the work space alone, so the frame's margins come off the screen's
        // size.
        EXPECT_EQ(widget->size(), screen.size().shrunkBy(decoration)) << "the frame as large as the screen";
        ASSERT_TRUE(WaitFor([&] { return RuntimeSize(*w) == widget->size(); }))
            << "the runtime hears of the size the screen had room for";
        // The fitting counts as a single resize by the window system, with the size the widget
        // really got.
        EXPECT_THAT(w->heard, ::testing::ElementsAre(Heard{SizeType::Restored,
                                                           PixelsToUnits(widget->width(), Axis::Horizontal),
                                                           PixelsToUnits(widget->height(), Axis::Vertical)}));
        viewer.Sync();
        EXPECT_EQ(widget->pos(), screen.topLeft()) << "where it stays";
        // Closes this window so that the next case starts without it.
        Close(*w);
    }
}

TEST(ScreenFit, AFrameIsShrunkAndMovedJustEnoughToLieOnTheScreen) {
    // The usable area runs from y 30 to 900 and from x 0 to 1280.
    const QRect screen(0, 30, 1280, 870);  // a task bar above
    struct Case {
        const char* label;
        QRect frame, fitted;
    };
    // A frame is first cut to the screen's size and then moved. Off the right, 1000 + 400 = 1400
    // is 120 too far, so x becomes 880; off the bottom, 800 + 300 = 1100 is 200 too far, so y
    // becomes 600. A height of 1000 is cut to 870, which fits at y 30 alone. A frame that fits
    // keeps its size, and an empty one comes back as it was.
    const Case cases[] = {
        {"inside: unchanged", {100, 100, 400, 300}, {100, 100, 400, 300}},
        {"filling it exactly", {0, 30, 1280, 870}, {0, 30, 1280, 870}},
        {"larger both ways, centred", {-417, -152, 2104, 1194}, {0, 30, 1280, 870}},
        {"off the left", {-50, 100, 400, 300}, {0, 100, 400, 300}},
        {"under the task bar", {100, 0, 400, 300}, {100, 30, 400, 300}},
        {"off the right", {1000, 100, 400, 300}, {880, 100, 400, 300}},
        {"off the bottom", {100, 800, 400, 300}, {100, 600, 400, 300}},
        {"too wide only", {300, 100, 2000, 300}, {0, 100, 1280, 300}},
        {"too high, off the bottom", {100, 500, 400, 1000}, {100, 30, 400, 870}},
        {"empty", {100, 100, 0, 0}, {100, 100, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(FitFrame(c.frame, screen), c.fitted);
    }
}

}  // namespace
}  // namespace vandrelmark::viewer
