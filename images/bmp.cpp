// Writes the 14-byte file header, the 40-byte information header and the padded pixel rows.
#include "images/bmp.h"

#include <cstddef>

namespace vandrelmark::images {
namespace {

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>((v >> shift) & 0xFF));
}

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;

}  // namespace

std::vector<uint8_t> EncodeBmp(const Canvas& canvas) {
    const uint32_t width = static_cast<uint32_t>(canvas.width());
    const uint32_t height = static_cast<uint32_t>(canvas.height());
    const uint32_t row_bytes = (width * 3 + 3) / 4 * 4;
    const uint32_t image_size = row_bytes * height;
    const uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

    std::vector<uint8_t> out;
    out.reserve(offset + image_size);
    out.push_back('B');
    out.push_back('M');
    PutU32(out, offset + image_size);  // file size
    PutU32(out, 0);                    // two reserved words
    PutU32(out, offset);               // where the pixels start

    PutU32(out, kInfoHeaderSize);
    PutU32(out, width);
    PutU32(out, height);  // positive: the first stored row is the bottom one
    PutU16(out, 1);       // planes
    PutU16(out, 24);      // bits per pixel
    PutU32(out, 0);       // no compression
    PutU32(out, image_size);
    PutU32(out, static_cast<uint32_t>(kPixelsPerMetre));
    PutU32(out, static_cast<uint32_t>(kPixelsPerMetre));
    PutU32(out, 0);  // no palette
    PutU32(out, 0);  // every colour is important

    for (int y = canvas.height() - 1; y >= 0; --y) {
        const size_t row_start = out.size();
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgb p = canvas.At(x, y);
            out.push_back(p.b);
            out.push_back(p.g);
            out.push_back(p.r);
        }
        while (out.size() - row_start < row_bytes)
            out.push_back(0);
    }
    return out;
}

}  // namespace vandrelmark::images
