// The runtime's texts, which are UTF-8, as Qt strings.
//
//   painter.drawText(rect, Qt::AlignLeft, ToQString(window.Title));
#pragma once

#include <QString>
#include <string_view>

namespace vandrelmark::viewer {

// `text` (UTF-8, of any length: a view needs no terminating NUL) as a QString.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace vandrelmark::viewer
