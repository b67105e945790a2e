#include "platform/core/system_colors.h"

#include <array>
#include <cstdint>

namespace {

// Index 0..30 of the desktop scheme, as $00BBGGRR.
constexpr std::array<TColor, 31> kSystemfarben = {
    RGBColor(200, 200, 200), // 0 scroll bar
    RGBColor(0, 0, 0),       // 1 desktop
    RGBColor(153, 180, 209), // 2 active caption
    RGBColor(191, 205, 219), // 3 inactive caption
    RGBColor(240, 240, 240), // 4 menu
    RGBColor(255, 255, 255), // 5 window
    RGBColor(100, 100, 100), // 6 window frame
    RGBColor(0, 0, 0),       // 7 menu text
    RGBColor(0, 0, 0),       // 8 window text
    RGBColor(0, 0, 0),       // 9 caption text
    RGBColor(244, 247, 252), // 10 inactive border
    RGBColor(180, 180, 180), // 11 active border
    RGBColor(171, 171, 171), // 12 application workspace
    RGBColor(0, 120, 215),   // 13 highlight
    RGBColor(255, 255, 255), // 14 highlight text
    RGBColor(240, 240, 240), // 15 button face
    RGBColor(160, 160, 160), // 16 button shadow
    RGBColor(109, 109, 109), // 17 grey text
    RGBColor(0, 0, 0),       // 18 button text
    RGBColor(0, 0, 0),       // 19 inactive caption text
    RGBColor(255, 255, 255), // 20 button highlight
    RGBColor(105, 105, 105), // 21 3D dark shadow
    RGBColor(227, 227, 227), // 22 3D light
    RGBColor(0, 0, 0),       // 23 tooltip text
    RGBColor(255, 255, 225), // 24 tooltip background
    RGBColor(0, 0, 0),       // 25 (unused)
    RGBColor(0, 102, 204),   // 26 hot light
    RGBColor(185, 209, 234), // 27 gradient active caption
    RGBColor(215, 228, 242), // 28 gradient inactive caption
    RGBColor(51, 153, 255),  // 29 menu highlight
    RGBColor(240, 240, 240), // 30 menu bar
};

} // namespace

TColor ColorToRGB(TColor color)
{
    const auto wert = static_cast<std::uint32_t>(color);
    if (wert & 0x80000000u) {
        const std::uint32_t index = wert & 0xFFu;
        return index < kSystemfarben.size() ? kSystemfarben[index] : clBlack;
    }
    return TColor(wert & 0x00FFFFFFu);
}
