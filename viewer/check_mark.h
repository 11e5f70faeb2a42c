// A check box's box as the runtime shows it: the style's empty box, and in it, when checked, the runtime's
// own check mark, a tick seven pixels square that keeps clear of the box's frame at every size the runtime
// draws (the style's own mark, drawn for larger boxes, reaches the frame of a 13-pixel one).
#pragma once

#include <QPainter>
#include <QStyleOption>

namespace vandrelmark::viewer {

// Paints the box of `option` (its rect, state and palette; State_On is ignored) and, when `checked`, the
// mark centred in it, in the palette's text colour (disabled: its disabled text colour).
void PaintCheckBoxIndicator(QPainter& painter, const QStyleOptionButton& option, bool checked);

}  // namespace vandrelmark::viewer
