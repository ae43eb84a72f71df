/*
 * Fills a frame with the background slot and paints the area the Earth occupies in the last
 * water-ramp slot: a disc of pixel centres for the globe, or the columns between the Mercator
 * borders on every row for the map. It also builds the two colour tables. The drawing table holds
 * land and water ramps plus one fixed colour per key slot. The final table starts as a copy of the
 * drawing table, so that table must be built first; it then swaps in the user's line and text
 * colours unless defaults are set, and always blackens the marker slot.
 */
#include "render/placeholder_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zs {
namespace {

// Integer scaling that truncates: a channel of 200 at step 1 of 123 gives 200*1/123 = 1, and at
// step 123 gives 200 unchanged.
Rgb Scaled(Rgb colour, int step, int steps) {
    auto channel = [&](std::uint8_t value) {
        return static_cast<std::uint8_t>(value * step / steps);
    };
    return Rgb{channel(colour.red), channel(colour.green), channel(colour.blue)};
}

// Fills 123 slots from first on, from darkest to the full colour, so each ramp's last slot (for
// water, kSlotWaterRampLast) holds the colour unscaled.
void FillRamp(Palette& palette, int first, Rgb colour) {
    for (int i = 0; i < kRampLength; ++i) {
        palette[static_cast<std::size_t>(first + i)] = Scaled(colour, i + 1, kRampLength);
    }
}

// Fills [x0, x1) of a row, clipped to the raster.
void FillSpan(const Raster8& raster, int row, int x0, int x1, std::uint8_t slot) {
    // Both ends are clipped before the emptiness test, so a span lying wholly off the raster draws
    // nothing.
    x0 = std::max(x0, 0);
    x1 = std::min(x1, raster.width);
    if (row < 0 || row >= raster.height || x0 >= x1) {
        return;
    }
    std::memset(raster.Row(row) + x0, slot, static_cast<std::size_t>(x1 - x0));
}

}  // namespace

void DrawPlaceholderFrame(const FrameLayout& layout, Raster8& raster) {
    // Background goes down first so that every pixel outside the disc or the map's width keeps
    // kSlotBackground.
    std::memset(raster.pixels, kSlotBackground, raster.ByteCount());
    if (layout.globe) {
        // Pixel centres inside the circle of radius R about (cx, cy).
        const double r = layout.radius;
        for (int row = 0; row < raster.height; ++row) {
            const double dy = row + 0.5 - layout.centreY;
            if (std::abs(dy) >= r) {
                continue;
            }
            const double half = std::sqrt(r * r - dy * dy);
            // The first column whose centre x+0.5 is at least cx-half: for cx 10 and half 3 this
            // gives x0 = ceil(6.5) = 7 and x1 = 13, so columns 7 to 12, whose centres run from 7.5
            // to 12.5.
            const int x0 = static_cast<int>(std::ceil(layout.centreX - half - 0.5));
            const int x1 = static_cast<int>(std::ceil(layout.centreX + half - 0.5));
            FillSpan(raster, row, x0, x1, kSlotWaterRampLast);
        }
        return;
    }
    // The same centre rule, applied to the Mercator borders.
    const int x0 = static_cast<int>(std::ceil(layout.mercatorLeft - 0.5));
    const int x1 = static_cast<int>(std::ceil(layout.mercatorRight - 0.5));
    for (int row = 0; row < raster.height; ++row) {
        FillSpan(raster, row, x0, x1, kSlotWaterRampLast);
    }
}

Palette DrawingPalette(const SettingsRecord& settings) {
    Palette palette{};
    // With UseDefaultColours set, fixed colour values are used in place of the user's land and
    // water colours.
    FillRamp(palette, kSlotLandRampFirst, RgbFromColourRef(settings.UseDefaultColours ? 0x00C800 : settings.LandColour));
    FillRamp(palette, kSlotWaterRampFirst,
             RgbFromColourRef(settings.UseDefaultColours ? 0xFF0000 : settings.WaterColour));
    palette[kSlotTimeZoneLand] = Rgb{230, 115, 0};
    palette[kSlotEquator] = Rgb{255, 0, 0};
    palette[kSlotTimeZoneSea] = Rgb{0, 150, 200};
    palette[kSlotDateLine] = Rgb{255, 255, 51};
    palette[kSlotBackground] = Rgb{255, 0, 255};
    palette[kSlotLabelText] = Rgb{255, 255, 255};
    palette[kSlotShadow] = Rgb{32, 32, 32};
    palette[kSlotMarker] = Rgb{0, 255, 255};
    return palette;
}

Palette FinalPalette(const SettingsRecord& settings, const Palette& drawing) {
    Palette palette = drawing;
    // Only the line and label-text slots take user colours; the ramps, background and shadow stay
    // as they were drawn.
    if (settings.UseDefaultColours == 0) {
        palette[kSlotTimeZoneLand] = RgbFromColourRef(settings.TimeZoneLandColour);
        palette[kSlotEquator] = RgbFromColourRef(settings.EquatorColour);
        palette[kSlotTimeZoneSea] = RgbFromColourRef(settings.TimeZoneWaterColour);
        palette[kSlotDateLine] = RgbFromColourRef(settings.DateLineColour);
        palette[kSlotLabelText] = RgbFromColourRef(settings.TextColour);
    }
    palette[kSlotMarker] = Rgb{0, 0, 0};
    return palette;
}

}  // namespace zs
