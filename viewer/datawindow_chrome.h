// What the viewer adds around a DataWindow control's content, which the runtime leaves to the window
// system: the scroll bars (their place, range and position, read from the control at each use) and the
// dragging of a header text's right edge to resize its column.
#pragma once

#include <QRect>
#include <QStyleOptionSlider>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dw/datawindow.h"
#include "platform/ui/datawindow_control.h"

namespace vandrelmark::viewer {

struct ScrollBar {
    Qt::Orientation orientation = Qt::Vertical;
    QRect rect;  // pixels in the window's work space
    // Vertical: the first visible row, 1 to the last row that still fills the content (or further, where the
    // program has scrolled further); horizontal: the
    // scroll position in DataWindow units, 0 to the width that lies past the content.
    int64_t minimum = 0, maximum = 0, page = 1, value = 0;
};

// The control's scroll bars, when they show (the property is on and the content needs them); laid out
// afresh, or by `geometry`, the control's LaidOut() that the caller already holds.
std::optional<ScrollBar> VerticalScrollBar(const rt::ui::DataWindowControl& dw);
std::optional<ScrollBar> VerticalScrollBar(const rt::ui::DataWindowControl& dw,
                                           const rt::ui::DataWindowControl::Geometry& geometry);
std::optional<ScrollBar> HorizontalScrollBar(const rt::ui::DataWindowControl& dw);
std::optional<ScrollBar> HorizontalScrollBar(const rt::ui::DataWindowControl& dw,
                                             const rt::ui::DataWindowControl::Geometry& geometry);
// The style option that paints and hit-tests `bar`. Qt's styles measure a scroll bar from its own top-left
// corner, so the option's rectangle starts at (0, 0): paint and hit-test relative to bar.rect's corner.
QStyleOptionSlider SliderOption(const ScrollBar& bar);

// The header text whose right edge lies under `local` (runtime units in the control), within a few
// pixels; "" for none, and over a foreground object (a button there keeps its clicks).
std::string HeaderEdgeAt(const rt::ui::DataWindowControl& dw, rt::ui::Point local);

// The Modify command that makes header text `text` `width` DataWindow units wide (at least 1): the
// objects of the column under it (same x and width) take the width, and every object of the other bands
// (header, group headers and trailers, detail, summary, footer) right of the old edge moves by the
// difference. Foreground objects stay. "" when `text` is no header text or nothing changes.
std::string ColumnResizeCommand(const rt::dw::DataWindow& dw, std::string_view text, int64_t width);

}  // namespace vandrelmark::viewer
