// The frame's colour table. Shaded land and water are ramp indices; every line, text and marker is
// drawn in a key colour that occurs exactly once in the table, so it lands in its own slot, and the
// table is rewritten with the user's colours only at the end.
#pragma once

#include <array>
#include <cstdint>

#include "settings/colour_and_font.h"

namespace zs {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb RgbFromColourRef(ColourRef colour) {
    return Rgb{static_cast<std::uint8_t>(colour & 0xFFu), static_cast<std::uint8_t>((colour >> 8) & 0xFFu),
               static_cast<std::uint8_t>((colour >> 16) & 0xFFu)};
}

using Palette = std::array<Rgb, 256>;

enum PaletteSlot : std::uint8_t {
    kSlotBlack = 0,
    kSlotLandRampFirst = 1,
    kSlotLandRampLast = 123,
    kSlotWaterRampFirst = 124,
    kSlotWaterRampLast = 246,
    kSlotUnusedBlack = 247,
    kSlotTimeZoneLand = 248,
    kSlotEquator = 249,
    kSlotTimeZoneSea = 250,
    kSlotDateLine = 251,
    kSlotBackground = 252,
    kSlotLabelText = 253,
    kSlotShadow = 254,
    kSlotMarker = 255,
};

constexpr int kRampLength = 123;
// The transparent colour key of the globe window: magenta (the background slot's colour, and no
// other slot's in a final table).
constexpr ColourRef kBackgroundKey = 0xFF00FF;

}  // namespace zs
