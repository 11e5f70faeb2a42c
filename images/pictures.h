// The add-on's own pictures, one for every image file name the add-on asks the runtime for: the header
// buttons' states, the panel's command rows and check mark, the submenu arrow and the resize grip.
//
// Every picture is drawn at its design size turned into pixels at 96 dots per inch, on the button face
// colour, so that it looks transparent on the light controls that show it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "images/canvas.h"

namespace vandrelmark::images {

// The background of every picture: the button face colour.
inline constexpr Rgb kFace{240, 240, 240};

// A size in the runtime's own units.
struct DesignSize {
    int width = 0;
    int height = 0;
};

// PixelsAcross(units), PixelsDown(units): a design length in pixels at 96 dots per inch, from the
// DataWindow's factors for thousandths of an inch (2.264368 across, 2.592105 down), rounded to the nearest
// pixel.
int PixelsAcross(int units);
int PixelsDown(int units);

struct Picture {
    std::string name;  // the file name the runtime looks up, exactly as the add-on spells it
    Canvas canvas;
};

// DrawPictures(error): every picture, in a fixed order. When a drawing does not match its design size,
// `error` names it and the result is empty.
std::vector<Picture> DrawPictures(std::string& error);

}  // namespace vandrelmark::images
