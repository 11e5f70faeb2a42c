// A check box's box as the runtime shows it: the style's empty box, and in it, when checked, the runtime's
// own check mark, a tick seven pixels square in the middle of the box, clear of its frame (the style's own
// mark, drawn for its larger box, sits low and to the left in the runtime's 13-pixel one).
#pragma once

#include <QPainter>
#include <QStyleOption>

namespace vandrelmark::viewer {

// Paints the box of `option` (its rect, state and palette; State_On is ignored) and, when `checked`, the
// mark centred in it, in the palette's text colour (disabled: its disabled text colour).
void PaintCheckBoxIndicator(QPainter& painter, const QStyleOptionButton& option, bool checked);

}  // namespace vandrelmark::viewer
