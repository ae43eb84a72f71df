// The frame's rows, part 1 of 2 (before frame_row_pipeline, which schedules them): the shading
// of one chunk of rows. Each chunk is classified from the land spans and shaded, flat or lit, into
// a slot of the level ring, where the dithering picks its rows up. Chunks do not depend on each
// other, so any thread may shade any of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "geo/error.h"
#include "geo/projection.h"
#include "geo/raster_geometry.h"
#include "render/dither.h"
#include "render/land_scan.h"
#include "render/shading.h"

namespace zs {

// Rows are classified and shaded a few at a time (the Mercator shading computes them side by
// side), then dithered one by one in order.
constexpr int kRowBlock = 4;
// The rows one thread shades at a time: enough work to make the hand-over cheap.
constexpr int kChunkRows = 4 * kRowBlock;

// What every thread shades with; read only while the rows are shaded.
struct ShadingInputs {
    const RasterGeometry& geometry;
    std::span<const LandSpan> spans;
    bool shading = false;
    bool globe = false;
    Vec3 sun;
    ShadeLevels shade;
    std::vector<double> columns;  // the globe's column table
    int firstRow = 0;
    int lastRow = -1;
};

// One thread's rows of pixel classes and Mercator cosines.
struct BlockBuffers {
    std::vector<std::uint8_t> classes[kRowBlock];
    std::vector<double> cosines[kRowBlock];
};

BlockBuffers AllocateBlockBuffers(int width, bool mercatorShading);

// The shaded levels of the chunks between shading and dithering: a ring of chunk slots, each row
// with its land and water levels (indexed by column), the columns the Earth covers, and for the
// correction of its dithering the row's pixels from before and what they passed on.
class LevelRing {
public:
    LevelRing(int width, int slots) : width_(static_cast<std::size_t>(width)), slots_(slots) {
        const std::size_t rows = static_cast<std::size_t>(slots) * kChunkRows;
        try {
            land_.resize(rows * width_);
            water_.resize(rows * width_);
            ranges_.resize(rows);
            original_.resize(rows * width_);
            passed_.resize(static_cast<std::size_t>(slots));
            passedEnd_.resize(rows);
        } catch (const std::bad_alloc&) {
            RaiseError(ErrorNumber::kShadingRowBuffers);
        }
    }
    int Slots() const { return slots_; }
    std::uint8_t* Land(int chunk, int k) { return land_.data() + Index(chunk, k) * width_; }
    std::uint8_t* Water(int chunk, int k) { return water_.data() + Index(chunk, k) * width_; }
    ColumnRange& Range(int chunk, int k) { return ranges_[Index(chunk, k)]; }
    std::uint8_t* Original(int chunk, int k) { return original_.data() + Index(chunk, k) * width_; }
    // What the chunk's rows pass on, one list for the whole slot so that it grows only a few times
    // a frame; row k's part lies in [PassedEnd(chunk, k - 1), PassedEnd(chunk, k)).
    std::vector<PassedError>& Passed(int chunk) { return passed_[static_cast<std::size_t>(chunk % slots_)]; }
    std::size_t& PassedEnd(int chunk, int k) { return passedEnd_[Index(chunk, k)]; }
    std::span<const PassedError> RowPassed(int chunk, int k) {
        const std::vector<PassedError>& list = Passed(chunk);
        const std::size_t begin = k == 0 ? 0 : PassedEnd(chunk, k - 1);
        return std::span(list).subspan(begin, PassedEnd(chunk, k) - begin);
    }

private:
    std::size_t Index(int chunk, int k) const {
        return static_cast<std::size_t>(chunk % slots_) * kChunkRows + static_cast<std::size_t>(k);
    }
    std::size_t width_;
    int slots_;
    std::vector<std::uint8_t> land_;
    std::vector<std::uint8_t> water_;
    std::vector<ColumnRange> ranges_;
    std::vector<std::uint8_t> original_;
    std::vector<std::vector<PassedError>> passed_;
    std::vector<std::size_t> passedEnd_;
};

int ChunkFirstRow(const ShadingInputs& in, int chunk);
int ChunkRowCount(const ShadingInputs& in, int chunk);

// Classifies and shades one chunk of rows into its ring slot. Chunks do not depend on each other.
void ShadeChunk(const ShadingInputs& in, int chunk, BlockBuffers& buffers, LevelRing& ring);

}  // namespace zs
