#include "render/colour_tables.h"

namespace zs {
namespace {

constexpr int kRamp = kRampLength;
// The brightest quarter of the colours (61 per ramp) is whitened by the highlight.
constexpr int kHighlightLength = (256 - 9) / 4;
constexpr double kHighlightTop = 160.0;
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kShadowGrey{32, 32, 32};
constexpr Rgb kMarkerCyan{0, 255, 255};

std::uint8_t ScaleChannel(std::uint8_t channel, std::uint8_t level) {
    return static_cast<std::uint8_t>(channel * level / 255);
}

Rgb Scaled(Rgb colour, std::uint8_t level) {
    return Rgb{ScaleChannel(colour.red, level), ScaleChannel(colour.green, level), ScaleChannel(colour.blue, level)};
}

std::size_t At(int index) { return static_cast<std::size_t>(index); }

void SetKeyColours(Palette& palette, Rgb timeZoneLand, Rgb equator, Rgb timeZoneSea, Rgb dateLine, Rgb text) {
    palette[kSlotBlack] = Rgb{};
    palette[kSlotUnusedBlack] = Rgb{};
    palette[kSlotTimeZoneLand] = timeZoneLand;
    palette[kSlotEquator] = equator;
    palette[kSlotTimeZoneSea] = timeZoneSea;
    palette[kSlotDateLine] = dateLine;
    palette[kSlotBackground] = kMagenta;
    palette[kSlotLabelText] = text;
    palette[kSlotShadow] = kShadowGrey;
    palette[kSlotMarker] = kMarkerCyan;
}

// The globe window shows the background colour as transparent and lets clicks through it: a drawn
// colour equal to it (magenta is one of the colour dialog's basic colours) would punch holes in the
// Earth. Such a colour takes the next one, a step of green off, which looks the same.
void KeepOffTheTransparentKey(Palette& palette) {
    for (std::size_t slot = 0; slot < palette.size(); ++slot) {
        if (slot != kSlotBackground && palette[slot] == kMagenta) {
            palette[slot].green = 1;
        }
    }
}

}  // namespace

RampTables MakeRampTables() {
    RampTables t;
    for (int i = 1; i <= kRamp; ++i) {
        const auto level = static_cast<std::uint8_t>(255 * i / kRamp);
        t.level[At(i)] = level;
        t.level[At(kRamp + i)] = level;
    }
    t.level[255] = 255;
    for (int v = 0; v < 256; ++v) {
        const auto land = static_cast<std::int16_t>((v * kRamp + 127) / 255);
        t.landIndex[At(v)] = land;
        t.waterIndex[At(v)] = land == 0 ? std::int16_t{0} : static_cast<std::int16_t>(land + kRamp);
    }
    return t;
}

Palette BuildPalette(const RampTables& t) {
    Palette palette{};
    for (int i = 1; i <= kRamp; ++i) {
        const std::uint8_t level = t.level[At(i)];
        palette[At(i)] = Rgb{0, static_cast<std::uint8_t>(level * 200 / 255), 0};
        palette[At(kRamp + i)] = Rgb{0, 0, level};
    }
    SetKeyColours(palette, Rgb{230, 115, 0}, Rgb{255, 0, 0}, Rgb{0, 150, 200}, Rgb{255, 255, 51},
                  Rgb{255, 255, 255});
    return palette;
}

Palette FinalPalette(const RenderOptions& options, const RampTables& t, const Palette& drawing) {
    Palette palette = drawing;
    if (!options.defaultColours) {
        const Rgb land = RgbFromColourRef(options.landColour);
        const Rgb water = RgbFromColourRef(options.waterColour);
        for (int i = 1; i <= kRamp; ++i) {
            palette[At(i)] = Scaled(land, t.level[At(i)]);
            palette[At(kRamp + i)] = Scaled(water, t.level[At(kRamp + i)]);
        }
        SetKeyColours(palette, RgbFromColourRef(options.zoneLandColour), RgbFromColourRef(options.equatorColour),
                      RgbFromColourRef(options.zoneWaterColour), RgbFromColourRef(options.dateLineColour),
                      RgbFromColourRef(options.textColour));
    } else if (options.shading) {
        const double factor = kHighlightTop / (kHighlightLength * kHighlightLength);
        for (int i = kRamp - kHighlightLength + 1; i <= kRamp; ++i) {
            const int d = i - (kRamp - kHighlightLength);
            const auto v = static_cast<std::uint8_t>(factor * d * d);
            palette[At(i)].red = v;
            palette[At(i)].blue = v;
            palette[At(kRamp + i)].red = v;
            palette[At(kRamp + i)].green = v;
        }
    }
    // Markers are drawn in cyan so their black parts land in their own slot; shown, they are black.
    palette[kSlotMarker] = Rgb{};
    KeepOffTheTransparentKey(palette);
    return palette;
}

}  // namespace zs
