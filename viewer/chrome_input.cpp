// Scrolling by the scroll bars and resizing columns by their header edges.
#include "viewer/chrome_input.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "platform/ui/context.h"
#include "platform/ui/hit_test.h"
#include "viewer/datawindow_chrome.h"
#include "viewer/pixels.h"

namespace vandrelmark::viewer {

namespace {

using rt::ui::DataWindowControl;

// A held arrow or page press repeats after this delay, at this interval (milliseconds).
constexpr int kRepeatDelayMs = 500;
constexpr int kRepeatIntervalMs = 50;

// The enabled DataWindow under the pixel, or null. A control inside a disabled parent counts as
// disabled too, and the type test is what makes the cast below valid.
DataWindowControl* DataWindowAt(rt::ui::Window& window, QPoint pixel) {
    const rt::ui::Hit hit = rt::ui::HitTest(window, UnitsAt(pixel));
    if (!hit.control || hit.control->TypeOf() != rt::ui::ObjectType::DataWindow) return nullptr;
    if (!rt::ui::IsEnabledInTree(*hit.control)) return nullptr;
    return static_cast<DataWindowControl*>(hit.control);
}

// The pixel in units from the control's own corner: a point 500 units across the window, with the
// control at 120, gives 380.
rt::ui::Point LocalUnits(const DataWindowControl& dw, QPoint pixel) {
    const rt::ui::Point at = UnitsAt(pixel);
    const rt::ui::Point origin = dw.WindowPosition();
    return {at.x - origin.x, at.y - origin.y};
}

std::optional<ScrollBar> BarOf(const DataWindowControl& dw, Qt::Orientation orientation) {
    return orientation == Qt::Vertical ? VerticalScrollBar(dw) : HorizontalScrollBar(dw);
}

// The bar is read afresh here, so a target worked out from an older one is still held to the
// present range. A value the bar already has starts no dispatch.
void ScrollTo(DataWindowControl& dw, Qt::Orientation orientation, int64_t value) {
    const auto bar = BarOf(dw, orientation);
    if (!bar) return;
    value = std::clamp(value, bar->minimum, bar->maximum);
    if (value == bar->value) return;
    // The reference is tested again inside the dispatch, before the control is used.
    rt::ui::Ref<DataWindowControl> ref(&dw);
    rt::ui::RunAsDispatch([&] {
        if (!rt::ui::IsValid(ref)) return;
        if (orientation == Qt::Vertical) {
            ref->ScrollVertically(value);
        } else {
            ref->ScrollHorizontally(value);
        }
    });
}

}  // namespace

BarPress PressOnBar(const ScrollBar& bar, QPoint pixel) {
    const QStyleOptionSlider opt = SliderOption(bar);
    QStyle* style = QApplication::style();
    const QPoint local = pixel - bar.rect.topLeft();
    const bool vertical = bar.orientation == Qt::Vertical;
    // Across, an arrow moves a tenth of the page plus 1: a page of 300 gives 31, and one below 10
    // still gives 1. Down, it moves by 1.
    const int64_t step = vertical ? 1 : bar.page / 10 + 1;
    BarPress press;
    press.part = style->hitTestComplexControl(QStyle::CC_ScrollBar, &opt, local, nullptr);
    switch (press.part) {
        case QStyle::SC_ScrollBarAddLine:
            press.target = bar.value + step;
            break;
        case QStyle::SC_ScrollBarSubLine:
            press.target = bar.value - step;
            break;
        case QStyle::SC_ScrollBarAddPage:
            press.target = bar.value + bar.page;
            break;
        case QStyle::SC_ScrollBarSubPage:
            press.target = bar.value - bar.page;
            break;
        // On the thumb nothing scrolls yet: `target` stays empty, and the grab point keeps the
        // thumb from jumping under the pointer once it is dragged.
        case QStyle::SC_ScrollBarSlider: {
            const QRect slider =
                style->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, nullptr);
            press.grab = vertical ? local.y() - slider.top() : local.x() - slider.left();
            break;
        }
        default:
            break;
    }
    // Near an end the step is cut: from 95, with a page of 20 and a maximum of 100, 115 becomes
    // 100.
    if (press.target) press.target = std::clamp(*press.target, bar.minimum, bar.maximum);
    return press;
}

std::optional<int64_t> ThumbTarget(const ScrollBar& bar, QPoint pixel, int grab) {
    const QStyleOptionSlider opt = SliderOption(bar);
    QStyle* style = QApplication::style();
    const QRect groove =
        style->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarGroove, nullptr);
    const QRect slider =
        style->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, nullptr);
    const bool vertical = bar.orientation == Qt::Vertical;
    const int start = vertical ? groove.top() : groove.left();
    const int span = vertical ? groove.height() - slider.height() : groove.width() - slider.width();
    // This also keeps a zero span out of the division below.
    if (span <= 0) return std::nullopt;
    const QPoint local = pixel - bar.rect.topLeft();
    const int at = (vertical ? local.y() : local.x()) - start - grab;
    // With a groove from 17, a span of 150 and a grab of 10, the pointer at 102 gives 75 / 150 =
    // 0.5, which in a range of 0 to 1000 is 500. Beyond either end the clamp holds the value at
    // the minimum or maximum.
    const double fraction = std::clamp(static_cast<double>(at) / span, 0.0, 1.0);
    return bar.minimum + std::llround(fraction * static_cast<double>(bar.maximum - bar.minimum));
}

ChromeDrag::ChromeDrag() {
    QObject::connect(&repeat_, &QTimer::timeout, [this] {
        // The first timeout comes after the 500 ms delay; from here on the timer runs at the short
        // interval.
        repeat_.setInterval(kRepeatIntervalMs);
        // Only while the pointer stays on the part held down: a page press ends where the thumb reaches it.
        DataWindowControl* dw = dw_.get();
        const auto bar = dw && kind_ == Kind::Repeat ? BarOf(*dw, orientation_) : std::nullopt;
        // The timer runs on while the pointer is away, so scrolling resumes when it returns.
        if (!bar || !bar->rect.contains(pointer_)) return;
        const BarPress press = PressOnBar(*bar, pointer_);
        if (press.part == part_ && press.target) ScrollTo(*dw, orientation_, *press.target);
    });
}

bool ChromeDrag::Press(rt::ui::Window& window, QPoint pixel) {
    kind_ = Kind::None;
    repeat_.stop();
    DataWindowControl* dw = DataWindowAt(window, pixel);
    if (!dw) return false;
    for (Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        const auto bar = BarOf(*dw, orientation);
        if (!bar || !bar->rect.contains(pixel)) continue;
        const BarPress press = PressOnBar(*bar, pixel);
        if (press.target) ScrollTo(*dw, orientation, *press.target);
        dw_ = rt::ui::Ref<DataWindowControl>(dw);
        orientation_ = orientation;
        if (press.grab) {
            kind_ = Kind::Thumb;
            grab_ = *press.grab;
        } else if (press.target) {
            // Held down, the press goes on after a moment.
            kind_ = Kind::Repeat;
            part_ = press.part;
            pointer_ = pixel;
            repeat_.setInterval(kRepeatDelayMs);
            repeat_.start();
        }
        // Handled even where the part gives neither target nor grab: active() is then false, but
        // the caller still learns that the press was taken.
        return true;
    }
    const std::string header = HeaderEdgeAt(*dw, LocalUnits(*dw, pixel));
    if (header.empty()) return false;
    kind_ = Kind::Resize;
    dw_ = rt::ui::Ref<DataWindowControl>(dw);
    header_ = header;
    // strtoll gives 0 for text that is no number, and the bounds keep the sum in Move() far from
    // overflow.
    start_width_ = std::clamp<int64_t>(
        std::strtoll(dw->engine().Describe(header + ".width").c_str(), nullptr, 10), 0, 1'000'000'000);
    start_x_ = pixel.x();
    return true;
}

void ChromeDrag::Move(QPoint pixel) {
    DataWindowControl* dw = dw_.get();
    if (!dw) {
        kind_ = Kind::None;
        repeat_.stop();
        return;
    }
    if (kind_ == Kind::Repeat) {
        // The timer does the scrolling; a move just tells it where the pointer is.
        pointer_ = pixel;
    } else if (kind_ == Kind::Thumb) {
        const auto bar = BarOf(*dw, orientation_);
        if (!bar) return;
        if (const auto target = ThumbTarget(*bar, pixel, grab_)) ScrollTo(*dw, orientation_, *target);
    } else if (kind_ == Kind::Resize) {
        const int32_t units = rt::ui::PixelsToUnits(pixel.x() - start_x_, rt::ui::Axis::Horizontal);
        // Measured from the press, not from the last move, so rounding does not add up. At 200
        // percent zoom the same drag changes the width by half as much as at 100.
        const double dw_units =
            units * dw->UnitsPerRuntimeUnitX() * 100.0 / static_cast<double>(dw->ZoomPercent());
        const int64_t width = std::max<int64_t>(1, start_width_ + std::llround(dw_units));
        const std::string command = ColumnResizeCommand(dw->engine(), header_, width);
        if (command.empty()) return;
        rt::ui::Ref<DataWindowControl> ref(dw);
        rt::ui::RunAsDispatch([&] {
            if (!rt::ui::IsValid(ref)) return;
            // The width is changed before the event is triggered, so a handler finds the new
            // layout.
            ref->engine().Modify(command);
            if (rt::ui::Context* ctx = ref->context()) ctx->NoteChange();
            ref->TriggerEvent(kLayoutChangedEvent);
        });
    }
}

void ChromeDrag::Release(QPoint pixel) {
    // A last move takes in the release position, so it has to come before the state is cleared.
    if (active()) Move(pixel);
    kind_ = Kind::None;
    repeat_.stop();
    dw_.Reset();
}

std::optional<Qt::CursorShape> ChromeDrag::CursorAt(rt::ui::Window& window, QPoint pixel) {
    DataWindowControl* dw = DataWindowAt(window, pixel);
    if (dw && !HeaderEdgeAt(*dw, LocalUnits(*dw, pixel)).empty()) return Qt::SplitHCursor;
    return std::nullopt;
}

}  // namespace vandrelmark::viewer
