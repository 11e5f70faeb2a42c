// Carrying out script steps through Qt events.
#include "demo/script_runner.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <iostream>
#include <optional>

#include "platform/ui/response.h"
#include "viewer/keymap.h"
#include "viewer/qt_dialogs.h"
#include "viewer/window_frame.h"
#include "viewer/window_widget.h"

namespace vandrelmark::demo {

namespace {

// Each step runs from its own timer shot: Next takes a step, schedules the one after it and only
// then hands the step to Run, which turns mouse, wheel and key steps into Qt events delivered at
// once to the widget Front picks. A step that opens a modal window blocks inside its own event
// loop, so Next can run again while an earlier Next is still on the stack; the position in the
// script and the finished flag keep such nested calls in order. Screenshot and status steps read
// the windows and the grid instead of sending input.
constexpr int kStepGapMs = 10;  // between steps, so that what a step posted runs first
constexpr int kDragSteps = 8;
constexpr int kPngQuality = 0;  // Qt's PNG writer: 0 compresses most
// Bounds each side of the canvas, so at four bytes a pixel a snapshot takes at most 256 MiB,
// however far apart the windows lie.
constexpr int kMaxSnapshotSide = 8192;

// `held` is the button state after the event, as Qt reports it: the left button with a press, none
// with its release. A move names no causing button, but still carries `held` while dragging.
void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

Qt::KeyboardModifiers ModifiersOf(uint32_t flags) {
    Qt::KeyboardModifiers m;
    if (flags & rt::ui::ShiftFlag) m |= Qt::ShiftModifier;
    if (flags & rt::ui::ControlFlag) m |= Qt::ControlModifier;
    if (flags & rt::ui::AltFlag) m |= Qt::AltModifier;
    return m;
}

}  // namespace

// sendEvent returns only when the press has been handled, and by then `widget` may be gone, for
// example after Enter closed a dialog. Hence the release asks `front` again and is dropped when
// that answers null.
void SendKey(const std::function<QWidget*()>& front, int qt_key, uint32_t flags, const QString& text) {
    const Qt::KeyboardModifiers modifiers = ModifiersOf(flags);
    QWidget* widget = front();
    if (!widget) return;
    QKeyEvent down(QEvent::KeyPress, qt_key, modifiers, text);
    QCoreApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, qt_key, modifiers, text);
    if (QWidget* now = front()) QCoreApplication::sendEvent(now, &up);
}

void SendText(const std::function<QWidget*()>& front, const QString& text) {
    // Goes by code points, not QChars, so that a character outside the basic plane, two UTF-16
    // units in a QString, is sent whole.
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (const std::optional<viewer::KeyStroke> stroke = viewer::UsKeyFor(c)) {
            SendKey(front, stroke->qt_key, stroke->flags, one);
        } else if (QWidget* widget = front()) {
            QInputMethodEvent commit;
            commit.setCommitString(one);
            QCoreApplication::sendEvent(widget, &commit);
        }
    }
}

QImage Snapshot(const viewer::Viewer& viewer, const rt::ui::Window& main) {
    // Every open, shown window in its frame at its place on the screen, in the order they opened (later
    // ones in front), and an open drop-down list over its window, on a canvas that holds them all; `main`
    // always.
    std::vector<const rt::ui::Window*> shown;
    for (const rt::ui::Window* w : viewer.context().Windows()) {
        if (w == &main || (w->is_open() && w->Visible)) shown.push_back(w);
    }
    // Put first, `main` is painted beneath the others when the context does not list it.
    if (std::find(shown.begin(), shown.end(), &main) == shown.end()) shown.insert(shown.begin(), &main);
    const std::optional<viewer::Viewer::DropDownPicture> list = viewer.RenderDropDown();
    // Call it only while `list` holds a picture; `at` counts from the corner of the window's work
    // space, not of its frame.
    auto list_place = [&](const rt::ui::Window& w) {
        return QRect(viewer::WorkSpaceRect(w).topLeft() + list->at, list->image.size());
    };
    // The canvas starts as the main frame and grows. With main at (100, 50) sized 800 by 600 and a
    // dialog at (60, 200) sized 300 by 200, it begins at (60, 50) and is 840 by 600; main is then
    // painted at (40, 0) and the dialog at (0, 150).
    QRect all = viewer::FrameRect(main);
    for (const rt::ui::Window* w : shown) {
        all = all.united(viewer::FrameRect(*w));
        if (list && list->window == w) all = all.united(list_place(*w));
    }
    // A larger area is cut at the right and bottom, not scaled. If the image cannot be allocated
    // it is null, and saving it fails in WriteSnapshot.
    QImage image(all.size().boundedTo(QSize(kMaxSnapshotSide, kMaxSnapshotSide)), QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(QColor(96, 96, 96));
    QPainter painter(&image);
    for (const rt::ui::Window* w : shown) {
        painter.drawImage(viewer::FrameRect(*w).topLeft() - all.topLeft(), viewer.RenderWithFrame(*w));
        // Painted straight after its own window, so that windows later in the order cover the list
        // too.
        if (list && list->window == w)
            painter.drawImage(list_place(*w).topLeft() - all.topLeft(), list->image);
    }
    return image;
}

std::string WriteSnapshot(const viewer::Viewer& viewer, const rt::ui::Window& main, const std::string& path) {
    if (!Snapshot(viewer, main).save(QString::fromStdString(path), "PNG", kPngQuality)) {
        return path + ": the screenshot cannot be written";
    }
    return "";
}

std::string GridStatus(const rt::dw::DataWindow& grid) {
    const auto unset = [](const std::string& value) { return value.empty() || value == "?"; };
    const std::string filter = grid.Describe("DataWindow.Table.Filter");
    const std::string sort = grid.Describe("DataWindow.Table.Sort");
    // With 12 rows shown and 288 filtered out this gives "rows 12 of 300". The filter gets
    // parentheses of its own, so one that already has them prints with two pairs.
    return "rows " + std::to_string(grid.RowCount()) + " of " +
           std::to_string(grid.RowCount() + grid.FilteredCount()) + "; filter " +
           (unset(filter) ? "none" : "(" + filter + ")") + "; sort " + (unset(sort) ? "none" : sort);
}

ScriptRunner::ScriptRunner(viewer::Viewer& viewer, const w_demo& main, std::string script_file,
                           std::vector<ScriptStep> steps, std::function<void(int)> done)
    : viewer_(viewer),
      main_(main),
      script_file_(std::move(script_file)),
      steps_(std::move(steps)),
      done_(std::move(done)) {}

// Returns before the first step runs. The timer captures `this`, so the runner must outlive the
// shots still pending.
void ScriptRunner::Start() {
    QTimer::singleShot(kStepGapMs, [this] { Next(); });
}

// A modal window goes before the active one, and a closed choice gives way to the main window. The
// answer can be null, so callers test it.
QWidget* ScriptRunner::Front() const {
    viewer_.Sync();
    const rt::ui::Window* front = rt::ui::ModalWindow();
    if (!front) front = viewer_.context().active_window();
    if (!front || !front->is_open()) front = &main_;
    return viewer_.WidgetFor(*front);
}

void ScriptRunner::Next() {
    // A failing step has already scheduled its successor; this stops that late shot, so `done_` is
    // not called twice.
    if (finished_) return;
    if (next_ >= steps_.size()) {
        finished_ = true;
        done_(0);
        return;
    }
    // The index moves on before the step runs, so a nested Next takes the following step. The
    // reference stays valid because `steps_` does not change after construction.
    const ScriptStep& step = steps_[next_++];
    // The next step is due before this one runs: a step that opens a dialog waits inside it, and the
    // next step then acts on the dialog.
    const int gap = step.kind == StepKind::Wait ? step.numbers[0] : kStepGapMs;
    // For "wait 500" the delay is this timer's 500 ms and Run returns at once, so events are still
    // handled meanwhile.
    QTimer::singleShot(gap, [this] { Next(); });
    std::string error;
    if (!Run(step, error)) {
        finished_ = true;
        std::cerr << "vandrelmark_demo: " << script_file_ << ": line " << step.line << ": " << error << "\n";
        done_(2);
    }
}

// Indexes `numbers` unchecked, so each step must bring what its kind needs: one for Wait and
// Answer, two for the pointer steps, three for Wheel, four for Drag. On failure `error` holds the
// reason that Next prints.
bool ScriptRunner::Run(const ScriptStep& step, std::string& error) {
    if (step.kind == StepKind::Wait) return true;
    if (step.kind == StepKind::Status) {
        std::cout << GridStatus(main_.dw_1->engine()) << std::endl;
        return true;
    }
    if (step.kind == StepKind::Answer) {
        // The cast is null both when nothing modal is showing and when the modal widget is
        // something other than a message box.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            error = "answer: no message box is showing";
            return false;
        }
        QAbstractButton* button = viewer::MessageBoxButton(*box, step.numbers[0]);
        if (!button) {
            error = "answer: the message box has no button " + std::to_string(step.numbers[0]);
            return false;
        }
        button->click();
        return true;
    }
    QWidget* widget = Front();
    if (!widget) {
        error = "no window is open";
        return false;
    }
    if (step.kind == StepKind::Screenshot) {
        error = WriteSnapshot(viewer_, main_, step.file);
        return error.empty();
    }
    const auto& n = step.numbers;
    switch (step.kind) {
        case StepKind::Move:
            Mouse(widget, QEvent::MouseMove, QPoint(n[0], n[1]), Qt::NoButton);
            break;
        case StepKind::Click:
            Mouse(widget, QEvent::MouseMove, QPoint(n[0], n[1]), Qt::NoButton);
            Mouse(widget, QEvent::MouseButtonPress, QPoint(n[0], n[1]), Qt::LeftButton);
            // The press may have opened or closed a window, so the release goes to whatever is in
            // front now, at the same coordinates within that widget.
            if (QWidget* now = Front())
                Mouse(now, QEvent::MouseButtonRelease, QPoint(n[0], n[1]), Qt::NoButton);
            break;
        case StepKind::Press:
            Mouse(widget, QEvent::MouseMove, QPoint(n[0], n[1]), Qt::NoButton);
            Mouse(widget, QEvent::MouseButtonPress, QPoint(n[0], n[1]), Qt::LeftButton);
            break;
        case StepKind::Release:
            // Moves with the button held first, so that a drag begun by an earlier press step
            // reaches its end point before the release.
            Mouse(widget, QEvent::MouseMove, QPoint(n[0], n[1]), Qt::LeftButton);
            Mouse(widget, QEvent::MouseButtonRelease, QPoint(n[0], n[1]), Qt::NoButton);
            break;
        case StepKind::Drag: {
            Mouse(widget, QEvent::MouseMove, QPoint(n[0], n[1]), Qt::NoButton);
            Mouse(widget, QEvent::MouseButtonPress, QPoint(n[0], n[1]), Qt::LeftButton);
            for (int i = 1; i <= kDragSteps; ++i) {
                // Multiplying before dividing keeps the integer steps even: from x 10 to 110 the
                // first move is at 10 + 100 / 8 = 22 and the eighth exactly at 110.
                const QPoint at(n[0] + (n[2] - n[0]) * i / kDragSteps, n[1] + (n[3] - n[1]) * i / kDragSteps);
                Mouse(widget, QEvent::MouseMove, at, Qt::LeftButton);
            }
            Mouse(widget, QEvent::MouseButtonRelease, QPoint(n[2], n[3]), Qt::NoButton);
            break;
        }
        case StepKind::Wheel: {
            const QPointF at(n[0], n[1]);
            // Qt counts 120 to a notch and positive away from the user, so the sign is turned: N =
            // 2 sends -240, which scrolls down.
            QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120 * n[2]), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(widget, &event);
            break;
        }
        case StepKind::Key: {
            const int key = viewer::QtKeyOf(step.key);
            // Qt reports Shift+Tab as Key_Backtab, not as Key_Tab with shift, so the script's key
            // is translated to match.
            const int qt_key =
                key == Qt::Key_Tab && (step.key_flags & rt::ui::ShiftFlag) ? Qt::Key_Backtab : key;
            SendKey([this] { return Front(); }, qt_key, step.key_flags,
                    viewer::UsKeyText(step.key, step.key_flags));
            break;
        }
        case StepKind::Type:
            SendText([this] { return Front(); }, QString::fromStdString(step.text));
            break;
        default:
            break;
    }
    return true;
}

}  // namespace vandrelmark::demo
