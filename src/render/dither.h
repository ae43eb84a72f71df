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
    // The same with the land and water levels in two rows of their own, indexed by column and
    // read only within [first, last].
    void DitherRow(const std::uint8_t* land, const std::uint8_t* water, std::uint8_t* pixels, int first, int last);

    bool NextRowLeftToRight() const { return leftToRight_; }

private:
    // The errors of one row, land and water apart, with a guard entry on each side that takes
    // the shares falling outside the row, and the columns written since the row was last clear.
    struct ErrorRow {
        std::vector<std::int16_t> land;
        std::vector<std::int16_t> water;
        int dirtyFirst;
        int dirtyLast;
        explicit ErrorRow(int width);
        void Touch(int first, int last);
        void Clear();
    };

    template <int kStep>
    void DitherRange(const std::uint8_t* land, const std::uint8_t* water, std::uint8_t* pixels, int first, int last);
    template <int kStep>
    void DitherPixel(const std::uint8_t* land, const std::uint8_t* water, std::uint8_t* pixels, int column);
    template <int kStep>
    int DitherBlock(const std::uint8_t* land, const std::uint8_t* water, std::uint8_t* pixels, int column);

    int width_;
    const RampTables& tables_;
    // The block path computes ramp indices arithmetically; it is only right for the standard tables.
    bool standardTables_;
    bool leftToRight_;
    ErrorRow current_;
    ErrorRow next_;
    std::vector<std::uint8_t> landScratch_;
    std::vector<std::uint8_t> waterScratch_;
};

}  // namespace zs
