#include "render/frame_row_pipeline.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <new>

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

}  // namespace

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

}  // namespace zs
