// Brightness of every land and water pixel: the land pass's spans classify each row, and the sun
// lights the sphere from the frame's sub-solar point (or everything is flat when shading is off).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "geo/pixel_levels.h"
#include "geo/raster_geometry.h"
#include "geo/unit_vector.h"
#include "render/land_scan.h"
#include "render/render_options.h"

namespace zs {

// How bright day, terminator and night are, from the two shade percentages.
struct ShadeLevels {
    int night = 0;       // every pixel the sun does not reach
    int terminator = 0;  // where the sun is on the horizon
    double dayRange = 0;  // added at the sub-solar point, scaled by the cosine of the zenith angle
};

ShadeLevels MakeShadeLevels(const RenderOptions& options);

// The columns of a row the Earth covers; first > last when it covers none.
struct ColumnRange {
    int first = 0;
    int last = -1;
    bool empty() const { return first > last; }
};

// Walks the sorted span list once, row by row, turning each row into pixel classes.
class RowClassifier {
public:
    explicit RowClassifier(std::span<const LandSpan> spans) : spans_(spans) {}
    // Starts at firstRow: the spans of the rows above it are never read.
    RowClassifier(std::span<const LandSpan> spans, int firstRow);
    // Fills classes (one byte per column) for row; rows must come in ascending order. Columns
    // outside the returned range are off the Earth.
    ColumnRange Classify(int row, std::span<std::uint8_t> classes);

private:
    std::span<const LandSpan> spans_;
    std::size_t next_ = 0;
};

// A row of levels with land and water apart, for the error diffusion: land[i] and water[i]
// belong to classes[i]. Converts min(classes.size(), land.size(), water.size()) pixels.
struct LevelRow {
    std::span<std::uint8_t> land;
    std::span<std::uint8_t> water;
};

// The levels when shading is off: land 200, water 255; error 21 for a class other than 0, 1, 2.
void FlatLevels(std::span<const std::uint8_t> classes, LevelRow levels);

// One row of levels on the globe, lit by sun (a unit vector in view coordinates). columns holds
// the normalised x of each column (BuildColumnTable).
void ShadeGlobeRow(int row, const RasterGeometry& g, std::span<const double> columns, const Vec3& sun,
                   const ShadeLevels& shade, std::span<const std::uint8_t> classes, LevelRow levels);
void ShadeGlobeRow(int row, const RasterGeometry& g, std::span<const double> columns, const Vec3& sun,
                   const ShadeLevels& shade, std::span<const std::uint8_t> classes, std::span<PixelLevels> levels);

// The cosine of the sun's zenith angle on the Mercator map of the turned sphere, for several rows
// at once: cosines[k][i] for row rows[k] and column firstColumn + i, i < count. Each row's
// longitude starts at firstColumn and steps one column at a time, so a row's values do not depend
// on which rows it is computed with.
void MercatorCosines(std::span<const int> rows, const RasterGeometry& g, const Vec3& sun, int firstColumn, int count,
                     std::span<double* const> cosines);

// A Mercator row's levels from its cosines (MercatorCosines).
void MercatorLevels(std::span<const double> cosines, const ShadeLevels& shade, std::span<const std::uint8_t> classes,
                    LevelRow levels);

}  // namespace zs
