// The open drop-down list's own window: its place, painting and mouse.
#include "viewer/dropdown_popup.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWindow>

#include "platform/ui/context.h"
#include "platform/ui/input.h"
#include "viewer/chrome_input.h"
#include "viewer/dropdown_list.h"
#include "viewer/pixels.h"
#include "viewer/viewer.h"
#include "viewer/window_widget.h"

namespace vandrelmark::viewer {

DropDownPopup::DropDownPopup(Viewer& viewer)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), viewer_(viewer) {
    // Without tracking, Qt reports moves only while a button is down, and the row under the
    // pointer could not follow it.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Qt then leaves the background alone, so paintEvent has to cover the whole widget each time.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The list may have closed since the last sync, so being open is asked again at each call.
rt::ui::DataWindowControl* DropDownPopup::control() const {
    rt::ui::DataWindowControl* dw = shown_.get();
    return dw && dw->DropDown().open ? dw : nullptr;
}

void DropDownPopup::SyncFromRuntime(bool changed) {
    rt::ui::DataWindowControl* dw = OpenDropDown(viewer_.context());
    const rt::ui::Window* holder = dw ? dw->HoldingWindow() : nullptr;
    WindowWidget* widget = holder ? viewer_.WidgetFor(*holder) : nullptr;
    // A list whose window has no visible widget is treated like a closed one: there is nothing to
    // lay it over.
    if (!dw || !widget || !widget->isVisible()) {
        shown_.Reset();
        press_ = Press::None;  // a hidden window hears no release
        thumb_grab_.reset();
        if (isVisible()) hide();
        return;
    }
    shown_ = rt::ui::Ref<rt::ui::DataWindowControl>(dw);
    // A window of its own, but part of the window it drops from: a modal dialog's list takes the mouse.
    winId();
    // The winId() call creates the native window; before that, windowHandle() may be null.
    if (QWindow* own = windowHandle(); own && own->transientParent() != widget->windowHandle())
        own->setTransientParent(widget->windowHandle());
    const QRect place = DropDownRect(*dw);
    const QRect global(widget->mapToGlobal(place.topLeft()), place.size());
    // The place is compared first so that a sync without movement does not touch the window.
    if (geometry() != global) setGeometry(global);
    // Showing the window brings its own paint, so an update is asked for only when it is already
    // up.
    if (!isVisible()) {
        show();
        raise();
    } else if (changed) {
        update();
    }
}

// The widget's corner lies on the list's corner, so adding that corner is enough: with the list at
// (40, 100), pixel (3, 5) becomes (43, 105). Scroll bar rectangles are in these coordinates.
QPoint DropDownPopup::WorkSpacePixel(QPoint pixel) const {
    const rt::ui::DataWindowControl* dw = shown_.get();
    return dw ? pixel + DropDownRect(*dw).topLeft() : pixel;
}

void DropDownPopup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const rt::ui::DataWindowControl* dw = control();
    if (!dw) {
        // The list can close before the widget is hidden; a plain white fill stands in for it
        // until then.
        painter.fillRect(rect(), Qt::white);
        return;
    }
    PaintContext ctx;
    ctx.pictures = &viewer_.pictures();
    // PaintDropDown paints at the list's place in the work space; the shift brings that place to
    // this widget's corner.
    painter.translate(-DropDownRect(*dw).topLeft());
    PaintDropDown(painter, *dw, ctx);
}

// The pixel is converted as it stands, measured from the list's corner, and not through
// WorkSpacePixel.
void DropDownPopup::PointerTo(QPoint pixel) {
    if (rt::ui::DataWindowControl* dw = control()) {
        const rt::ui::Point at = UnitsAt(pixel);
        rt::ui::InjectDropDownPointerMove(*dw, at.x, at.y);
    }
}

void DropDownPopup::ScrollTo(int64_t first_row) {
    // The local reference keeps the target the same even if a sync changes shown_ meanwhile, and
    // its validity is tested right before the scroll.
    rt::ui::Ref<rt::ui::DataWindowControl> ref = shown_;
    rt::ui::RunAsDispatch([&] {
        if (rt::ui::IsValid(ref)) ref->ScrollDropDown(first_row);
    });
}

void DropDownPopup::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pixel = event->position().toPoint();
    rt::ui::DataWindowControl* dw = control();
    // While the bar is held, moves are kept from the runtime, so dragging the thumb marks no rows.
    // A press that took no thumb leaves thumb_grab_ empty, and moving then scrolls nothing.
    if (press_ == Press::Bar) {
        const auto bar = dw ? DropDownScrollBar(*dw) : std::nullopt;
        if (bar && thumb_grab_) {
            if (const auto target = ThumbTarget(*bar, WorkSpacePixel(pixel), *thumb_grab_)) ScrollTo(*target);
        }
    } else {
        PointerTo(pixel);
    }
    viewer_.AfterInput();
}

void DropDownPopup::mousePressEvent(QMouseEvent* event) {
    rt::ui::DataWindowControl* dw = control();
    // A press during another press is ignored, so one gesture stays with the part it began on.
    if (event->button() != Qt::LeftButton || !dw || press_ != Press::None) return;
    const QPoint pixel = event->position().toPoint();
    const auto bar = DropDownScrollBar(*dw);
    if (bar && bar->rect.contains(WorkSpacePixel(pixel))) {
        press_ = Press::Bar;
        const BarPress press = PressOnBar(*bar, WorkSpacePixel(pixel));
        if (press.target) ScrollTo(*press.target);
        thumb_grab_ = press.grab;
    } else {
        press_ = Press::Rows;
        // The pointer goes first, so that the button goes down on the row under it even if no move
        // came before.
        PointerTo(pixel);
        rt::ui::InjectButtonDown();
    }
    viewer_.AfterInput();
}

void DropDownPopup::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || press_ == Press::None) return;
    // The state is cleared before the runtime hears of the release. A press on the bar was not
    // passed on, so its release is not either.
    const Press was = press_;
    press_ = Press::None;
    thumb_grab_.reset();
    if (was == Press::Rows) {
        PointerTo(event->position().toPoint());
        rt::ui::InjectButtonUp();
    }
    viewer_.AfterInput();
}

void DropDownPopup::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends a double click in place of the second press; without this, the second of two quick
    // clicks would be lost.
    mousePressEvent(event);
}

void DropDownPopup::wheelEvent(QWheelEvent* event) {
    PointerTo(event->position().toPoint());
    // Qt counts 120 for a notch and is positive when the wheel turns away from the user; the
    // runtime gets the opposite sign, so 240 becomes -2.
    if (const int notches = event->angleDelta().y() / 120; notches != 0) rt::ui::InjectWheel(-notches);
    viewer_.AfterInput();
    event->accept();
}

}  // namespace vandrelmark::viewer
