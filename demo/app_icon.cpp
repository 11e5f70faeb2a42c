// Drawing the demo host's icon.
#include "demo/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vandrelmark::demo {

namespace {

QPixmap DrawIcon(int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(side / 32.0, side / 32.0);
    // The grid: a white sheet with a header row and row lines.
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 3.5, 22, 25));
    p.fillRect(QRectF(2, 4, 21, 5), QColor(200, 214, 232));
    for (int y = 13; y <= 25; y += 4)
        p.drawLine(QPointF(2, y + 0.5), QPointF(23, y + 0.5));
    // The funnel in front of it.
    QPainterPath funnel;
    funnel.moveTo(13, 12);
    funnel.lineTo(31, 12);
    funnel.lineTo(24, 21);
    funnel.lineTo(24, 30);
    funnel.lineTo(20, 27);
    funnel.lineTo(20, 21);
    funnel.closeSubpath();
    p.setPen(QPen(QColor(20, 60, 120), 1.2));
    p.setBrush(QColor(40, 110, 200));
    p.drawPath(funnel);
    return pixmap;
}

}  // namespace

QIcon DemoIcon() {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64})
        icon.addPixmap(DrawIcon(side));
    return icon;
}

}  // namespace vandrelmark::demo
