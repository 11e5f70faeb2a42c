// Cutting a cell's value to what can show.
#include "viewer/cell_text.h"

#include <algorithm>

#include "viewer/qt_text.h"

namespace vandrelmark::viewer {

namespace {

bool Continues(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// `bytes` of `line` taken where `alignment` shows them, widened to whole characters.
std::string_view Piece(std::string_view line, size_t bytes, Qt::Alignment alignment) {
    size_t begin = 0, end = line.size();
    if (alignment & Qt::AlignRight) {
        begin = line.size() - bytes;
    } else if (alignment & Qt::AlignHCenter) {
        begin = (line.size() - bytes) / 2;
        end = begin + bytes;
    } else {
        end = bytes;
    }
    while (begin > 0 && Continues(line[begin]))
        --begin;
    while (end < line.size() && Continues(line[end]))
        ++end;
    return line.substr(begin, end - begin);
}

}  // namespace

QString CellLine(std::string_view value, const QFontMetrics& metrics, int width, Qt::Alignment alignment) {
    const std::string_view line = value.substr(0, std::min(value.find('\r'), value.find('\n')));
    // Most glyphs are a pixel wide or more and a character takes at most four bytes: start there and
    // double the piece while it does not cover the width.
    size_t bytes = static_cast<size_t>(std::max(width, 1)) * 4 + 64;
    while (bytes < line.size()) {
        const QString piece = ToQString(Piece(line, bytes, alignment));
        // Centred text shows the middle of the piece: it must cover the width on either side.
        const int needed = alignment & Qt::AlignHCenter ? 2 * width : width;
        if (metrics.horizontalAdvance(piece) > needed) return piece;
        bytes *= 2;
    }
    return ToQString(line);
}

}  // namespace vandrelmark::viewer
