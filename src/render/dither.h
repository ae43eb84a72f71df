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
    // The same for a row whose pixels outside [first, last] all have levels 0: only that range
    // is visited (and read from levels, indexed by column).
    void DitherRow(std::span<const PixelLevels> levels, std::uint8_t* pixels, int first, int last);

    bool NextRowLeftToRight() const { return leftToRight_; }

private:
    template <int kStep>
    void DitherRange(const PixelLevels* levels, std::uint8_t* pixels, int first, int last);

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
