/*
 * Shades one chunk of rows into its slot of the level ring. ShadeChunk walks the chunk in blocks
 * of up to kRowBlock rows. It classifies each row's pixels from the land spans into the thread's
 * BlockBuffers and stores the row's covered columns in the ring. For a lit Mercator frame it then
 * computes the block's cosines in one pass. Last, each row's covered columns become land and water
 * levels: flat, globe-lit or from the cosines. The buffers must come from AllocateBlockBuffers for
 * the frame's width, and cosines are only sized when Mercator shading is asked for.
 */
#include "render/frame_row_shading.h"

#include <algorithm>
#include <new>

#include "geo/error.h"

namespace zs {
namespace {

// The Mercator cosines of the block's rows that show any of the Earth. Rows that start at the same
// column (on the map, all of them) are computed together.
void MercatorBlockCosines(int firstRow, std::span<const ColumnRange> ranges, const RasterGeometry& g, const Vec3& sun,
                          BlockBuffers& buffers) {
    // One group of rows: their row numbers and where each row's cosines go, counted from the
    // group's first column.
    int rows[kRowBlock];
    double* out[kRowBlock];
    std::size_t n = 0;
    int first = 0;
    int last = -1;
    // Computes the group over first..last, the union of its rows' ranges. With rows covering
    // 10..50 and 10..60, both get 51 cosines from column 10, so the shorter row's buffer is
    // written past its own last column.
    const auto flush = [&] {
        if (n > 0) {
            MercatorCosines(std::span(rows, n), g, sun, first, last - first + 1, std::span(out, n));
            n = 0;
        }
    };
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        const ColumnRange& range = ranges[k];
        if (range.empty()) {
            continue;
        }
        // A row starting at another column closes the group, since one call takes a single first
        // column.
        if (n > 0 && range.first != first) {
            flush();
        }
        if (n == 0) {
            first = range.first;
            last = range.last;
        }
        last = std::max(last, range.last);
        rows[n] = firstRow + static_cast<int>(k);
        out[n] = buffers.cosines[k].data() + range.first;
        ++n;
    }
    // The group still open after the last row.
    flush();
}

}  // namespace

// Gives one row buffer per row of a block, each width long. Cosines stay empty without Mercator
// shading, because only that case reads them.
BlockBuffers AllocateBlockBuffers(int width, bool mercatorShading) {
    BlockBuffers buffers;
    const auto count = static_cast<std::size_t>(width);
    try {
        for (int k = 0; k < kRowBlock; ++k) {
            buffers.classes[k].resize(count);
            if (mercatorShading) {
                buffers.cosines[k].resize(count);
            }
        }
    } catch (const std::bad_alloc&) {
        // A failed allocation becomes the program's error instead of escaping as bad_alloc.
        RaiseError(ErrorNumber::kShadingRowBuffers);
    }
    return buffers;
}

// With firstRow 100, chunk 2 starts at 100 + 2 * 16 = 132.
int ChunkFirstRow(const ShadingInputs& in, int chunk) { return in.firstRow + chunk * kChunkRows; }
int ChunkRowCount(const ShadingInputs& in, int chunk) {
    // The last chunk may be short: with lastRow 140, chunk 2 has 140 - 132 + 1 = 9 rows.
    return std::min(kChunkRows, in.lastRow - ChunkFirstRow(in, chunk) + 1);
}

void ShadeChunk(const ShadingInputs& in, int chunk, BlockBuffers& buffers, LevelRing& ring) {
    const RasterGeometry& g = in.geometry;
    const int chunkRow = ChunkFirstRow(in, chunk);
    const int chunkRows = ChunkRowCount(in, chunk);
    // The classifier starts at the chunk's first row and is asked for rows in increasing order.
    RowClassifier classifier(in.spans, chunkRow);
    ColumnRange ranges[kRowBlock];
    // A 9-row chunk goes in blocks of 4, 4 and 1.
    for (int blockStart = 0; blockStart < chunkRows; blockStart += kRowBlock) {
        const int blockRow = chunkRow + blockStart;
        const int rowsInBlock = std::min(kRowBlock, chunkRows - blockStart);
        const auto blockRanges = std::span(ranges, static_cast<std::size_t>(rowsInBlock));
        for (int k = 0; k < rowsInBlock; ++k) {
            blockRanges[static_cast<std::size_t>(k)] = classifier.Classify(blockRow + k, buffers.classes[k]);
        }
        // The cosines of the whole block are needed before any of its rows is shaded.
        if (in.shading && !in.globe) {
            MercatorBlockCosines(blockRow, blockRanges, g, in.sun, buffers);
        }
        for (int k = 0; k < rowsInBlock; ++k) {
            const int row = blockRow + k;
            // Only the columns the Earth covers are shaded and dithered: the rest keep the background.
            const ColumnRange range = blockRanges[static_cast<std::size_t>(k)];
            // Stored even when empty, so the dithering of this slot sees a row with no Earth.
            ring.Range(chunk, blockStart + k) = range;
            if (range.empty()) {
                continue;
            }
            const auto first = static_cast<std::size_t>(range.first);
            const auto count = static_cast<std::size_t>(range.last - range.first + 1);
            const auto width = static_cast<std::size_t>(g.width);
            const std::span<const std::uint8_t> classes = std::span(buffers.classes[k]).subspan(first, count);
            // Ring rows are width long; only the covered columns are handed to the shading.
            const LevelRow levels{std::span(ring.Land(chunk, blockStart + k), width).subspan(first, count),
                                  std::span(ring.Water(chunk, blockStart + k), width).subspan(first, count)};
            if (!in.shading) {
                FlatLevels(classes, levels);
            } else if (in.globe) {
                ShadeGlobeRow(row, g, std::span(in.columns).subspan(first, count), in.sun, in.shade, classes, levels);
            } else {
                MercatorLevels(std::span(buffers.cosines[k]).subspan(first, count), in.shade, classes, levels);
            }
        }
    }
}

}  // namespace zs
