// The text a DataWindow cell shows: one line, cut at the cell's edge. Only the part of a long value that can
// reach the cell is converted and laid out, so that a value of many megabytes paints as fast as a short
// one: from its start for left-aligned text, from its end for right-aligned text, around its middle for
// centred text.
//
//   const QString shown = CellLine(value, QFontMetrics(font), cell.width(), Qt::AlignLeft);
//   painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
#pragma once

#include <QFontMetrics>
#include <QString>
#include <string_view>

namespace vandrelmark::viewer {

// The first line of `value` (UTF-8; up to its first "\r" or "\n"), or as much of it, never splitting a
// character, as covers `width` pixels in `metrics`' font on the side `alignment` (its horizontal part)
// shows.
QString CellLine(std::string_view value, const QFontMetrics& metrics, int width, Qt::Alignment alignment);

}  // namespace vandrelmark::viewer
