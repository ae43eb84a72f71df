// The frame's colour tables. While drawing, the ramps are plain green and blue and the key colours
// are fixed; once everything is drawn the table is rewritten with the user's colours (or the
// bright ends of the ramps are whitened), so colour changes never redraw a pixel.
#pragma once

#include <array>
#include <cstdint>

#include "render/palette.h"
#include "render/render_options.h"

namespace zs {

// Brightness per palette index and the way back from a brightness to the nearest ramp index.
struct RampTables {
    std::array<std::uint8_t, 256> level{};        // brightness 0 ... 255 each ramp index stands for
    std::array<std::int16_t, 256> landIndex{};    // brightness -> 0 or 1 ... 123
    std::array<std::int16_t, 256> waterIndex{};   // brightness -> 0 or 124 ... 246
};

RampTables MakeRampTables();

// The table the frame is drawn with: green land ramp, blue water ramp, the eight key colours.
Palette BuildPalette(const RampTables& tables);

// The table the frame is shown with: the user's colours unless the defaults are asked for, the
// highlight of the ramps' bright ends when shading with default colours, and the marker slot black.
// Only the background slot holds the transparent key colour: any other colour equal to it is moved
// one step off.
Palette FinalPalette(const RenderOptions& options, const RampTables& tables, const Palette& drawing);

}  // namespace zs
