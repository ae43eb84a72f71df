#include "render/frame_row_pipeline.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <optional>

#include "geo/error.h"
#include "geo/pixel_levels.h"
#include "geo/projection.h"
#include "render/dither.h"
#include "render/frame_row_shading.h"
#include "render/shading.h"
#include "render/spin_wait.h"

namespace zs {
namespace {

// How many chunks each thread may shade ahead of the dithering.
constexpr int kChunksAheadPerThread = 4;

// Out of memory is a numbered error like every other failure of the frame.
ErrorDiffusion MakeErrorDiffusion(int width, const RampTables& tables) {
    try {
        return ErrorDiffusion(width, tables);
    } catch (const std::bad_alloc&) {
        RaiseError(ErrorNumber::kDiffusionBufferFirst);
    }
}

// Every thread takes chunks in order, at most a ring ahead of the correction: it shades a chunk and
// dithers its rows alone (each as if nothing came from the row above). Whichever thread finds the
// next chunks ready takes the correction, which adds the errors from above row after row in order,
// so the pixels are the one thread's. The correction touches few pixels: no thread waits for a
// long serial step, and the state is in atomics so that a waiting thread can spin on it (a chunk
// takes tens of microseconds, less than waking a thread that sleeps).
// `alongside` runs once: on the first worker before it shades (so it must leave the rows' pixels
// alone), or on the caller after the last row when there is no worker.
class RowPipeline {
public:
    RowPipeline(const ShadingInputs& in, LevelRing& ring, const RampTables& tables, const Raster8& raster,
                const std::function<void()>& alongside)
        : in_(in),
          ring_(ring),
          tables_(tables),
          raster_(raster),
          chunks_(std::max(0, (in.lastRow - in.firstRow + kChunkRows) / kChunkRows)),
          correction_(MakeCorrection(in.geometry.width, tables)),
          alongside_(alongside) {
        try {
            ready_ = std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(chunks_));
        } catch (const std::bad_alloc&) {
            RaiseError(ErrorNumber::kShadingRowBuffers);
        }
    }

    // One part: the caller is part 0 and is charged the stages on clock; it returns once every row
    // is dithered.
    void Run(int part, StageClock* clock) {
        if (part != 0) {
            Guarded([&] { alongside_.RunIfUnclaimed(); });
        }
        Guarded([&] { TakeChunks(clock); });
        if (part == 0) {
            if (WaitUntil([&] { return corrected_ == chunks_; }) && clock != nullptr) {
                clock->Mark("shading");  // waiting for the others' chunks
            }
            if (alongside_.RunIfUnclaimed() && clock != nullptr) {
                clock->Mark("lines");
            }
        }
    }

private:
    static RowErrorCorrection MakeCorrection(int width, const RampTables& tables) {
        try {
            return RowErrorCorrection(width, tables);
        } catch (const std::bad_alloc&) {
            RaiseError(ErrorNumber::kDiffusionBufferFirst);
        }
    }

    void TakeChunks(StageClock* clock) {
        std::optional<BlockBuffers> buffers;
        std::optional<ErrorDiffusion> alone;
        for (int chunk = next_++; chunk < chunks_; chunk = next_++) {
            if (!WaitUntil([&] { return chunk < corrected_ + ring_.Slots(); })) {
                return;
            }
            if (!buffers) {
                buffers.emplace(AllocateBlockBuffers(in_.geometry.width, MercatorShading()));
                alone.emplace(MakeErrorDiffusion(in_.geometry.width, tables_));
            }
            ShadeChunk(in_, chunk, *buffers, ring_);
            Mark(clock, "shading");
            // The lists of what the rows pass on grow as they are dithered: out of memory there is
            // numbered like the diffusion's own buffers.
            try {
                DitherChunkAlone(chunk, *alone);
                ready_[static_cast<std::size_t>(chunk)] = true;
                CorrectReadyChunks();
            } catch (const std::bad_alloc&) {
                RaiseError(ErrorNumber::kDiffusionBufferFirst);
            }
            Mark(clock, "dithering");
        }
    }

    void DitherChunkAlone(int chunk, ErrorDiffusion& alone) {
        std::vector<PassedError>& passed = ring_.Passed(chunk);
        passed.clear();
        for (int k = 0; k < ChunkRowCount(in_, chunk); ++k) {
            const int row = ChunkFirstRow(in_, chunk) + k;
            const ColumnRange range = ring_.Range(chunk, k);
            std::uint8_t* const pixels = raster_.Row(row);
            if (!range.empty()) {
                std::memcpy(ring_.Original(chunk, k) + range.first, pixels + range.first,
                            static_cast<std::size_t>(range.last - range.first + 1));
            }
            // The first row of the band goes left to right, and every row turns the direction.
            alone.DitherRowAlone(ring_.Land(chunk, k), ring_.Water(chunk, k), pixels, range.first, range.last,
                                 (row - in_.firstRow) % 2 == 0, passed);
            ring_.PassedEnd(chunk, k) = passed.size();
        }
    }

    // Corrects the ready chunks that follow the corrected ones, unless another thread is already at
    // it; the one that stops looks again after letting go, so that no ready chunk is left behind.
    void CorrectReadyChunks() {
        for (;;) {
            if (correcting_.exchange(true)) {
                return;
            }
            int chunk = corrected_;
            while (chunk < chunks_ && Ready(chunk) && !failed_) {
                for (int k = 0; k < ChunkRowCount(in_, chunk); ++k) {
                    const ColumnRange range = ring_.Range(chunk, k);
                    correction_.CorrectRow(ring_.Land(chunk, k), ring_.Water(chunk, k), ring_.Original(chunk, k),
                                           raster_.Row(ChunkFirstRow(in_, chunk) + k), range.first, range.last,
                                           ring_.RowPassed(chunk, k));
                }
                corrected_ = ++chunk;
                changed_.NotifyAll(mutex_);
            }
            correcting_ = false;
            if (failed_ || chunk >= chunks_ || !Ready(chunk)) {
                return;
            }
        }
    }

    static void Mark(StageClock* clock, const char* stage) {
        if (clock != nullptr) {
            clock->Mark(stage);
        }
    }

    bool MercatorShading() const { return in_.shading && !in_.globe; }
    bool Ready(int chunk) const { return ready_[static_cast<std::size_t>(chunk)]; }

    // Waits until done() or another part has failed; whether done() holds.
    template <typename Done>
    bool WaitUntil(Done done) {
        if (done()) {
            return true;
        }
        std::unique_lock lock(mutex_);
        changed_.Wait(lock, [&] { return failed_ || done(); });
        return !failed_;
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
    const RampTables& tables_;
    const Raster8& raster_;
    const int chunks_;
    RowErrorCorrection correction_;
    std::mutex mutex_;
    SpinSignal changed_;
    std::unique_ptr<std::atomic<bool>[]> ready_;
    std::atomic<int> next_{0};
    std::atomic<int> corrected_{0};
    std::atomic<bool> correcting_{false};
    std::atomic<bool> failed_{false};
    ClaimedOnce alongside_;
};

}  // namespace

void ShadeRows(const Frame& frame, const RenderOptions& options, const FrameLayout& layout,
               std::span<const LandSpan> spans, const RampTables& tables, const Raster8& raster, WorkerPool* pool,
               StageTimes* times, const std::function<void()>& alongside) {
    const RasterGeometry& g = frame.geometry;
    // Rows above and below the band are label margin only: nothing of the Earth is there.
    ShadingInputs in{g,
                     spans,
                     options.shading,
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
        in.shade = MakeShadeLevels(options);
    }
    LevelRing ring(g.width, kChunksAheadPerThread * PartCount(pool));
    RowPipeline pipeline(in, ring, tables, raster, alongside);
    // Shading and dithering take turns on the caller; when measured, each is charged its own part.
    StageClock clock(times);
    RunParts(pool, [&](int part) { pipeline.Run(part, part == 0 ? &clock : nullptr); });
}

}  // namespace zs
