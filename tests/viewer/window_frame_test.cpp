// Windows in their frames, as pictures made offscreen show them: the border and the caption in the frame
// metrics around the work space where the runtime puts it, the caption's colours by the window's
// activation, its icon and its title.
#include "viewer/window_frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <cstdlib>

#include "platform/ui/context.h"
#include "tests/viewer/qt_app.h"
#include "viewer/pixels.h"
#include "viewer/viewer.h"

namespace vandrelmark::viewer {
namespace {

using namespace rt::ui;
using namespace vandrelmark::viewer::testing;

const QColor kRed(255, 0, 0);

class w_framed : public Window {
  public:
    w_framed() : Window("w_framed") {
        Title = "Orders";
        // The red channel is the low byte of the colour number, so 255 comes out as kRed in the
        // pictures.
        BackColor = 255;  // red: the work space
        Move(1001, 803);
        ResizeWorkSpace(2000, 1000);
    }
};

// Whether two colours are the same but for a gradient's step or two.
bool Near(const QColor& a, const QColor& b) {
    // Up to 2 per channel passes: 153 against 155 is near, 153 against 156 is not.
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

// Whether dark pixels, such as those of title text, lie in `r`. Lightness is the mean of the
// largest and the smallest channel: 181 for the active caption's (153, 180, 209) and 105 for the
// border's darkest grey, so neither falls below 80. `r` has to lie within the image.
bool Inked(const QImage& image, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (image.pixelColor(x, y).lightness() < 80) return true;
        }
    }
    return false;
}

class WindowFrame : public ::testing::Test {
  protected:
    // The members exist before this body runs, so the runtime and the viewer are there when the
    // window opens. Each test gets its own set.
    WindowFrame() { Open(w); }
    // The picture of `window` in its frame, and where its work space lies in it.
    QImage Framed(const Window& window) { return viewer.RenderWithFrame(window); }
    // Both rectangles share one coordinate system, so the subtraction takes out the window's own
    // position: with caption and border it leaves (3, 22).
    static QPoint WorkSpaceAt(const Window& window) {
        return WorkSpaceRect(window).topLeft() - FrameRect(window).topLeft();
    }
    // The caption's colour at its left end, beside the icon, half way down.
    QColor CaptionColor(const Window& window) {
        const QPoint at = WorkSpaceAt(window);
        // With a caption 19 pixels high under a 3-pixel border this reads row 22 - 9 = 13. The
        // first caption column lies left of the icon, which begins 2 pixels further in.
        return Framed(window).pixelColor(at.x(), at.y() - PxY(Window::kTitleBarHeight) / 2);
    }

    QApplication& app = TestApp();  // before the viewer, which watches the application
    ScopedRuntime runtime;
    Viewer viewer{*runtime};
    Ref<w_framed> w;
};

TEST_F(WindowFrame, TheBorderAndTheCaptionLieAroundTheWorkSpaceWhereTheRuntimePutsIt) {
    struct Case {
        const char* label;
        bool title_bar;
        bool border;
        QPoint work_space;  // where the work space begins in the picture
        const char* title;
    };
    // The offsets add up: 3 of border and 19 of caption make 22. A null title selects the long one
    // built below.
    const Case cases[] = {
        {"caption and border: 19 pixels and 3", true, true, {3, 22}, "Orders"},
        {"a caption alone", true, false, {0, 19}, "Orders"},
        {"a border alone", false, true, {3, 3}, "Orders"},
        {"neither: the work space alone", false, false, {0, 0}, "Orders"},
        {"a title longer than the caption", true, true, {3, 22}, nullptr},
    };
    std::string long_title;
    for (int i = 0; i < 40; ++i)
        long_title += "Orders of every region ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one window, so each sets all three properties anew. The size comes last,
        // so that the work space is the same whatever the frame settings did to it.
        w->TitleBar = c.title_bar;
        w->Border = c.border;
        w->Title = c.title ? c.title : long_title;
        w->ResizeWorkSpace(2000, 1000);
        const QImage image = Framed(*w);
        const QRect frame = FrameRect(*w);
        EXPECT_EQ(frame.topLeft(), QPoint(PxX(w->X), PxY(w->Y))) << "the frame at the window's X and Y";
        EXPECT_EQ(image.size(), frame.size());
        const QPoint at = WorkSpaceAt(*w);
        EXPECT_EQ(at, c.work_space);
        EXPECT_EQ(WorkSpaceRect(*w).size(), viewer.Render(*w).size());
        EXPECT_EQ(image.pixelColor(at), kRed) << "the work space's first pixel";
        // QRect::bottomRight() is the last pixel inside, so the difference is (width - 1, height -
        // 1).
        EXPECT_EQ(image.pixelColor(at + WorkSpaceRect(*w).bottomRight() - WorkSpaceRect(*w).topLeft()), kRed)
            << "and its last";
        // Without a border the work space begins in column 0, and there is no pixel to its left to
        // read.
        if (at.x() > 0) {
            EXPECT_NE(image.pixelColor(at.x() - 1, at.y()), kRed) << "the border on the left";
        }
        if (at.y() > 0) {
            EXPECT_NE(image.pixelColor(at.x(), at.y() - 1), kRed) << "the frame above";
        }
        const QPoint last(image.width() - 1, image.height() - 1);
        if (c.border) {
            EXPECT_EQ(image.pixelColor(0, 0), QColor(227, 227, 227)) << "the light outer edge";
            EXPECT_EQ(image.pixelColor(1, 1), QColor(255, 255, 255)) << "the highlight inside it";
            EXPECT_EQ(image.pixelColor(last), QColor(105, 105, 105)) << "the dark outer shadow";
            EXPECT_EQ(image.pixelColor(last - QPoint(1, 1)), QColor(160, 160, 160)) << "the shadow inside it";
            EXPECT_EQ(image.pixelColor(2, image.height() / 2), QColor(240, 240, 240)) << "the face within";
        } else {
            EXPECT_EQ(image.pixelColor(last), kRed) << "no border: the work space to the picture's edge";
        }
        if (!c.title_bar) continue;
        // The caption's first row: 22 - 19 = 3 under a border, 19 - 19 = 0 without one.
        const int top = at.y() - PxY(Window::kTitleBarHeight);
        const QRect caption(at.x(), top, WorkSpaceRect(*w).width(), at.y() - top);
        EXPECT_TRUE(Near(image.pixelColor(caption.left(), caption.center().y()), QColor(153, 180, 209)))
            << "the active caption's colour";
        EXPECT_TRUE(Near(image.pixelColor(caption.right(), caption.center().y()), QColor(185, 209, 234)))
            << "running into its gradient";
        EXPECT_EQ(image.pixelColor(caption.center().x(), caption.bottom()), QColor(240, 240, 240))
            << "the caption's last row parts it from the work space";
        // The icon takes columns 2 to 17 of the caption, so dark pixels from column 20 on belong
        // to the title.
        EXPECT_TRUE(Inked(image, QRect(caption.left() + 20, caption.top(), 60, caption.height())))
            << "the title beside the icon";
        EXPECT_FALSE(Inked(image, QRect(caption.right() - 1, caption.top(), 2, caption.height())))
            << "the title ends before the caption does";
    }
}

TEST_F(WindowFrame, TheActiveWindowsCaptionIsStrongerThanTheInactiveOnes) {
    Ref<w_framed> second;
    Open(second);
    second->Move(3000, 2000);
    // The rest depends on which window is active, so a wrong one ends the test here.
    ASSERT_EQ(runtime->active_window(), second.get());
    struct Case {
        const char* label;
        const Window* window;
        QColor caption;
    };
    const QColor active(153, 180, 209), inactive(191, 205, 219);
    for (const Case& c : {Case{"the window opened last", second.get(), active},
                          Case{"the window behind it", w.get(), inactive}}) {
        SCOPED_TRACE(c.label);
        EXPECT_TRUE(Near(CaptionColor(*c.window), c.caption)) << CaptionColor(*c.window).name().toStdString();
    }
    // For the two expected colours the saturation is about 68 against 33 of 255.
    EXPECT_GT(CaptionColor(*second).hsvSaturation(), CaptionColor(*w).hsvSaturation());

    // Called on the runtime directly, without a Qt event. The window stays the same throughout;
    // just its caption colour goes and comes back.
    runtime->Deactivate();  // another application took the activation
    EXPECT_TRUE(Near(CaptionColor(*second), inactive));
    runtime->Activate();
    EXPECT_TRUE(Near(CaptionColor(*second), active));
}

TEST_F(WindowFrame, TheCaptionShowsTheApplicationsIconOrTheWindowsOwn) {
    QPixmap square(16, 16);
    square.fill(Qt::red);
    // The one application outlives this test, so its icon is put back at the end. A failed EXPECT
    // does not leave the function, so that line is still reached.
    const QIcon previous = QApplication::windowIcon();
    QApplication::setWindowIcon(QIcon(square));
    // The middle of the icon, at the caption's left.
    auto icon_middle = [&] {
        const QPoint at = WorkSpaceAt(*w);
        // The icon is 16 pixels wide and starts 2 in, hence 2 + 8; 9 is the middle of the
        // caption's 19 rows. Each call makes a new picture, so it sees the Icon set last.
        return Framed(*w).pixelColor(at.x() + 2 + 8, at.y() - PxY(Window::kTitleBarHeight) + 9);
    };
    struct Case {
        const char* icon;
        bool application;  // the application's icon shows
    };
    const Case cases[] = {
        {"AppIcon!", true},
        {"VL_DownArrow_VL6.bmp", false},
        {"no_such_icon.ico", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        w->Icon = c.icon;
        // Red in the middle means the application's icon, which is also expected for a file name
        // that finds no picture.
        EXPECT_EQ(icon_middle() == kRed, c.application) << icon_middle().name().toStdString();
    }
    QApplication::setWindowIcon(previous);
}

}  // namespace
}  // namespace vandrelmark::viewer
