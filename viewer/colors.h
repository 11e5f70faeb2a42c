// The runtime's colour numbers as Qt colours. A colour is either a plain RGB value (red + 256 * green +
// 65536 * blue), one of the runtime's named system colours (window text, button face, window background,
// application workspace), a Windows system colour by index (134217728 + index), one of the link colours
// after them (134217856 link, then hover, active, visited), or transparent (536870912, also with a colour
// in its low bytes: 553648127).
//
//   RuntimeColor(255);          // red
//   RuntimeColor(536870912);    // nullopt: transparent, paint nothing
#pragma once

#include <QColor>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vandrelmark::viewer {

inline constexpr int32_t kTransparent = 536870912;
inline constexpr int32_t kWindowText = 33554432;
inline constexpr int32_t kButtonFace = 67108864;
inline constexpr int32_t kWindowBackground = 1073741824;
inline constexpr int32_t kAppWorkspace = 268435456;
inline constexpr int32_t kSystemColorBase = 134217728;

// The colour a runtime colour number stands for; nullopt for transparent. A number that is none of the
// forms above gives `fallback`.
std::optional<QColor> RuntimeColor(int64_t value, QColor fallback = Qt::black);

// A colour given as the text of a DataWindow attribute ("33554432", "255"); text that is no whole number
// gives `fallback`.
std::optional<QColor> RuntimeColorText(std::string_view text, std::optional<QColor> fallback);

}  // namespace vandrelmark::viewer
