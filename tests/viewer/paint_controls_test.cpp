// Painting of windows and controls: what each control kind puts where the runtime places it, colours from
// the runtime's numbers, pictures found by name, hidden controls and containers.
#include "viewer/paint_controls.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "images/images_dir.h"
#include "platform/ui/buttons.h"
#include "platform/ui/context.h"
#include "platform/ui/drawing.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/user_object.h"
#include "tests/viewer/qt_app.h"
#include "viewer/colors.h"
#include "viewer/pixels.h"
#include "viewer/viewer.h"

namespace vandrelmark::viewer {
namespace {

using namespace rt::ui;
using namespace vandrelmark::viewer::testing;
using rt::NInt;

// A number below 16777216 is red + 256 * green + 65536 * blue, so 210 + 210 * 256 = 53970 gives
// (210, 210, 0). From kSystemColorBase on the number is an index instead: 134217744 is 134217728 +
// 16, system colour 16. The gaps in the index range and negative numbers yield the caller's
// fallback, which keeps an unknown number apart from a transparent one.
TEST(RuntimeColor, DecodesTheRuntimesNumbers) {
    struct Case {
        const char* label;
        int64_t value;
        // An empty optional means that nothing is to be painted, which is a different answer from
        // the fallback colour.
        std::optional<QColor> expected;
    };
    const Case cases[] = {
        {"black", 0, QColor(0, 0, 0)},
        {"red is the low byte", 255, QColor(255, 0, 0)},
        {"rgb(210,210,0)", 210 + 210 * 256, QColor(210, 210, 0)},
        {"white", 16777215, QColor(255, 255, 255)},
        {"window text", kWindowText, QColor(0, 0, 0)},
        {"button face", kButtonFace, QColor(240, 240, 240)},
        {"window background", kWindowBackground, QColor(255, 255, 255)},
        {"application workspace", kAppWorkspace, QColor(171, 171, 171)},
        {"button shadow (system colour 16)", 134217744, QColor(160, 160, 160)},
        {"link", 134217856, QColor(0, 102, 204)},
        {"visited link, the last of them", 134217859, QColor(85, 26, 139)},
        {"between the system and the link colours: the fallback", kSystemColorBase + 100, QColor(1, 2, 3)},
        {"transparent", kTransparent, std::nullopt},
        {"transparent over white", 553648127, std::nullopt},
        {"negative: the fallback", -1, QColor(1, 2, 3)},
        {"past the system colours: the fallback", kSystemColorBase + 31, QColor(1, 2, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The fallback (1, 2, 3) is a colour no other row expects, so a number wrongly sent to the
        // fallback cannot pass as decoded.
        EXPECT_EQ(RuntimeColor(c.value, QColor(1, 2, 3)), c.expected);
    }
}

// The text form takes spaces around the number but needs the whole rest to be digits: "12x" gives
// the fallback rather than colour 12.
TEST(RuntimeColor, ReadsAttributeTexts) {
    EXPECT_EQ(RuntimeColorText("255", std::nullopt), QColor(255, 0, 0));
    EXPECT_EQ(RuntimeColorText(" 65535 ", std::nullopt), QColor(255, 255, 0));
    // Transparent is a valid answer, so it wins over the fallback that is passed here; a caller
    // must not read the empty result as a failure to parse.
    EXPECT_EQ(RuntimeColorText("536870912", QColor(9, 9, 9)), std::nullopt);
    EXPECT_EQ(RuntimeColorText("red", QColor(9, 9, 9)), QColor(9, 9, 9));
    EXPECT_EQ(RuntimeColorText("", std::nullopt), std::nullopt);
    EXPECT_EQ(RuntimeColorText("12x", QColor(9, 9, 9)), QColor(9, 9, 9));
}

TEST(PictureStore, FindsFilesWithoutRegardToCase) {
    TestApp();
    PictureStore pictures({QString::fromUtf8(vandrelmark::images::kImagesDir)});
    const QImage* exact = pictures.Find("VL_CheckMark_VL.bmp");
    ASSERT_NE(exact, nullptr);
    // The same pointer, not merely an equal image, is expected: both spellings lead to one stored
    // picture. The pointer belongs to the store.
    EXPECT_EQ(pictures.Find("VL_checkmark_VL.bmp"), exact);
    EXPECT_EQ(pictures.Find("c:\\pictures\\VL_CHECKMARK_VL.BMP"), nullptr)
        << "a Windows path is no file here";
    // Folders before a forward slash do not hinder the search; the file name alone finds the
    // picture.
    EXPECT_EQ(pictures.Find("some/folder/VL_CheckMark_VL.bmp"), exact);
    EXPECT_EQ(pictures.Find("no_such_picture.bmp"), nullptr);
    EXPECT_EQ(pictures.Find(""), nullptr);
}

// A window with one control of each kind, each on its own patch of the work space.
class w_paint : public Window {
  public:
    // The places and colours below are the ones the tests sample by number, so moving a control
    // means moving its sample points too. All sizes are runtime units, not pixels. The colours are
    // 255 red, 65280 green, 16711680 blue and 65535 yellow.
    w_paint() : Window("w_paint") {
        ResizeWorkSpace(3000, 2000);
        BackColor = 16777215;
        r_fill = &AddControl<Rectangle>("r_fill");
        r_fill->Move(100, 100);
        r_fill->Resize(400, 300);
        r_fill->FillColor = 255;
        r_fill->LineColor = 0;
        r_fill->LineThickness = 8;
        r_hollow = &AddControl<Rectangle>("r_hollow");
        r_hollow->Move(600, 100);
        r_hollow->Resize(400, 300);
        r_hollow->Transparent = true;
        r_hollow->LineColor = 65280;
        r_hollow->LineThickness = 20;
        // A line is placed by its two end points instead of Move and Resize. With thickness 12
        // around y = 500 it stays well clear of the sample at y = 440.
        ln_1 = &AddControl<Line>("ln_1");
        ln_1->BeginX = 100;
        ln_1->BeginY = 500;
        ln_1->EndX = 1000;
        ln_1->EndY = 500;
        ln_1->LineColor = 16711680;
        ln_1->LineThickness = 12;
        st_1 = &AddControl<StaticText>("st_1");
        st_1->Move(1100, 100);
        st_1->Resize(600, 80);
        st_1->BackColor = 65535;
        st_1->Text = "Hello";
        cb_1 = &AddControl<CommandButton>("cb_1");
        cb_1->Move(1100, 300);
        cb_1->Resize(400, 100);
        cb_1->Text = "&OK";
        p_1 = &AddControl<Picture>("p_1");
        p_1->Move(1800, 100);
        p_1->Resize(300, 300);
        p_1->PictureName = "VL_DownArrow_VL6.bmp";
        cbx_1 = &AddControl<CheckBox>("cbx_1");
        cbx_1->Move(1100, 500);
        cbx_1->Resize(600, 80);
        cbx_1->Text = "Filter";
        cbx_1->BackColor = 16777215;
        uo_1 = &AddControl<UserObject>("uo_1", "u_plain");
        uo_1->Move(100, 800);
        uo_1->Resize(500, 400);
        uo_1->BackColor = 65535;
        inner = &uo_1->AddControl<Rectangle>("r_inner");
        // The position is relative to the user object at (100, 800), so the rectangle starts at
        // (400, 1100) in the window. The user object ends at (600, 1200), which leaves only x 400
        // to 600 and y 1100 to 1200 to be seen.
        inner->Move(300, 300);
        inner->Resize(600, 600);  // reaches past the user object: clipped to it
        inner->FillColor = 16711680;
        inner->LineThickness = 0;
    }
    // These pointers only refer to controls added to the window or the user object; they are valid
    // as long as the window lives.
    Rectangle* r_fill;
    Rectangle* r_hollow;
    Line* ln_1;
    StaticText* st_1;
    CommandButton* cb_1;
    Picture* p_1;
    CheckBox* cbx_1;
    UserObject* uo_1;
    Rectangle* inner;
};

class PaintControls : public ::testing::Test {
  protected:
    PaintControls() {
        TestApp();
        Open(w);
    }
    // Each call paints the window as it is at that moment, so a test changes a property and
    // renders again to see the effect.
    QImage Render() { return viewer.Render(*w); }
    // The colour at a point given in runtime units of the work space.
    static QColor At(const QImage& image, int32_t x, int32_t y) { return image.pixelColor(PxX(x), PxY(y)); }

    // The order of these members matters: the viewer takes a reference to the runtime, so the
    // runtime must be built before it and destroyed after it.
    ScopedRuntime runtime;
    Viewer viewer{*runtime};
    Ref<w_paint> w;
};

TEST_F(PaintControls, DrawsEachKindWhereTheRuntimePlacesIt) {
    const QImage image = Render();
    EXPECT_EQ(image.size(), QSize(PxX(3000), PxY(2000)));
    struct Case {
        const char* label;
        int32_t x, y;
        QColor expected;
    };
    // The points keep away from edges that rounding to pixels could shift, except the outlines: x
    // = 102 lies within the 8 unit line that starts at 100, and x = 605 within the 20 unit line at
    // 600. The static text is sampled near its lower right corner, where the short left-aligned
    // text does not reach.
    const Case cases[] = {
        {"window background", 2800, 1900, QColor(255, 255, 255)},
        {"filled rectangle inside", 300, 250, QColor(255, 0, 0)},
        {"filled rectangle's outline", 102, 250, QColor(0, 0, 0)},
        {"left of the rectangle", 80, 250, QColor(255, 255, 255)},
        {"hollow rectangle's outline", 605, 250, QColor(0, 255, 0)},
        {"inside the hollow rectangle", 800, 250, QColor(255, 255, 255)},
        {"line", 500, 500, QColor(0, 0, 255)},
        {"above the line", 500, 440, QColor(255, 255, 255)},
        {"static text background", 1650, 170, QColor(255, 255, 0)},
        {"user object background", 150, 850, QColor(255, 255, 0)},
        {"rectangle inside the user object", 500, 1150, QColor(0, 0, 255)},
        {"the same rectangle past the user object's edge", 700, 1150, QColor(255, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(At(image, c.x, c.y), c.expected);
    }
}

// The number of pixels of `image` inside the control's rectangle that differ from `background`.
int Inked(const QImage& image, const Control& c, QColor background) {
    // The position within the window is needed, not the one within the parent, so that the count
    // also holds for a control inside a user object.
    const rt::ui::Point at = c.WindowPosition();
    const QRect r = PixelRect(at.x, at.y, c.Width, c.Height);
    int n = 0;
    // QRect's bottom() and right() are the last pixels inside the rectangle, hence <= in both
    // loops.
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixelColor(x, y) != background;
    }
    return n;
}

TEST_F(PaintControls, TextsButtonsBoxesAndPicturesLeaveInk) {
    const QImage image = Render();
    // The limits are low on purpose: the exact number of inked pixels depends on the fonts and the
    // style of the machine.
    EXPECT_GT(Inked(image, *w->st_1, QColor(255, 255, 0)), 20) << "the text";
    // The button is measured against the window's white, so its face and frame count as ink as
    // well as its text.
    EXPECT_GT(Inked(image, *w->cb_1, QColor(255, 255, 255)), 100) << "the button";
    EXPECT_GT(Inked(image, *w->cbx_1, QColor(255, 255, 255)), 20) << "the box and its text";
    EXPECT_GT(Inked(image, *w->p_1, QColor(255, 255, 255)), 100) << "the picture";

    w->p_1->PictureName = "no_such_picture.bmp";
    // Exactly 0 rules out a frame or placeholder in the place of the picture.
    EXPECT_EQ(Inked(Render(), *w->p_1, QColor(255, 255, 255)), 0) << "a missing picture shows nothing";
}

TEST_F(PaintControls, StaticTextsLayTheirTextLeftCentredOrRight) {
    struct Case {
        TextAlignment alignment;
        const char* label;
    };
    const Case cases[] = {
        {TextAlignment::Left, "left"}, {TextAlignment::Center, "centred"}, {TextAlignment::Right, "right"}};
    // This repeats the place and size that w_paint gives to st_1; the two must stay equal.
    const QRect box = PixelRect(1100, 100, 600, 80);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        w->st_1->Alignment = c.alignment;
        const QImage image = Render();
        // The columns of the box that hold ink, and the room left and right of them.
        int first = box.right() + 1, last = box.left() - 1;
        // The search starts with first past the right edge and last before the left one, so a box
        // without ink leaves first > last and the assertion after the loop stops the test before
        // the margins are worked out.
        for (int x = box.left(); x <= box.right(); ++x) {
            for (int y = box.top(); y <= box.bottom(); ++y) {
                if (image.pixelColor(x, y) == QColor(255, 255, 0)) continue;
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
        ASSERT_LE(first, last) << "the text is painted";
        // Both are counts of empty columns. In a box of columns 0 to 99 with ink in 40 to 58, left
        // is 40 and right is 99 - 58 = 41, which passes as centred.
        const int left = first - box.left(), right = box.right() - last;
        switch (c.alignment) {
            case TextAlignment::Left:
                EXPECT_LT(left, 4);
                break;
            case TextAlignment::Center:
                // The tolerance leaves room for an odd remaining pixel and for the blank space
                // that glyphs carry at their sides.
                EXPECT_NEAR(left, right, 3);
                break;
            case TextAlignment::Right:
                EXPECT_LT(right, 4);
                break;
        }
    }
}

TEST_F(PaintControls, CheckedBoxDiffersFromUnchecked) {
    const QImage unchecked = Render();
    w->cbx_1->Checked = true;
    const QImage checked = Render();
    // Only the check box's own patch is compared, so the difference must come from the box itself.
    EXPECT_NE(unchecked.copy(PixelRect(1100, 500, 600, 80)), checked.copy(PixelRect(1100, 500, 600, 80)));
}

TEST_F(PaintControls, HiddenControlsAndTheirContentAreNotPainted) {
    w->r_fill->Visible = false;
    // Only the user object is hidden; the rectangle inside keeps its own Visible. The last check
    // below shows that the parent's state decides for its content.
    w->uo_1->Visible = false;
    const QImage image = Render();
    EXPECT_EQ(At(image, 300, 250), QColor(255, 255, 255));
    EXPECT_EQ(At(image, 150, 850), QColor(255, 255, 255));
    EXPECT_EQ(At(image, 500, 1150), QColor(255, 255, 255));
}

TEST_F(PaintControls, LaterControlsPaintOverEarlierOnesUntilTheOrderChanges) {
    // The new rectangle covers (200, 150) to (300, 250), entirely inside r_fill, so the point
    // (250, 200) belongs to both and shows whichever is painted last.
    auto& top = w->AddControl<Rectangle>("r_top");
    top.Move(200, 150);
    top.Resize(100, 100);
    top.FillColor = 65280;
    top.LineThickness = 0;
    EXPECT_EQ(At(Render(), 250, 200), QColor(0, 255, 0));
    // Setting the property reorders the controls: r_fill is now painted after r_top and covers it
    // completely.
    w->r_fill->BringToTop = true;
    EXPECT_EQ(At(Render(), 250, 200), QColor(255, 0, 0));
}

TEST(ControlFont, SizesInPointsAtNinetySixDotsPerInch) {
    TestApp();
    // A negative size is in points, and pixels are points * 96 / 72: 8 gives 10.67, rounded to 11,
    // and 10 gives 13.33, rounded to 13. A positive size is taken as pixels unchanged.
    EXPECT_EQ(ControlFont("Tahoma", -8, 400).pixelSize(), 11);
    EXPECT_EQ(ControlFont("Tahoma", -10, 400).pixelSize(), 13);
    EXPECT_EQ(ControlFont("Tahoma", 20, 400).pixelSize(), 20);
    EXPECT_EQ(ControlFont("Tahoma", -8, 700).weight(), QFont::Bold);
    EXPECT_EQ(ControlFont("", 0, 0).family(), QString("Tahoma"));
}

}  // namespace
}  // namespace vandrelmark::viewer
