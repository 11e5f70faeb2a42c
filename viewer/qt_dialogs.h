// The runtime's message boxes and response windows on Qt: a message box becomes a real dialog, and a
// response window's modal loop waits in a nested Qt event loop for the next thing the user does. Both
// are dialogs of the window they belong to (DialogOf).
#pragma once

#include <QAbstractButton>
#include <QEventLoop>
#include <QMessageBox>
#include <vector>

#include "platform/ui/driver.h"
#include "platform/ui/message_box.h"

namespace vandrelmark::viewer {

class Viewer;

// The window flags of a dialog: a dialog's window type, a caption with its close button, no minimise or
// maximise.
inline constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Makes `dialog` (a top-level widget) a dialog of `owner`'s window: the window system keeps it above that
// window and gives it no task-bar entry of its own. Nothing for a null `owner`. Neither widget owns the
// other.
void DialogOf(QWidget& dialog, QWidget* owner);

// Button `number` (from 1, in the order of the runtime's button set: OK, Cancel; Yes, No, Cancel; Retry,
// Cancel; Abort, Retry, Ignore) of a message box the viewer shows, or nullptr.
QAbstractButton* MessageBoxButton(QMessageBox& box, int number);

// Shows each message box as a QMessageBox, a dialog of the runtime's active window, with the request's
// title, text, icon and buttons, its default button preselected, and answers the number of the button chosen.
// Esc and closing the dialog answer its Cancel button where the set has one (OK for a box with OK alone); a
// box without one (Yes No, Abort Retry Ignore) stays open until a button is pressed. While the viewer is
// quitting it shows nothing and answers the default button, and a box whose loop ends without a press answers
// its default button too.
class QtMessageBoxes : public rt::ui::MessageBoxHandler {
  public:
    explicit QtMessageBoxes(Viewer& viewer) : viewer_(viewer) {}
    int Show(const rt::ui::MessageBoxRequest& request) override;

  private:
    Viewer& viewer_;
};

// A response window's modal loop takes one step per window: the step runs nested Qt event loops, each
// until the viewer reports input (Wake), runs what that input posted, and returns once the window has
// closed. Once the viewer is quitting a step has nothing to do, and the runtime asks the window to close.
class QtResponseDriver : public rt::ui::ResponseDriver {
  public:
    explicit QtResponseDriver(Viewer& viewer) : viewer_(viewer) {}
    bool Step(rt::ui::Window& window) override;
    // Ends the innermost waiting step.
    void Wake();

  private:
    Viewer& viewer_;
    std::vector<QEventLoop*> waiting_;
};

}  // namespace vandrelmark::viewer
