#include "render/colour_tables.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace zs {
namespace {

constexpr ColourRef kMagentaRef = 0xFF00FF;

// Every item of the user's colours set to the transparent key: none of them may show as it, or the
// globe would have transparent, click-through holes; the background alone stays the key.
TEST(ColourTables, NoDrawnColourIsTheTransparentKey) {
    RenderOptions options;
    options.defaultColours = false;
    options.textColour = options.waterColour = options.landColour = options.dateLineColour =
        options.zoneWaterColour = options.zoneLandColour = options.equatorColour = kMagentaRef;
    const RampTables tables = MakeRampTables();
    for (const bool shading : {false, true}) {
        options.shading = shading;
        const Palette palette = FinalPalette(options, tables, BuildPalette(tables));
        EXPECT_EQ(palette[kSlotBackground], RgbFromColourRef(kBackgroundKey));
        for (std::size_t slot = 0; slot < palette.size(); ++slot) {
            if (slot != kSlotBackground) {
                EXPECT_NE(palette[slot], RgbFromColourRef(kBackgroundKey)) << "slot " << slot;
            }
        }
        // One step off: the brightest land and the lines still look magenta.
        EXPECT_EQ(palette[kSlotLandRampLast], (Rgb{255, 1, 255}));
        EXPECT_EQ(palette[kSlotDateLine], (Rgb{255, 1, 255}));
    }
    // A colour next to the key is the user's own and stays exactly as chosen.
    options.dateLineColour = 0xFE00FF;
    EXPECT_EQ(FinalPalette(options, tables, BuildPalette(tables))[kSlotDateLine], RgbFromColourRef(0xFE00FF));
}

}  // namespace
}  // namespace zs
