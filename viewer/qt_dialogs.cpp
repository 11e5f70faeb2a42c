// Message boxes as QMessageBox dialogs and the response windows' nested event loops.
#include "viewer/qt_dialogs.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include "platform/ui/context.h"
#include "platform/ui/window.h"
#include "viewer/viewer.h"
#include "viewer/window_widget.h"

namespace vandrelmark::viewer {

namespace {

using rt::ui::MessageButtons;

// The order of each list is the answer's numbering: Show returns a button's index plus one, so No
// in YesNoCancel answers 2. MessageBoxButton keeps an order of its own that must agree with these
// lists.
std::vector<QMessageBox::StandardButton> ButtonsOf(MessageButtons set) {
    switch (set) {
        case MessageButtons::OK:
            return {QMessageBox::Ok};
        case MessageButtons::OKCancel:
            return {QMessageBox::Ok, QMessageBox::Cancel};
        case MessageButtons::YesNo:
            return {QMessageBox::Yes, QMessageBox::No};
        case MessageButtons::YesNoCancel:
            return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        case MessageButtons::RetryCancel:
            return {QMessageBox::Retry, QMessageBox::Cancel};
        case MessageButtons::AbortRetryIgnore:
            return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    }
    // Reached only by a value outside the enumerators; the list is never empty, so Show can index
    // its default button.
    return {QMessageBox::Ok};
}

QMessageBox::Icon IconOf(rt::ui::MessageIcon icon) {
    switch (icon) {
        case rt::ui::MessageIcon::Information:
            return QMessageBox::Information;
        case rt::ui::MessageIcon::StopSign:
            return QMessageBox::Critical;
        case rt::ui::MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case rt::ui::MessageIcon::Question:
            return QMessageBox::Question;
        case rt::ui::MessageIcon::None:
            return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

// Keeps a box without a Cancel button open against Esc and the window's close button, as the runtime's
// boxes do: only one of its buttons answers.
class HoldEscape : public QObject {
  public:
    using QObject::QObject;
    // Without this filter Qt picks an escape button itself when exactly one button has the reject
    // or no role, so Esc on a Yes/No box would answer No.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            return true;
        }
        if (event->type() == QEvent::Close) {
            // A close event starts out accepted, so swallowing it is not enough: it must be
            // ignored too, or Qt goes on to close the box.
            event->ignore();
            return true;
        }
        return false;
    }
};

}  // namespace

void DialogOf(QWidget& dialog, QWidget* owner) {
    if (!owner) return;
    // The transient parent is a window's, so both need theirs first.
    dialog.winId();
    owner->winId();
    // windowHandle() is null until winId() has created the native window, and both handles are
    // needed here.
    dialog.windowHandle()->setTransientParent(owner->windowHandle());
}

QAbstractButton* MessageBoxButton(QMessageBox& box, int number) {
    static constexpr QMessageBox::StandardButton kOrder[] = {
        QMessageBox::Ok,    QMessageBox::Yes,    QMessageBox::No,    QMessageBox::Abort,
        QMessageBox::Retry, QMessageBox::Ignore, QMessageBox::Cancel};
    int n = 0;
    for (QMessageBox::StandardButton kind : kOrder) {
        // Kinds the box lacks are skipped without counting. For Retry/Cancel and number 2, Retry
        // makes n 1 and Cancel makes it 2, so Cancel is returned.
        if (QAbstractButton* b = box.button(kind); b && ++n == number) return b;
    }
    return nullptr;
}

int QtMessageBoxes::Show(const rt::ui::MessageBoxRequest& request) {
    const std::vector<QMessageBox::StandardButton> kinds = ButtonsOf(request.buttons);
    const int count = static_cast<int>(kinds.size());
    // A default outside the set falls back to the first button: 3 on a Yes/No box becomes 1. The
    // index into buttons below relies on this range.
    const int default_button =
        request.default_button >= 1 && request.default_button <= count ? request.default_button : 1;
    if (viewer_.quitting()) return default_button;

    QMessageBox box;
    // Set before DialogOf, whose winId() creates the native window from these flags.
    box.setWindowFlags(kDialogFlags);
    rt::ui::Window* owner = viewer_.context().active_window();
    DialogOf(box, owner ? viewer_.WidgetFor(*owner) : nullptr);
    box.setWindowTitle(QString::fromStdString(request.title));
    box.setText(QString::fromStdString(request.text));
    box.setIcon(IconOf(request.icon));
    std::vector<QAbstractButton*> buttons;
    for (QMessageBox::StandardButton kind : kinds)
        buttons.push_back(box.addButton(kind));
    box.setDefaultButton(static_cast<QPushButton*>(buttons[static_cast<size_t>(default_button - 1)]));
    // A button number from 1, with 0 for a set that has no way out by Esc: YesNoCancel gives 3,
    // YesNo stays 0.
    int escape = 0;
    for (int i = 0; i < count; ++i) {
        if (kinds[static_cast<size_t>(i)] == QMessageBox::Cancel) escape = i + 1;
    }
    if (request.buttons == MessageButtons::OK) escape = 1;
    // Declared after box and so destroyed first, which takes it off its parent's child list;
    // otherwise box would delete an object on the stack.
    HoldEscape hold(&box);
    if (escape > 0) {
        box.setEscapeButton(buttons[static_cast<size_t>(escape - 1)]);
    } else {
        box.installEventFilter(&hold);
    }
    {
        ScriptPointer::Pause pause(viewer_.script_pointer());
        box.exec();
    }
    for (int i = 0; i < count; ++i) {
        if (box.clickedButton() == buttons[static_cast<size_t>(i)]) return i + 1;
    }
    // No button of the set was clicked: YesNoCancel answers 3 here, YesNo its default.
    return escape > 0 ? escape : default_button;
}

bool QtResponseDriver::Step(rt::ui::Window& window) {
    // One step lasts until the window has closed: after each piece of input the events it posted run
    // here, so that a long conversation with the window stays one step of the runtime's loop.
    rt::ui::Ref<rt::ui::Window> self(&window);
    // Validity is tested first, so is_open() is not called through a reference whose window is
    // gone.
    auto open = [&] { return rt::ui::IsValid(self) && self->is_open(); };
    ScriptPointer::Pause pause(viewer_.script_pointer());
    while (open() && !viewer_.quitting()) {
        viewer_.Sync();
        QEventLoop loop;
        // waiting_ holds only loops that are inside exec(), innermost last; a step nested in this
        // exec() pushes and pops its own entry before control comes back here.
        waiting_.push_back(&loop);
        loop.exec();
        waiting_.pop_back();
        if (rt::ui::Context* context = window.context(); context && open()) context->RunPosted();
    }
    // False means the viewer is quitting, whether or not the window has closed.
    return !viewer_.quitting();
}

void QtResponseDriver::Wake() {
    // Quitting the loop does not close the window: Step runs the posted events, tests the window
    // again and waits in a fresh loop if it is still open.
    if (!waiting_.empty()) waiting_.back()->quit();
}

}  // namespace vandrelmark::viewer
