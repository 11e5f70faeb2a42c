// Decoding of the runtime's colour numbers; the system colours are those of a default Windows desktop.
#include "viewer/colors.h"

#include <array>
#include <charconv>

namespace vandrelmark::viewer {

namespace {

// Windows system colours by index (COLOR_SCROLLBAR = 0 to COLOR_MENUBAR = 30).
constexpr std::array<QRgb, 31> kSystemColors = {
    qRgb(200, 200, 200), qRgb(0, 0, 0),       qRgb(153, 180, 209), qRgb(191, 205, 219), qRgb(240, 240, 240),
    qRgb(255, 255, 255), qRgb(100, 100, 100), qRgb(0, 0, 0),       qRgb(0, 0, 0),       qRgb(0, 0, 0),
    qRgb(180, 180, 180), qRgb(244, 247, 252), qRgb(171, 171, 171), qRgb(0, 120, 215),   qRgb(255, 255, 255),
    qRgb(240, 240, 240), qRgb(160, 160, 160), qRgb(109, 109, 109), qRgb(0, 0, 0),       qRgb(0, 0, 0),
    qRgb(255, 255, 255), qRgb(105, 105, 105), qRgb(227, 227, 227), qRgb(0, 0, 0),       qRgb(255, 255, 225),
    qRgb(180, 180, 180), qRgb(0, 102, 204),   qRgb(185, 209, 234), qRgb(215, 228, 242), qRgb(51, 153, 255),
    qRgb(240, 240, 240),
};

// The position is the distance from kSystemColorBase + 128, so the order belongs to the number
// format: 134217857 reads entry 1, the hover colour.
constexpr std::array<QRgb, 4> kLinkColors = {qRgb(0, 102, 204), qRgb(0, 120, 215), qRgb(255, 0, 0),
                                             qRgb(85, 26, 139)};

}  // namespace

// The accepted forms do not overlap, since every flag and base lies above the 24 bits of a plain
// colour. A negative number matches none of them and ends at the fallback.
std::optional<QColor> RuntimeColor(int64_t value, QColor fallback) {
    // Red sits in the lowest byte, the reverse of QRgb's order: 13434879 is 0xCCFFFF and gives red
    // 255, green 255, blue 204.
    if (value >= 0 && value <= 0xFFFFFF) {
        return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                      static_cast<int>((value >> 16) & 0xFF));
    }
    // The transparent flag, alone or over a colour (553648127 is a transparent white).
    if ((value & ~int64_t{0xFFFFFF}) == kTransparent) return std::nullopt;
    switch (value) {
        case kWindowText:
            return QColor(0, 0, 0);
        case kButtonFace:
            return QColor(240, 240, 240);
        case kWindowBackground:
            return QColor(255, 255, 255);
        case kAppWorkspace:
            return QColor(171, 171, 171);
        default:
            break;
    }
    // 134217743 is index 15 and gives (240, 240, 240). Indexes 31 to 127 lie between the two
    // tables and take the fallback.
    if (value >= kSystemColorBase && value < kSystemColorBase + static_cast<int64_t>(kSystemColors.size())) {
        return QColor(kSystemColors[static_cast<size_t>(value - kSystemColorBase)]);
    }
    // The runtime's own link colours after the system ones: link, hover, active, visited.
    if (value >= kSystemColorBase + 128 &&
        value < kSystemColorBase + 128 + static_cast<int64_t>(kLinkColors.size())) {
        return QColor(kLinkColors[static_cast<size_t>(value - kSystemColorBase - 128)]);
    }
    return fallback;
}

// An empty result has two sources: a transparent number, or unreadable text when `fallback` is
// empty.
std::optional<QColor> RuntimeColorText(std::string_view text, std::optional<QColor> fallback) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number that fits 64 bits: "255 0", "+255" and an overflowing
    // number all give the fallback.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return fallback;
    // Without a fallback, a number of no known form still becomes RuntimeColor's default black,
    // not an empty result.
    if (!fallback) return RuntimeColor(value);
    return RuntimeColor(value, *fallback);
}

}  // namespace vandrelmark::viewer
