// Encoding of a canvas as a PNG file, used for the enlarged preview sheet of the pictures (the BMP files are
// what the runtime loads; the PNG is for people looking at them).
#pragma once

#include <cstdint>
#include <vector>

#include "images/canvas.h"

namespace vandrelmark::images {

// EncodePng(canvas): an 8-bit RGB PNG. The image data is stored in uncompressed deflate blocks, which every
// reader accepts and which needs no compression library.
std::vector<uint8_t> EncodePng(const Canvas& canvas);

}  // namespace vandrelmark::images
