// The open drop-down list of a DataWindow control as the viewer shows it: a box over the window under (or
// above) its cell, which may reach past the control and past the window, holding the child DataWindow's
// rows painted like any DataWindow's, the current row and the row under the pointer marked, and a scroll
// bar while the child has more rows than the list has room for.
#pragma once

#include <QPainter>
#include <QRect>
#include <optional>

#include "platform/ui/context.h"
#include "platform/ui/datawindow_control.h"
#include "viewer/datawindow_chrome.h"
#include "viewer/paint_controls.h"

namespace vandrelmark::viewer {

// The control whose drop-down list is open in `context`, or nullptr.
rt::ui::DataWindowControl* OpenDropDown(const rt::ui::Context& context);

// Where the control's open list lies, in pixels of its window's work space (empty while it is closed).
QRect DropDownRect(const rt::ui::DataWindowControl& dw);

// The open list's scroll bar, in pixels of the window's work space: its value is the list's first row shown.
std::optional<ScrollBar> DropDownScrollBar(const rt::ui::DataWindowControl& dw);

// Paints the control's open list where it lies in the window's work space (the painter's origin at the work
// space's top-left).
void PaintDropDown(QPainter& painter, const rt::ui::DataWindowControl& dw, const PaintContext& context);

}  // namespace vandrelmark::viewer
