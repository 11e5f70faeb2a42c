// Painting of a DataWindow control from its engine: the frame and title bar, the header band, the visible
// detail rows only (so that a million rows paint as fast as forty), the footer and the foreground, each
// object with its attributes as they apply at its row (visibility, colours, texts by expression), columns
// with their displayed values (code tables, drop-down children, check boxes, pictures), buttons with
// their pictures, rectangles, round rectangles, lines, ellipses and bitmaps, the current row's focus
// rectangle, and the scroll bars.
#pragma once

#include <QPainter>

#include "platform/ui/datawindow_control.h"
#include "viewer/paint_controls.h"

namespace vandrelmark::viewer {

void PaintDataWindow(QPainter& painter, const rt::ui::DataWindowControl& dw, const PaintContext& context);

}  // namespace vandrelmark::viewer
