// Keeping the Qt windows in step with the runtime's windows.
#include "viewer/viewer.h"

#include <QApplication>
#include <QFont>
#include <QInputMethod>
#include <QScreen>
#include <algorithm>

#include "images/images_dir.h"
#include "platform/ui/datawindow_control.h"
#include "platform/ui/driver.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/input.h"
#include "platform/ui/response.h"
#include "viewer/datawindow_chrome.h"
#include "viewer/dropdown_list.h"
#include "viewer/dropdown_popup.h"
#include "viewer/paint_controls.h"
#include "viewer/pixels.h"
#include "viewer/qt_dialogs.h"
#include "viewer/window_frame.h"
#include "viewer/window_widget.h"

namespace vandrelmark::viewer {

namespace {
constexpr int kSyncIntervalMs = 15;
constexpr int64_t kWheelRows = 3;  // rows scrolled by one notch of the wheel
// Kept at namespace scope because the handler below must be a plain function pointer, so its
// lambda cannot capture the handler it passes messages on to.
QtMessageHandler previous_handler = nullptr;
}  // namespace

void Viewer::SilencePlatformNotices() {
    // The static initializer runs once however often this is called. Installing twice would store
    // the filter as its own predecessor, and each message passed on would then recurse without
    // end.
    static const bool installed = [] {
        previous_handler =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& where, const QString& text) {
                if (type == QtWarningMsg && text.startsWith("This plugin does not support")) return;
                if (previous_handler) previous_handler(type, where, text);
            });
        return true;
    }();
    (void)installed;
}

PictureStore Viewer::DefaultPictures() {
    return PictureStore({QString::fromUtf8(vandrelmark::images::kImagesDir)});
}

Viewer::Viewer(rt::ui::Context& context, PictureStore pictures)
    : context_(context),
      pictures_(std::move(pictures)),
      script_pointer_(context),
      driver_(std::make_shared<QtResponseDriver>(*this)) {
    context_.SetMessageBoxHandler(std::make_shared<QtMessageBoxes>(*this));
    context_.SetResponseDriver(driver_);
    context_.SetPointerShapeListener([this](const std::string&) { script_pointer_.Update(); });
    // Takes up a shape the context already has, which the listener attached above was not there to
    // hear of.
    script_pointer_.Update();
    // Centred windows are centred on the real screen (the offscreen platform keeps the runtime's own).
    const QString platform = QGuiApplication::platformName();
    if (QScreen* screen = QGuiApplication::primaryScreen();
        screen && platform != "offscreen" && platform != "minimal") {
        const QSize size = screen->availableGeometry().size();
        context_.SetScreenSize(rt::ui::PixelsToUnits(size.width(), rt::ui::Axis::Horizontal),
                               rt::ui::PixelsToUnits(size.height(), rt::ui::Axis::Vertical));
    }
    // Sync decides when to quit, from the runtime's windows and quit_when_empty_. Qt's own rule
    // goes by visible widgets and would end the application when the last one closes.
    QApplication::setQuitOnLastWindowClosed(false);
    // The add-on's designs use Tahoma; where it is missing, a face of about its width keeps the texts in
    // the sizes they were laid out for.
    QFont::insertSubstitutions("Tahoma", {"DejaVu Sans Condensed", "Liberation Sans Narrow", "DejaVu Sans"});
    QObject::connect(&timer_, &QTimer::timeout, [this] { Sync(); });
    timer_.start(kSyncIntervalMs);
}

// Everything that can call back into the viewer is detached first: the timer, then the pointer
// listener, which captures `this`, then the two handlers that were built with a reference to it.
Viewer::~Viewer() {
    timer_.stop();
    context_.SetPointerShapeListener(nullptr);
    context_.SetMessageBoxHandler(std::make_shared<rt::ui::RecordedMessageBoxes>());
    context_.SetResponseDriver(std::make_shared<rt::ui::ScriptedDriver>());
    // No widget event is running now: the widgets go at once, and so do those already handed to Qt.
    std::unique_ptr<DropDownPopup> popup(popup_.release());
    popup.reset();
    // Releasing into a plain unique_ptr bypasses DeleteLater, so each widget is destroyed here and
    // not in a later turn of the event loop.
    for (WidgetPtr& widget : widgets_)
        std::unique_ptr<WindowWidget> gone(widget.release());
    widgets_.clear();
    // Widgets that Sync dropped earlier may still await their deferred deletion. They hold a
    // reference to this viewer, so they must go before it does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Viewer::Sync() {
    const std::vector<rt::ui::Window*> open = context_.Windows();
    // Widgets of windows that have closed go.
    std::erase_if(widgets_, [&](const WidgetPtr& widget) {
        // Sync can run inside an event handler of the very widget erased here (through
        // AfterInput). The LaterPtr only hides it and posts its deletion, so that handler can
        // still return into a live object.
        rt::ui::Window* w = widget->window();
        return !w || !w->is_open() || std::find(open.begin(), open.end(), w) == open.end();
    });
    for (rt::ui::Window* w : open) {
        if (!w->is_open()) continue;
        WindowWidget* widget = WidgetFor(*w);
        if (!widget) {
            // The constructor of a response window's widget looks up its parent's widget with
            // WidgetFor, and finds it only if that one is already in the list.
            widgets_.push_back(MakeLater<WindowWidget>(*this, *w));
            widget = widgets_.back().get();
        }
        widget->SyncFromRuntime();
        const bool shown = w->Visible;
        // Raising and activating happen only on the change from hidden to shown; done on each
        // pass, they would pull the window to the front every 15 ms. While quitting, nothing is
        // shown again.
        if (shown && !widget->isVisible() && !quitting_) {
            widget->show();
            widget->raise();
            widget->activateWindow();
        } else if (!shown && widget->isVisible()) {
            widget->hide();
        }
        had_window_ = true;
    }
    // Several changes between two passes cost one repaint: if the revision went from 41 to 44, the
    // widgets are updated once and 44 is remembered.
    const bool changed = context_.revision() != painted_revision_;
    if (changed) {
        painted_revision_ = context_.revision();
        for (const WidgetPtr& widget : widgets_)
            widget->update();
        // An input method places its candidates at the edit's caret, which may have moved.
        if (QInputMethod* im = QGuiApplication::inputMethod()) im->update(Qt::ImCursorRectangle);
    }
    // The list's window is made when a list first opens.
    if (!popup_ && OpenDropDown(context_)) popup_ = MakeLater<DropDownPopup>(*this);
    if (popup_) popup_->SyncFromRuntime(changed);
    // had_window_ keeps the application from ending before its first window has opened, when the
    // list is empty too.
    if (quit_when_empty_ && had_window_ && open.empty() && !quitting_) Quit(0);
}

WindowWidget* Viewer::WidgetFor(const rt::ui::Window& window) const {
    for (const WidgetPtr& widget : widgets_) {
        if (widget->window() == &window) return widget.get();
    }
    return nullptr;
}

QRect Viewer::AvailableArea() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return QRect(screen ? screen->availableGeometry().topLeft() : QPoint(),
                 QSize(PxX(context_.screen_width()), PxY(context_.screen_height())));
}

void Viewer::Paint(QPainter& painter, const rt::ui::Window& window, const QImage* previous) const {
    PaintContext ctx;
    ctx.pictures = &pictures_;
    ctx.focus = context_.focus();
    ctx.previous = previous;
    const auto& in = context_.input();
    if (rt::ui::Control* held = in.capture.get()) {
        // The control holding the capture is drawn pressed only while the pointer is over it in
        // its own window, so dragging off a held button releases its look and dragging back
        // restores it.
        if (in.pointer_window == held->HoldingWindow() &&
            rt::ui::Contains(*held, {window.PointerX(), window.PointerY()})) {
            ctx.pressed = held;
        }
    }
    PaintWindow(painter, window, ctx);
}

QImage Viewer::Render(const rt::ui::Window& window) const {
    // Entries of destroyed windows go before the search by address; otherwise a new window at a
    // reused address could inherit an old picture.
    std::erase_if(frames_, [](const auto& frame) { return !rt::ui::IsValid(frame.first); });
    auto frame =
        std::find_if(frames_.begin(), frames_.end(), [&](const auto& f) { return f.first.get() == &window; });
    if (frame == frames_.end()) {
        frames_.emplace_back(rt::ui::Ref<const rt::ui::Window>(&window), QImage());
        frame = frames_.end() - 1;
    }
    // At least one pixel each way, since a QImage without area is null and cannot be painted on.
    QImage image(std::max(1, PxX(window.WorkSpaceWidth())), std::max(1, PxY(window.WorkSpaceHeight())),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Paint(painter, window, frame->second.isNull() ? nullptr : &frame->second);
    // Ended before the copy below, so that the stored and the returned image can share the
    // finished pixels.
    painter.end();
    frame->second = image;
    return image;
}

QImage Viewer::RenderWithFrame(const rt::ui::Window& window) const {
    const QRect frame = FrameRect(window);
    QImage image(frame.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    // Frame and work space are both placed in screen pixels. With the frame at (100, 80), a work
    // space at (103, 102) lands at (3, 22) of the image. The image needs no fill, as PaintFrame
    // covers the whole frame first.
    painter.translate(-frame.topLeft());
    const bool active = &window == context_.active_window() && context_.application_active();
    const QIcon own = WindowIcon(pictures_, window.Icon.get());
    PaintFrame(painter, window, active ? Activation::Active : Activation::Inactive,
               own.isNull() ? QApplication::windowIcon() : own);
    painter.drawImage(WorkSpaceRect(window).topLeft(), Render(window));
    return image;
}

std::optional<Viewer::DropDownPicture> Viewer::RenderDropDown() const {
    const rt::ui::DataWindowControl* dw = OpenDropDown(context_);
    const QRect place = dw ? DropDownRect(*dw) : QRect();
    if (!dw || place.isEmpty()) return std::nullopt;
    DropDownPicture picture;
    picture.image = QImage(place.size(), QImage::Format_RGB32);
    picture.image.fill(Qt::white);
    picture.window = dw->HoldingWindow();
    picture.at = place.topLeft();
    PaintContext ctx;
    ctx.pictures = &pictures_;
    QPainter painter(&picture.image);
    painter.translate(-place.topLeft());
    PaintDropDown(painter, *dw, ctx);
    return picture;
}

void Viewer::AfterInput() {
    driver_->Wake();
    Sync();
}

void Viewer::Wheel(rt::ui::Window& window, rt::ui::Point point, int notches) {
    if (rt::ui::ModalWindow() && rt::ui::ModalWindow() != &window) return;
    const rt::ui::Hit hit = rt::ui::HitTest(window, point);
    if (!hit.control || hit.control->TypeOf() != rt::ui::ObjectType::DataWindow) return;
    auto* dw = static_cast<rt::ui::DataWindowControl*>(hit.control);
    if (!rt::ui::IsEnabledInTree(*dw)) return;
    const auto bar = VerticalScrollBar(*dw);
    const int64_t first = dw->FirstVisibleRow();
    // Without a scroll bar the limit is never below the current first row, so turning down cannot
    // jump back.
    const int64_t last_first = bar ? bar->maximum : std::max(dw->LastPageFirstRow(), first);
    if (dw->engine().RowCount() == 0) return;
    // From row 5, two notches down aim at 5 + 2 * 3 = 11, cut to 9 if that is the limit; from row
    // 2, one notch up gives -1, raised to 1. The inner max keeps the upper bound from falling
    // below the lower, which std::clamp requires.
    const int64_t target =
        std::clamp<int64_t>(first + int64_t{notches} * kWheelRows, 1, std::max<int64_t>(1, last_first));
    if (target == dw->FirstVisibleRow()) return;
    // The reference lets the dispatched call check that the control still exists before scrolling
    // it.
    rt::ui::Ref<rt::ui::DataWindowControl> ref(dw);
    rt::ui::RunAsDispatch([&] {
        if (rt::ui::IsValid(ref)) ref->ScrollVertically(target);
    });
}

void Viewer::Quit(int code) {
    // Set before anything is woken: a Sync that still runs while nested loops unwind then neither
    // shows a window nor calls Quit again with code 0.
    quitting_ = true;
    timer_.stop();
    driver_->Wake();
    QCoreApplication::exit(code);
}

}  // namespace vandrelmark::viewer
