#include "render/frame.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <new>

#include "geo/error.h"
#include "geo/pixel_levels.h"
#include "geo/projection.h"
#include "render/dither.h"
#include "render/earth_shadow.h"
#include "render/moment_sign.h"
#include "render/polylines.h"
#include "render/shading.h"
#include "render/spin_wait.h"

namespace zs {
namespace {

// Rows are classified and shaded a few at a time (the Mercator shading computes them side by
// side), then dithered one by one in order.
constexpr int kRowBlock = 4;
// The rows one thread shades at a time: enough work to make the hand-over cheap.
constexpr int kChunkRows = 4 * kRowBlock;
// How many chunks each thread may shade ahead of the dithering.
constexpr int kChunksAheadPerThread = 4;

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
        RaiseError(ErrorNumber::kShadingRowBuffers);
    }
    return buffers;
}

// The shaded levels of the chunks between shading and dithering: a ring of chunk slots, each row
// with its land and water levels (indexed by column) and the columns the Earth covers.
class LevelRing {
public:
    LevelRing(int width, int slots) : width_(static_cast<std::size_t>(width)), slots_(slots) {
        const std::size_t rows = static_cast<std::size_t>(slots) * kChunkRows;
        try {
            land_.resize(rows * width_);
            water_.resize(rows * width_);
            ranges_.resize(rows);
        } catch (const std::bad_alloc&) {
            RaiseError(ErrorNumber::kShadingRowBuffers);
        }
    }
    int Slots() const { return slots_; }
    std::uint8_t* Land(int chunk, int k) { return land_.data() + Index(chunk, k) * width_; }
    std::uint8_t* Water(int chunk, int k) { return water_.data() + Index(chunk, k) * width_; }
    ColumnRange& Range(int chunk, int k) { return ranges_[Index(chunk, k)]; }

private:
    std::size_t Index(int chunk, int k) const {
        return static_cast<std::size_t>(chunk % slots_) * kChunkRows + static_cast<std::size_t>(k);
    }
    std::size_t width_;
    int slots_;
    std::vector<std::uint8_t> land_;
    std::vector<std::uint8_t> water_;
    std::vector<ColumnRange> ranges_;
};

// The Mercator cosines of the block's rows that show any of the Earth. Rows that start at the same
// column (on the map, all of them) are computed together.
void MercatorBlockCosines(int firstRow, std::span<const ColumnRange> ranges, const RasterGeometry& g, const Vec3& sun,
                          BlockBuffers& buffers) {
    int rows[kRowBlock];
    double* out[kRowBlock];
    std::size_t n = 0;
    int first = 0;
    int last = -1;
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
    flush();
}

// Out of memory is a numbered error like every other failure of the frame.
ErrorDiffusion MakeErrorDiffusion(int width, const RampTables& tables) {
    try {
        return ErrorDiffusion(width, tables);
    } catch (const std::bad_alloc&) {
        RaiseError(ErrorNumber::kDiffusionBufferFirst);
    }
}

int ChunkFirstRow(const ShadingInputs& in, int chunk) { return in.firstRow + chunk * kChunkRows; }
int ChunkRowCount(const ShadingInputs& in, int chunk) {
    return std::min(kChunkRows, in.lastRow - ChunkFirstRow(in, chunk) + 1);
}

// Classifies and shades one chunk of rows into its ring slot. Chunks do not depend on each other.
void ShadeChunk(const ShadingInputs& in, int chunk, BlockBuffers& buffers, LevelRing& ring) {
    const RasterGeometry& g = in.geometry;
    const int chunkRow = ChunkFirstRow(in, chunk);
    const int chunkRows = ChunkRowCount(in, chunk);
    RowClassifier classifier(in.spans, chunkRow);
    ColumnRange ranges[kRowBlock];
    for (int blockStart = 0; blockStart < chunkRows; blockStart += kRowBlock) {
        const int blockRow = chunkRow + blockStart;
        const int rowsInBlock = std::min(kRowBlock, chunkRows - blockStart);
        const auto blockRanges = std::span(ranges, static_cast<std::size_t>(rowsInBlock));
        for (int k = 0; k < rowsInBlock; ++k) {
            blockRanges[static_cast<std::size_t>(k)] = classifier.Classify(blockRow + k, buffers.classes[k]);
        }
        if (in.shading && !in.globe) {
            MercatorBlockCosines(blockRow, blockRanges, g, in.sun, buffers);
        }
        for (int k = 0; k < rowsInBlock; ++k) {
            const int row = blockRow + k;
            // Only the columns the Earth covers are shaded and dithered: the rest keep the background.
            const ColumnRange range = blockRanges[static_cast<std::size_t>(k)];
            ring.Range(chunk, blockStart + k) = range;
            if (range.empty()) {
                continue;
            }
            const auto first = static_cast<std::size_t>(range.first);
            const auto count = static_cast<std::size_t>(range.last - range.first + 1);
            const auto width = static_cast<std::size_t>(g.width);
            const std::span<const std::uint8_t> classes = std::span(buffers.classes[k]).subspan(first, count);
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

// Chunks are shaded by any thread, in the order they are taken, at most a ring ahead of the
// dithering; the dithering runs on the caller alone and row by row, so the error it carries from
// row to row is the one thread's. While its next chunk is not ready the caller shades one itself.
// The state is in atomics (a chunk is taken under the mutex) so that a waiting thread can spin on
// it: a chunk takes tens of microseconds, less than waking a thread that sleeps.
// `alongside` runs once: on the first worker before it shades (so it must leave the rows' pixels
// alone), or on the caller after the last row when there is no worker.
class RowPipeline {
public:
    RowPipeline(const ShadingInputs& in, LevelRing& ring, const std::function<void()>& alongside)
        : in_(in),
          ring_(ring),
          chunks_(std::max(0, (in.lastRow - in.firstRow + kChunkRows) / kChunkRows)),
          alongside_(alongside) {
        try {
            ready_ = std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(chunks_));
        } catch (const std::bad_alloc&) {
            RaiseError(ErrorNumber::kShadingRowBuffers);
        }
    }

    // A worker: shades chunks until none is left or a part has failed.
    void Shade() {
        Guarded([&] { alongside_.RunIfUnclaimed(); });
        BlockBuffers buffers = Guarded([&] { return AllocateBlockBuffers(in_.geometry.width, MercatorShading()); });
        for (;;) {
            int chunk = 0;
            {
                std::unique_lock lock(mutex_);
                changed_.Wait(lock, [&] { return failed_ || next_ >= chunks_ || RoomFor(next_); });
                if (failed_ || next_ >= chunks_) {
                    return;
                }
                chunk = next_++;
            }
            Guarded([&] { ShadeChunk(in_, chunk, buffers, ring_); });
            MarkReady(chunk);
        }
    }

    // The caller: dithers every chunk in order, shading one itself while its next is not ready.
    void Dither(ErrorDiffusion& diffusion, const Raster8& raster, StageClock& clock) {
        Guarded([&] { DitherChunks(diffusion, raster, clock); });
        if (alongside_.RunIfUnclaimed()) {
            clock.Mark("lines");
        }
    }

private:
    void DitherChunks(ErrorDiffusion& diffusion, const Raster8& raster, StageClock& clock) {
        BlockBuffers buffers = AllocateBlockBuffers(in_.geometry.width, MercatorShading());
        for (int chunk = 0; chunk < chunks_; ++chunk) {
            if (!WaitOrShade(chunk, buffers)) {
                return;
            }
            clock.Mark("shading");
            for (int k = 0; k < ChunkRowCount(in_, chunk); ++k) {
                const ColumnRange range = ring_.Range(chunk, k);
                // An empty row still turns the scan direction, as every row does.
                diffusion.DitherRow(ring_.Land(chunk, k), ring_.Water(chunk, k),
                                    raster.Row(ChunkFirstRow(in_, chunk) + k), range.first, range.last);
            }
            clock.Mark("dithering");
            dithered_ = chunk + 1;
            changed_.NotifyAll(mutex_);
        }
    }

    bool MercatorShading() const { return in_.shading && !in_.globe; }
    bool RoomFor(int chunk) const { return chunk < dithered_ + ring_.Slots(); }
    bool Ready(int chunk) const { return ready_[static_cast<std::size_t>(chunk)]; }

    // Whether chunk is ready: false when another part has failed.
    bool WaitOrShade(int chunk, BlockBuffers& buffers) {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (failed_) {
                return false;
            }
            if (Ready(chunk)) {
                return true;
            }
            if (next_ < chunks_ && RoomFor(next_)) {
                const int own = next_++;
                lock.unlock();
                ShadeChunk(in_, own, buffers, ring_);
                MarkReady(own);
                lock.lock();
            } else {
                changed_.Wait(lock, [&] { return failed_ || Ready(chunk); });
            }
        }
    }

    void MarkReady(int chunk) {
        ready_[static_cast<std::size_t>(chunk)] = true;
        changed_.NotifyAll(mutex_);
    }

    // Runs step; when it throws, the other parts stop waiting before the exception goes on.
    template <typename Step>
    auto Guarded(Step step) -> decltype(step()) {
        try {
            return step();
        } catch (...) {
            failed_ = true;
            changed_.NotifyAll(mutex_);
            throw;
        }
    }

    const ShadingInputs& in_;
    LevelRing& ring_;
    const int chunks_;
    std::mutex mutex_;
    SpinSignal changed_;
    std::unique_ptr<std::atomic<bool>[]> ready_;
    std::atomic<int> next_{0};
    std::atomic<int> dithered_{0};
    std::atomic<bool> failed_{false};
    ClaimedOnce alongside_;
};

// Land and water of every row inside the picture band, shaded or flat, dithered into the raster.
void ShadeRows(const Frame& frame, const FrameLayout& layout, std::span<const LandSpan> spans,
               const RampTables& tables, const Raster8& raster, WorkerPool* pool, StageTimes* times,
               const std::function<void()>& alongside) {
    const SettingsRecord& settings = frame.settings;
    const RasterGeometry& g = frame.geometry;
    // Rows above and below the band are label margin only: nothing of the Earth is there.
    ShadingInputs in{g,
                     spans,
                     settings.UseShading != 0,
                     layout.globe,
                     Vec3{},
                     ShadeLevels{},
                     {},
                     std::max(layout.labelMarginY, 0),
                     std::min(g.height - layout.labelMarginY, g.height - 1)};
    if (in.shading) {
        if (in.globe) {
            try {
                in.columns.resize(static_cast<std::size_t>(g.width));
            } catch (const std::bad_alloc&) {
                RaiseError(ErrorNumber::kColumnTable);
            }
            BuildColumnTable(g, in.columns);
        }
        in.sun = SunDirectionInView(frame.sun.latitude, frame.sun.longitude, frame.rotation);
        in.shade = MakeShadeLevels(settings);
    }
    ErrorDiffusion diffusion = MakeErrorDiffusion(g.width, tables);
    LevelRing ring(g.width, kChunksAheadPerThread * PartCount(pool));
    RowPipeline pipeline(in, ring, alongside);
    // Shading and dithering take turns on the caller; when measured, each is charged its own part.
    StageClock clock(times);
    RunParts(pool, [&](int part) {
        if (part == 0) {
            pipeline.Dither(diffusion, raster, clock);
        } else {
            pipeline.Shade();
        }
    });
}

}  // namespace

Frame DrawFrame(const FrameRequest& request, const Raster8& raster) {
    const FrameLayout& layout = request.layout;
    StageClock clock(request.stageTimes);
    Frame frame;
    frame.settings = request.settings;
    frame.geometry = MakeRasterGeometry(layout.width, layout.height, layout.radius);
    frame.borders = MakeMercatorBorders(frame.geometry);

    const RampTables tables = MakeRampTables();
    frame.drawingPalette = BuildPalette(tables);
    frame.sun = SunPosition(request.time);
    if (frame.settings.ViewsFromSun()) {
        const ViewCentre centre = ViewFromSun(frame.sun);
        frame.settings.Latitude = centre.latitude;
        frame.settings.Longitude = centre.longitude;
    }
    frame.rotation = MakeViewRotation(frame.settings.Latitude, frame.settings.Longitude);
    // Neither the background nor the sea's lines need the spans: a thread draws them while the
    // rings are scanned.
    const LineCanvas canvas{raster, frame.geometry, frame.rotation, frame.borders};
    const auto drawBackground = [&] {
        std::memset(raster.pixels, kSlotBackground, raster.ByteCount());
        if (layout.globe && request.layeredWindows && frame.settings.DisplayEarthShadow != 0) {
            DrawEarthShadow(raster, layout);
        }
        DrawLinesBeforeShading(frame.settings, layout.globe, canvas);
    };
    const std::vector<LandSpan> spans =
        LandPass(layout.globe, frame.geometry, frame.rotation, request.polygons, request.workers, drawBackground);
    clock.Mark("land");

    // With workers, the lines over everything are worked out while the rows are shaded and drawn
    // once they are; the caller alone draws them straight after the last row.
    KeptLinePixels linesOver;
    KeptLinePixels* const keep = PartCount(request.workers) > 1 ? &linesOver : nullptr;
    ShadeRows(frame, layout, spans, tables, raster, request.workers, request.stageTimes,
              [&] { DrawLinesAfterShading(frame.settings, layout.globe, canvas, keep); });
    clock.Restart();  // ShadeRows charged its own stages
    linesOver.DrawInto(raster);
    clock.Mark("lines");
    DrawMarkersAndLabels(request, frame, raster);
    if (request.labelPainter != nullptr) {
        DrawMomentSign(raster, layout, *request.labelPainter, request.momentSign);
    }
    clock.Mark("labels");

    frame.finalPalette = FinalPalette(frame.settings, tables, frame.drawingPalette);
    clock.Mark("colour_table");
    return frame;
}

void DrawMarkersAndLabels(const FrameRequest& request, Frame& frame, const Raster8& raster) {
    MarkerScene scene;
    scene.settings = frame.settings;
    scene.globe = request.layout.globe;
    scene.geometry = frame.geometry;
    scene.rotation = frame.rotation;
    scene.borders = frame.borders;
    scene.time = request.time;
    scene.locations = request.locations;
    scene.zones = request.zones;
    scene.painter = request.labelPainter;
    scene.sizes = request.markerSizes;
    scene.ranks = request.placeRanks;
    scene.previousLabels = request.previousLabels;
    std::vector<PixelRect> keepClear;
    if (request.labelPainter != nullptr && !request.momentSign.empty()) {
        const PixelRect sign = MomentSignRect(request.layout, *request.labelPainter, request.momentSign);
        keepClear.push_back({sign.left, sign.top, sign.right + kMomentSignShadow, sign.bottom + kMomentSignShadow});
    }
    scene.keepClear = keepClear;
    DrawMarkers(scene, raster, frame.markerHits, frame.labels);
}

}  // namespace zs
