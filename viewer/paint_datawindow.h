// Painting of a DataWindow control from its engine: the frame and title bar, the header band, the visible
// detail rows only (so that a million rows paint as fast as forty), the footer and the foreground, each
// object with its attributes as they apply at its row (visibility, colours, texts by expression), columns
// with their displayed values (code tables, drop-down children, check boxes, pictures), buttons with
// their pictures, rectangles, round rectangles, lines, ellipses and bitmaps, the arrows of drop-down
// cells, the current row's focus rectangle, the edit of the current item (paint_edit.h), and the scroll
// bars. The same painting serves the rows of an open drop-down list (dropdown_list.h).
#pragma once

#include <QPainter>
#include <optional>

#include "platform/ui/datawindow_control.h"
#include "viewer/datawindow_chrome.h"
#include "viewer/paint_controls.h"

namespace vandrelmark::viewer {

void PaintDataWindow(QPainter& painter, const rt::ui::DataWindowControl& dw, const PaintContext& context);

// A scroll bar where it lies (nothing for none).
void PaintScrollBar(QPainter& painter, const std::optional<ScrollBar>& bar);

// The rows of a DataWindow that has no control of its own (the child of an open drop-down list), as the list
// shows them: its header band, then `rows` rows from `first_row` one after another, `width` runtime units
// wide, from `origin` in the window's work space. The current row shows in the highlight colours, the
// hovered one lightly tinted.
struct ListRows {
    rt::ui::Point origin;
    int32_t width = 0;
    int64_t first_row = 1;
    int64_t rows = 0;
    int64_t current_row = 0;
    int64_t hovered_row = 0;
};
void PaintListRows(QPainter& painter, const rt::dw::DataWindow& list, const ListRows& rows,
                   const PaintContext& context);

}  // namespace vandrelmark::viewer
