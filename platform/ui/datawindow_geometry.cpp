// Where a DataWindow control shows things: its frame, the scroll bars it needs, the content and the bands
// the engine lays out in it under scrolling and zoom, the objects' rectangles, and hit tests over the same
// layout.
#include <algorithm>
#include <cmath>

#include "platform/core/decimal.h"
#include "platform/core/rounding.h"
#include "platform/ui/datawindow_control.h"
#include "platform/ui/text.h"

namespace rt::ui {

namespace {

// Text that does not parse, or a value that has no int64 result, counts as 0, so callers cannot
// tell it from a real zero.
int64_t Number(std::string_view text) {
    auto d = Decimal::Parse(text);
    auto i = d ? d->RoundToInt64() : std::nullopt;
    return i.value_or(0);
}

}  // namespace

// The factor turns runtime units into DataWindow units when multiplied and back when divided. With
// units "2", a width of 87 runtime units becomes 197 DataWindow units, while a height takes 76 for
// the same 197.
double DataWindowUnitsPerRuntimeUnit(const dw::DataWindow& dw, Axis axis) {
    const std::string units = dw.Describe("DataWindow.Units");
    const bool across = axis == Axis::Horizontal;
    if (units == "1") return PixelsPerUnit(axis);
    if (units == "2") return 197.0 / (across ? 87.0 : 76.0);
    if (units == "3") return 502.0 / (across ? 87.0 : 76.0);
    return 1.0;
}

double DataWindowControl::UnitsPerRuntimeUnitX() const {
    return DataWindowUnitsPerRuntimeUnit(*engine_, Axis::Horizontal);
}

double DataWindowControl::UnitsPerRuntimeUnitY() const {
    return DataWindowUnitsPerRuntimeUnit(*engine_, Axis::Vertical);
}

int64_t DataWindowControl::ZoomPercent() const {
    const int64_t z = Number(engine_->Describe("DataWindow.Zoom"));
    // A zoom of zero, below zero or unreadable counts as 100, which also keeps the division by the
    // zoom in LaidOut finite.
    return z > 0 ? z : 100;
}

int64_t DataWindowControl::HorizontalScrollPosition() const {
    return Number(engine_->GetProperty("DataWindow.HorizontalScrollPosition"));
}

// ---- Layout -----------------------------------------------------------------------------------------------

DataWindowControl::Geometry DataWindowControl::LaidOut() const {
    // Works the layout out anew on each call. The result keeps a pointer to this control, so it
    // must not outlive it.
    Geometry l;
    l.control_ = this;
    l.fx_ = UnitsPerRuntimeUnitX();
    l.fy_ = UnitsPerRuntimeUnitY();
    // At zoom 50 unzoom is 2 and zoom_ is 0.5: the same area holds twice as many DataWindow units
    // each way.
    const double unzoom = 100.0 / static_cast<double>(ZoomPercent());
    l.zoom_ = 1.0 / unzoom;
    l.scroll_ = static_cast<double>(HorizontalScrollPosition());

    const int32_t frame_x = Resizable ? kFrameWidth : 0;
    const int32_t frame_y = Resizable ? kFrameHeight : 0;
    int32_t left = 0, top = 0;  // the print preview's page: after its margins and the rulers
    if (EqualsIgnoringCase(engine_->GetProperty("DataWindow.Print.Preview"), "yes")) {
        const bool rulers =
            EqualsIgnoringCase(engine_->GetProperty("DataWindow.Print.Preview.Rulers"), "yes");
        // The margin is stored in DataWindow units, so it is divided into runtime units here; the
        // zoom does not scale it. The ruler is added as it is.
        left =
            RoundToInt32(static_cast<double>(Number(engine_->GetProperty("DataWindow.Print.Margin.Left"))) /
                         l.fx_) +
            (rulers ? kRulerWidth : 0);
        top = RoundToInt32(static_cast<double>(Number(engine_->GetProperty("DataWindow.Print.Margin.Top"))) /
                           l.fy_) +
              (rulers ? kRulerHeight : 0);
    }
    // The content beside the scroll bars given.
    auto content = [&](bool vertical, bool horizontal) {
        Area a;
        a.x = frame_x;
        a.y = frame_y + (TitleBar ? kTitleBarHeight : 0);
        a.width = std::max<int32_t>(0, Width - 2 * frame_x - (vertical ? kScrollBarWidth : 0));
        // a.y already holds the upper frame and the title bar, so only the lower frame is still to
        // be taken off.
        a.height = std::max<int32_t>(0, Height - a.y - frame_y - (horizontal ? kScrollBarHeight : 0));
        // Margins wider than the room are cut to it: with a width of 100 and a left offset of 130,
        // dx is 100 and the width ends at 0, not below.
        const int32_t dx = std::clamp<int32_t>(left, 0, a.width);
        const int32_t dy = std::clamp<int32_t>(top, 0, a.height);
        a.x += dx;
        a.y += dy;
        a.width -= dx;
        a.height -= dy;
        return a;
    };
    auto height_in_units = [&](const Area& a) {
        // Rounded down so that a partly visible unit does not count as room: 100 runtime units at
        // zoom 150 and factor 1 give 66.
        return static_cast<int64_t>(std::floor(a.height * l.fy_ * unzoom));
    };
    // A bar shows where its property is on and the content does not show everything.
    auto needs_vertical = [&](const Area& a) {
        // Once rows are scrolled off the top the bar is needed even if all the remaining ones fit.
        return engine_->FirstVisibleRow() > 1 || !engine_->FitsInHeight(height_in_units(a));
    };
    auto needs_horizontal = [&](const Area& a) {
        return l.scroll_ > 0 || static_cast<double>(engine_->ContentWidth()) > a.width * l.fx_ * unzoom;
    };
    // Each bar takes room from the other, so the order matters. The vertical bar is judged on the
    // full area, then the horizontal one on the width that leaves. If the horizontal bar appears,
    // the lower height may now call for a vertical bar after all. No further pass is needed, since
    // the horizontal bar is already on.
    bool vertical = VScrollBar && needs_vertical(content(false, false));
    const bool horizontal = HScrollBar && needs_horizontal(content(vertical, false));
    if (horizontal && VScrollBar && !vertical) vertical = needs_vertical(content(false, true));
    l.vertical_bar = vertical;
    l.horizontal_bar = horizontal;
    l.content = content(vertical, horizontal);
    // Taken from the final content area, so the bands are laid for the height that is left beside
    // the bars chosen above.
    l.height = height_in_units(l.content);
    l.bands = engine_->LayBands(l.height);
    return l;
}

// The top is in DataWindow units below the content's upper edge, before zoom. A band or row that
// is not in the current layout gives nullopt.
std::optional<int64_t> DataWindowControl::Geometry::BandTop(std::string_view band, int64_t row) const {
    if (EqualsIgnoringCase(band, "header") || EqualsIgnoringCase(band, "foreground")) return 0;
    if (EqualsIgnoringCase(band, "footer")) return height - control_->engine().BandHeight("footer");
    const bool once = EqualsIgnoringCase(band, "summary");  // at most one summary, whatever row is asked
    for (const dw::DataWindow::BandStrip& b : bands) {
        if ((once || b.row == row) && EqualsIgnoringCase(b.band, band)) return b.top;
    }
    return std::nullopt;
}

// The result is in runtime units relative to the control, not cut to the content area, so it may
// lie partly or wholly outside it.
std::optional<DataWindowControl::Area> DataWindowControl::Geometry::ObjectArea(std::string_view object,
                                                                               int64_t row) const {
    const dw::DataWindow& engine = control_->engine();
    const dw::Definition& def = engine.definition();
    const int index = def.FindObject(object);
    if (index < 0) return std::nullopt;
    const dw::ObjectDef& o = def.objects[static_cast<size_t>(index)];
    auto rect = engine.ObjectRect(object);
    if (!rect) return std::nullopt;
    const dw::AttrValue* band_attr = o.attrs.Find("band");
    // An object without a band attribute is treated as part of the detail band.
    const std::string band = band_attr ? std::string(band_attr->Default()) : "detail";
    // Objects of the bands that no row owns are placed at row 0, whatever row they are asked for at.
    const std::string lower = LowerAscii(band);
    const bool rows_band = lower == "detail" || lower.starts_with("header.") || lower.starts_with("trailer.");
    auto top = BandTop(band, rows_band ? row : 0);
    if (!top) return std::nullopt;
    Area a;
    // The scroll position is in DataWindow units, so it comes off before zooming: x 300, scroll
    // 100, zoom 150 and factor 1 land 300 right of the content's edge. Vertically there is nothing
    // to subtract, as the band top gives the position.
    a.x = content.x + RoundToInt32((static_cast<double>(rect->x) - scroll_) * zoom_ / fx_);
    a.y = content.y + RoundToInt32(static_cast<double>(*top + rect->y) * zoom_ / fy_);
    a.width = RoundToInt32(static_cast<double>(rect->width) * zoom_ / fx_);
    a.height = RoundToInt32(static_cast<double>(rect->height) * zoom_ / fy_);
    return a;
}

bool DataWindowControl::Geometry::ShowsRow(int64_t row) const {
    const int64_t bottom = height - control_->engine().BandHeight("footer");
    for (const dw::DataWindow::BandStrip& b : bands) {
        // The row counts only when its whole detail band ends at or above the footer; a row cut
        // off by it does not.
        if (b.row == row && b.band == "detail") return b.top + b.height <= bottom;
    }
    return false;
}

// This and the two methods below lay everything out again per call; code with several questions
// should ask one LaidOut result.
DataWindowControl::Area DataWindowControl::Content() const {
    return LaidOut().content;
}

std::optional<int64_t> DataWindowControl::BandTop(std::string_view band, int64_t row) const {
    return LaidOut().BandTop(band, row);
}

std::optional<DataWindowControl::Area> DataWindowControl::ObjectArea(std::string_view object,
                                                                     int64_t row) const {
    return LaidOut().ObjectArea(object, row);
}

int64_t DataWindowControl::VisibleRowCount() const {
    const int64_t rows = engine_->RowCount();
    if (rows == 0) return 0;
    const int64_t row_height = engine_->BandHeight("detail");
    // Without a positive row height the division below is impossible, so all rows count as
    // visible.
    if (row_height <= 0) return rows;
    // The whole rows shown, and as many more as the room left below the last row would hold.
    const Geometry l = LaidOut();
    const int64_t bottom = l.height - engine_->BandHeight("footer");
    int64_t count = 0, end = engine_->BandHeight("header");
    bool last_row_shown = false;
    for (const dw::DataWindow::BandStrip& b : l.bands) {
        // The footer strip is left out because it would push end past bottom and hide the free
        // room.
        if (b.band == "footer") continue;
        end = std::max(end, b.top + b.height);
        if (b.band != "detail" || b.top + b.height > bottom) continue;
        ++count;
        last_row_shown = b.row == rows;
    }
    // With bottom at 1000, the last band ending at 700 and rows 100 high, 3 more rows are added.
    if (last_row_shown && end < bottom) count += (bottom - end) / row_height;
    // Gives at least 1 even when a single row is taller than the area, and at most the rows there
    // are. The early return for no rows keeps these limits in order.
    return std::clamp<int64_t>(count, 1, rows);
}

int64_t DataWindowControl::LastPageFirstRow() const {
    return engine_->LastPageFirstRow(LaidOut().height);
}

// ---- Hit testing ------------------------------------------------------------------------------------------

DwHit DataWindowControl::HitTestAt(Point local) const {
    DwHit hit;
    const Geometry l = LaidOut();
    const int32_t cx = local.x - l.content.x, cy = local.y - l.content.y;
    // The right and bottom edges are already outside; a point there returns the empty hit.
    if (cx < 0 || cy < 0 || cx >= l.content.width || cy >= l.content.height) return hit;
    // Reverses ObjectArea: 300 from the edge at zoom 150, factor 1 and scroll 100 gives back x
    // 300.
    const double x = cx * l.fx_ / l.zoom_ + l.scroll_;
    const double y = cy * l.fy_ / l.zoom_;
    // The engine finds the band and the object; the control only undid its frame, zoom and units.
    const dw::DataWindow::Hit at =
        engine_->HitTest(static_cast<int64_t>(std::floor(x)), static_cast<int64_t>(std::floor(y)), l.height);
    hit.row = at.row;
    hit.object.band = at.band;
    hit.object.name = at.object;
    if (!at.object.empty()) {
        const dw::Definition& def = engine_->definition();
        const int index = def.FindObject(at.object);
        if (index >= 0) {
            const dw::ObjectDef& o = def.objects[static_cast<size_t>(index)];
            hit.object.type = o.kind;
            const dw::AttrValue* band = o.attrs.Find("band");
            // A foreground object reports its own band in place of the one the engine found under
            // the point.
            if (band && EqualsIgnoringCase(band->Default(), "foreground")) hit.object.band = "foreground";
        }
    }
    return hit;
}

std::string DataWindowControl::GetObjectAtPointer() const {
    DwHit hit = HitTestAt({PointerX(), PointerY()});
    if (hit.object.name.empty()) return "";
    return hit.object.name + "\t" + std::to_string(hit.row);
}

}  // namespace rt::ui
