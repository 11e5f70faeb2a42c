// Painting of windows and controls with Qt's style for buttons and boxes and plain drawing for the rest.
#include "viewer/paint_controls.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

#include "platform/ui/drawing.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/user_object.h"
#include "viewer/check_mark.h"
#include "viewer/colors.h"
#include "viewer/paint_datawindow.h"
#include "viewer/pixels.h"

namespace vandrelmark::viewer {

namespace {

using rt::ui::Control;
using rt::ui::ObjectType;

// The text of a disabled control: the system's gray text.
const QColor kGrayText(109, 109, 109);

// The length is passed along, so a zero byte within the text doesn't end it early.
QString ToQString(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The position counts from the window's work space, not from the container, so controls nested in
// user objects or tab pages are painted without moving the painter's origin.
QRect ControlRect(const Control& c) {
    const rt::ui::Point at = c.WindowPosition();
    return PixelRect(at.x, at.y, c.Width, c.Height);
}

void FillIfOpaque(QPainter& p, const QRect& r, int32_t color) {
    // A transparent colour gives nullopt and leaves what was painted behind the control in place.
    if (auto c = RuntimeColor(color)) p.fillRect(r, *c);
}

// The frame of a border style: 1 box, 2 raised, 3 lowered (the shadow box of 1 for DataWindows too).
void DrawBorder(QPainter& p, const QRect& r, int32_t style) {
    // Styles other than 1 to 3 draw nothing. The last argument of qDrawWinPanel chooses the sunken
    // look, the only difference between raised and lowered.
    const QPalette& pal = QApplication::palette();
    switch (style) {
        case 1:
            p.save();
            p.setPen(QColor(0, 0, 0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.restore();
            break;
        case 2:
            qDrawWinPanel(&p, r, pal, false);
            break;
        case 3:
            qDrawWinPanel(&p, r, pal, true);
            break;
        default:
            break;
    }
}

QPalette TextPalette(const rt::ui::TextControl& c) {
    QPalette pal = QApplication::palette();
    // A transparent text colour keeps the application's own. Without a colour group setColor
    // changes the disabled colours too, so PaintBox has to pick its gray itself. The Text role is
    // untouched, and with it the colour of the check box's tick.
    if (auto text = RuntimeColor(c.TextColor)) {
        pal.setColor(QPalette::WindowText, *text);
        pal.setColor(QPalette::ButtonText, *text);
    }
    return pal;
}

// Fills what the button-like controls share. The state is started afresh, so callers add their own
// flags (raised, on, off) only after this call.
void InitOption(QStyleOption& opt, const Control& c, const QRect& r, const PaintContext& ctx) {
    opt.rect = r;
    opt.state = QStyle::State_None;
    // A control counts as enabled by its whole chain of containers, so one inside a disabled
    // container looks disabled too.
    if (rt::ui::IsEnabledInTree(c)) opt.state |= QStyle::State_Enabled;
    // Some Qt styles show the focus mark only when State_KeyboardFocusChange is set as well.
    if (ctx.focus == &c) opt.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    if (ctx.pressed == &c) opt.state |= QStyle::State_Sunken;
}

void PaintPushButton(QPainter& p, const rt::ui::PushButtonBase& b, const PaintContext& ctx) {
    const QRect r = ControlRect(b);
    QStyleOptionButton opt;
    InitOption(opt, b, r, ctx);
    if (!(opt.state & QStyle::State_Sunken)) opt.state |= QStyle::State_Raised;
    if (b.Default) opt.features |= QStyleOptionButton::DefaultButton;
    opt.text = ToQString(b.Text);
    const QFont font = ControlFont(b.FaceName, b.TextSize, b.Weight);
    // The style measures the caption with these metrics but draws it with the painter's font, so
    // both must come from the same font.
    opt.fontMetrics = QFontMetrics(font);
    opt.palette = TextPalette(b);
    if (b.TypeOf() == ObjectType::PictureButton) {
        const auto& pb = static_cast<const rt::ui::PictureButton&>(b);
        // A disabled button without a picture of its own for that state falls back to the normal
        // one.
        const std::string& name = rt::ui::IsEnabledInTree(pb) || pb.DisabledName->empty()
                                      ? pb.PictureName.get()
                                      : pb.DisabledName.get();
        // Without a picture store, or when the name isn't found, the button is drawn with its text
        // alone.
        if (const QImage* image = ctx.pictures ? ctx.pictures->Find(name) : nullptr) {
            opt.icon = QIcon(QPixmap::fromImage(*image));
            opt.iconSize = image->size();
        }
    }
    p.save();
    p.setFont(font);
    QApplication::style()->drawControl(QStyle::CE_PushButton, &opt, &p, nullptr);
    p.restore();
}

// A check box or radio button as the runtime lays them out: a 13-pixel box at the left, the text 4
// pixels after it, the focus mark around the text.
void PaintBox(QPainter& p, const rt::ui::TextControl& c, bool checked, QStyle::PrimitiveElement indicator,
              const PaintContext& ctx) {
    const QRect r = ControlRect(c);
    FillIfOpaque(p, r, c.BackColor);
    constexpr int kBox = 13;
    QStyleOptionButton opt;
    // The box is centred vertically: in a control 21 pixels high it starts (21 - 13) / 2 = 4
    // pixels below the top.
    InitOption(opt, c, QRect(r.left(), r.top() + (r.height() - kBox) / 2, kBox, kBox), ctx);
    opt.state |= checked ? QStyle::State_On : QStyle::State_Off;
    // The focus mark belongs around the text and is drawn at the end, so the indicator must not
    // show one of its own.
    opt.state &= ~QStyle::State_HasFocus;
    opt.palette = TextPalette(c);
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    if (indicator == QStyle::PE_IndicatorCheckBox) {
        PaintCheckBoxIndicator(p, opt, checked);
    } else {
        QApplication::style()->drawPrimitive(indicator, &opt, &p, nullptr);
    }
    const QFont font = ControlFont(c.FaceName, c.TextSize, c.Weight);
    p.setFont(font);
    const bool enabled = rt::ui::IsEnabledInTree(c);
    p.setPen(enabled ? opt.palette.color(QPalette::WindowText) : kGrayText);
    const QRect text_rect = r.adjusted(kBox + 4, 0, 0, 0);
    const QString text = ToQString(c.Text);
    // An "&" in the text is not shown but underlines the letter after it; "&&" shows one "&".
    p.drawText(text_rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text);
    if (ctx.focus == &c) {
        QStyleOptionFocusRect focus;
        const QRect used = p.fontMetrics().boundingRect(text_rect, Qt::AlignLeft | Qt::AlignVCenter, text);
        // The mark is one pixel wider than the text on each side but never leaves the control,
        // even when the text is longer than the control.
        focus.rect = used.adjusted(-1, 0, 1, 0).intersected(r);
        focus.palette = opt.palette;
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, nullptr);
    }
    p.restore();
}

void PaintStaticText(QPainter& p, const rt::ui::StaticText& t, const PaintContext& ctx) {
    const QRect r = ControlRect(t);
    FillIfOpaque(p, r, t.BackColor);
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setFont(ControlFont(t.FaceName, t.TextSize, t.Weight));
    // A transparent text colour falls back to black here, so the text still shows; the disabled
    // gray then overrides either.
    QColor text = RuntimeColor(t.TextColor).value_or(QColor(0, 0, 0));
    if (!rt::ui::IsEnabledInTree(t)) text = kGrayText;
    p.setPen(text);
    Qt::Alignment across = Qt::AlignLeft;
    if (t.Alignment == rt::ui::TextAlignment::Center) across = Qt::AlignHCenter;
    if (t.Alignment == rt::ui::TextAlignment::Right) across = Qt::AlignRight;
    p.drawText(r, static_cast<int>(across | Qt::AlignTop | Qt::TextSingleLine), ToQString(t.Text));
    // Unlike a check box, whose mark hugs its text, a static text marks its whole rectangle, and
    // only when its own property asks for it.
    if (t.FocusRectangle && ctx.focus == &t) {
        QStyleOptionFocusRect focus;
        focus.rect = r;
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, nullptr);
    }
    p.restore();
}

void PaintPicture(QPainter& p, const rt::ui::Picture& pic, const PaintContext& ctx) {
    const QRect r = ControlRect(pic);
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    // A picture that can't be found leaves the area as it was; the border and the focus mark below
    // are still drawn.
    if (const QImage* image = ctx.pictures ? ctx.pictures->Find(pic.PictureName.get()) : nullptr) {
        if (pic.OriginalSize) {
            p.drawImage(r.topLeft(), *image);
        } else {
            // The image is stretched to the control's rectangle without keeping its proportions,
            // while at its original size it is cut at the control's edge.
            p.drawImage(r, *image);
        }
    }
    p.restore();
    // Drawn after the image, which would otherwise cover the frame, and outside its save and
    // restore.
    DrawBorder(p, r, pic.BorderStyle);
    if (pic.FocusRectangle && ctx.focus == &pic) {
        QStyleOptionFocusRect focus;
        focus.rect = r;
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, nullptr);
    }
}

void PaintRectangle(QPainter& p, const rt::ui::Rectangle& rect) {
    const QRect r = ControlRect(rect);
    p.save();
    const int pen = PenWidth(rect.LineThickness);
    auto line = RuntimeColor(rect.LineColor);
    // Either the Transparent property or a transparent fill colour leaves the inside unpainted.
    auto fill = rect.Transparent ? std::nullopt : RuntimeColor(rect.FillColor);
    p.setBrush(fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
    if (pen > 0 && line) {
        QPen qpen(*line, pen);
        // Qt's default join would bevel the corners of a thick outline.
        qpen.setJoinStyle(Qt::MiterJoin);
        p.setPen(qpen);
    } else {
        p.setPen(Qt::NoPen);
    }
    // The outline lies inside the rectangle.
    const double inset = pen / 2.0;
    const QRectF inner = QRectF(r).adjusted(inset, inset, -inset + 1, -inset + 1);
    if (rect.TypeOf() == ObjectType::RoundRectangle) {
        const auto& rr = static_cast<const rt::ui::RoundRectangle&>(rect);
        p.setRenderHint(QPainter::Antialiasing, true);
        // Qt takes radii while the control holds the full width and height of the corner's
        // ellipse, so both are halved: a corner 20 pixels wide gives a radius of 10.
        p.drawRoundedRect(inner, PxX(rr.CornerWidth) / 2.0, PxY(rr.CornerHeight) / 2.0);
    } else {
        p.drawRect(inner);
    }
    p.restore();
}

void PaintLine(QPainter& p, const rt::ui::Line& line) {
    auto color = RuntimeColor(line.LineColor);
    const int pen = PenWidth(line.LineThickness);
    if (!color || pen == 0) return;
    rt::ui::Point origin{0, 0};
    // A line has two end points instead of a position and size, so ControlRect doesn't serve it;
    // its points are moved by the origin of the container that holds it.
    if (const rt::ui::ControlContainer* holder = line.container()) origin = holder->ClientOrigin();
    p.save();
    // The default cap would lengthen a thick line by half its width at both ends.
    p.setPen(QPen(*color, pen, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPoint(PxX(origin.x + line.BeginX), PxY(origin.y + line.BeginY)),
               QPoint(PxX(origin.x + line.EndX), PxY(origin.y + line.EndY)));
    p.restore();
}

// What a control whose redraw is off shows: its part of the picture painted before. False when there is
// none (the first paint shows the control as it is).
bool ShowPrevious(QPainter& p, const QRect& r, const PaintContext& ctx) {
    if (!ctx.previous || ctx.previous->isNull()) return false;
    // The same rectangle serves as source and target, so the previous picture must show the same
    // work space at the same scale, its origin at the top-left.
    p.drawImage(r.topLeft(), *ctx.previous, r);
    return true;
}

// Window, user objects and tab pages all paint their contents here, and PaintControl leads back
// here for nested ones. Invisible controls are left out at this point; PaintControl itself doesn't
// look at Visible.
void PaintChildren(QPainter& p, const rt::ui::ControlContainer& container, const PaintContext& ctx) {
    const auto& order = container.BackToFront();
    // Two passes put the draw objects behind all other controls of the container, whatever their
    // place in the order; within each pass the order holds.
    for (const Control* c : order) {
        if (c->IsDrawObject() && c->Visible) PaintControl(p, *c, ctx);
    }
    for (const Control* c : order) {
        if (!c->IsDrawObject() && c->Visible) PaintControl(p, *c, ctx);
    }
}

void PaintUserObject(QPainter& p, const rt::ui::UserObject& u, const PaintContext& ctx) {
    const QRect r = ControlRect(u);
    FillIfOpaque(p, r, u.BackColor);
    p.save();
    // Intersecting keeps the clips of the outer containers, so a nested control is cut by every
    // user object around it. The border is drawn after the children and the restore, so that they
    // can't cover it.
    p.setClipRect(r, Qt::IntersectClip);
    PaintChildren(p, u, ctx);
    p.restore();
    DrawBorder(p, r, u.BorderStyle);
}

void PaintTab(QPainter& p, const rt::ui::Tab& tab, const PaintContext& ctx) {
    const QRect r = ControlRect(tab);
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    // The dereference relies on kButtonFace being a real colour; a transparent number would give
    // nullopt here.
    p.fillRect(r, *RuntimeColor(kButtonFace));
    QStyle* style = QApplication::style();
    // This is the height of the strip of titles; the frame begins directly beneath it.
    const int row = PxY(rt::ui::Tab::kPageY) - PxY(rt::ui::Tab::kPageX);
    QStyleOptionTabWidgetFrame frame;
    frame.rect = r.adjusted(0, row, 0, 0);
    frame.palette = QApplication::palette();
    style->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, nullptr);
    const QFont font = ControlFont("Tahoma", -8, 400);
    p.setFont(font);
    const QFontMetrics metrics(font);
    int x = r.left() + 2;
    const auto& pages = tab.Controls();
    const rt::ui::TabPage* selected = tab.SelectedPage();
    for (size_t i = 0; i < pages.size(); ++i) {
        // A control that is no tab page gets no title, and a hidden page takes no room: the next
        // title moves up to its place.
        const auto* page = dynamic_cast<const rt::ui::TabPage*>(pages[i]);
        if (!page || !page->Visible) continue;
        QStyleOptionTab opt;
        opt.text = ToQString(page->Text);
        // Each title is as wide as its text plus 20 pixels: a text 40 pixels wide makes a tab of
        // 60, and the next tab starts right after it.
        const int width = metrics.horizontalAdvance(opt.text) + 20;
        opt.rect = QRect(x, r.top(), width, row);
        opt.shape = QTabBar::RoundedNorth;
        opt.palette = QApplication::palette();
        opt.state = QStyle::State_Enabled;
        if (page == selected) opt.state |= QStyle::State_Selected;
        opt.position = pages.size() == 1       ? QStyleOptionTab::OnlyOneTab
                       : i == 0                ? QStyleOptionTab::Beginning
                       : i + 1 == pages.size() ? QStyleOptionTab::End
                                               : QStyleOptionTab::Middle;
        style->drawControl(QStyle::CE_TabBarTab, &opt, &p, nullptr);
        x += width;
    }
    // Only the selected page's contents are painted, over the frame and within the tab's clip; the
    // other pages show just their titles.
    if (selected && selected->Visible) PaintUserObject(p, *selected, ctx);
    p.restore();
}

}  // namespace

QFont ControlFont(const std::string& face, int32_t text_size, int32_t weight) {
    QFont font(ToQString(face.empty() ? std::string("Tahoma") : face));
    // A negative size is in points at 96 pixels to the inch, a positive one in pixels: -8 gives 8
    // * 96 / 72 = 10.67, rounded to 11, and 12 stays 12. Zero becomes 11 below.
    int pixels = text_size < 0 ? static_cast<int>(std::lround(-text_size * 96.0 / 72.0)) : text_size;
    font.setPixelSize(std::max(1, pixels == 0 ? 11 : pixels));
    // A weight of zero or less means normal, 400; others are held within 100 to 900.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight <= 0 ? 400 : weight, 100, 900)));
    // The hint guides Qt to a similar font when the face isn't installed.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void PaintControl(QPainter& p, const Control& c, const PaintContext& ctx) {
    // With redraw off the control keeps its earlier picture and its children aren't visited. Draw
    // objects are exempt and are painted as they are now; so is any control while no earlier
    // picture exists.
    if (!c.redraw() && !c.IsDrawObject() && ShowPrevious(p, ControlRect(c), ctx)) return;
    // The casts below are unchecked, so the type each control reports must match its class. Types
    // without a case paint nothing.
    switch (c.TypeOf()) {
        case ObjectType::CommandButton:
        case ObjectType::PictureButton:
        case ObjectType::OleCustomControl:
            PaintPushButton(p, static_cast<const rt::ui::PushButtonBase&>(c), ctx);
            break;
        case ObjectType::CheckBox: {
            const auto& box = static_cast<const rt::ui::CheckBox&>(c);
            PaintBox(p, box, box.Checked, QStyle::PE_IndicatorCheckBox, ctx);
            break;
        }
        case ObjectType::RadioButton: {
            const auto& radio = static_cast<const rt::ui::RadioButton&>(c);
            PaintBox(p, radio, radio.Checked, QStyle::PE_IndicatorRadioButton, ctx);
            break;
        }
        case ObjectType::StaticText:
            PaintStaticText(p, static_cast<const rt::ui::StaticText&>(c), ctx);
            break;
        case ObjectType::Picture:
            PaintPicture(p, static_cast<const rt::ui::Picture&>(c), ctx);
            break;
        case ObjectType::Rectangle:
        case ObjectType::RoundRectangle:
            PaintRectangle(p, static_cast<const rt::ui::Rectangle&>(c));
            break;
        case ObjectType::Line:
            PaintLine(p, static_cast<const rt::ui::Line&>(c));
            break;
        case ObjectType::UserObject:
        case ObjectType::TabPage:
            PaintUserObject(p, static_cast<const rt::ui::UserObject&>(c), ctx);
            break;
        case ObjectType::Tab:
            PaintTab(p, static_cast<const rt::ui::Tab&>(c), ctx);
            break;
        case ObjectType::DataWindow:
            PaintDataWindow(p, static_cast<const rt::ui::DataWindowControl&>(c), ctx);
            break;
        default:
            break;
    }
}

void PaintWindow(QPainter& p, const rt::ui::Window& window, const PaintContext& ctx) {
    const QRect all(0, 0, PxX(window.WorkSpaceWidth()), PxY(window.WorkSpaceHeight()));
    // With the window's redraw off the whole earlier picture is shown and no control is painted,
    // not even one whose own redraw is on.
    if (!window.redraw() && ShowPrevious(p, all, ctx)) return;
    // A window has nothing behind it to show through, so a transparent background becomes light
    // gray.
    p.fillRect(all, RuntimeColor(window.BackColor).value_or(QColor(240, 240, 240)));
    PaintChildren(p, window, ctx);
}

}  // namespace vandrelmark::viewer
