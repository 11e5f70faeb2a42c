// Painting a check box's box and check mark.
#include "viewer/check_mark.h"

#include <QApplication>
#include <QStyle>
#include <array>

namespace vandrelmark::viewer {

namespace {

// The tick, row by row from the top.
constexpr int kMarkSide = 7;
// Each row must be exactly kMarkSide characters long, because the painting loop indexes rows
// without checking their length. Only '#' leaves ink; where any other character stands, the box
// shows through.
constexpr std::array<const char*, kMarkSide> kMark = {
    "......#",  //
    ".....##",  //
    "#...###",  //
    "##.###.",  //
    "#####..",  //
    ".###...",  //
    "..#....",  //
};

}  // namespace

void PaintCheckBoxIndicator(QPainter& painter, const QStyleOptionButton& option, bool checked) {
    QStyleOptionButton box = option;
    box.state &= ~QStyle::State_On;
    box.state |= QStyle::State_Off;
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, nullptr);
    if (!checked) return;
    const QRect& r = option.rect;
    // In a 13-pixel box whose left edge is 10 the mark starts at 10 + (13 - 7) / 2 = 13 and covers
    // 13 to 19, three pixels free on either side.
    const QPoint at(r.left() + (r.width() - kMarkSide) / 2, r.top() + (r.height() - kMarkSide) / 2);
    const QColor ink = option.palette.color(
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled, QPalette::Text);
    painter.save();
    // In a box less than nine pixels wide or high this clip cuts the mark, so it never covers the
    // one-pixel frame.
    painter.setClipRect(r.adjusted(1, 1, -1, -1), Qt::IntersectClip);
    for (int y = 0; y < kMarkSide; ++y) {
        for (int x = 0; x < kMarkSide; ++x) {
            if (kMark[static_cast<size_t>(y)][x] == '#') painter.fillRect(at.x() + x, at.y() + y, 1, 1, ink);
        }
    }
    painter.restore();
}

}  // namespace vandrelmark::viewer
