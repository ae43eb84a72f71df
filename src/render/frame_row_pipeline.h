// The frame's rows, part 2 of 2 (after frame_row_shading, which shades one chunk): the row
// pipeline. Chunks of rows are shaded on every thread and dithered into the raster in order; the
// frame (frame.cpp) calls it after the land pass and before the lines over everything.
#pragma once

#include <functional>
#include <span>

#include "render/colour_tables.h"
#include "render/frame.h"
#include "render/frame_layout.h"
#include "render/land_scan.h"
#include "render/raster.h"
#include "render/stage_times.h"
#include "render/worker_pool.h"

namespace zs {

// Land and water of every row inside the picture band, shaded or flat, dithered into the raster.
void ShadeRows(const Frame& frame, const RenderOptions& options, const FrameLayout& layout,
               std::span<const LandSpan> spans, const RampTables& tables, const Raster8& raster, WorkerPool* pool,
               StageTimes* times, const std::function<void()>& alongside);

}  // namespace zs
