// Windows kept on the screen, as a window system keeps them: no window takes more room than the screen's
// available area, and none lies where its caption cannot be reached.
//
//   FitFrame(QRect(-417, -152, 2104, 1194), QRect(0, 0, 1280, 900));   // QRect(0, 0, 1280, 900)
//   FitFrame(QRect(100, 100, 400, 300), QRect(0, 0, 1280, 900));        // unchanged
#pragma once

#include <QRect>

namespace vandrelmark::viewer {

// `frame`, a window's frame in screen pixels, made to fit `available`: no wider and no higher than it,
// and moved just as far as it takes to lie inside it.
QRect FitFrame(const QRect& frame, const QRect& available);

}  // namespace vandrelmark::viewer
