// Painting DataWindow bands, rows and objects.
#include "viewer/paint_datawindow.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/dw/definition.h"
#include "platform/ui/context.h"
#include "platform/ui/graphic.h"
#include "viewer/cell_text.h"
#include "viewer/check_mark.h"
#include "viewer/colors.h"
#include "viewer/datawindow_chrome.h"
#include "viewer/paint_edit.h"
#include "viewer/pixels.h"
#include "viewer/qt_text.h"

namespace vandrelmark::viewer {

namespace {

using rt::dw::AttrValue;
using rt::dw::ObjectDef;
using rt::ui::DataWindowControl;

// "?" and "!" are the engine's answers for an attribute without a value and for none at all.
bool Unset(const std::string& value) {
    // An empty string counts as well, because DwObject::Get returns one for an attribute the
    // definition does not have.
    return value.empty() || value == "?" || value == "!";
}

// Attribute numbers are held to a range in which every sum and product of painting stays exact.
constexpr int64_t kNumberBound = 1'000'000'000;

// Reads the leading whole number and ignores what follows it: "12abc" gives 12, "abc" gives the
// fallback, and "5000000000" is held to 1000000000.
int64_t ToNumber(const std::string& text, int64_t fallback) {
    if (Unset(text)) return fallback;
    char* end = nullptr;
    // On overflow strtoll returns the nearest limit of its type, which the clamp below then brings
    // into the bound.
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // `end` still at the start means that no digits were read, so a text without a number is told
    // apart from a real "0".
    return end == text.c_str() ? fallback : std::clamp<int64_t>(v, -kNumberBound, kNumberBound);
}

// One object of the definition and its attributes at a row: plain values are read as written, values with
// an expression through the engine.
class DwObject {
  public:
    // Keeps references to the engine and the definition, so neither may go away or have its
    // objects moved while a DwObject is in use.
    DwObject(const rt::dw::DataWindow& engine, const ObjectDef& def) : engine_(engine), def_(def) {}

    const std::string& name() const { return def_.name; }
    const std::string& kind() const { return def_.kind; }
    const ObjectDef& def() const { return def_; }

    // An attribute missing from the definition gives an empty string. The row matters just for a
    // value with an expression; a plain one is returned as written, without asking the engine.
    std::string Get(std::string_view attr, int64_t row) const {
        const AttrValue* v = def_.attrs.Find(attr);
        if (!v) return {};
        if (!v->HasExpression()) return v->raw;
        return engine_.AttributeAt(def_.name, attr, row);
    }
    // The fallback covers a missing attribute, the engine's "?" and "!", and a text that does not
    // begin with a number.
    int64_t Number(std::string_view attr, int64_t row, int64_t fallback) const {
        return ToNumber(Get(attr, row), fallback);
    }
    // Passing nullopt as the fallback lets a caller tell "no colour given" from a real colour.
    // Callers that do pass a colour still handle an empty result.
    std::optional<QColor> Color(std::string_view attr, int64_t row, std::optional<QColor> fallback) const {
        const std::string text = Get(attr, row);
        return Unset(text) ? fallback : RuntimeColorText(text, fallback);
    }

  private:
    const rt::dw::DataWindow& engine_;
    const ObjectDef& def_;
};

// The scale from DataWindow units to runtime units of one control.
struct Scale {
    // DataWindow units per runtime unit, so a length is divided by these and multiplied by `zoom`:
    // with x = 2.0 and zoom = 1.5, 100 DataWindow units become 75 runtime units.
    double x = 1.0, y = 1.0;
    // A factor, not a percentage: 1.0 is full size.
    double zoom = 1.0;
};

// Where the bands and objects of a painted DataWindow lie: a control's own layout, or the rows of an open
// drop-down list.
class BandLayout {
  public:
    virtual ~BandLayout() = default;
    // Where a band begins, in DataWindow units from the content's top; nullopt when it is not shown.
    virtual std::optional<int64_t> BandTop(std::string_view band, int64_t row) const = 0;
    // An object's rectangle in runtime units from the painted origin; nullopt when it is not shown.
    virtual std::optional<DataWindowControl::Area> ObjectArea(std::string_view object, int64_t row) const = 0;
};

// A control's layout, laid out once for the whole paint.
class ControlLayout final : public BandLayout {
  public:
    // Refers to the geometry without copying it, so the geometry must outlive the layout;
    // PaintDataWindow holds both as locals, the geometry first.
    explicit ControlLayout(const DataWindowControl::Geometry& geometry) : geometry_(geometry) {}
    std::optional<int64_t> BandTop(std::string_view band, int64_t row) const override {
        return geometry_.BandTop(band, row);
    }
    std::optional<DataWindowControl::Area> ObjectArea(std::string_view object, int64_t row) const override {
        return geometry_.ObjectArea(object, row);
    }

  private:
    const DataWindowControl::Geometry& geometry_;
};

// The rows of a drop-down list's child: its header band, then the rows shown, one after another.
class ListLayout final : public BandLayout {
  public:
    // Keeps references to the list and to `rows`, and reads the two unit factors once, so the
    // layout is valid for one paint while both arguments live.
    ListLayout(const rt::dw::DataWindow& list, const ListRows& rows)
        : list_(list),
          rows_(rows),
          x_(rt::ui::DataWindowUnitsPerRuntimeUnit(list, rt::ui::Axis::Horizontal)),
          y_(rt::ui::DataWindowUnitsPerRuntimeUnit(list, rt::ui::Axis::Vertical)) {}
    // PaintListRows puts the two factors into its Scale, so fonts, pens and band strips use the
    // same conversion as the object rectangles found here.
    double x_factor() const { return x_; }
    double y_factor() const { return y_; }
    // With a header of 80 units, detail rows of 60 and first_row 5, row 7 begins at 80 + 2 * 60 =
    // 200. Bands other than header, foreground and detail have no place in a list and give
    // nullopt, which keeps PaintBand from drawing them.
    std::optional<int64_t> BandTop(std::string_view band, int64_t row) const override {
        if (rt::dw::EqualsNoCase(band, "header") || rt::dw::EqualsNoCase(band, "foreground")) return 0;
        // A row is refused before the first one shown, past the number shown, or past the end of
        // the data, so a caller may ask for rows that do not exist.
        if (!rt::dw::EqualsNoCase(band, "detail") || row < rows_.first_row ||
            row >= rows_.first_row + rows_.rows || row > list_.RowCount()) {
            return std::nullopt;
        }
        return list_.BandHeight("header") + (row - rows_.first_row) * list_.BandHeight("detail");
    }
    // The object's own rectangle counts from the top of its band, so the band's top at this row is
    // added before the change to runtime units. An unknown object or a band that is not shown
    // gives nullopt.
    std::optional<DataWindowControl::Area> ObjectArea(std::string_view object, int64_t row) const override {
        const int index = list_.definition().FindObject(object);
        const auto rect = list_.ObjectRect(object);
        if (index < 0 || !rect) return std::nullopt;
        // An object without a band attribute belongs to the detail band, the same rule ObjectsOf
        // uses; the two must agree or an object would be painted with one band and placed in
        // another.
        const AttrValue* band = list_.definition().objects[static_cast<size_t>(index)].attrs.Find("band");
        const auto top = BandTop(band ? band->Default() : std::string_view("detail"), row);
        if (!top) return std::nullopt;
        // Dividing turns DataWindow units into runtime units, rounded to the nearest: with a
        // factor of 4, 10 units give 2.5 and so 3.
        auto across = [&](double v) { return static_cast<int32_t>(std::lround(v / x_)); };
        auto down = [&](double v) { return static_cast<int32_t>(std::lround(v / y_)); };
        return DataWindowControl::Area{
            across(static_cast<double>(rect->x)), down(static_cast<double>(*top + rect->y)),
            across(static_cast<double>(rect->width)), down(static_cast<double>(rect->height))};
    }

  private:
    const rt::dw::DataWindow& list_;
    const ListRows& rows_;
    double x_, y_;
};

// What one paint shares, passed by const reference from function to function; drawing still works
// because `p` is a reference to the painter. Copies are cheap to vary, as PaintListRows does for
// the marked row, but share the same painter, layout and engine, which must outlive them. Both
// paint functions fill it by position, so the order of the fields matters.
struct DwPaint {
    QPainter& p;
    const BandLayout& layout;
    const rt::dw::DataWindow& engine;
    const PaintContext& ctx;
    rt::ui::Point origin;  // the control (or the list) in the window's work space
    Scale scale;
    std::string pressed_button;  // the button object held down, "" for none
    // A marked row (the current row of a drop-down list): its band in `fill`, its objects without a
    // background of their own and their texts in `text`.
    struct Mark {
        QColor fill, text;
    };
    // When set, PaintBand fills the strip with the mark's colour instead of the band's own,
    // FillBackground does nothing, and DrawText uses the mark's text colour.
    std::optional<Mark> mark;
};

// The origin is added while both values are still in runtime units, so the change to pixels is
// made on the final position.
QRect AreaRect(const DwPaint& d, const DataWindowControl::Area& a) {
    return PixelRect(d.origin.x + a.x, d.origin.y + a.y, a.width, a.height);
}

// A negative height is in points, a positive one in DataWindow units; the two are scaled
// differently. Without a height the font has 8 points.
QFont ObjectFont(const DwPaint& d, const DwObject& o, int64_t row) {
    const std::string face = o.Get("font.face", row);
    const int64_t height = o.Number("font.height", row, -8);
    int pixels = 0;
    if (height < 0) {
        // Points at 96 dots per inch, then the zoom: -8 gives 8 * 96 / 72 = 10.67, so 11 pixels at
        // full size and 16 at a zoom of 1.5.
        pixels = static_cast<int>(std::lround(-static_cast<double>(height) * 96.0 / 72.0 * d.scale.zoom));
    } else {
        // DataWindow units go to runtime units first, with the zoom, and from there to pixels.
        pixels =
            PxY(static_cast<int64_t>(std::lround(static_cast<double>(height) * d.scale.zoom / d.scale.y)));
    }
    // The size of 8 passed here has no effect on the result, since the pixel size set below
    // replaces it.
    QFont font = ControlFont(Unset(face) ? std::string("Tahoma") : face, 8,
                             static_cast<int32_t>(o.Number("font.weight", row, 400)));
    // Qt does not accept a pixel size of 0 or less, which a height of 0 or a small zoom could
    // give.
    font.setPixelSize(std::max(1, pixels));
    font.setItalic(o.Number("font.italic", row, 0) != 0);
    font.setUnderline(o.Number("font.underline", row, 0) != 0);
    font.setStrikeOut(o.Number("font.strikethrough", row, 0) != 0);
    return font;
}

// Codes other than 1 (right) and 2 (centred) are aligned left. The text is looked at just for line
// breaks, to choose the vertical part.
Qt::Alignment TextAlignment(const DwObject& o, int64_t row, const QString& text) {
    Qt::Alignment a = Qt::AlignLeft;
    switch (o.Number("alignment", row, 0)) {
        case 1:
            a = Qt::AlignRight;
            break;
        case 2:
            a = Qt::AlignHCenter;
            break;
        default:
            break;
    }
    // A text of several lines starts at the top of its rectangle; a single line is centred in its
    // height.
    return a | (text.contains('\n') ? Qt::AlignTop : Qt::AlignVCenter);
}

// Draws inside `r`, over what is already there. A code without a case, 0 among them, draws
// nothing.
void DrawObjectBorder(QPainter& p, const QRect& r, int64_t border) {
    const QPalette& pal = QApplication::palette();
    p.save();
    p.setBrush(Qt::NoBrush);
    switch (border) {
        case 1:  // shadow box
            p.setPen(QColor(0, 0, 0));
            // A one-pixel outline covers one pixel more than the width given to drawRect. In a
            // rectangle 100 wide this box covers the first 99 columns and leaves the last, like
            // the last pixel row, for the shadow.
            p.drawRect(r.adjusted(0, 0, -2, -2));
            p.setPen(QColor(128, 128, 128));
            // The shadow starts two pixels in, so it looks offset from the box instead of framing
            // it.
            p.drawLine(r.left() + 2, r.bottom(), r.right(), r.bottom());
            p.drawLine(r.right(), r.top() + 2, r.right(), r.bottom());
            break;
        case 2:  // box
            p.setPen(QColor(0, 0, 0));
            // One less in width and height, so that the right and bottom lines fall on the last
            // pixels of `r` and not beyond it.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            break;
        case 3:  // resize border
        case 6:  // raised
            qDrawShadePanel(&p, r, pal, false, 1);
            break;
        case 4:  // underline
            p.setPen(QColor(0, 0, 0));
            p.drawLine(r.bottomLeft(), r.bottomRight());
            break;
        case 5:  // lowered
            qDrawShadePanel(&p, r, pal, true, 1);
            break;
        default:
            break;
    }
    p.restore();
}

// The background of a text, column or compute: painted unless its mode is transparent (1).
void FillBackground(const DwPaint& d, const DwObject& o, int64_t row, const QRect& r) {
    // On a marked row the strip already painted by PaintBand has to show through, so an object's
    // own background is left out there.
    if (d.mark || o.Get("background.mode", row) == "1") return;
    if (auto c = o.Color("background.color", row, std::nullopt)) d.p.fillRect(r, *c);
}

// A text, as many lines as it holds; a detail cell (`row` above 0) shows one line, cut at its edge.
void DrawText(const DwPaint& d, const DwObject& o, int64_t row, const QRect& r, const std::string& value) {
    // Nothing is drawn for an empty value, so the font and colour attributes are not evaluated for
    // it either.
    if (value.empty()) return;
    // A pixel is kept free at the left and right; the clip below still uses the full rectangle.
    const QRect inner = r.adjusted(1, 0, -1, 0);
    const QFont font = ObjectFont(d, o, row);
    int flags = 0;
    QString text;
    if (row > 0) {
        // The empty text is enough here because the vertical part is masked off: a detail cell is
        // centred in its height whatever its value holds.
        const Qt::Alignment across = TextAlignment(o, row, QString()) & Qt::AlignHorizontal_Mask;
        // The line is fitted with the metrics of the same font it is drawn with, and to the same
        // inner width, so its cut matches what appears.
        text = CellLine(value, QFontMetrics(font), inner.width(), across);
        flags = static_cast<int>(across | Qt::AlignVCenter | Qt::TextSingleLine);
    } else {
        text = ToQString(value);
        flags = static_cast<int>(TextAlignment(o, row, text));
    }
    d.p.save();
    // Intersecting keeps the clip already set, so a text that is partly scrolled out cannot run
    // over the scroll bars or the frame.
    d.p.setClipRect(r, Qt::IntersectClip);
    d.p.setFont(font);
    // A mark's text colour goes before the object's own, which was chosen for another background
    // than the mark's fill.
    d.p.setPen(d.mark ? d.mark->text : o.Color("color", row, QColor(0, 0, 0)).value_or(QColor(0, 0, 0)));
    d.p.drawText(inner, flags, text);
    d.p.restore();
}

// Without a picture store, or when the name is not found in it, nothing is drawn and the
// background stays visible. With `stretch` the picture fills the rectangle without regard to its
// proportions.
void DrawPicture(const DwPaint& d, const std::string& name, const QRect& r, bool stretch) {
    const QImage* image = d.ctx.pictures ? d.ctx.pictures->Find(name) : nullptr;
    if (!image) return;
    d.p.save();
    d.p.setClipRect(r, Qt::IntersectClip);
    if (stretch) {
        d.p.drawImage(r, *image);
    } else {
        // Centred at its own size: a 16 by 16 picture in a 40 by 20 rectangle starts 12 pixels in
        // and 2 down. For a larger picture the offset is negative, and the clip cuts it on both
        // sides.
        const QPoint at(r.left() + (r.width() - image->width()) / 2,
                        r.top() + (r.height() - image->height()) / 2);
        d.p.drawImage(at, *image);
    }
    d.p.restore();
}

// Serves computes as well as columns. A cell is drawn in one of three ways: a check box, a
// picture, or a text; the first two return early and so get no border.
void PaintColumn(const DwPaint& d, const DwObject& o, int64_t row, const QRect& r) {
    FillBackground(d, o, row, r);
    const std::string style = rt::dw::EditStyleOf(o.def());
    if (style == "checkbox") {
        // The stored item decides the mark, not its display text. A missing item or a null one
        // leaves the box unchecked.
        const auto item = d.engine.GetItem(row, o.name());
        const std::string on = o.Get("checkbox.on", row);
        QStyleOptionButton opt;
        // The box is square and at most 13 pixels, less in a smaller cell. In a cell 20 high it
        // starts (20 - 13) / 2 = 3 pixels down.
        const int side = std::min({r.height(), r.width(), 13});
        opt.rect = QRect(r.left() + 1, r.top() + (r.height() - side) / 2, side, side);
        opt.state = QStyle::State_Enabled;
        const bool checked = item && !item->is_null() && rt::ToText(*item) == on;
        opt.palette = QApplication::palette();
        PaintCheckBoxIndicator(d.p, opt, checked);
        return;
    }
    // With this attribute on, the cell's display text is the name of a picture, drawn at its own
    // size.
    if (rt::dw::EqualsNoCase(o.Get("bitmapname", row), "yes")) {
        DrawPicture(d, d.engine.DisplayText(row, o.name()), r, false);
        return;
    }
    DrawText(d, o, row, r, d.engine.DisplayText(row, o.name()));
    DrawObjectBorder(d.p, r, o.Number("border", row, 0));
}

// Paints from the back to the front: the style's bevel, the picture, then the text over both.
void PaintButton(const DwPaint& d, const DwObject& o, int64_t row, const QRect& r) {
    QStyleOptionButton opt;
    opt.rect = r;
    opt.palette = QApplication::palette();
    // The object's colour goes in through the palette, so the style still derives the button's
    // look itself. Without one the application's button colour stays.
    if (auto face = o.Color("background.color", row, std::nullopt))
        opt.palette.setColor(QPalette::Button, *face);
    opt.state = QStyle::State_None;
    // A button is enabled unless the attribute says "no", so a missing attribute means enabled.
    const bool enabled = !rt::dw::EqualsNoCase(o.Get("enabled", row), "no");
    if (enabled) opt.state |= QStyle::State_Enabled;
    // An empty name stands for no button held down and must not be compared.
    if (!d.pressed_button.empty() && rt::dw::EqualsNoCase(d.pressed_button, o.name())) {
        opt.state |= QStyle::State_Sunken;
    } else {
        opt.state |= QStyle::State_Raised;
    }
    // Just the bevel is asked of the style, since picture and text come from the object's own
    // attributes.
    QApplication::style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &d.p, nullptr);
    const std::string picture = o.Get("filename", row);
    const std::string text = o.Get("text", row);
    // Picture and text move one pixel right and down with a pressed button, while the bevel stays
    // in place.
    const int shift = (opt.state & QStyle::State_Sunken) ? 1 : 0;
    const QRect inner = r.translated(shift, shift);
    if (!Unset(picture)) DrawPicture(d, picture, inner, false);
    if (!Unset(text)) {
        d.p.save();
        d.p.setFont(ObjectFont(d, o, row));
        // A disabled button takes its text colour from the palette and ignores its own.
        d.p.setPen(enabled ? o.Color("color", row, QColor(0, 0, 0)).value_or(QColor(0, 0, 0))
                           : opt.palette.color(QPalette::Disabled, QPalette::ButtonText));
        d.p.drawText(inner, Qt::AlignCenter, ToQString(text));
        d.p.restore();
    }
}

// Serves lines and the outlines of shapes. Callers test the result for Qt::NoPen: PaintLine then
// draws nothing, and PaintShape draws the fill without an outline.
QPen ObjectPen(const DwPaint& d, const DwObject& o, int64_t row) {
    const int64_t style = o.Number("pen.style", row, 0);
    const int64_t width = o.Number("pen.width", row, 1);
    auto color = o.Color("pen.color", row, QColor(0, 0, 0));
    // Style 5, a width of 0 or less, or a colour that gives no value means no outline at all.
    if (style == 5 || width <= 0 || !color) return QPen(Qt::NoPen);
    // The width is scaled by the horizontal factor alone, so a line has the same thickness in both
    // directions.
    const int pixels =
        PenWidth(static_cast<int64_t>(std::lround(static_cast<double>(width) * d.scale.zoom / d.scale.x)));
    // A width that scales down to 0 is still drawn one pixel wide, so thin lines stay visible at a
    // small zoom.
    QPen pen(*color, std::max(1, pixels));
    switch (style) {
        case 1:
            pen.setStyle(Qt::DashLine);
            break;
        case 2:
            pen.setStyle(Qt::DotLine);
            break;
        case 3:
            pen.setStyle(Qt::DashDotLine);
            break;
        case 4:
            pen.setStyle(Qt::DashDotDotLine);
            break;
        default:
            break;
    }
    // Keeps the corners of a thick rectangle square; Qt's default join would bevel them.
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Hatches 0 to 5 are line patterns in the brush colour, 7 is no fill, and other values, with 6 as
// the default, fill solidly.
QBrush ObjectBrush(const DwObject& o, int64_t row) {
    const int64_t hatch = o.Number("brush.hatch", row, 6);
    auto color = o.Color("brush.color", row, QColor(255, 255, 255));
    if (hatch == 7 || !color) return QBrush(Qt::NoBrush);
    switch (hatch) {
        case 0:
            return QBrush(*color, Qt::HorPattern);
        case 1:
            return QBrush(*color, Qt::BDiagPattern);
        case 2:
            return QBrush(*color, Qt::VerPattern);
        case 3:
            return QBrush(*color, Qt::CrossPattern);
        case 4:
            return QBrush(*color, Qt::FDiagPattern);
        case 5:
            return QBrush(*color, Qt::DiagCrossPattern);
        default:
            return QBrush(*color);
    }
}

void PaintShape(const DwPaint& d, const DwObject& o, int64_t row, const QRect& r) {
    d.p.save();
    const QPen pen = ObjectPen(d, o, row);
    d.p.setPen(pen);
    d.p.setBrush(ObjectBrush(o, row));
    // Qt centres a pen on the path, so the path moves in by half its width to keep the outline
    // from spilling over the left and top edges: a 4-pixel pen moves it in by 2. Without a pen
    // nothing needs to move.
    const double inset = pen.style() == Qt::NoPen ? 0.0 : pen.widthF() / 2.0;
    const QRectF inner = QRectF(r).adjusted(inset, inset, 1 - inset, 1 - inset);
    if (o.kind() == "roundrectangle") {
        // Smoothing is turned on for the curved shapes; plain rectangles are drawn without it and
        // keep sharp edges.
        d.p.setRenderHint(QPainter::Antialiasing, true);
        // The attribute is the full width of the corner's ellipse, while drawRoundedRect takes
        // radii, hence the division by 2.
        const double rx =
            PxX(static_cast<int64_t>(o.Number("ellipsewidth", row, 0) * d.scale.zoom / d.scale.x)) / 2.0;
        const double ry =
            PxY(static_cast<int64_t>(o.Number("ellipseheight", row, 0) * d.scale.zoom / d.scale.y)) / 2.0;
        d.p.drawRoundedRect(inner, rx, ry);
    } else if (o.kind() == "ellipse") {
        d.p.setRenderHint(QPainter::Antialiasing, true);
        d.p.drawEllipse(inner);
    } else {
        d.p.drawRect(inner);
    }
    d.p.restore();
}

// Takes the layout's place for the line from `area` and its direction from the end points, since a
// rectangle alone cannot tell a rising line from a falling one.
void PaintLine(const DwPaint& d, const DwObject& o, int64_t row, const DataWindowControl::Area& area) {
    const QPen pen = ObjectPen(d, o, row);
    if (pen.style() == Qt::NoPen) return;
    const int64_t x1 = o.Number("x1", row, 0), x2 = o.Number("x2", row, 0);
    const int64_t y1 = o.Number("y1", row, 0), y2 = o.Number("y2", row, 0);
    const double sx = d.scale.zoom / d.scale.x, sy = d.scale.zoom / d.scale.y;
    // End points are measured from the smaller x and y, which fall on the area's top-left corner.
    // With x1 = 100, x2 = 20 and sx = 0.25, the first end lies 20 runtime units right of the
    // corner and the second on it.
    auto point = [&](int64_t x, int64_t y) {
        return QPoint(PxX(d.origin.x + area.x + std::lround(static_cast<double>(x - std::min(x1, x2)) * sx)),
                      PxY(d.origin.y + area.y + std::lround(static_cast<double>(y - std::min(y1, y2)) * sy)));
    };
    d.p.save();
    QPen flat = pen;
    // Qt's default cap extends a line by half its width at both ends; a flat cap stops it at its
    // end points.
    flat.setCapStyle(Qt::FlatCap);
    d.p.setPen(flat);
    d.p.drawLine(point(x1, y1), point(x2, y2));
    d.p.restore();
}

// The arrow of a drop-down DataWindow cell that shows one (useasborder), in pixels.
std::optional<QRect> ArrowRect(const DwPaint& d, const DwObject& o, int64_t row,
                               const DataWindowControl::Area& area) {
    // Three conditions must hold: a column, the "dddw" edit style and useasborder set to "yes".
    // Otherwise the cell keeps its full width.
    if (o.kind() != "column" || rt::dw::EditStyleOf(o.def()) != "dddw" ||
        !rt::dw::EqualsNoCase(o.Get("dddw.useasborder", row), "yes")) {
        return std::nullopt;
    }
    return AreaRect(d, DataWindowControl::DropDownArrowArea(area));
}

// Turns an object's area into pixels and hands it to the painter of its kind. A kind that has no
// branch here is not drawn.
void PaintObject(const DwPaint& d, const DwObject& o, int64_t row) {
    // A missing attribute does not equal "0", so an object is visible unless it says otherwise,
    // possibly by an expression for this row.
    if (o.Get("visible", row) == "0") return;
    const auto area = d.layout.ObjectArea(o.name(), row);
    if (!area) return;
    const QRect r = AreaRect(d, *area);
    const std::string& kind = o.kind();
    // Lines come before the test for an empty rectangle, because a level or upright line may have
    // no height or no width and must still be drawn.
    if (kind == "line") {
        PaintLine(d, o, row, *area);
        return;
    }
    if (r.isEmpty()) return;
    if (kind == "text") {
        FillBackground(d, o, row, r);
        DrawText(d, o, row, r, o.Get("text", row));
        DrawObjectBorder(d.p, r, o.Number("border", row, 0));
    } else if (kind == "column" || kind == "compute") {
        const std::optional<QRect> arrow = ArrowRect(d, o, row, *area);
        // With an arrow, the cell ends one pixel before it, so right-aligned text, the background
        // and the border stay clear of the arrow.
        PaintColumn(d, o, row, arrow ? QRect(r.topLeft(), QPoint(arrow->left() - 1, r.bottom())) : r);
        if (arrow) DrawDropDownArrow(d.p, *arrow);
    } else if (kind == "button") {
        PaintButton(d, o, row, r);
    } else if (kind == "rectangle" || kind == "roundrectangle" || kind == "ellipse") {
        PaintShape(d, o, row, r);
    } else if (kind == "bitmap") {
        // A bitmap object is stretched to its rectangle, unlike the pictures of columns and
        // buttons.
        DrawPicture(d, o.Get("filename", row), r, true);
    } else if (kind == "groupbox") {
        d.p.save();
        d.p.setPen(QColor(160, 160, 160));
        d.p.drawRect(r.adjusted(0, 6, -1, -1));
        d.p.restore();
        DrawText(d, o, row, r.adjusted(6, 0, 0, 0), o.Get("text", row));
    }
}

// Keeps the order of the definition, which becomes the paint order: where two objects overlap, the
// later one is on top. Objects without a name are left out, since areas and expressions are looked
// up by name.
std::vector<DwObject> ObjectsOf(const rt::dw::DataWindow& engine, std::string_view band) {
    std::vector<DwObject> objects;
    for (const ObjectDef& o : engine.definition().objects) {
        if (o.name.empty()) continue;
        const AttrValue* b = o.attrs.Find("band");
        const std::string_view in = b ? b->Default() : std::string_view("detail");
        if (rt::dw::EqualsNoCase(in, band)) objects.emplace_back(engine, o);
    }
    return objects;
}

// A band's colour: the datawindow's "header.color" and the like, a group's own "header.color" or
// "trailer.color" for its bands "header.N" and "trailer.N".
std::optional<QColor> BandColor(const rt::dw::DataWindow& engine, std::string_view band) {
    // For "header.2" the part before the dot gives the attribute "header.color" and the 2 selects
    // groups[1]; for "summary" the datawindow's "summary.color" is read.
    const rt::dw::Definition& def = engine.definition();
    const AttrValue* v = nullptr;
    const size_t dot = band.find('.');
    if (dot != std::string_view::npos) {
        const std::string_view kind = band.substr(0, dot);
        const size_t level =
            static_cast<size_t>(std::strtoul(std::string(band.substr(dot + 1)).c_str(), nullptr, 10));
        // Levels count from 1. A suffix that is not a number reads as 0 and, like a level beyond
        // the last group, gives no colour.
        if (level >= 1 && level <= def.groups.size())
            v = def.groups[level - 1].attrs.Find(std::string(kind) + ".color");
    } else {
        v = def.datawindow.Find(std::string(band) + ".color");
    }
    if (!v) return std::nullopt;
    // The attribute's default is used, without evaluating it at a row, so a band has one colour
    // for all its rows.
    return RuntimeColorText(v->Default(), std::nullopt);
}

// The band's strip across the content, `top` and `height` in DataWindow units.
QRect BandRect(const DwPaint& d, const DataWindowControl::Area& content, int64_t top, int64_t height) {
    // The zoom is applied to the band's top and height but not to the content area, which is
    // already in runtime units: a top of 200 at zoom 1.5 and 2 units per runtime unit lies 150
    // below the content's top.
    const int64_t y = std::lround(static_cast<double>(top) * d.scale.zoom / d.scale.y);
    const int64_t h = std::lround(static_cast<double>(height) * d.scale.zoom / d.scale.y);
    return PixelRect(d.origin.x + content.x, d.origin.y + content.y + y, content.width, h);
}

// Fills the strip first and then paints the band's objects over it. A band that the layout does
// not show is skipped whole.
void PaintBand(const DwPaint& d, const DataWindowControl::Area& content, std::string_view band, int64_t row) {
    const auto top = d.layout.BandTop(band, row);
    if (!top) return;
    // The mark replaces the band's colour. With neither, the content's background stays visible.
    if (d.mark) {
        d.p.fillRect(BandRect(d, content, *top, d.engine.BandHeight(band)), d.mark->fill);
    } else if (auto color = BandColor(d.engine, band)) {
        d.p.fillRect(BandRect(d, content, *top, d.engine.BandHeight(band)), *color);
    }
    for (const DwObject& o : ObjectsOf(d.engine, band))
        PaintObject(d, o, row);
}

// The control's own setting goes first; the engine's number is consulted just when that setting is
// off.
rt::ui::RowFocusIndicator FocusIndicator(const DataWindowControl& dw) {
    if (dw.row_focus_indicator() != rt::ui::RowFocusIndicator::Off) return dw.row_focus_indicator();
    switch (dw.engine().RowFocusIndicator()) {
        case 1:
            return rt::ui::RowFocusIndicator::FocusRect;
        case 2:
            return rt::ui::RowFocusIndicator::Hand;
        default:
            return rt::ui::RowFocusIndicator::Off;
    }
}

// Must run after the bands, whose fills would otherwise cover the indicator.
void PaintCurrentRow(const DwPaint& d, const DataWindowControl& dw, const DataWindowControl::Area& content) {
    const rt::ui::RowFocusIndicator indicator = FocusIndicator(dw);
    const int64_t row = d.engine.GetRow();
    // Rows count from 1, so a smaller number means that there is no current row.
    if (indicator == rt::ui::RowFocusIndicator::Off || row < 1) return;
    const auto top = d.layout.BandTop("detail", row);
    // A current row for which the layout gives no place gets no indicator.
    if (!top) return;
    const QRect r = BandRect(d, content, *top, d.engine.BandHeight("detail"));
    if (indicator == rt::ui::RowFocusIndicator::FocusRect) {
        QStyleOptionFocusRect focus;
        focus.rect = r.adjusted(0, 0, -1, 0);
        focus.palette = QApplication::palette();
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &d.p, nullptr);
        d.p.save();
        d.p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        d.p.setBrush(Qt::NoBrush);
        d.p.drawRect(r.adjusted(0, 0, -1, -1));
        d.p.restore();
    } else {
        // The hand: a pointer at the row's left edge.
        const int h = std::min(r.height(), 12);
        // The arrow points right and is at most 12 pixels high: in a row 20 high its tip is 12
        // pixels in, and its base, 2 pixels in, reaches 6 above and below the middle.
        const QPoint tip(r.left() + h, r.center().y());
        const QPolygon arrow(
            {tip, QPoint(r.left() + 2, tip.y() - h / 2), QPoint(r.left() + 2, tip.y() + h / 2)});
        d.p.save();
        d.p.setPen(QColor(0, 0, 0));
        d.p.setBrush(QColor(0, 0, 0));
        d.p.drawPolygon(arrow);
        d.p.restore();
    }
}

// The print preview's rulers, between the frame and the page: ticks every 50 runtime units, longer ones
// every 200.
void PaintRulers(const DwPaint& d, const DataWindowControl::Area& content) {
    // Both properties must be "yes": rulers belong to the print preview and can be off there.
    const rt::dw::DataWindow& e = d.engine;
    if (!rt::dw::EqualsNoCase(e.GetProperty("DataWindow.Print.Preview"), "yes") ||
        !rt::dw::EqualsNoCase(e.GetProperty("DataWindow.Print.Preview.Rulers"), "yes")) {
        return;
    }
    // The rulers lie outside the content area, to its left and above it, so they have to be
    // painted before the clip is narrowed to the content.
    const int32_t left = content.x - DataWindowControl::kRulerWidth;  // where the rulers begin
    const int32_t top = content.y - DataWindowControl::kRulerHeight;
    const int32_t right = content.x + content.width, bottom = content.y + content.height;
    const QColor face = QApplication::palette().color(QPalette::Button);
    const QRect across =
        PixelRect(d.origin.x + content.x, d.origin.y + top, content.width, DataWindowControl::kRulerHeight);
    const QRect down =
        PixelRect(d.origin.x + left, d.origin.y + content.y, DataWindowControl::kRulerWidth, content.height);
    d.p.fillRect(across, face);
    d.p.fillRect(down, face);
    d.p.save();
    d.p.setPen(QColor(80, 80, 80));
    // `n` counts the ticks, so those at 0, 200 and 400 units from the content's left edge, where n
    // is 0, 4 and 8, get the double length.
    for (int32_t x = content.x, n = 0; x < right; x += 50, ++n) {
        const int len = n % 4 == 0 ? across.height() / 2 : across.height() / 4;
        // Ticks start at the ruler's edge next to the page and point away from it; the upright
        // ruler below does the same.
        d.p.drawLine(PxX(d.origin.x + x), across.bottom(), PxX(d.origin.x + x), across.bottom() - len);
    }
    for (int32_t y = content.y, n = 0; y < bottom; y += 50, ++n) {
        const int len = n % 4 == 0 ? down.width() / 2 : down.width() / 4;
        d.p.drawLine(down.right(), PxY(d.origin.y + y), down.right() - len, PxY(d.origin.y + y));
    }
    d.p.restore();
}

}  // namespace

// Accepts an absent bar, so callers need not test whether the control shows one.
void PaintScrollBar(QPainter& p, const std::optional<ScrollBar>& bar) {
    if (!bar || bar->rect.isEmpty()) return;
    const QStyleOptionSlider opt = SliderOption(*bar);
    p.save();
    // The style draws with the bar's corner as the origin; the restore below keeps the shift from
    // moving what is painted next.
    p.translate(bar->rect.topLeft());
    QApplication::style()->drawComplexControl(QStyle::CC_ScrollBar, &opt, &p, nullptr);
    p.restore();
}

// Works from back to front under two nested clips: the frame for the title, rulers and scroll
// bars, and the content area for bands, current row, edit and foreground objects. The border comes
// last, with both clips undone.
void PaintDataWindow(QPainter& p, const DataWindowControl& dw, const PaintContext& ctx) {
    const rt::dw::DataWindow& engine = dw.engine();
    // The layout refers to this geometry, and `d` to the layout, so these locals must stay in this
    // order and live to the end of the paint.
    const DataWindowControl::Geometry geometry = dw.LaidOut();
    const ControlLayout layout(geometry);
    // The scale starts at its defaults and the pressed button empty; both are filled in below,
    // before anything is drawn.
    DwPaint d{p, layout, engine, ctx, dw.WindowPosition(), {}, {}, std::nullopt};
    d.scale.x = dw.UnitsPerRuntimeUnitX();
    d.scale.y = dw.UnitsPerRuntimeUnitY();
    // The control gives a percentage: 150 becomes a factor of 1.5.
    d.scale.zoom = static_cast<double>(dw.ZoomPercent()) / 100.0;
    // A button is sunken just while the control is the pressed one and its pointer is over a
    // button object; moving off the button raises it again.
    if (ctx.pressed == &dw) {
        const rt::ui::DwHit hit = dw.HitTestAt({dw.PointerX(), dw.PointerY()});
        if (hit.object.type == "button") d.pressed_button = hit.object.name;
    }

    const QRect frame = PixelRect(d.origin.x, d.origin.y, dw.Width, dw.Height);
    const QColor background = RuntimeColorText(engine.Describe("DataWindow.Color"), QColor(255, 255, 255))
                                  .value_or(QColor(255, 255, 255));
    p.save();
    p.setClipRect(frame, Qt::IntersectClip);
    // For a resizable control this is the colour of the frame around the content, whose own
    // background is filled further down.
    p.fillRect(frame, dw.Resizable ? QApplication::palette().color(QPalette::Button) : background);
    const DataWindowControl::Area content = geometry.content;
    // On a resizable control the bar is moved inside the sizing frame, and its width loses that
    // frame on both sides.
    if (dw.TitleBar) {
        const int32_t frame_x = dw.Resizable ? DataWindowControl::kFrameWidth : 0;
        const int32_t frame_y = dw.Resizable ? DataWindowControl::kFrameHeight : 0;
        const QRect bar = PixelRect(d.origin.x + frame_x, d.origin.y + frame_y, dw.Width - 2 * frame_x,
                                    DataWindowControl::kTitleBarHeight);
        p.fillRect(bar, QColor(153, 180, 209));
        p.setPen(QColor(0, 0, 0));
        p.setFont(ControlFont("Tahoma", -8, 700));
        p.drawText(bar.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, ToQString(dw.Title.get()));
    }
    const QRect inside = AreaRect(d, content);
    p.fillRect(inside, background);
    PaintRulers(d, content);

    // Rows that are partly scrolled out would otherwise paint over the title, rulers and scroll
    // bars. The matching restore returns to the frame's clip, which the bars need.
    p.save();
    p.setClipRect(inside, Qt::IntersectClip);
    // Only the bands that show: the header, the rows from the first visible one with their group bands,
    // the summary, the footer.
    for (const rt::dw::DataWindow::BandStrip& band : geometry.bands)
        PaintBand(d, content, band.band, band.row);
    // The order decides what is on top: the row indicator over the bands, the edit over both, and
    // the foreground objects over everything in the content.
    PaintCurrentRow(d, dw, content);
    PaintEdit(p, dw);
    for (const DwObject& o : ObjectsOf(engine, "foreground"))
        PaintObject(d, o, 0);
    p.restore();

    PaintScrollBar(p, VerticalScrollBar(dw, geometry));
    PaintScrollBar(p, HorizontalScrollBar(dw, geometry));
    // Where both bars show, neither covers the corner between them, so it is filled with the
    // button colour.
    if (geometry.vertical_bar && geometry.horizontal_bar) {
        p.fillRect(PixelRect(d.origin.x + content.x + content.width, d.origin.y + content.y + content.height,
                             DataWindowControl::kScrollBarWidth, DataWindowControl::kScrollBarHeight),
                   QApplication::palette().color(QPalette::Button));
    }
    p.restore();
    // A sizing frame takes the place of the border: when Resizable is set, Border and BorderStyle
    // have no effect.
    if (dw.Resizable) {
        qDrawShadePanel(&p, frame, QApplication::palette(), false, 2);
    } else if (dw.Border) {
        // Style 2 is a raised panel and 3 a sunken one; other values get a flat grey line.
        switch (dw.BorderStyle) {
            case 2:
                qDrawWinPanel(&p, frame, QApplication::palette(), false);
                break;
            case 3:
                qDrawWinPanel(&p, frame, QApplication::palette(), true);
                break;
            default:
                p.save();
                p.setPen(QColor(100, 100, 100));
                p.setBrush(Qt::NoBrush);
                p.drawRect(frame.adjusted(0, 0, -1, -1));
                p.restore();
                break;
        }
    }
}

// Shares PaintBand and the object painters with the control, but places them through ListLayout,
// at full size, without scroll bars, indicator or edit.
void PaintListRows(QPainter& p, const rt::dw::DataWindow& list, const ListRows& rows,
                   const PaintContext& ctx) {
    const ListLayout layout(list, rows);
    DwPaint d{p,  layout,      list, ctx, rows.origin, {layout.x_factor(), layout.y_factor(), 1.0},
              {}, std::nullopt};
    // Holds the count between 0 and the rows that exist: 8 asked of a list of 3 gives 3. The inner
    // max keeps the upper limit from falling below the lower one, which std::clamp requires.
    const int64_t shown = std::clamp<int64_t>(rows.rows, 0, std::max<int64_t>(0, list.RowCount()));
    // The header and the rows shown: 80 + 3 * 60 = 260 units, or 130 runtime units at a factor of
    // 2.
    const int64_t height_units = list.BandHeight("header") + shown * list.BandHeight("detail");
    // Starts at 0, 0 because `d.origin` already holds the list's place in the window.
    const DataWindowControl::Area content{
        0, 0, rows.width, static_cast<int32_t>(std::lround(static_cast<double>(height_units) / d.scale.y))};
    const QRect inside = AreaRect(d, content);
    const QColor page = RuntimeColorText(list.Describe("DataWindow.Color"), QColor(255, 255, 255))
                            .value_or(QColor(255, 255, 255));
    const QPalette& palette = QApplication::palette();
    p.save();
    p.setClipRect(inside, Qt::IntersectClip);
    p.fillRect(inside, page);
    PaintBand(d, content, "header", 0);
    // Row numbers start at 1. Near the end of the data the loop may pass the last row: with 10
    // rows, first_row 8 and 5 shown it runs to 12, and BandTop refuses 11 and 12, so nothing is
    // drawn for them.
    for (int64_t row = std::max<int64_t>(1, rows.first_row); row < rows.first_row + shown; ++row) {
        // A fresh copy for each row, so the mark set for the current row does not carry over to
        // the rows after it.
        DwPaint marked = d;
        if (row == rows.current_row) {
            marked.mark =
                DwPaint::Mark{palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText)};
        }
        PaintBand(marked, content, "detail", row);
        // The tint is laid over the finished row, so it has to be translucent: an alpha of 64 out
        // of 255 leaves the texts readable. The current row is left out because it already has the
        // full highlight.
        if (row == rows.hovered_row && row != rows.current_row) {
            if (const auto top = layout.BandTop("detail", row)) {
                QColor tint = palette.color(QPalette::Highlight);
                tint.setAlpha(64);
                p.fillRect(BandRect(d, content, *top, list.BandHeight("detail")), tint);
            }
        }
    }
    p.restore();
}

}  // namespace vandrelmark::viewer
