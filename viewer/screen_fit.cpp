// Fitting a window's frame into the screen's available area.
#include "viewer/screen_fit.h"

#include <algorithm>

namespace vandrelmark::viewer {

QRect FitFrame(const QRect& frame, const QRect& available) {
    const QSize size = frame.size().boundedTo(available.size());
    const int x =
        std::clamp(frame.x(), available.left(), available.left() + available.width() - size.width());
    const int y =
        std::clamp(frame.y(), available.top(), available.top() + available.height() - size.height());
    return QRect(QPoint(x, y), size);
}

}  // namespace vandrelmark::viewer
