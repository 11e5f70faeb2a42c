// A small RGB pixel canvas with the few drawing operations the add-on's pictures need; writes outside the
// canvas are dropped, so a drawing can never run past its buffer.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vandrelmark::images {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// One colour of a pixel pattern: the character that stands for it and the colour it paints.
struct Ink {
    char key = '#';
    Rgb colour;
};

class Canvas {
  public:
    // Canvas(width, height, background): every pixel starts as `background`. Sizes below 0 count as 0.
    Canvas(int width, int height, Rgb background);

    int width() const { return width_; }
    int height() const { return height_; }

    // At(x, y): the pixel at column x, row y (row 0 is the top); `background` outside the canvas.
    Rgb At(int x, int y) const;

    // Set(x, y, colour): paints one pixel; ignored outside the canvas.
    void Set(int x, int y, Rgb colour);

    // FillRect(x, y, w, h, colour): paints the rectangle with top-left corner (x, y), clipped.
    void FillRect(int x, int y, int w, int h, Rgb colour);

    // FrameRect(x, y, w, h, colour): paints the one-pixel outline of that rectangle.
    void FrameRect(int x, int y, int w, int h, Rgb colour);

    // Plot(x, y, rows, inks): paints a pixel pattern given as strings, one per row from the top, starting
    // at (x, y); each character that an ink names is painted in that ink's colour, any other is left as is.
    void Plot(int x, int y, const std::vector<std::string_view>& rows, std::span<const Ink> inks);

  private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_;
    int height_;
    Rgb background_;
    std::vector<Rgb> pixels_;
};

}  // namespace vandrelmark::images
