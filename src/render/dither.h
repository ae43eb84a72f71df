// Floyd-Steinberg error diffusion of land and water levels into the two colour ramps, scanning
// rows alternately left to right and right to left so no diagonal grain builds up.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "geo/pixel_levels.h"
#include "render/colour_tables.h"

namespace zs {

// What one pixel passes on to the pixels after it and below it: its land and water errors, each 0
// where that part passes nothing.
struct PassedError {
    int column = 0;
    int land = 0;
    int water = 0;
    friend bool operator==(const PassedError&, const PassedError&) = default;
};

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

    // The first of the two steps that share the rows among threads (RowErrorCorrection is the
    // second): dithers a row as DitherRow would if nothing came from the row above, in the direction
    // given, and appends to `below` in scan order what its pixels pass on. Any thread, any row, in
    // any order, one ErrorDiffusion per thread; NextRowLeftToRight is left alone.
    void DitherRowAlone(const std::uint8_t* land, const std::uint8_t* water, std::uint8_t* pixels, int first,
                        int last, bool leftToRight, std::vector<PassedError>& below);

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
    // While DitherRowAlone runs: where the pixels' errors for the next row go instead of next_.
    std::vector<PassedError>* passed_ = nullptr;
};

// The second step: row after row from the first, the errors the row above finally passed down are
// added to a row DitherRowAlone dithered, and the pixels they change are dithered again, up to
// where the row's own errors are again the ones it had. The pixels are then byte for byte those of
// one ErrorDiffusion dithering every row in order; since almost every pixel passes nothing on,
// this step touches few of them. The first row goes left to right, and the direction alternates.
class RowErrorCorrection {
public:
    RowErrorCorrection(int width, const RampTables& tables);

    // The row's direction: the one its DitherRowAlone must have used.
    bool NextRowLeftToRight() const { return leftToRight_; }
    // land, water and original (the row's pixels before DitherRowAlone) are indexed by column and
    // read only within [first, last]; `passed` is the row's list from DitherRowAlone. An empty range
    // is a row too.
    void CorrectRow(const std::uint8_t* land, const std::uint8_t* water, const std::uint8_t* original,
                    std::uint8_t* pixels, int first, int last, std::span<const PassedError> passed);

private:
    void AddFromAbove(int first, int last);
    // Dithers column again with the error from above and the one passed along the row; what it
    // passes on is appended to redone_.
    void Redo(const std::uint8_t* land, const std::uint8_t* water, const std::uint8_t* original,
              std::uint8_t* pixels, int column, int carryLand, int carryWater);
    void MergeFinalList(std::span<const PassedError> passed);

    int width_;
    const RampTables& tables_;
    bool leftToRight_ = true;
    // The final list of the row above, and the row's errors from above (entry column + 1) with the
    // columns that have any, and the pixels redone.
    std::vector<PassedError> above_;
    std::vector<PassedError> final_;
    std::vector<PassedError> redone_;
    std::vector<std::int16_t> fromAboveLand_;
    std::vector<std::int16_t> fromAboveWater_;
    std::vector<int> touched_;
    std::vector<PassedError> alongRow_;
};

}  // namespace zs
