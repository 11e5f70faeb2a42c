// The DataWindow edit and its drop-down list through the viewer, as a person uses them: Qt mouse and key
// events on the window and on the list's own window, typed text with its keys and from an input method,
// the system clipboard; then what the screen shows: the edit's text, selection and caret, the arrows of
// drop-down cells, and the open list with its hovered and current rows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtTest/QTest>

#include "platform/core/strings.h"
#include "platform/ui/response.h"
#include "tests/support/host_fixture.h"
#include "tests/viewer/qt_app.h"
#include "viewer/dropdown_list.h"
#include "viewer/dropdown_popup.h"
#include "viewer/paint_edit.h"
#include "viewer/pixels.h"
#include "viewer/viewer.h"
#include "viewer/window_widget.h"

namespace vandrelmark::viewer {
namespace {

using rt::ui::DataWindowControl;
using rt::ui::testing::ScriptedHost;

// city (char(20), typed into), country (a drop-down list without typing, on d_countries, three lines
// high with a scroll bar and an arrow on every cell), note (char(10000000), for long texts) and amount
// (a number at the cell's right).
constexpr const char* kGrid = R"srd(release 9;
datawindow(units=0 color=16777215 )
header(height=80 )
detail(height=100 )
table(column=(type=char(20) name=city dbname="city" )
 column=(type=char(2) name=country dbname="country" )
 column=(type=char(10000000) name=note dbname="note" )
 column=(type=decimal(2) name=amount dbname="amount" ) )
column(band=detail id=1 x="0" y="10" height="80" width="900" name=city tabsequence=10 font.face="Tahoma"
 font.height="-8" background.mode="0" background.color="16777215" )
column(band=detail id=2 x="900" y="10" height="80" width="700" name=country tabsequence=20
 dddw.name=d_countries dddw.displaycolumn=name dddw.datacolumn=code dddw.lines=3 dddw.allowedit=no
 dddw.useasborder=yes dddw.vscrollbar=yes font.face="Tahoma" font.height="-8" )
column(band=detail id=3 x="1600" y="10" height="80" width="700" name=note tabsequence=30 font.face="Tahoma"
 font.height="-8" background.mode="0" background.color="16777215" )
column(band=detail id=4 x="2300" y="10" height="80" width="500" name=amount tabsequence=40 alignment="1"
 font.face="Tahoma" font.height="-8" background.mode="0" background.color="16777215" )
)srd";

constexpr const char* kCountries = R"srd(release 9;
datawindow(units=0 color=16777215 )
header(height=0 )
detail(height=64 )
table(column=(type=char(2) name=code dbname="code" ) column=(type=char(20) name=name dbname="name" ) )
column(band=detail id=2 x="0" y="0" height="60" width="700" name=name font.face="Tahoma" font.height="-8" )
data("NO","Norway","SE","Sweden","DK","Denmark","FI","Finland","IS","Iceland",)
)srd";

class EditThroughTheViewer : public ::testing::Test {
  protected:
    EditThroughTheViewer() {
        host_.Register("d_countries", kCountries);
        host_.AddRows({{"Oslo", "NO", "", "1234.5"}, {"Bergen", "SE", "", "-7"}});
        viewer_.Sync();
    }

    DataWindowControl& dw() { return host_.dw(); }
    WindowWidget* Widget() {
        viewer_.Sync();
        return viewer_.WidgetFor(host_.window());
    }
    std::string Item(int64_t row, const char* column) {
        const rt::NString s = host_.engine().GetItemString(row, column);
        return s.IsNull() ? "null" : *s;
    }
    // The pixel of the window at (dx, dy) runtime units into `object` at `row` (its middle by default).
    QPointF PixelOf(std::string_view object, int64_t row, int32_t dx = -1, int32_t dy = -1) {
        const rt::ui::Point at = host_.PointOf(object, row, dx, dy);
        return QPointF(PxX(at.x), PxY(at.y));
    }
    static void Mouse(QWidget* widget, QEvent::Type type, QPointF at) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
    static void Click(QWidget* widget, QPointF at) {
        for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            Mouse(widget, type, at);
    }
    // A key as Qt reports it: its code, modifiers and the text it typed, down and up.
    void Key(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(Widget(), &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(Widget(), &up);
    }
    void Commit(const QString& text) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(Widget(), &commit);
    }
    DropDownPopup* Popup() {
        viewer_.Sync();
        DropDownPopup* popup = viewer_.drop_down_popup();
        return popup && popup->isVisible() ? popup : nullptr;
    }

    QApplication& app_ = testing::TestApp();
    ScriptedHost host_{kGrid};
    Viewer viewer_{host_.runtime()};
};

// Whether `color` is the palette's highlight.
bool Highlight(QColor color) {
    return color == QApplication::palette().color(QPalette::Highlight);
}

TEST_F(EditThroughTheViewer, EachKeyTypesItsTextOnceAndAnInputMethodCommitsTheRest) {
    Click(Widget(), PixelOf("city", 2));
    ASSERT_EQ(dw().Edit().row, 2);
    Key(Qt::Key_End);
    struct Step {
        const char* label;
        int key;  // 0: an input method's commit
        const char* text;
        Qt::KeyboardModifiers modifiers;
        const char* expected;
    };
    const Step steps[] = {
        {"a letter", Qt::Key_A, "a", Qt::NoModifier, "Bergena"},
        {"a shifted digit", Qt::Key_Exclam, "!", Qt::ShiftModifier, "Bergena!"},
        {"punctuation", Qt::Key_Period, ".", Qt::NoModifier, "Bergena!."},
        {"a key the runtime has no code for", Qt::Key_Eacute, "\xC3\xA9", Qt::NoModifier,
         "Bergena!.\xC3\xA9"},
        {"an input method", 0, "\xE4\xB8\xAD", Qt::NoModifier, "Bergena!.\xC3\xA9\xE4\xB8\xAD"},
        {"Alt with a letter types nothing", Qt::Key_B, "b", Qt::AltModifier, "Bergena!.\xC3\xA9\xE4\xB8\xAD"},
        {"Ctrl with a letter types nothing", Qt::Key_B, "\x02", Qt::ControlModifier,
         "Bergena!.\xC3\xA9\xE4\xB8\xAD"},
        {"Backspace is a key, not its text", Qt::Key_Backspace, "\b", Qt::NoModifier, "Bergena!.\xC3\xA9"},
        {"AltGr (Ctrl and Alt) types", Qt::Key_Q, "@", Qt::ControlModifier | Qt::AltModifier,
         "Bergena!.\xC3\xA9@"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        if (step.key == 0) {
            Commit(QString::fromUtf8(step.text));
        } else {
            Key(step.key, QString::fromUtf8(step.text), step.modifiers);
        }
        EXPECT_EQ(dw().GetText(), step.expected);
    }
    EXPECT_EQ(Item(2, "city"), "Bergen") << "not accepted yet";
    Key(Qt::Key_Tab, "\t");
    EXPECT_EQ(Item(2, "city"), "Bergena!.\xC3\xA9@") << "Tab accepts the text and moves on";
}

TEST_F(EditThroughTheViewer, CutCopyAndPasteGoThroughTheSystemsClipboard) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString::fromUtf8("Z\xC3\xBCrich"));
    Click(Widget(), PixelOf("city", 1));
    Key(Qt::Key_A, "\x01", Qt::ControlModifier);
    Key(Qt::Key_V, "\x16", Qt::ControlModifier);
    EXPECT_EQ(dw().GetText(), "Z\xC3\xBCrich");
    Key(Qt::Key_Home);
    Key(Qt::Key_Right, {}, Qt::ShiftModifier);
    Key(Qt::Key_X, "\x18", Qt::ControlModifier);
    EXPECT_EQ(dw().GetText(), "\xC3\xBCrich");
    EXPECT_EQ(clipboard->text(), "Z");
    Key(Qt::Key_A, "\x01", Qt::ControlModifier);
    Key(Qt::Key_C, "\x03", Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QString::fromUtf8("\xC3\xBCrich"));
}

TEST_F(EditThroughTheViewer, AClickPutsTheCaretBetweenTheCharactersAsTheyArePainted) {
    // Wide and narrow letters, which the runtime's own estimate of widths would place wrongly.
    host_.engine().SetItem(1, "city", rt::Value::String("WWWWiiii"));
    Click(Widget(), PixelOf("city", 1));
    const DataWindowControl::EditView edit = dw().Edit();
    ASSERT_EQ(edit.text, "WWWWiiii");
    const QFontMetricsF metrics(EditFont(edit.font));
    const double left = rt::ui::ToPixels(dw().WindowPosition().x + edit.text_x, rt::ui::Axis::Horizontal);
    const QPointF between(left + metrics.horizontalAdvance("WW") + 1, PixelOf("city", 1).y());
    Click(Widget(), between);
    EXPECT_EQ(dw().Edit().caret, 2u);
    Key(Qt::Key_X, "x");
    EXPECT_EQ(dw().GetText(), "WWxWWiiii");
}

TEST_F(EditThroughTheViewer, TheScreenShowsTheEditsTextSelectionAndCaret) {
    Click(Widget(), PixelOf("city", 1));
    Key(Qt::Key_Home);
    Key(Qt::Key_End, {}, Qt::ShiftModifier);
    const QImage selected = viewer_.Render(host_.window());
    const QPointF middle = PixelOf("city", 1, 20, 10);  // above the letters
    EXPECT_TRUE(Highlight(selected.pixelColor(middle.toPoint()))) << "the selected text's background";

    Key(Qt::Key_End);
    Key(Qt::Key_Z, "Z", Qt::ShiftModifier);
    const std::optional<QRect> caret = EditCaretRect(dw());
    ASSERT_TRUE(caret.has_value());
    const QImage typed = viewer_.Render(host_.window());
    EXPECT_EQ(typed.pixelColor(caret->center()), QColor(Qt::black)) << "the caret";
    EXPECT_EQ(typed.pixelColor(caret->center() + QPoint(3, 0)), QColor(Qt::white)) << "nothing after it";
    EXPECT_FALSE(Highlight(typed.pixelColor(middle.toPoint())));
    // The typed letter is painted left of the caret, in the column's colour.
    bool ink = false;
    for (int x = caret->left() - 8; x < caret->left(); ++x) {
        for (int y = caret->top(); y <= caret->bottom(); ++y)
            ink = ink || typed.pixelColor(x, y).lightness() < 100;
    }
    EXPECT_TRUE(ink);

    // A list that takes no typing shows its text selected while it has the edit, and no caret.
    Key(Qt::Key_Tab, "\t");
    ASSERT_EQ(dw().Edit().column_name, "country");
    EXPECT_FALSE(EditCaretRect(dw()).has_value());
    EXPECT_TRUE(Highlight(viewer_.Render(host_.window()).pixelColor(PixelOf("country", 1, 500).toPoint())));
}

TEST_F(EditThroughTheViewer, TextWiderThanTheCellMovesLeftSoThatTheCaretShows) {
    Click(Widget(), PixelOf("city", 1));
    Key(Qt::Key_A, "\x01", Qt::ControlModifier);
    for (int i = 0; i < 20; ++i)
        Key(Qt::Key_W, "W", Qt::ShiftModifier);
    ASSERT_EQ(dw().GetText(), std::string(20, 'W'));
    ASSERT_LT(dw().Edit().shown_x, dw().Edit().text_x) << "twenty W are wider than the cell";
    const std::optional<QRect> caret = EditCaretRect(dw());
    ASSERT_TRUE(caret.has_value());
    const QRect cell = PixelRect(dw().WindowPosition().x + dw().ObjectArea("city", 1)->x,
                                 dw().WindowPosition().y + dw().ObjectArea("city", 1)->y,
                                 dw().ObjectArea("city", 1)->width, dw().ObjectArea("city", 1)->height);
    EXPECT_GT(caret->left(), cell.center().x()) << "at the end of the text, near the cell's right edge";
    EXPECT_LE(caret->right(), cell.right());
    const QImage image = viewer_.Render(host_.window());
    EXPECT_EQ(image.pixelColor(caret->center()), QColor(Qt::black));
    for (const int x : {cell.left() + 10, caret->left() - 5}) {
        bool ink = false;
        for (int y = caret->top(); y <= caret->bottom(); ++y)
            ink = ink || image.pixelColor(x - 3, y).lightness() < 100 ||
                  image.pixelColor(x, y).lightness() < 100;
        EXPECT_TRUE(ink) << "letters at x " << x;
    }
}

TEST_F(EditThroughTheViewer, AManyMegabyteTextTakesClicksAndKeysLikeAShortOne) {
    // Five megabytes of words, "北京" among them; a person clicks along the cell, walks, selects, types and
    // deletes, and the screen is painted as they go.
    std::string text;
    while (text.size() < 5'000'000)
        text += "Lorem ipsum dolor \xE5\x8C\x97\xE4\xBA\xAC sit amet, ";
    host_.trace().SetEnabled(false);  // as in the demo: no record of every change's whole text
    host_.engine().SetItem(1, "note", rt::Value::String(text));
    const DataWindowControl::Area cell = *dw().ObjectArea("note", 1);
    Click(Widget(), PixelOf("note", 1, 5, -1));
    ASSERT_EQ(dw().Edit().column_name, "note");
    EXPECT_EQ(dw().Edit().caret, 0u) << "a click at the text's left edge";
    size_t previous = 0;
    for (int i = 1; i <= 40; ++i) {
        // Clicks further and further right land further and further into the text.
        Click(Widget(), PixelOf("note", 1, cell.width * i / 42, -1));
        const size_t caret = dw().Edit().caret;
        EXPECT_GE(caret, previous) << "click " << i;
        EXPECT_LT(caret, 400u) << "within what the cell shows";
        previous = caret;
        if (i % 10 == 0) viewer_.Render(host_.window());
    }
    const struct {
        int key;
        const char* text;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_End, "", Qt::NoModifier},       {Qt::Key_Exclam, "!", Qt::ShiftModifier},
                {Qt::Key_Left, "", Qt::NoModifier},      {Qt::Key_Left, "", Qt::ShiftModifier},
                {Qt::Key_Delete, "", Qt::NoModifier},    {Qt::Key_Home, "", Qt::NoModifier},
                {Qt::Key_Right, "", Qt::ShiftModifier},  {Qt::Key_Q, "Q", Qt::ShiftModifier},
                {Qt::Key_Backspace, "", Qt::NoModifier}, {Qt::Key_End, "", Qt::NoModifier}};
    for (int round = 0; round < 6; ++round) {
        for (const auto& k : keys)
            Key(k.key, QString::fromUtf8(k.text), k.modifiers);
        viewer_.Render(host_.window());
    }
    // Each round types "!" at the end and deletes the letter before it (from the second round on, the
    // last round's "!"), and types "Q" over the first letter and takes it back with Backspace.
    const std::string now = dw().GetText();
    EXPECT_GT(previous, 20u) << "the clicks went along the text";
    EXPECT_TRUE(now == text.substr(6, text.size() - 7) + "!");
    // A click at the end of a scrolled field lands at the text's end.
    Click(Widget(), PixelOf("note", 1, cell.width - 6, -1));
    EXPECT_EQ(dw().Edit().caret, now.size());
}

TEST_F(EditThroughTheViewer, ARightAlignedNumberStaysWhereTheCellShowedItWhenItTakesTheEdit) {
    const QRect cell = PixelRect(dw().WindowPosition().x + dw().ObjectArea("amount", 1)->x,
                                 dw().WindowPosition().y + dw().ObjectArea("amount", 1)->y,
                                 dw().ObjectArea("amount", 1)->width, dw().ObjectArea("amount", 1)->height);
    // The left and right ends of the ink in the cell.
    auto ink = [&](const QImage& image) {
        int left = cell.right() + 1, right = cell.left() - 1;
        for (int x = cell.left(); x <= cell.right(); ++x) {
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                if (image.pixelColor(x, y).lightness() < 100) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return std::pair{left, right};
    };
    const auto [shown_left, shown_right] = ink(viewer_.Render(host_.window()));
    ASSERT_GT(shown_left, cell.center().x()) << "the cell shows the number at its right";
    Click(Widget(), PixelOf("amount", 1, 20));  // left of the number: the caret goes before it
    ASSERT_EQ(dw().Edit().column_name, "amount");
    EXPECT_EQ(dw().Edit().caret, 0u);
    const auto [edit_left, edit_right] = ink(viewer_.Render(host_.window()));
    EXPECT_NEAR(edit_right, shown_right, 2) << "the number does not move";
    const std::optional<QRect> caret = EditCaretRect(dw());
    ASSERT_TRUE(caret.has_value());
    EXPECT_NEAR(caret->left(), shown_left, 3) << "the caret just before the first digit";
    EXPECT_LE(edit_left, caret->left());
    // Typed digits go in at the caret and the number grows to the left.
    Key(Qt::Key_9, "9");
    EXPECT_EQ(dw().GetText(), "91234.5");
    EXPECT_NEAR(ink(viewer_.Render(host_.window())).second, shown_right, 2);
}

TEST_F(EditThroughTheViewer, EveryCellOfADropDownColumnShowsItsArrow) {
    const QImage image = viewer_.Render(host_.window());
    const rt::ui::Point at = dw().WindowPosition();
    for (int64_t row : {1, 2}) {
        SCOPED_TRACE(row);
        const DataWindowControl::Area arrow =
            DataWindowControl::DropDownArrowArea(*dw().ObjectArea("country", row));
        const QRect r = PixelRect(at.x + arrow.x, at.y + arrow.y, arrow.width, arrow.height);
        EXPECT_LT(image.pixelColor(r.center()).lightness(), 100) << "the arrow's point";
        const QPoint city = PixelOf("city", row, 880).toPoint();
        EXPECT_EQ(image.pixelColor(city), QColor(Qt::white)) << "a text column has none";
    }
}

TEST_F(EditThroughTheViewer, TheOpenListIsAWindowOverTheGridThatTakesTheMouseAndTheWheel) {
    Click(Widget(), PixelOf("country", 1));
    DropDownPopup* popup = Popup();
    ASSERT_NE(popup, nullptr) << "a click on a list that takes no typing opens it";
    const QRect place = DropDownRect(dw());
    const QRect cell = PixelRect(dw().WindowPosition().x + dw().ObjectArea("country", 1)->x,
                                 dw().WindowPosition().y + dw().ObjectArea("country", 1)->y,
                                 dw().ObjectArea("country", 1)->width, dw().ObjectArea("country", 1)->height);
    EXPECT_EQ(place.top(), cell.bottom() + 1) << "under the cell";
    EXPECT_EQ(popup->geometry(), QRect(Widget()->mapToGlobal(place.topLeft()), place.size()));
    const int row_pixels = PxY(64);
    auto row_middle = [&](int index) {
        return QPointF(place.width() / 3.0, row_pixels * index + row_pixels / 2.0);
    };

    // The current row in the highlight, the one under the pointer tinted.
    Mouse(popup, QEvent::MouseMove, row_middle(2));
    ASSERT_EQ(dw().DropDown().hovered_row, 3);
    const QImage shown = popup->grab().toImage();
    EXPECT_TRUE(Highlight(shown.pixelColor(row_middle(0).toPoint()))) << "Norway, the current row";
    const QColor hovered = shown.pixelColor(row_middle(2).toPoint());
    EXPECT_NE(hovered, QColor(Qt::white));
    EXPECT_FALSE(Highlight(hovered));
    EXPECT_EQ(shown.pixelColor(row_middle(1).toPoint()), QColor(Qt::white));

    // The wheel and the scroll bar scroll it; a click picks a row and closes it.
    QWheelEvent wheel(row_middle(1), popup->mapToGlobal(row_middle(1)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(popup, &wheel);
    EXPECT_EQ(dw().DropDown().first_row, 3) << "three rows a notch, as far as the last row";
    const std::optional<ScrollBar> bar = DropDownScrollBar(dw());
    ASSERT_TRUE(bar.has_value());
    const QPointF up_arrow(bar->rect.center().x() - place.left(), bar->rect.top() - place.top() + 3);
    Mouse(popup, QEvent::MouseButtonPress, up_arrow);
    Mouse(popup, QEvent::MouseButtonRelease, up_arrow);
    EXPECT_EQ(dw().DropDown().first_row, 2);
    EXPECT_TRUE(dw().DropDown().open) << "the scroll bar picks nothing";
    Click(popup, row_middle(2));
    EXPECT_EQ(Item(1, "country"), "FI") << "the third row shown, Finland";
    EXPECT_EQ(Popup(), nullptr);
}

// A response window holding the grid, as the add-on's dialogs hold their cells.
class w_pick : public rt::ui::Window {
  public:
    w_pick() : Window("w_pick", rt::ui::WindowType::Response) {
        ResizeWorkSpace(2000, 1200);
        dw_1 = &AddControl<DataWindowControl>("dw_1");
        dw_1->Move(50, 50);
        dw_1->Resize(1800, 400);
        dw_1->TabOrder = 10;
        dw_1->SetDataObject("d_host");
        dw_1->engine().InsertRow(0);
        dw_1->engine().SetItem(1, "country", rt::Value::String("NO"));
    }
    DataWindowControl* dw_1;
};

TEST_F(EditThroughTheViewer, TheListOfAModalDialogTakesTheMouseFromTheWindowSystem) {
    std::string picked;
    bool popup_shown = false;
    testing::Later(20, [&] {
        auto* dialog = dynamic_cast<w_pick*>(rt::ui::ModalWindow());
        ASSERT_NE(dialog, nullptr);
        WindowWidget* widget = viewer_.WidgetFor(*dialog);
        ASSERT_NE(widget, nullptr);
        // Through the window system, which keeps the mouse from every window a modal one blocks.
        const DataWindowControl::Area cell = *dialog->dw_1->ObjectArea("country", 1);
        const rt::ui::Point at = dialog->dw_1->WindowPosition();
        QTest::mouseClick(widget->windowHandle(), Qt::LeftButton, {},
                          QPoint(PxX(at.x + cell.x + cell.width / 2), PxY(at.y + cell.y + cell.height / 2)));
        viewer_.Sync();
        DropDownPopup* popup = viewer_.drop_down_popup();
        popup_shown = popup && popup->isVisible();
        if (popup_shown) {
            const int row = PxY(64);
            QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {},
                              QPoint(popup->width() / 3, row * 2 + row / 2));
        }
        const rt::NString code = dialog->dw_1->engine().GetItemString(1, "country");
        picked = code.IsNull() ? "null" : *code;
        rt::ui::RunAsDispatch([&] { rt::ui::CloseWithReturn(*dialog, std::string()); });
    });
    rt::ui::RunAsDispatch([&] {
        rt::ui::Ref<w_pick> dialog;
        rt::ui::OpenWithParm(dialog, std::string(), &host_.window());
    });
    EXPECT_TRUE(popup_shown) << "a click on the cell drops the list";
    EXPECT_EQ(picked, "DK") << "a click on the list's third row picks Denmark";
}

}  // namespace
}  // namespace vandrelmark::viewer
