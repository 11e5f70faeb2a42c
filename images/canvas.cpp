// Pixel storage and clipping of the picture canvas.
#include "images/canvas.h"

#include <algorithm>
#include <cstddef>

namespace vandrelmark::images {

// The buffer is sized from the clamped members, so a negative side gives an empty canvas.
Canvas::Canvas(int width, int height, Rgb background)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), background_(background) {
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), background);
}

Rgb Canvas::At(int x, int y) const {
    if (!Inside(x, y)) return background_;
    // Pixels lie row by row: with width 5, (2, 3) is element 3 * 5 + 2 = 17.
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Canvas::Set(int x, int y, Rgb colour) {
    if (!Inside(x, y)) return;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = colour;
}

// Set does the clipping pixel by pixel; a width or height of zero or less paints nothing.
void Canvas::FillRect(int x, int y, int w, int h, Rgb colour) {
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col)
            Set(col, row, colour);
    }
}

void Canvas::FrameRect(int x, int y, int w, int h, Rgb colour) {
    // Needed because the edges are one pixel thick whatever the size: with w = 0 the two vertical
    // FillRect calls would still paint.
    if (w <= 0 || h <= 0) return;
    FillRect(x, y, w, 1, colour);
    FillRect(x, y + h - 1, w, 1, colour);
    FillRect(x, y, 1, h, colour);
    FillRect(x + w - 1, y, 1, h, colour);
}

void Canvas::Plot(int x, int y, const std::vector<std::string_view>& rows, std::span<const Ink> inks) {
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            for (const Ink& ink : inks) {
                if (rows[r][c] == ink.key) {
                    Set(x + static_cast<int>(c), y + static_cast<int>(r), ink.colour);
                    // The first ink with a matching key wins, so a later duplicate has no effect.
                    break;
                }
            }
        }
    }
}

}  // namespace vandrelmark::images
