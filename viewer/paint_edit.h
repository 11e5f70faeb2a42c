// The edit of a DataWindow control's current item as the screen shows it: a field over the item's cell with
// the edit's text (moved left as far as the control scrolled it), the selection and the caret; a drop-down
// list that takes no typing shows its text selected instead. Also the arrow of a drop-down DataWindow
// cell, and the font the edit's text is painted and measured in.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <optional>

#include "platform/ui/datawindow_control.h"
#include "platform/ui/text_metrics.h"

namespace vandrelmark::viewer {

// The Qt font of a runtime font (its points at 96 dots per inch).
QFont EditFont(const rt::ui::Font& font);

// Paints the control's edit where its item lies in the window's work space (the painter's origin at the
// work space's top-left); nothing while the control has no edit.
void PaintEdit(QPainter& painter, const rt::ui::DataWindowControl& dw);

// The caret of the control's edit in pixels of its window's work space; nullopt while it has no edit.
std::optional<QRect> EditCaretRect(const rt::ui::DataWindowControl& dw);

// The arrow button of a drop-down cell, filling `rect`.
void DrawDropDownArrow(QPainter& painter, const QRect& rect);

}  // namespace vandrelmark::viewer
