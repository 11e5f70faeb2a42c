// Painting a window's border and caption in the system's colours, as the runtime's usual look has them.
#include "viewer/window_frame.h"

#include <qdrawutil.h>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPalette>
#include <algorithm>

#include "viewer/colors.h"
#include "viewer/paint_controls.h"
#include "viewer/pixels.h"

namespace vandrelmark::viewer {

namespace {

// Windows system colours by index (colors.h).
enum SystemColor : int32_t {
    kActiveCaption = 2,
    kInactiveCaption = 3,
    kCaptionText = 9,
    kFace = 15,
    kShadow = 16,
    kInactiveCaptionText = 19,
    kHighlight = 20,
    kDarkShadow = 21,
    kLight = 22,
    kGradientActiveCaption = 27,
    kGradientInactiveCaption = 28,
};

QColor System(SystemColor index) {
    return *RuntimeColor(kSystemColorBase + index);
}

constexpr int kIconSide = 16;
constexpr int kCaptionPadding = 2;  // pixels left of the icon, between it and the title, right of the title

// The raised dialog frame: a light and a dark shadow line outside, a highlight and a shadow line inside,
// the button face within.
void PaintBorder(QPainter& painter, const QRect& frame) {
    QPalette shades;
    shades.setColor(QPalette::Light, System(kLight));
    shades.setColor(QPalette::Shadow, System(kDarkShadow));
    shades.setColor(QPalette::Midlight, System(kHighlight));
    shades.setColor(QPalette::Dark, System(kShadow));
    const QBrush face(System(kFace));
    qDrawWinPanel(&painter, frame, shades, false, &face);
}

// The caption bar: the colour running into its gradient from left to right, the icon, the title in bold
// cut with an ellipsis where it does not fit.
void PaintCaption(QPainter& painter, const QRect& bar, const rt::ui::Window& window, Activation activation,
                  const QIcon& icon) {
    const bool active = activation == Activation::Active;
    QLinearGradient fill(bar.topLeft(), bar.topRight());
    fill.setColorAt(0, System(active ? kActiveCaption : kInactiveCaption));
    fill.setColorAt(1, System(active ? kGradientActiveCaption : kGradientInactiveCaption));
    painter.fillRect(bar, fill);
    const int side = std::min(kIconSide, bar.height());
    const QRect icon_place(bar.left() + kCaptionPadding, bar.top() + (bar.height() - side) / 2, side, side);
    if (!icon.isNull()) icon.paint(&painter, icon_place);
    const QRect text_place(QPoint(icon_place.right() + 1 + kCaptionPadding, bar.top()),
                           QPoint(bar.right() - kCaptionPadding, bar.bottom()));
    const QFont font = ControlFont("Tahoma", -8, 700);
    const QString title = QFontMetrics(font).elidedText(QString::fromStdString(window.Title), Qt::ElideRight,
                                                        std::max(0, text_place.width()));
    painter.setFont(font);
    painter.setPen(System(active ? kCaptionText : kInactiveCaptionText));
    painter.drawText(text_place, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
}

}  // namespace

QRect WorkSpaceRect(const rt::ui::Window& window) {
    return QRect(PxX(window.WorkSpaceX()), PxY(window.WorkSpaceY()), PxX(window.WorkSpaceWidth()),
                 PxY(window.WorkSpaceHeight()));
}

QRect FrameRect(const rt::ui::Window& window) {
    return PixelRect(window.X, window.Y, window.Width, window.Height).united(WorkSpaceRect(window));
}

void PaintFrame(QPainter& painter, const rt::ui::Window& window, Activation activation, const QIcon& icon) {
    const QRect frame = FrameRect(window);
    const QRect work_space = WorkSpaceRect(window);
    painter.save();
    painter.fillRect(frame, System(kFace));
    if (window.Border) PaintBorder(painter, frame);
    // The caption lies across the work space's columns, from below the border's top to the work space; its
    // last row, of the button face, parts it from the work space.
    const int top =
        frame.top() + (window.Border ? PxY(window.Y + rt::ui::Window::kBorderHeight) - PxY(window.Y) : 0);
    const QRect bar(QPoint(work_space.left(), top), QPoint(work_space.right(), work_space.top() - 2));
    if (window.TitleBar && bar.height() > 0) PaintCaption(painter, bar, window, activation, icon);
    painter.restore();
}

}  // namespace vandrelmark::viewer
