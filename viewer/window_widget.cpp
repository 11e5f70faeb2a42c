// The Qt window of a platform window: painting, input and the window's own life.
#include "viewer/window_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QToolTip>
#include <QWheelEvent>

#include "platform/ui/context.h"
#include "platform/ui/datawindow_control.h"
#include "platform/ui/input.h"
#include "platform/ui/pointer.h"
#include "platform/ui/response.h"
#include "viewer/colors.h"
#include "viewer/keymap.h"
#include "viewer/paint_controls.h"
#include "viewer/paint_edit.h"
#include "viewer/picture_store.h"
#include "viewer/pixels.h"
#include "viewer/pointer_cursor.h"
#include "viewer/qt_dialogs.h"
#include "viewer/screen_fit.h"
#include "viewer/tooltips.h"
#include "viewer/viewer.h"
#include "viewer/window_frame.h"

namespace vandrelmark::viewer {

namespace {

rt::ui::MouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton:
            return rt::ui::MouseButton::Right;
        case Qt::MiddleButton:
            return rt::ui::MouseButton::Middle;
        default:
            return rt::ui::MouseButton::Left;
    }
}

// As the runtime's input does: while a response window is open only it (and the windows it opened) take
// input.
bool AcceptsInput(const rt::ui::Window& window) {
    const rt::ui::Window* modal = rt::ui::ModalWindow();
    for (const rt::ui::Window* w = &window; w; w = w->ParentWindow()) {
        if (w == modal) return true;
    }
    return modal == nullptr;
}

constexpr int kSizeReportMs = 10;

bool HandledButton(Qt::MouseButton button) {
    return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
}

}  // namespace

WindowWidget::WindowWidget(Viewer& viewer, rt::ui::Window& window) : viewer_(viewer), window_(&window) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);
    const bool dialog = window.window_type() == rt::ui::WindowType::Response;
    if (dialog) {
        setWindowFlags(kDialogFlags);
        setWindowModality(Qt::ApplicationModal);
    }
    if (!window.TitleBar) setWindowFlag(Qt::FramelessWindowHint);
    // Last: it makes the native window, which takes the flags above.
    if (dialog && window.ParentWindow()) DialogOf(*this, viewer.WidgetFor(*window.ParentWindow()));
    size_report_.setSingleShot(true);
    size_report_.setInterval(kSizeReportMs);
    QObject::connect(&size_report_, &QTimer::timeout, this, [this] { ReportSize(); });
    SyncFromRuntime();
}

void WindowWidget::SyncFromRuntime() {
    rt::ui::Window* w = window();
    if (!w) return;
    const QString title = QString::fromStdString(w->Title);
    if (windowTitle() != title) setWindowTitle(title);
    if (w->Icon.get() != applied_icon_) {
        applied_icon_ = w->Icon;
        // A null icon would reach the window system as no icon at all: a window without one of its own
        // keeps the application's, which Qt gives every window that was given none.
        const QIcon own = WindowIcon(viewer_.pictures(), applied_icon_);
        if (!own.isNull()) {
            setWindowIcon(own);
        } else if (testAttribute(Qt::WA_SetWindowIcon)) {
            setWindowIcon(QApplication::windowIcon());
        }
    }
    // The runtime's X and Y are the frame's place on the screen; the window system may move the window
    // later, which the runtime does not follow (its pointer positions are relative to the work space).
    const QRect frame = FrameRect(*w);
    const QRect fitted = FitFrame(frame, viewer_.AvailableArea());
    const QSize size = WorkSpaceRect(*w).size();
    if (size != applied_size_ || w->Resizable != applied_resizable_) {
        applied_size_ = size;
        applied_resizable_ = w->Resizable;
        // What the screen has no room for comes off the work space; the runtime hears of it as of any
        // size the window system gives (ReportSize).
        const QSize room = (size - (frame.size() - fitted.size())).expandedTo(QSize(0, 0));
        if (applied_resizable_) {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            resize(room);
        } else {
            setFixedSize(room);
        }
    }
    if (frame.topLeft() != applied_place_) {
        applied_place_ = frame.topLeft();
        move(fitted.topLeft());
    }
}

void WindowWidget::ReportSize() {
    rt::ui::Window* w = window();
    if (!w || !w->is_open()) return;
    const Qt::WindowStates state = windowState();
    const rt::ui::SizeType type = state & Qt::WindowMinimized ? rt::ui::SizeType::Minimized
                                  : state & (Qt::WindowMaximized | Qt::WindowFullScreen)
                                      ? rt::ui::SizeType::Maximized
                                      : rt::ui::SizeType::Restored;
    const bool minimized = type == rt::ui::SizeType::Minimized;
    if (type == reported_type_ && (minimized || WorkSpaceRect(*w).size() == size())) return;
    reported_type_ = type;
    if (!minimized) applied_size_ = size();
    rt::ui::WindowResized(*w, type, minimized ? 0 : rt::ui::PixelsToUnits(width(), rt::ui::Axis::Horizontal),
                          minimized ? 0 : rt::ui::PixelsToUnits(height(), rt::ui::Axis::Vertical));
    viewer_.AfterInput();
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    size_report_.start();
}

void WindowWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) size_report_.start();
    QWidget::changeEvent(event);
}

void WindowWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    rt::ui::Window* w = window();
    if (!w) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    const QImage image = viewer_.Render(*w);
    painter.drawImage(0, 0, image);
    // Room the window system gave before the runtime has laid the window out for it.
    const QColor back = RuntimeColor(w->BackColor).value_or(QColor(240, 240, 240));
    for (const QRect& rest : QRegion(rect()).subtracted(QRegion(image.rect())))
        painter.fillRect(rest, back);
}

void WindowWidget::PointerTo(QPointF position) {
    rt::ui::Window* w = window();
    if (!w) return;
    const rt::ui::Point at = UnitsAt(position.toPoint());
    rt::ui::InjectPointerMove(*w, at.x, at.y);
}

void WindowWidget::UpdateCursor(QPoint position) {
    rt::ui::Window* w = window();
    std::optional<Qt::CursorShape> shape;
    if (w && !rt::ui::CaptureControl()) shape = ChromeDrag::CursorAt(*w, position);
    setCursor(shape.value_or(CursorOf(rt::ui::CurrentPointerShape())));
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event) {
    if (chrome_.active()) {
        chrome_.Move(event->position().toPoint());
    } else {
        PointerTo(event->position());
        UpdateCursor(event->position().toPoint());
    }
    viewer_.AfterInput();
}

void WindowWidget::mousePressEvent(QMouseEvent* event) {
    if (!HandledButton(event->button())) return;
    PointerTo(event->position());
    rt::ui::Window* w = window();
    if (event->button() == Qt::LeftButton && w && AcceptsInput(*w) &&
        chrome_.Press(*w, event->position().toPoint())) {
        chrome_press_ = true;
    } else {
        rt::ui::InjectButtonDown(ButtonOf(event->button()));
        UpdateCursor(event->position().toPoint());
    }
    viewer_.AfterInput();
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!HandledButton(event->button())) return;
    if (event->button() == Qt::LeftButton && chrome_press_) {
        chrome_press_ = false;
        chrome_.Release(event->position().toPoint());
        viewer_.AfterInput();
        return;
    }
    PointerTo(event->position());
    rt::ui::InjectButtonUp(ButtonOf(event->button()));
    UpdateCursor(event->position().toPoint());
    viewer_.AfterInput();
}

void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The runtime has no double click of its own: the second press is a press like the first.
    mousePressEvent(event);
}

void WindowWidget::wheelEvent(QWheelEvent* event) {
    rt::ui::Window* w = window();
    if (!w) return;
    PointerTo(event->position());
    const int notches = event->angleDelta().y() / 120;
    // An open drop-down list under the pointer scrolls in the runtime; anything else the viewer scrolls.
    if (notches != 0 && !rt::ui::InjectWheel(-notches))
        viewer_.Wheel(*w, UnitsAt(event->position().toPoint()), -notches);
    viewer_.AfterInput();
    event->accept();
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
    const rt::ui::KeyCode key = KeyCodeOf(event->key());
    // The key goes first, then the text it typed, once: a key the runtime has no code for (a letter of
    // another keyboard) still types.
    const std::string text = TypedText(*event);
    if (key == rt::ui::KeyCode::None && text.empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    uint32_t flags = KeyFlagsOf(event->modifiers());
    if (event->key() == Qt::Key_Backtab) flags |= rt::ui::ShiftFlag;
    if (key != rt::ui::KeyCode::None) rt::ui::InjectKeyDown(key, flags);
    if (!text.empty()) rt::ui::InjectText(text);
    viewer_.AfterInput();
}

void WindowWidget::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (!committed.isEmpty()) {
        rt::ui::InjectText(committed.toStdString());
        viewer_.AfterInput();
    }
    event->accept();
}

QVariant WindowWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled) return true;
    if (query == Qt::ImCursorRectangle) {
        const auto* focus = dynamic_cast<const rt::ui::DataWindowControl*>(viewer_.context().focus());
        if (focus && focus->HoldingWindow() == window()) {
            if (const std::optional<QRect> caret = EditCaretRect(*focus)) return *caret;
        }
        return QRect();
    }
    return QWidget::inputMethodQuery(query);
}

void WindowWidget::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    const rt::ui::KeyCode key = KeyCodeOf(event->key());
    if (key == rt::ui::KeyCode::None) return;
    rt::ui::InjectKeyUp(key);
    viewer_.AfterInput();
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    // The runtime decides: its closequery may refuse; the viewer removes this widget once the platform
    // window has closed.
    event->ignore();
    if (rt::ui::Window* w = window(); w && w->is_open()) {
        rt::ui::Ref<rt::ui::Window> ref(w);
        rt::ui::RunAsDispatch([&] {
            if (rt::ui::IsValid(ref)) rt::ui::Close(*ref);
        });
    }
    viewer_.AfterInput();
}

bool WindowWidget::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // Tab and Shift+Tab belong to the runtime's tab order, not to Qt's focus chain.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        ShowToolTip(help->pos(), help->globalPos());
        return true;
    }
    return QWidget::event(event);
}

void WindowWidget::ShowToolTip(QPoint position, QPoint global) {
    rt::ui::Window* w = window();
    const std::string tip = w ? ToolTipAt(*w, UnitsAt(position)) : std::string();
    if (tip.empty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(global, QString::fromStdString(tip), this);
    }
}

}  // namespace vandrelmark::viewer
