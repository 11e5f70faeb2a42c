// The viewer's bridge between Qt and the runtime: Qt mouse and key events become the runtime's input,
// message boxes become dialogs, a response window's modal loop waits in Qt, and closing a Qt window asks
// the runtime.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QWindow>

#include "platform/ui/buttons.h"
#include "platform/ui/context.h"
#include "platform/ui/focus.h"
#include "platform/ui/input.h"
#include "platform/ui/pointer.h"
#include "platform/ui/response.h"
#include "platform/ui/static_controls.h"
#include "tests/viewer/qt_app.h"
#include "viewer/keymap.h"
#include "viewer/pixels.h"
#include "viewer/qt_dialogs.h"
#include "viewer/tooltips.h"
#include "viewer/viewer.h"
#include "viewer/window_widget.h"

namespace vandrelmark::viewer {
namespace {

using namespace rt::ui;
using namespace vandrelmark::viewer::testing;
using rt::NInt;
using ::testing::ElementsAre;

// The pixel at the middle of a control.
QPointF Middle(const Control& c) {
    const Point at = c.WindowPosition();
    return QPointF(PxX(at.x + c.Width / 2), PxY(at.y + c.Height / 2));
}

// Delivers one event straight to the widget with sendEvent, so everything it sets off has run when
// this returns. `at` is in the widget's own coordinates. A press reports its button as held; a
// move and a release report none, since Qt leaves the button just released out of buttons().
void SendMouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Sends the three events of a real click in order. If the click opens a response window or a
// message box, this returns after that has closed, so a test must queue its answer with Later
// before it clicks.
void ClickWidget(QWidget* widget, QPointF at) {
    SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton);
    SendMouse(widget, QEvent::MouseButtonPress, at);
    SendMouse(widget, QEvent::MouseButtonRelease, at);
}

// The widget is used again for the release, so it must outlive whatever the press sets off.
void SendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(widget, &up);
}

// A dialog that answers with the text of the button pressed.
class w_answer : public Window {
  public:
    w_answer() : Window("w_answer", WindowType::Response) {
        ResizeWorkSpace(1500, 800);
        Title = "Answer";
        cb_yes = &AddControl<CommandButton>("cb_yes");
        cb_yes->Move(100, 500);
        cb_yes->Resize(400, 100);
        // The string given to CloseWithReturn is what the opener finds in message().StringParm:
        // cb_ask's handler in w_main reads "yes" from there.
        cb_yes->clicked.Bind(
            [this] { return static_cast<long>(CloseWithReturn(*this, std::string("yes"))); });
        // A closequery result of 1 refuses the close and 0 lets it go on.
        closequery.Bind([this] { return refuse ? 1L : 0L; });
    }
    CommandButton* cb_yes;
    bool refuse = false;
};

// The main window of these tests. Its controls do not overlap: the buttons span x 100 to 500, 600
// to 1000 and 1100 to 1500 at y 100 to 200, and the picture lies below them from y 400, so a click
// at the Middle of one hits that one.
class w_main : public Window {
  public:
    w_main() : Window("w_main") {
        ResizeWorkSpace(3000, 2000);
        Title = "Main";
        cb_save = &AddControl<CommandButton>("cb_save");
        cb_save->Move(100, 100);
        cb_save->Resize(400, 100);
        // Lower than cb_ask's 20, so Tab goes from here to cb_ask and Shift+Tab comes back.
        cb_save->TabOrder = 10;
        // Makes Enter click this button while the focus is on a control that does not take the
        // key, such as p_tip.
        cb_save->Default = true;
        cb_ask = &AddControl<CommandButton>("cb_ask");
        cb_ask->Move(600, 100);
        cb_ask->Resize(400, 100);
        cb_ask->TabOrder = 20;
        cb_ask->clicked.Bind([this] {
            Ref<w_answer> dialog;
            // Returns once the response window has closed, so the message read on the next line
            // already holds its answer.
            OpenWithParm(dialog, std::string("question"), this);
            // The parameter can be null, so it is tested before it is dereferenced; null becomes
            // an empty answer.
            answer = Runtime().message().StringParm.IsNull() ? "" : *Runtime().message().StringParm;
            return 0L;
        });
        cb_work = &AddControl<CommandButton>("cb_work");
        cb_work->Move(1100, 100);
        cb_work->Resize(400, 100);
        cb_work->clicked.Bind([this] {
            // A long piece of work under the hourglass, which asks the user something half way.
            SetPointer(PointerShape::HourGlass);
            // One sample before the point where the box may open and one after it. Both are taken
            // on either path, so `cursors` gains two entries per click.
            cursors.push_back(ShownCursor());
            if (ask_while_working) MessageBox("Working", "Go on?");
            cursors.push_back(ShownCursor());
            return 0L;
        });
        p_tip = &AddControl<Picture>("p_tip");
        p_tip->Move(100, 400);
        p_tip->Resize(200, 200);
        p_tip->PowerTipText = "Click and drag";
        // Read at the time of the close, so a test can flip `refuse` between two attempts on the
        // same window.
        closequery.Bind([this] { return refuse ? 1L : 0L; });
    }
    // The cursor the application shows over every window: the override cursor's, or "none".
    static std::string ShownCursor() {
        // Qt returns null when no override cursor is set, which is the "none" case.
        const QCursor* c = QGuiApplication::overrideCursor();
        return !c ? "none" : c->shape() == Qt::WaitCursor ? "wait" : "other";
    }
    CommandButton* cb_save;
    CommandButton* cb_ask;
    CommandButton* cb_work;
    Picture* p_tip;
    std::string answer;
    std::vector<std::string> cursors;
    bool ask_while_working = false;
    bool refuse = false;
};

// Starts each test with an open w_main that already has its Qt window. Members are built in the
// order declared and destroyed in reverse: the viewer refers to the runtime, so the runtime must
// be declared before it and goes after it.
class InputBridge : public ::testing::Test {
  protected:
    InputBridge() {
        TestApp();
        Open(w);
        viewer.Sync();
    }
    // Syncs first, so a window the test has just opened or changed has an up-to-date widget before
    // it is looked up.
    WindowWidget* Widget(const Window& window) {
        viewer.Sync();
        return viewer.WidgetFor(window);
    }

    QApplication& app = TestApp();  // before the viewer, which watches the application
    ScopedRuntime runtime;
    Viewer viewer{*runtime};
    Ref<w_main> w;
};

TEST_F(InputBridge, OneQtWindowPerOpenPlatformWindow) {
    WindowWidget* widget = Widget(*w);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(widget->windowTitle(), "Main");
    EXPECT_EQ(widget->size(), QSize(PxX(3000), PxY(2000)));
    // Changes made on the runtime's side are carried to the widget by the next Sync; one Sync
    // takes the title, size and place together.
    w->Title = "Renamed";
    w->ResizeWorkSpace(2000, 1000);
    w->Move(460, 380);
    viewer.Sync();
    EXPECT_EQ(widget->windowTitle(), "Renamed");
    EXPECT_EQ(widget->size(), QSize(PxX(2000), PxY(1000)));
    EXPECT_EQ(widget->pos(), QPoint(PxX(460), PxY(380)));
    // The same widget pointer is read after the Sync, so a hidden window must keep its widget
    // rather than lose it.
    w->Visible = false;
    viewer.Sync();
    EXPECT_FALSE(widget->isVisible());
}

TEST_F(InputBridge, WindowsShowTheApplicationsIconOrTheirOwnPicture) {
    QPixmap square(16, 16);
    square.fill(Qt::red);
    // The icon belongs to the one QApplication that the tests share, so it is put back at the end.
    const QIcon previous = QApplication::windowIcon();
    QApplication::setWindowIcon(QIcon(square));
    WindowWidget* widget = Widget(*w);
    ASSERT_NE(widget->windowHandle(), nullptr);
    // What the window hands the window system for its title bar: the widget's icon (the window's own
    // icon falls back to the application's where the widget gives it none, but the window system gets only
    // what the widget gave).
    auto shown = [&] {
        // cacheKey identifies an icon's data without comparing pixels: copies of one QIcon share
        // the key, and another icon has a different one.
        EXPECT_EQ(widget->windowIcon().cacheKey(), widget->windowHandle()->icon().cacheKey());
        return widget->windowIcon().cacheKey();
    };
    // Taken after setWindowIcon, so it is the key of the red square.
    const qint64 application = QApplication::windowIcon().cacheKey();
    EXPECT_EQ(shown(), application) << "AppIcon!";
    w->Icon = "VL_DownArrow_VL6.bmp";
    viewer.Sync();
    EXPECT_NE(shown(), application);
    // A different key alone could also come from an empty icon, so the picture must have loaded as
    // well.
    EXPECT_FALSE(widget->windowIcon().isNull());
    w->Icon = "no_such_icon.ico";
    viewer.Sync();
    EXPECT_EQ(shown(), application) << "a picture that is not found";
    // A window opened after the application's icon was set shows it too, and so does a dialog.
    Ref<w_main> later;
    Open(later);
    EXPECT_EQ(Widget(*later)->windowIcon().cacheKey(), application);
    QApplication::setWindowIcon(previous);
}

TEST_F(InputBridge, MouseBecomesPointerPressAndRelease) {
    // Drops what opening the window recorded, so the trace compared below holds the click's own
    // events.
    runtime->trace().Clear();
    ClickWidget(Widget(*w), Middle(*w->cb_save));
    // No getfocus is recorded although the focus is on cb_save afterwards: the button had it
    // before the click.
    EXPECT_THAT(runtime->trace().Only({"clicked", "getfocus"}), ElementsAre("cb_save.clicked"));
    EXPECT_EQ(GetFocus(), w->cb_save);
    // The runtime keeps the pointer's place in its own units, so the pixel clicked is converted
    // before the two are compared.
    EXPECT_EQ(w->PointerX(), PixelsToUnits(static_cast<int>(Middle(*w->cb_save).x()), Axis::Horizontal));
}

TEST_F(InputBridge, KeysGoToTheRuntimesFocusAndTabOrder) {
    WindowWidget* widget = Widget(*w);
    w->cb_save->SetFocus();
    SendKey(widget, Qt::Key_Tab);
    EXPECT_EQ(GetFocus(), w->cb_ask);
    // Qt reports Shift+Tab as Key_Backtab, not as Key_Tab with a modifier, so the bridge has to
    // understand this key too.
    SendKey(widget, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(GetFocus(), w->cb_save);
    runtime->trace().Clear();
    // The focus goes to a picture, so the click that Enter causes can't come from the focused
    // control itself.
    w->p_tip->SetFocus();
    SendKey(widget, Qt::Key_Return);
    EXPECT_THAT(runtime->trace().Only({"clicked"}), ElementsAre("cb_save.clicked"))
        << "Enter: the Default button";
    // KeyDown tells the state left behind by the whole key stroke. Had the press alone been passed
    // on, Enter would still count as held.
    EXPECT_FALSE(KeyDown(KeyCode::Enter)) << "the release reached the runtime";
}

TEST_F(InputBridge, TheHourglassShowsWhileTheScriptWorks) {
    ClickWidget(Widget(*w), Middle(*w->cb_work));
    // Without a message box both samples are taken one after the other under the same hourglass.
    EXPECT_THAT(w->cursors, ElementsAre("wait", "wait"));
    EXPECT_EQ(w_main::ShownCursor(), "none") << "the arrow is back once the script has returned";
    // A message box in the middle waits for the user under the ordinary pointer.
    w->cursors.clear();
    w->ask_while_working = true;
    std::string during_box;
    // Queued before the click because the click blocks in the message box; the timer then fires
    // inside the box's own loop and closes it.
    Later(20, [&] {
        during_box = w_main::ShownCursor();
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    ClickWidget(Widget(*w), Middle(*w->cb_work));
    EXPECT_EQ(during_box, "none");
    // The second sample is taken after the box has closed, so the hourglass must have been put
    // back, not merely lifted for the box.
    EXPECT_THAT(w->cursors, ElementsAre("wait", "wait"));
    EXPECT_EQ(w_main::ShownCursor(), "none");
}

// Plays a switch of application without needing a second one: the event goes to the application
// object, which the viewer watches, and is handled before this returns.
void SendApplicationState(Qt::ApplicationState state) {
    QApplicationStateChangeEvent event(state);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

TEST_F(InputBridge, SwitchingToAnotherApplicationTakesTheFocusAwayUntilItComesBack) {
    ClickWidget(Widget(*w), Middle(*w->cb_save));
    ASSERT_EQ(GetFocus(), w->cb_save);
    runtime->trace().Clear();
    // A window of the application closing before the next one is activated is no switch.
    SendApplicationState(Qt::ApplicationInactive);
    // Follows the inactive state with no event loop run in between, as when one of the
    // application's own windows gives way to the next.
    SendApplicationState(Qt::ApplicationActive);
    ProcessEvents();
    // The condition must stay false, so this waits out the full 300 ms. That would catch a focus
    // loss that was merely delayed and not called off by the return.
    EXPECT_FALSE(WaitFor([] { return GetFocus() == nullptr; }, 300));
    EXPECT_TRUE(runtime->trace().Only({"losefocus", "getfocus"}).empty());

    SendApplicationState(Qt::ApplicationInactive);
    // The focus is not taken at once but after the event loop has run for a while, hence the wait.
    EXPECT_TRUE(WaitFor([] { return GetFocus() == nullptr; }));
    EXPECT_THAT(runtime->trace().Only({"losefocus", "getfocus"}), ElementsAre("cb_save.losefocus"));
    SendApplicationState(Qt::ApplicationActive);
    // Coming back works within the event itself: the focus is checked with no loop run in between.
    EXPECT_EQ(GetFocus(), w->cb_save);
    // The trace was not cleared since the switch, so the earlier losefocus comes first.
    EXPECT_THAT(runtime->trace().Only({"losefocus", "getfocus"}),
                ElementsAre("cb_save.losefocus", "cb_save.getfocus"));
}

TEST_F(InputBridge, MessageBoxIsARealDialog) {
    struct Case {
        const char* label;
        MessageButtons buttons;
        // Buttons are counted from 1 in the order shown, both here and in the answer: with Yes No
        // Cancel, 3 is Cancel.
        int default_button;
        int press;  // the button to press; 0: Esc, then the default button if the box is still open
        int expected;
        bool esc_closes;
    };
    // In the Esc rows for Yes No Cancel the default is 2 and the answer expected is 3, so Esc
    // taken for the default button would show. For Yes No, Esc leaves the box open, and the click
    // on default button 2 then gives the 2 expected.
    const Case cases[] = {
        {"OK", MessageButtons::OK, 1, 1, 1, true},
        {"second of Yes No", MessageButtons::YesNo, 1, 2, 2, true},
        {"third of Yes No Cancel", MessageButtons::YesNoCancel, 1, 3, 3, true},
        {"Esc is Cancel", MessageButtons::OKCancel, 1, 0, 2, true},
        {"Esc on Yes No Cancel is Cancel", MessageButtons::YesNoCancel, 2, 0, 3, true},
        {"Esc on OK alone is OK", MessageButtons::OK, 1, 0, 1, true},
        {"Esc does not close Yes No", MessageButtons::YesNo, 2, 0, 2, false},
        {"Esc does not close Abort Retry Ignore", MessageButtons::AbortRetryIgnore, 2, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QString title;
        bool open_after_esc = false;
        // Must be queued before MessageBox is called, since that call blocks until the box is
        // answered. The captured locals are still alive then, as the lambda runs inside that call.
        Later(20, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            if (c.press == 0) {
                // A real key press goes to the focused child, so Esc is sent there, or to the box
                // itself when no child has the focus.
                SendKey(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
                open_after_esc = box->isVisible();
                // A box that Esc does not close has to be ended some other way, or MessageBox
                // would never return.
                if (open_after_esc) box->defaultButton()->click();
                return;
            }
            QAbstractButton* button = MessageBoxButton(*box, c.press);
            ASSERT_NE(button, nullptr);
            button->click();
        });
        const NInt answer = MessageBox("Error", "The filter could not be applied", MessageIcon::StopSign,
                                       c.buttons, c.default_button);
        EXPECT_EQ(title, "Error");
        EXPECT_EQ(answer, NInt(c.expected));
        if (c.press == 0) {
            EXPECT_EQ(open_after_esc, !c.esc_closes);
        }
    }
}

TEST_F(InputBridge, ResponseWindowWaitsInQtUntilItCloses) {
    WindowWidget* main = Widget(*w);
    bool dialog_seen = false;
    // Runs inside the loop the response window waits in, which starts with the click on cb_ask
    // further down.
    Later(20, [&] {
        Window* dialog = ModalWindow();
        ASSERT_NE(dialog, nullptr);
        WindowWidget* widget = Widget(*dialog);
        ASSERT_NE(widget, nullptr);
        dialog_seen = widget->isVisible() && widget->windowTitle() == "Answer";
        // Input to the main window is held off while the dialog is open.
        ClickWidget(main, Middle(*w->cb_save));
        // The cast relies on cb_ask opening a w_answer. This click closes the dialog, so neither
        // `dialog` nor `widget` may be used after it.
        ClickWidget(widget, Middle(*static_cast<w_answer*>(dialog)->cb_yes));
    });
    runtime->trace().Clear();
    // Returns after the dialog has been answered, so the results can be checked directly below.
    ClickWidget(main, Middle(*w->cb_ask));
    EXPECT_TRUE(dialog_seen);
    EXPECT_EQ(w->answer, "yes");
    EXPECT_EQ(ModalWindow(), nullptr);
    // The click sent to cb_save during the dialog is missing here; had it got through, it would
    // stand between these two.
    EXPECT_THAT(runtime->trace().Only({"clicked"}), ElementsAre("cb_ask.clicked", "cb_yes.clicked"));
    viewer.Sync();
    ProcessEvents();
    // The main window keeps one widget throughout: the dialog's coming and going must not replace
    // it.
    EXPECT_EQ(viewer.WidgetFor(*w), main);
}

// What the window system is told of a Qt window: its kind, the buttons of its caption, the window it
// belongs to, its modality and its icon.
struct Kind {
    Qt::WindowType type;
    bool minimise, maximise;
    // Compared by address, so it must name the very window expected; null means that it belongs to
    // none.
    const QWindow* transient_for;
    Qt::WindowModality modality;
    qint64 icon;
    bool operator==(const Kind&) const = default;
};
// GoogleTest finds this by argument-dependent lookup and prints a failed comparison with it
// instead of raw bytes.
void PrintTo(const Kind& k, std::ostream* os) {
    *os << "type " << k.type << ", minimise " << k.minimise << ", maximise " << k.maximise
        << ", transient for " << k.transient_for << ", modality " << k.modality << ", icon " << k.icon;
}
// A widget has no windowHandle until its native window exists, so take this while the window is
// shown; before that `transient_for` comes out null.
Kind KindOf(const QWidget& widget) {
    const Qt::WindowFlags flags = widget.windowFlags();
    return {widget.windowType(),
            flags.testFlag(Qt::WindowMinimizeButtonHint),
            flags.testFlag(Qt::WindowMaximizeButtonHint),
            widget.windowHandle() ? widget.windowHandle()->transientParent() : nullptr,
            widget.windowModality(),
            widget.windowIcon().cacheKey()};
}

TEST_F(InputBridge, ResponseWindowsAndMessageBoxesAreDialogsOfTheirWindow) {
    QPixmap square(16, 16);
    square.fill(Qt::red);
    const QIcon previous = QApplication::windowIcon();
    QApplication::setWindowIcon(QIcon(square));
    const qint64 icon = QApplication::windowIcon().cacheKey();
    WindowWidget* main = Widget(*w);
    ASSERT_NE(main, nullptr);
    const QWindow* main_window = main->windowHandle();
    EXPECT_EQ(KindOf(*main), (Kind{Qt::Window, true, true, nullptr, Qt::NonModal, icon}))
        << "the main window";

    std::vector<Kind> seen;
    std::vector<std::string> labels;
    Later(20, [&] {
        Window* dialog = ModalWindow();
        ASSERT_NE(dialog, nullptr);
        WindowWidget* widget = Widget(*dialog);
        ASSERT_NE(widget, nullptr);
        labels.push_back("the response window");
        seen.push_back(KindOf(*widget));
        // A message box the dialog shows belongs to the dialog.
        Later(20, [&, dialog_window = widget->windowHandle()] {
            // Runs in the loop of the message box opened below, one level inside the dialog's own
            // loop.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            labels.push_back("its message box");
            seen.push_back(KindOf(*box));
            // Checked here while the dialog's window still exists, not at the end with the other
            // members.
            EXPECT_EQ(seen.back().transient_for, dialog_window);
            box->accept();
        });
        // Blocks until the inner callback accepts the box. Only then does the click on cb_yes end
        // the dialog, and with it the click on cb_ask.
        MessageBox("Answer", "Sure?");
        ClickWidget(widget, Middle(*static_cast<w_answer*>(dialog)->cb_yes));
    });
    ClickWidget(main, Middle(*w->cb_ask));
    // The entries are indexed below, so a callback that stopped early must end the test here.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (Kind{Qt::Dialog, false, false, main_window, Qt::ApplicationModal, icon}))
        << labels[0];
    EXPECT_EQ(seen[1].type, Qt::Dialog) << labels[1];
    EXPECT_FALSE(seen[1].minimise || seen[1].maximise);
    EXPECT_EQ(seen[1].modality, Qt::ApplicationModal);
    EXPECT_EQ(seen[1].icon, icon);

    // A message box of the main window belongs to it.
    const QWindow* owner = nullptr;
    Later(20, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Read while the box is shown, as its native window is needed for this.
        owner = box->windowHandle()->transientParent();
        box->accept();
    });
    MessageBox("Main", "Saved");
    EXPECT_EQ(owner, main_window);
    QApplication::setWindowIcon(previous);
}

TEST_F(InputBridge, ClosingTheQtWindowAsksTheRuntime) {
    WindowWidget* widget = Widget(*w);
    w->refuse = true;
    widget->close();
    EXPECT_TRUE(w->is_open()) << "closequery refused";
    // A refused close leaves the window with the same widget, not a new one.
    EXPECT_EQ(Widget(*w), widget);
    w->refuse = false;
    // This is the last open window. A quit brought on by its closing would stay pending in the
    // shared application and end the nested loops of later tests.
    viewer.SetQuitWhenLastWindowCloses(false);
    widget->close();
    EXPECT_FALSE(IsValid(w));
    viewer.Sync();
    EXPECT_EQ(runtime->Windows().size(), 0u);
}

TEST_F(InputBridge, QuittingEndsAnOpenResponseWindow) {
    runtime->trace().Clear();
    Later(20, [&] { viewer.Quit(0); });
    // No button of the dialog is pressed, so this returns only because quitting ends the dialog's
    // loop.
    ClickWidget(Widget(*w), Middle(*w->cb_ask));
    EXPECT_EQ(ModalWindow(), nullptr) << "the runtime closed the dialog once the viewer quit";
    EXPECT_THAT(runtime->trace().Texts(), ::testing::Contains("close-requested w_answer"));
    EXPECT_THAT(runtime->trace().Only({"clicked"}), ElementsAre("cb_ask.clicked"));
    EXPECT_TRUE(viewer.quitting());
    // Let a later test's nested loops run again: Qt keeps the quit until an application loop has run.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    // Starts an application loop that the timer ends at once, which is enough to use up the
    // pending quit.
    QCoreApplication::exec();
}

TEST_F(InputBridge, PicturesShowTheirTooltips) {
    // The picture covers x 100 to 300 and y 400 to 600, so this point is on it, while (2500, 1500)
    // is on bare work space.
    const Point inside = {150, 450};
    EXPECT_EQ(ToolTipAt(*w, inside), "Click and drag");
    EXPECT_EQ(ToolTipAt(*w, {2500, 1500}), "");
    w->p_tip->Visible = false;
    EXPECT_EQ(ToolTipAt(*w, inside), "");
}

// Counts on the ten digit codes being consecutive: Digit(5) is Key0 plus 5. `d` must be from 0 to
// 9.
KeyCode Digit(int d) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Key0) + d);
}

TEST(KeyMap, RuntimeCodesAndQtKeysCorrespond) {
    struct Case {
        const char* label;
        int qt;
        KeyCode code;
    };
    const Case cases[] = {
        {"Enter", Qt::Key_Return, KeyCode::Enter},
        {"Esc", Qt::Key_Escape, KeyCode::Escape},
        {"Tab", Qt::Key_Tab, KeyCode::Tab},
        {"Down", Qt::Key_Down, KeyCode::Down},
        {"Page Up", Qt::Key_PageUp, KeyCode::PageUp},
        {"A", Qt::Key_A, KeyCode::A},
        {"Z", Qt::Key_Z, KeyCode::Z},
        {"0", Qt::Key_0, KeyCode::Key0},
        {"F12", Qt::Key_F12, KeyCode::F12},
        {"Shift", Qt::Key_Shift, KeyCode::Shift},
        {"Space", Qt::Key_Space, KeyCode::Space},
        {"Period", Qt::Key_Period, KeyCode::Period},
        {"Quote", Qt::Key_Apostrophe, KeyCode::Quote},
        {"Backslash", Qt::Key_Backslash, KeyCode::Backslash},
    };
    // Each row must hold in both directions, so a row can name just the one Qt key that QtKeyOf
    // gives back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(KeyCodeOf(c.qt), c.code);
        EXPECT_EQ(QtKeyOf(c.code), c.qt);
    }
    // These Qt keys map one way: Backtab becomes Tab, yet the way back from Tab gives Key_Tab, as
    // the table shows.
    EXPECT_EQ(KeyCodeOf(Qt::Key_Backtab), KeyCode::Tab);
    EXPECT_EQ(KeyCodeOf(Qt::Key_Enter), KeyCode::Enter) << "the keypad's Enter";
    EXPECT_EQ(KeyCodeOf(Qt::Key_Eacute), KeyCode::None);
    EXPECT_EQ(QtKeyOf(KeyCode::None), Qt::Key_unknown);
    EXPECT_EQ(KeyFlagsOf(Qt::ShiftModifier | Qt::ControlModifier), ShiftFlag | ControlFlag);
    EXPECT_EQ(KeyFlagsOf(Qt::AltModifier), AltFlag);
    // Qt names a key by the character typed, so Shift+1 arrives as Key_Exclam and has to be traced
    // back to the 1 key.
    EXPECT_EQ(KeyCodeOf(Qt::Key_Exclam), Digit(1)) << "a shifted character names its key";
    EXPECT_EQ(KeyCodeOf(Qt::Key_QuoteDbl), KeyCode::Quote);
}

TEST(KeyMap, TheUsKeyboardsCharacters) {
    struct Case {
        const char* label;
        KeyCode code;
        uint32_t flags;
        const char* text;
    };
    const Case cases[] = {
        {"a letter", KeyCode::A, NoKeyFlags, "a"},
        {"a capital", KeyCode::Z, ShiftFlag, "Z"},
        {"a digit", Digit(5), NoKeyFlags, "5"},
        {"a shifted digit", Digit(8), ShiftFlag, "*"},
        {"punctuation", KeyCode::Slash, NoKeyFlags, "/"},
        {"shifted punctuation", KeyCode::Backquote, ShiftFlag, "~"},
        {"the space bar", KeyCode::Space, ShiftFlag, " "},
        {"Ctrl types nothing", KeyCode::C, ControlFlag, ""},
        {"Alt types nothing", KeyCode::Quote, AltFlag, ""},
        {"a key without a character", KeyCode::Enter, NoKeyFlags, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(UsKeyText(c.code, c.flags), QString::fromUtf8(c.text));
        // Rows without text have no character to look up. Space is left out because its row holds
        // Shift while the way back gives no flags, which is checked on its own below.
        if (*c.text == '\0' || c.code == KeyCode::Space) continue;
        // The texts left are single ASCII characters, so the first char is the whole code point:
        // "*" must give back the 8 key with ShiftFlag.
        const std::optional<KeyStroke> back = UsKeyFor(static_cast<char32_t>(*c.text));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->code, c.code);
        EXPECT_EQ(back->flags, c.flags);
        EXPECT_EQ(KeyCodeOf(back->qt_key), c.code);
    }
    EXPECT_FALSE(UsKeyFor(U'\u00FC').has_value()) << "\u00FC comes through an input method";
    EXPECT_FALSE(UsKeyFor(U'\t').has_value());
    EXPECT_EQ(UsKeyFor(U' ')->flags, NoKeyFlags);
    // What a Qt key event hands on as typed text.
    EXPECT_EQ(TypedText(QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r")), "");
    // Ctrl+A carries the control character 1 as its text, which must not be typed.
    EXPECT_EQ(TypedText(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, "\x01")), "");
    // Text counts even when Qt knows no key for it: é comes out as its two UTF-8 bytes.
    EXPECT_EQ(TypedText(QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                                  QString::fromUtf8("\xC3\xA9"))),
              "\xC3\xA9");
}

}  // namespace
}  // namespace vandrelmark::viewer
