// Placing and painting an open drop-down list.
#include "viewer/dropdown_list.h"

#include <algorithm>

#include "viewer/paint_datawindow.h"
#include "viewer/pixels.h"

namespace vandrelmark::viewer {

namespace {

using rt::ui::DataWindowControl;

// The list's area in runtime units of the window's work space.
DataWindowControl::Area WorkSpaceArea(const DataWindowControl& dw, const DataWindowControl::DropDownView& v) {
    // The view gives the list's area relative to the control, so the control's own position in the
    // window is added; painting, placing and the scroll bar share this one sum.
    const rt::ui::Point at = dw.WindowPosition();
    return {at.x + v.area.x, at.y + v.area.y, v.area.width, v.area.height};
}

}  // namespace

DataWindowControl* OpenDropDown(const rt::ui::Context& context) {
    rt::ui::Control* popup = context.input().popup.get();
    if (!popup || popup->TypeOf() != rt::ui::ObjectType::DataWindow) return nullptr;
    auto* dw = static_cast<DataWindowControl*>(popup);
    // The popup may be a DataWindow control whose list is closed, so its own view decides. The
    // type test above must come first, since the cast is unchecked.
    return dw->DropDown().open ? dw : nullptr;
}

QRect DropDownRect(const DataWindowControl& dw) {
    const DataWindowControl::DropDownView v = dw.DropDown();
    if (!v.open) return {};
    const DataWindowControl::Area a = WorkSpaceArea(dw, v);
    return PixelRect(a.x, a.y, a.width, a.height);
}

std::optional<ScrollBar> DropDownScrollBar(const DataWindowControl& dw) {
    const DataWindowControl::DropDownView v = dw.DropDown();
    if (!v.open || !v.scroll_bar || !v.list) return std::nullopt;
    const DataWindowControl::Area a = WorkSpaceArea(dw, v);
    // In a list narrower than a scroll bar the bar takes the whole width. PaintDropDown subtracts
    // this same width from the rows, so the two must stay alike or rows and bar would overlap or
    // leave a gap.
    const int32_t width = std::min(DataWindowControl::kScrollBarWidth, a.width);
    ScrollBar bar;
    bar.orientation = Qt::Vertical;
    bar.rect = PixelRect(a.x + a.width - width, a.y, width, a.height);
    bar.page = std::max<int64_t>(1, v.rows_shown);
    bar.minimum = 1;
    // With 20 rows and room for 8 the last first row is 20 - 8 + 1 = 13, which shows 13 to 20.
    // When all rows fit, the limit stays at 1, so that the clamp below never gets a maximum under
    // its minimum.
    bar.maximum = std::max<int64_t>(1, v.list->RowCount() - v.rows_shown + 1);
    bar.value = std::clamp<int64_t>(v.first_row, bar.minimum, bar.maximum);
    return bar;
}

void PaintDropDown(QPainter& p, const DataWindowControl& dw, const PaintContext& ctx) {
    const DataWindowControl::DropDownView v = dw.DropDown();
    if (!v.open || !v.list) return;
    const DataWindowControl::Area a = WorkSpaceArea(dw, v);
    const QRect box = PixelRect(a.x, a.y, a.width, a.height);
    const std::optional<ScrollBar> bar = DropDownScrollBar(dw);
    ListRows rows;
    rows.origin = {a.x, a.y};
    rows.width = a.width - (bar ? std::min(DataWindowControl::kScrollBarWidth, a.width) : 0);
    rows.first_row = v.first_row;
    rows.rows = v.rows_shown;
    rows.current_row = v.current_row;
    rows.hovered_row = v.hovered_row;
    p.save();
    p.setClipRect(box, Qt::IntersectClip);
    p.fillRect(box, QColor(255, 255, 255));
    // The rows lie inside the list's border of one pixel, as a DataWindow's content lies inside its
    // control's border, not under it.
    p.save();
    // The clip is set before the shift, so it is still measured in work space pixels; the shift is
    // one pixel whatever the size of a runtime unit, which is why it isn't put into rows.origin.
    p.setClipRect(box.adjusted(1, 0, -1, 0), Qt::IntersectClip);
    p.translate(1, 0);
    PaintListRows(p, *v.list, rows, ctx);
    p.restore();
    // Painted after the inner restore: the bar's rectangle is already in work space pixels and
    // must not take the rows' one-pixel shift.
    PaintScrollBar(p, bar);
    p.setPen(QColor(100, 100, 100));
    p.setBrush(Qt::NoBrush);
    // The frame comes last so that neither rows nor scroll bar cover it. A one-pixel pen draws a
    // rectangle one pixel wider and higher than its size, hence the -1.
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.restore();
}

}  // namespace vandrelmark::viewer
