// Linking the runtime's clipboard and text measure to Qt.
#include "viewer/text_services.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>

#include "platform/ui/units.h"
#include "viewer/paint_edit.h"
#include "viewer/qt_text.h"

namespace vandrelmark::viewer {

// Gives the context callbacks that reach the system clipboard and measure text with Qt, and takes
// them back at the end, so that the context can outlive this object.
TextServices::TextServices(rt::ui::Context& context) : context_(context) {
    context_.clipboard().Link(
        [] {
            const QClipboard* clipboard = QGuiApplication::clipboard();
            // Without a clipboard, reading gives an empty text and writing does nothing.
            return clipboard ? clipboard->text().toStdString() : std::string();
        },
        [](std::string_view text) {
            if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(ToQString(text));
        });
    context_.text_metrics().SetMeasure([](std::string_view text, const rt::ui::Font& font) {
        // The advance width, unlike the bounds of the ink, counts trailing spaces.
        const double pixels = QFontMetricsF(EditFont(font)).horizontalAdvance(ToQString(text));
        return rt::ui::ToUnits(pixels, rt::ui::Axis::Horizontal);
    });
}

TextServices::~TextServices() {
    context_.text_metrics().SetMeasure(nullptr);
    context_.clipboard().Unlink();
}

}  // namespace vandrelmark::viewer
