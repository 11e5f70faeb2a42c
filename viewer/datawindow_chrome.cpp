// Scroll bars and column resizing of DataWindow controls.
#include "viewer/datawindow_chrome.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/dw/definition.h"
#include "viewer/pixels.h"

namespace vandrelmark::viewer {

namespace {

using rt::ui::DataWindowControl;

// How far, in screen pixels, the pointer may be from an edge on either side and still take it; 3
// is included.
constexpr int kEdgePixels = 3;

// An object without a band attribute counts as lying in the detail band.
std::string_view Band(const rt::dw::ObjectDef& o) {
    const rt::dw::AttrValue* band = o.attrs.Find("band");
    return band ? band->Default() : std::string_view("detail");
}

// Positions are held to a range in which moving them by a width stays exact.
constexpr int64_t kNumberBound = 1'000'000'000;

// Reads the leading whole number of the attribute's default value. A missing attribute and text
// that starts with no number both give 0; whatever follows the digits is ignored. The copy into a
// std::string gives strtoll the terminating null it needs.
int64_t Number(const rt::dw::ObjectDef& o, std::string_view name) {
    const rt::dw::AttrValue* v = o.attrs.Find(name);
    if (!v) return 0;
    return std::clamp<int64_t>(std::strtoll(std::string(v->Default()).c_str(), nullptr, 10), -kNumberBound,
                               kNumberBound);
}

}  // namespace

std::optional<ScrollBar> VerticalScrollBar(const DataWindowControl& dw) {
    return VerticalScrollBar(dw, dw.LaidOut());
}

// `geometry` has to describe the control's present layout, because the row numbers are read from
// the control and its engine at the time of the call, and both go into one bar.
std::optional<ScrollBar> VerticalScrollBar(const DataWindowControl& dw,
                                           const DataWindowControl::Geometry& geometry) {
    if (!geometry.vertical_bar) return std::nullopt;
    const rt::ui::Point at = dw.WindowPosition();
    const DataWindowControl::Area content = geometry.content;
    ScrollBar bar;
    bar.orientation = Qt::Vertical;
    // The bar starts where the content ends and is only as tall as the content, so it does not
    // cover a horizontal bar below it.
    bar.rect = PixelRect(at.x + content.x + content.width, at.y + content.y,
                         DataWindowControl::kScrollBarWidth, content.height);
    const rt::dw::DataWindow& e = dw.engine();
    const int64_t rows = e.RowCount();
    bar.page = std::max<int64_t>(1, dw.VisibleRowCount());
    // Rows count from 1; without rows the range may start at 0, which stands for no row.
    bar.minimum = rows > 0 ? 1 : 0;
    // The program may have scrolled past the last full page; the bar then reaches to where it stands.
    bar.maximum = std::max({bar.minimum, e.LastPageFirstRow(geometry.height), dw.FirstVisibleRow()});
    // The maximum above takes in the minimum, which std::clamp needs: its lower bound must not
    // exceed its upper one.
    bar.value = std::clamp(dw.FirstVisibleRow(), bar.minimum, bar.maximum);
    return bar;
}

std::optional<ScrollBar> HorizontalScrollBar(const DataWindowControl& dw) {
    return HorizontalScrollBar(dw, dw.LaidOut());
}

// The range counts DataWindow units here, not rows, so the page and the maximum come from widths.
std::optional<ScrollBar> HorizontalScrollBar(const DataWindowControl& dw,
                                             const DataWindowControl::Geometry& geometry) {
    if (!geometry.horizontal_bar) return std::nullopt;
    const rt::ui::Point at = dw.WindowPosition();
    const DataWindowControl::Area content = geometry.content;
    ScrollBar bar;
    bar.orientation = Qt::Horizontal;
    bar.rect = PixelRect(at.x + content.x, at.y + content.y + content.height, content.width,
                         DataWindowControl::kScrollBarHeight);
    // Zooming in makes fewer units fit: if the content is 1000 units wide at 100 percent, 500 show
    // at 200 percent. With a total width of 800 the page is then 500 and the position runs from 0
    // to 300.
    const double shown =
        content.width * dw.UnitsPerRuntimeUnitX() * 100.0 / static_cast<double>(dw.ZoomPercent());
    bar.page = std::max<int64_t>(1, static_cast<int64_t>(shown));
    bar.minimum = 0;
    bar.maximum = std::max<int64_t>(0, dw.engine().ContentWidth() - bar.page);
    // A position beyond the end is shown at the end; unlike the vertical bar, this range does not
    // stretch to follow it.
    bar.value = std::clamp<int64_t>(dw.HorizontalScrollPosition(), bar.minimum, bar.maximum);
    return bar;
}

QStyleOptionSlider SliderOption(const ScrollBar& bar) {
    QStyleOptionSlider opt;
    opt.rect = QRect(QPoint(0, 0), bar.rect.size());
    opt.orientation = bar.orientation;
    opt.minimum = static_cast<int>(bar.minimum);
    opt.maximum = static_cast<int>(bar.maximum);
    // The page is cut to a size that fits an int before it is narrowed.
    opt.pageStep = static_cast<int>(std::min<int64_t>(bar.page, 1'000'000'000));
    opt.singleStep = 1;
    opt.sliderPosition = static_cast<int>(bar.value);
    opt.sliderValue = static_cast<int>(bar.value);
    opt.upsideDown = false;
    opt.state = QStyle::State_Enabled;
    // Styles read the direction from this state flag as well as from the orientation, so the two
    // must agree.
    if (bar.orientation == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    opt.palette = QApplication::palette();
    // A style draws only the parts named here; all of them gives the arrows, the groove and the
    // thumb.
    opt.subControls = QStyle::SC_All;
    return opt;
}

// Of several edges within reach the nearest wins, and on a tie the first in the definition. With
// edges at pixels 100 and 104 and the pointer at 103, the distances are 3 and 1, so the second
// header is returned.
std::string HeaderEdgeAt(const DataWindowControl& dw, rt::ui::Point local) {
    const DataWindowControl::Area content = dw.Content();
    // Only the top and the sides are tested; the header's own area bounds the pointer below.
    if (local.y < content.y || local.x < content.x || local.x >= content.x + content.width) return "";
    // A foreground object (a header button over the column's right edge) keeps its clicks.
    if (dw.HitTestAt(local).object.band == "foreground") return "";
    const rt::dw::DataWindow& e = dw.engine();
    std::string best;
    int best_distance = kEdgePixels + 1;
    for (const rt::dw::ObjectDef& o : e.definition().objects) {
        // A text without a name is passed over, since the result is a name and the visibility and
        // area are looked up by name.
        if (o.kind != "text" || o.name.empty() || !rt::dw::EqualsNoCase(Band(o), "header")) continue;
        if (e.AttributeAt(o.name, "visible", 0) == "0") continue;
        auto area = dw.ObjectArea(o.name);
        if (!area || area->width <= 0) continue;
        if (local.y < area->y || local.y >= area->y + area->height) continue;
        // Both ends are turned into pixels before they are compared, so the zone that takes the
        // edge is equally wide on screen whatever the runtime units measure.
        const int distance = std::abs(PxX(local.x) - PxX(area->x + area->width));
        if (distance < best_distance) {
            best_distance = distance;
            best = o.name;
        }
    }
    return best;
}

// With a header at x 100, 200 wide, and a new width of 250, the old edge is 300 and the difference
// 50. A detail column at x 100, 200 wide, gets width='250', and an object at x 310 gets x='360'.
// Nothing is changed here; the caller receives only the text.
std::string ColumnResizeCommand(const rt::dw::DataWindow& dw, std::string_view text, int64_t width) {
    const rt::dw::Definition& def = dw.definition();
    const int index = def.FindObject(text);
    if (index < 0) return "";
    const rt::dw::ObjectDef& header = def.objects[static_cast<size_t>(index)];
    if (header.kind != "text" || !rt::dw::EqualsNoCase(Band(header), "header")) return "";
    // With the width held to the same bound as the positions, the sums and differences below
    // cannot overflow.
    width = std::clamp<int64_t>(width, 1, kNumberBound);
    const int64_t x = Number(header, "x");
    const int64_t old_width = Number(header, "width");
    const int64_t delta = width - old_width;
    if (delta == 0) return "";
    const int64_t edge = x + old_width;
    std::string command;
    // Appends one assignment such as name.x='360', with a space before each but the first.
    auto set = [&](const std::string& name, std::string_view attr, int64_t value) {
        command += (command.empty() ? "" : " ") + name + "." + std::string(attr) + "='" +
                   std::to_string(value) + "'";
    };
    for (const rt::dw::ObjectDef& o : def.objects) {
        if (o.name.empty() || rt::dw::EqualsNoCase(Band(o), "foreground")) continue;
        if (o.kind == "line") {
            // Each end is judged alone: a line lying wholly past the edge moves, while one that
            // crosses the edge keeps its left end and grows or shrinks with the column.
            for (const char* end : {"x1", "x2"}) {
                const int64_t at = Number(o, end);
                if (at >= edge) set(o.name, end, at + delta);
            }
            continue;
        }
        const int64_t ox = Number(o, "x"), ow = Number(o, "width");
        // The header is recognised by its address, so another header text at the same place does
        // not take the width. The width test comes first, which keeps an object of the column from
        // being moved as well.
        if (&o == &header || (ox == x && ow == old_width && !rt::dw::EqualsNoCase(Band(o), "header"))) {
            set(o.name, "width", width);
        } else if (ox >= edge) {
            set(o.name, "x", ox + delta);
        }
    }
    return command;
}

}  // namespace vandrelmark::viewer
