// Text widths: the runtime's estimate, or the measure a viewer installed.
#include "platform/ui/text_metrics.h"

#include <algorithm>

#include "platform/core/utf8.h"
#include "platform/ui/units.h"

namespace rt::ui {

// Gives text widths from the installed measure, or from a fixed estimate when none is set.
double TextMetrics::Width(std::string_view text, const Font& font) const {
    return measure_ ? measure_(text, font) : Estimate(text, font);
}

double TextMetrics::Estimate(std::string_view text, const Font& font) {
    // Sizes below 1 count as 1; 8 points give 8 * 96 / 72 = 10.67 pixels.
    const double pixels_high = std::max(1, font.points) * 96.0 / 72.0;
    double pixels = 0;
    for (size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeUtf8(text, i);
        pixels += c.units == 1 ? pixels_high * 0.55 : pixels_high;
        // Advancing at least one byte keeps the loop finite.
        i += std::max<size_t>(c.bytes, 1);
    }
    return ToUnits(pixels, Axis::Horizontal);
}

}  // namespace rt::ui
