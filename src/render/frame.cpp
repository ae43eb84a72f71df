#include "render/frame.h"

#include <cstring>
#include <new>

#include "geo/error.h"
#include "geo/pixel_levels.h"
#include "geo/projection.h"
#include "render/dither.h"
#include "render/earth_shadow.h"
#include "render/moment_sign.h"
#include "render/polylines.h"
#include "render/shading.h"

namespace zs {
namespace {

// Rows are classified and shaded a few at a time (the Mercator shading computes them side by
// side), then dithered one by one in order.
constexpr int kRowBlock = 4;

struct RowBuffers {
    std::vector<std::uint8_t> classes[kRowBlock];
    std::vector<double> cosines[kRowBlock];
    std::vector<std::uint8_t> land;
    std::vector<std::uint8_t> water;
    std::vector<double> columns;
};

RowBuffers AllocateRowBuffers(int width, bool columnTable, bool mercatorShading) {
    RowBuffers buffers;
    const auto count = static_cast<std::size_t>(width);
    try {
        for (int k = 0; k < kRowBlock; ++k) {
            buffers.classes[k].resize(count);
            if (mercatorShading) {
                buffers.cosines[k].resize(count);
            }
        }
        buffers.land.resize(count);
        buffers.water.resize(count);
    } catch (const std::bad_alloc&) {
        RaiseError(ErrorNumber::kShadingRowBuffers);
    }
    if (columnTable) {
        try {
            buffers.columns.resize(count);
        } catch (const std::bad_alloc&) {
            RaiseError(ErrorNumber::kColumnTable);
        }
    }
    return buffers;
}

// Out of memory is a numbered error like every other failure of the frame.
ErrorDiffusion MakeErrorDiffusion(int width, const RampTables& tables) {
    try {
        return ErrorDiffusion(width, tables);
    } catch (const std::bad_alloc&) {
        RaiseError(ErrorNumber::kDiffusionBufferFirst);
    }
}

// The Mercator cosines of the block's rows that show any of the Earth. Rows that start at the same
// column (on the map, all of them) are computed together.
void MercatorBlockCosines(int firstRow, std::span<const ColumnRange> ranges, const RasterGeometry& g, const Vec3& sun,
                          RowBuffers& buffers) {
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

// Land and water of every row inside the picture band, shaded or flat, dithered into the raster.
void ShadeRows(const Frame& frame, const FrameLayout& layout, std::span<const LandSpan> spans,
               const RampTables& tables, const Raster8& raster, StageTimes* times) {
    const SettingsRecord& settings = frame.settings;
    const RasterGeometry& g = frame.geometry;
    const bool shading = settings.UseShading != 0;
    const bool globe = layout.globe;
    RowBuffers buffers = AllocateRowBuffers(g.width, shading && globe, shading && !globe);
    Vec3 sun;
    ShadeLevels shade;
    if (shading) {
        if (globe) {
            BuildColumnTable(g, buffers.columns);
        }
        sun = SunDirectionInView(frame.sun.latitude, frame.sun.longitude, frame.rotation);
        shade = MakeShadeLevels(settings);
    }
    RowClassifier classifier(spans);
    ErrorDiffusion diffusion = MakeErrorDiffusion(g.width, tables);
    // Rows above and below the band are label margin only: nothing of the Earth is there.
    const int firstRow = std::max(layout.labelMarginY, 0);
    const int lastRow = std::min(g.height - layout.labelMarginY, g.height - 1);
    ColumnRange ranges[kRowBlock];
    // Shading and dithering take turns row by row; when measured, each is charged its own part.
    StageClock clock(times);
    for (int blockRow = firstRow; blockRow <= lastRow; blockRow += kRowBlock) {
        const int rowsInBlock = std::min(kRowBlock, lastRow - blockRow + 1);
        const auto blockRanges = std::span(ranges, static_cast<std::size_t>(rowsInBlock));
        for (int k = 0; k < rowsInBlock; ++k) {
            blockRanges[static_cast<std::size_t>(k)] = classifier.Classify(blockRow + k, buffers.classes[k]);
        }
        if (shading && !globe) {
            MercatorBlockCosines(blockRow, blockRanges, g, sun, buffers);
        }
        for (int k = 0; k < rowsInBlock; ++k) {
            const int row = blockRow + k;
            // Only the columns the Earth covers are shaded and dithered: the rest keep the background.
            const ColumnRange range = blockRanges[static_cast<std::size_t>(k)];
            if (!range.empty()) {
                const auto first = static_cast<std::size_t>(range.first);
                const auto count = static_cast<std::size_t>(range.last - range.first + 1);
                const std::span<const std::uint8_t> classes = std::span(buffers.classes[k]).subspan(first, count);
                const LevelRow levels{std::span(buffers.land).subspan(first, count),
                                      std::span(buffers.water).subspan(first, count)};
                if (!shading) {
                    FlatLevels(classes, levels);
                } else if (globe) {
                    ShadeGlobeRow(row, g, std::span(buffers.columns).subspan(first, count), sun, shade, classes, levels);
                } else {
                    MercatorLevels(std::span(buffers.cosines[k]).subspan(first, count), shade, classes, levels);
                }
            }
            clock.Mark("shading");
            // An empty row still turns the scan direction, as every row does.
            diffusion.DitherRow(buffers.land.data(), buffers.water.data(), raster.Row(row), range.first, range.last);
            clock.Mark("dithering");
        }
    }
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
    std::memset(raster.pixels, kSlotBackground, raster.ByteCount());
    if (layout.globe && request.layeredWindows && frame.settings.DisplayEarthShadow != 0) {
        DrawEarthShadow(raster, layout);
    }

    frame.sun = SunPosition(request.time);
    if (frame.settings.ViewsFromSun()) {
        const ViewCentre centre = ViewFromSun(frame.sun);
        frame.settings.Latitude = centre.latitude;
        frame.settings.Longitude = centre.longitude;
    }
    frame.rotation = MakeViewRotation(frame.settings.Latitude, frame.settings.Longitude);
    clock.Mark("background");
    const std::vector<LandSpan> spans = LandPass(layout.globe, frame.geometry, frame.rotation, request.polygons);
    clock.Mark("land");

    const LineCanvas canvas{raster, frame.geometry, frame.rotation, frame.borders};
    DrawLinesBeforeShading(frame.settings, layout.globe, canvas);
    clock.Mark("lines");
    ShadeRows(frame, layout, spans, tables, raster, request.stageTimes);
    clock.Restart();  // ShadeRows charged its own stages
    DrawLinesAfterShading(frame.settings, layout.globe, canvas);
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
