// Floyd-Steinberg error diffusion of land and water levels into the two colour ramps, scanning
// rows alternately left to right and right to left so no diagonal grain builds up.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "geo/pixel_levels.h"
#include "render/colour_tables.h"

namespace zs {

class ErrorDiffusion {
public:
    // firstRowLeftToRight: the direction of the first row dithered; it alternates after each row.
    ErrorDiffusion(int width, const RampTables& tables, bool firstRowLeftToRight = true);

    // Quantises one row of levels into pixels. Land overwrites everything; water only overwrites
    // the background and the shadow, so lines drawn on water before shading stay. Pixels whose
    // levels are both 0 are left alone and pass no error on.
    void DitherRow(std::span<const PixelLevels> levels, std::uint8_t* pixels);

    bool NextRowLeftToRight() const { return leftToRight_; }

private:
    struct Error {
        std::int16_t land = 0;
        std::int16_t water = 0;
    };

    int width_;
    const RampTables& tables_;
    bool leftToRight_;
    // Two guard entries on each side take the shares that fall outside the row.
    std::vector<Error> current_;
    std::vector<Error> next_;
};

}  // namespace zs
