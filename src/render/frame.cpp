#include "render/frame.h"

#include <cstring>
#include <new>

#include "geo/error.h"
#include "geo/pixel_levels.h"
#include "geo/projection.h"
#include "render/dither.h"
#include "render/earth_shadow.h"
#include "render/polylines.h"
#include "render/shading.h"

namespace zs {
namespace {

struct RowBuffers {
    std::vector<std::uint8_t> classes;
    std::vector<PixelLevels> levels;
    std::vector<double> columns;
};

RowBuffers AllocateRowBuffers(int width, bool columnTable) {
    RowBuffers buffers;
    const auto count = static_cast<std::size_t>(width);
    try {
        buffers.classes.resize(count);
        buffers.levels.resize(count);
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

// Land and water of every row inside the picture band, shaded or flat, dithered into the raster.
void ShadeRows(const Frame& frame, const FrameLayout& layout, std::span<const LandSpan> spans,
               const RampTables& tables, const Raster8& raster) {
    const SettingsRecord& settings = frame.settings;
    const RasterGeometry& g = frame.geometry;
    const bool shading = settings.UseShading != 0;
    const bool globe = layout.globe;
    RowBuffers buffers = AllocateRowBuffers(g.width, shading && globe);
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
    for (int row = firstRow; row <= lastRow; ++row) {
        // Only the columns the Earth covers are shaded and dithered: the rest keep the background.
        const ColumnRange range = classifier.Classify(row, buffers.classes);
        if (!range.empty()) {
            const auto first = static_cast<std::size_t>(range.first);
            const auto count = static_cast<std::size_t>(range.last - range.first + 1);
            const std::span<const std::uint8_t> classes = std::span(buffers.classes).subspan(first, count);
            const std::span<PixelLevels> levels = std::span(buffers.levels).subspan(first, count);
            if (!shading) {
                FlatPixelLevels(classes, levels);
            } else if (globe) {
                ShadeGlobeRow(row, g, std::span(buffers.columns).subspan(first, count), sun, shade, classes, levels);
            } else {
                ShadeMercatorRow(row, g, sun, shade, classes, levels, range.first);
            }
        }
        // An empty row still turns the scan direction, as every row does.
        diffusion.DitherRow(buffers.levels, raster.Row(row), range.first, range.last);
    }
}

}  // namespace

Frame DrawFrame(const FrameRequest& request, const Raster8& raster) {
    const FrameLayout& layout = request.layout;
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
    if (frame.settings.ViewFrom == 1) {
        const ViewCentre centre = ViewFromSun(frame.sun);
        frame.settings.Latitude = centre.latitude;
        frame.settings.Longitude = centre.longitude;
    }
    frame.rotation = MakeViewRotation(frame.settings.Latitude, frame.settings.Longitude);
    const std::vector<LandSpan> spans = LandPass(layout.globe, frame.geometry, frame.rotation, request.polygons);

    const LineCanvas canvas{raster, frame.geometry, frame.rotation, frame.borders};
    DrawLinesBeforeShading(frame.settings, layout.globe, canvas);
    ShadeRows(frame, layout, spans, tables, raster);
    DrawLinesAfterShading(frame.settings, layout.globe, canvas);
    DrawMarkersAndLabels(request, frame, raster);

    frame.finalPalette = FinalPalette(frame.settings, tables, frame.drawingPalette);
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
    DrawMarkers(scene, raster, frame.markerHits);
}

}  // namespace zs
