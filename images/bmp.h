// Encoding of a canvas as an uncompressed 24-bit Windows bitmap (BITMAPINFOHEADER, bottom-up rows), the
// form in which the runtime finds its pictures by file name.
#pragma once

#include <cstdint>
#include <vector>

#include "images/canvas.h"

namespace vandrelmark::images {

// The resolution written into every bitmap: 96 dots per inch, in pixels per metre.
inline constexpr int32_t kPixelsPerMetre = 3780;

// EncodeBmp(canvas): the complete file contents. Rows are stored bottom-up in blue, green, red order and
// each row is padded with zero bytes to a multiple of four bytes.
std::vector<uint8_t> EncodeBmp(const Canvas& canvas);

}  // namespace vandrelmark::images
