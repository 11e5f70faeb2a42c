// The PNG chunks (IHDR, IDAT, IEND) with their CRC-32 sums, and a zlib stream of stored deflate blocks.
#include "images/png.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace vandrelmark::images {
namespace {

// Turns a canvas into the bytes of a PNG file, held in memory. EncodePng writes the signature,
// then passes the header, the image data and an empty end chunk in that order to PutChunk, which
// appends each to the same buffer. The pixel rows first go through StoredZlib. The two checksums
// cover different bytes: Adler32 the uncompressed rows, Crc32 a chunk's type and data as written,
// so the zlib stream must be complete before its chunk is built.
std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

uint32_t Crc32(const uint8_t* data, size_t size) {
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t Adler32(const std::vector<uint8_t>& data) {
    uint32_t a = 1;
    uint32_t b = 0;
    for (uint8_t byte : data) {
        // Reducing at every step keeps both sums below 65521, so neither addition can overflow and
        // each sum fits its 16-bit half of the result.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void PutU32BigEndian(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>((v >> shift) & 0xFF));
}

void PutChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
    PutU32BigEndian(out, static_cast<uint32_t>(data.size()));
    // The CRC starts here, after the length field, so the end chunk without data still gets a sum
    // over its four type bytes.
    const size_t type_start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutU32BigEndian(out, Crc32(out.data() + type_start, out.size() - type_start));
}

// A zlib stream holding `raw` in stored (uncompressed) deflate blocks of at most 65535 bytes.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> out = {0x78, 0x01};
    size_t pos = 0;
    // The test comes last so that empty input still yields one final block of length 0. An input
    // of 70000 bytes gives a block of 65535 with flag 0 and one of 4465 with flag 1.
    do {
        const size_t len = std::min<size_t>(raw.size() - pos, 65535);
        const bool last = pos + len == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<uint8_t>(len & 0xFF));
        out.push_back(static_cast<uint8_t>(len >> 8));
        // The length follows again with its bits inverted, low byte first: 4465 is 71 11 in hex,
        // then 8E EE.
        out.push_back(static_cast<uint8_t>(~len & 0xFF));
        out.push_back(static_cast<uint8_t>((~len >> 8) & 0xFF));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                   raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    } while (pos < raw.size());
    PutU32BigEndian(out, Adler32(raw));
    return out;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Canvas& canvas) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    std::vector<uint8_t> header;
    PutU32BigEndian(header, static_cast<uint32_t>(canvas.width()));
    PutU32BigEndian(header, static_cast<uint32_t>(canvas.height()));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header);

    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(canvas.height()) * (1 + 3 * static_cast<size_t>(canvas.width())));
    for (int y = 0; y < canvas.height(); ++y) {
        raw.push_back(0);  // filter type None
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgb p = canvas.At(x, y);
            raw.insert(raw.end(), {p.r, p.g, p.b});
        }
    }
    PutChunk(out, "IDAT", StoredZlib(raw));
    PutChunk(out, "IEND", {});
    return out;
}

}  // namespace vandrelmark::images
