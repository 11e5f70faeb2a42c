// Painting the edit of a DataWindow control and the arrow of its drop-down cells.
#include "viewer/paint_edit.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

#include "viewer/cell_text.h"
#include "viewer/colors.h"
#include "viewer/paint_controls.h"
#include "viewer/pixels.h"
#include "viewer/qt_text.h"

namespace vandrelmark::viewer {

namespace {

using rt::ui::DataWindowControl;

// Where the parts of an edit lie, in pixels of the window's work space, and the part of its text that
// shows: from the first character at the field's left as far as the field's right edge. Only that is laid
// out, so that a long text paints as fast as a short one.
struct EditLayout {
    QRect field;  // the cell without its arrow
    QFont font;
    double text_left;  // where the first character shown begins (left of the field when scrolled)
    QString shown;     // the text from that character, as far as it reaches the field's right edge
    size_t shown_from = 0;
    size_t shown_bytes = 0;
    // The left edge of the character at byte `offset` of the text; left or right of the field outside the
    // shown part.
    double XAt(const std::string& text, size_t offset) const {
        if (offset < shown_from) return field.left() - 1.0;
        if (offset > shown_from + shown_bytes) return field.right() + 1.0;
        const std::string_view before = std::string_view(text).substr(shown_from, offset - shown_from);
        return text_left + QFontMetricsF(font).horizontalAdvance(ToQString(before));
    }
};

std::optional<EditLayout> LayoutOf(const DataWindowControl& dw, const DataWindowControl::EditView& v) {
    if (!v.active || v.cell.width <= 0 || v.cell.height <= 0) return std::nullopt;
    const rt::ui::Point at = dw.WindowPosition();
    EditLayout l;
    const DataWindowControl::Area field =
        v.arrow ? DataWindowControl::Area{v.cell.x, v.cell.y, v.arrow->x - v.cell.x, v.cell.height} : v.cell;
    l.field = PixelRect(at.x + field.x, at.y + field.y, field.width, field.height);
    l.font = EditFont(v.font);
    l.text_left = rt::ui::ToPixels(at.x + v.shown_x, rt::ui::Axis::Horizontal);
    const int reach = l.field.right() + 1 - static_cast<int>(std::floor(l.text_left));
    l.shown_from = std::min(v.shown_from, v.text.size());
    l.shown = CellLine(std::string_view(v.text).substr(l.shown_from), QFontMetrics(l.font),
                       std::max(reach, 1), Qt::AlignLeft);
    l.shown_bytes = static_cast<size_t>(l.shown.toUtf8().size());
    return l;
}

// A one-pixel line at the caret, as high as the font's lines, within the field.
QRect CaretRect(const EditLayout& l, const DataWindowControl::EditView& v) {
    const int x = static_cast<int>(std::lround(l.XAt(v.text, v.caret)));
    const int height =
        std::min(l.field.height(), static_cast<int>(std::ceil(QFontMetricsF(l.font).height())));
    const int top = l.field.top() + (l.field.height() - height) / 2;
    return QRect(std::clamp(x, l.field.left(), l.field.right()), top, 1, height);
}

QColor Attribute(const DataWindowControl& dw, const DataWindowControl::EditView& v, std::string_view name,
                 QColor fallback) {
    const std::string text = dw.engine().AttributeAt(v.column_name, name, v.row);
    return RuntimeColorText(text, fallback).value_or(fallback);
}

}  // namespace

QFont EditFont(const rt::ui::Font& font) {
    return ControlFont(font.face, -std::max(1, font.points), font.weight);
}

void PaintEdit(QPainter& p, const DataWindowControl& dw) {
    const DataWindowControl::EditView v = dw.Edit();
    const std::optional<EditLayout> l = LayoutOf(dw, v);
    if (!l || l->field.isEmpty()) return;
    const QPalette& palette = QApplication::palette();
    // The field takes the column's colours; a transparent column shows the DataWindow's background.
    const QColor page = RuntimeColorText(dw.engine().Describe("DataWindow.Color"), QColor(Qt::white))
                            .value_or(QColor(Qt::white));
    const bool transparent = dw.engine().AttributeAt(v.column_name, "background.mode", v.row) == "1";
    const QColor back = transparent ? page : Attribute(dw, v, "background.color", page);
    const QColor ink = Attribute(dw, v, "color", QColor(Qt::black));

    p.save();
    p.setClipRect(l->field, Qt::IntersectClip);
    p.fillRect(l->field, back);
    p.setFont(l->font);
    const QString& text = l->shown;
    const QRectF line(l->text_left, l->field.top(), 1e6, l->field.height());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    p.setPen(ink);
    p.drawText(line, flags, text);
    // The selection: the text between caret and anchor, or all of a list's text that takes no typing.
    QRectF selected;
    if (!v.typing) {
        selected = QRectF(l->field);
    } else if (v.caret != v.anchor) {
        const double a = l->XAt(v.text, std::min(v.caret, v.anchor));
        const double b = l->XAt(v.text, std::max(v.caret, v.anchor));
        selected = QRectF(a, l->field.top() + 1, b - a, l->field.height() - 2);
    }
    if (!selected.isEmpty()) {
        p.fillRect(selected, palette.color(QPalette::Highlight));
        p.save();
        p.setClipRect(selected, Qt::IntersectClip);
        p.setPen(palette.color(QPalette::HighlightedText));
        p.drawText(line, flags, text);
        p.restore();
    }
    if (v.typing) p.fillRect(CaretRect(*l, v), ink);
    p.restore();
}

std::optional<QRect> EditCaretRect(const DataWindowControl& dw) {
    const DataWindowControl::EditView v = dw.Edit();
    const std::optional<EditLayout> l = LayoutOf(dw, v);
    if (!l || !v.typing) return std::nullopt;
    return CaretRect(*l, v);
}

void DrawDropDownArrow(QPainter& p, const QRect& rect) {
    if (rect.isEmpty()) return;
    QStyle* style = QApplication::style();
    QStyleOptionButton button;
    button.rect = rect;
    button.palette = QApplication::palette();
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    style->drawControl(QStyle::CE_PushButtonBevel, &button, &p, nullptr);
    QStyleOption arrow;
    const int side = std::min({rect.width(), rect.height(), 9});
    arrow.rect =
        QRect(rect.left() + (rect.width() - side) / 2, rect.top() + (rect.height() - side) / 2, side, side);
    arrow.palette = button.palette;
    arrow.state = QStyle::State_Enabled;
    style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &p, nullptr);
}

}  // namespace vandrelmark::viewer
