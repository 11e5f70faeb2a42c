// How wide a text shows in a font, in runtime units. The runtime has no fonts of its own, so it estimates
// (an ASCII character about half the font's height, any other character the full height); a viewer
// installs a measure taken from the fonts it paints with, so that a click in an edit puts the caret
// between the characters the user sees.
//
//   Font font{"Tahoma", 8, 400};
//   Runtime().text_metrics().Width("Oslo", font);             // the estimate, or the viewer's measure
//   Runtime().text_metrics().SetMeasure([](std::string_view text, const Font& f) { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace rt::ui {

struct Font {
    std::string face;      // "" for the runtime's default face
    int32_t points = 8;    // the height in points
    int32_t weight = 400;  // 400 normal, 700 bold
};

class TextMetrics {
  public:
    // The width of `text` in `font`, in runtime units across.
    using Measure = std::function<double(std::string_view text, const Font& font)>;

    double Width(std::string_view text, const Font& font) const;
    // Installs `measure` (nullptr: the estimate again).
    void SetMeasure(Measure measure) { measure_ = std::move(measure); }

    // The estimate that a context starts with.
    static double Estimate(std::string_view text, const Font& font);

  private:
    Measure measure_;
};

}  // namespace rt::ui
