/*
 * Draws the globe with the program's own frame renderer at a side of at least kDrawnSide pixels,
 * then box-filters it down to the asked size. GlobeSettings becomes options, ComputeFrameLayout
 * must return exactly the drawn square, and DrawFrame fills an 8-bit raster of palette slots that
 * are read back through the frame's final palette. Colours are averaged in linear light, using
 * ToLinear and FromLinear around the sum.
 */
#include "globe_pictures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "clock/civil_time.h"
#include "render/frame.h"
#include "render/frame_layout.h"
#include "scene/scene_builder.h"

namespace zs::pictures {
namespace {

// Every picture is drawn at least this large and then smoothed down.
constexpr int kDrawnSide = 1024;

// Africa and Europe in the afternoon of the June solstice: the night side covers the east.
constexpr double kViewLatitude = 20.0;
constexpr double kViewLongitude = 20.0;
constexpr const char* kMoment = "2026-06-21T14:00:00Z";
// Brighter days and darker nights than the program's defaults, so the terminator shows even at 16
// pixels.
constexpr double kDayShade = 100.0;
constexpr double kNightShade = 10.0;

// Starts from the program defaults and turns off every overlay (shadow, lines, zones, markers,
// time), so only the shaded globe is drawn.
SettingsRecord GlobeSettings() {
    SettingsRecord settings = SettingsRecord::Defaults();
    settings.Projection = Projection::Globe;
    settings.ViewFrom = ViewFrom::FixedPosition;
    settings.Latitude = kViewLatitude;
    settings.Longitude = kViewLongitude;
    settings.Magnification = 100.0;
    settings.UseShading = 1;
    settings.DayShadePercentage = kDayShade;
    settings.NightShadePercentage = kNightShade;
    settings.DisplayEarthShadow = 0;
    settings.DisplayDateLine = 0;
    settings.DisplayGreenwichMeridian = 0;
    settings.DisplayEquator = 0;
    settings.DisplayTimeZonesLand = 0;
    settings.DisplayTimeZonesSea = 0;
    settings.DisplayMarkers = 0;
    settings.DisplayTime = 0;
    return settings;
}

// The sRGB decoding curve, from a byte to a linear intensity in 0..1; for example 128 gives about
// 0.216.
double ToLinear(std::uint8_t value) {
    const double v = value / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// The inverse curve; clamping after rounding keeps slightly out-of-range sums within a byte.
std::uint8_t FromLinear(double value) {
    const double v = value <= 0.0031308 ? value * 12.92 : 1.055 * std::pow(value, 1.0 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::clamp(std::lround(v * 255.0), 0L, 255L));
}

}  // namespace

RgbaImage RenderGlobePicture(int size) {
    // The scale is the ceiling of kDrawnSide / size, so the drawn side is a whole multiple of size
    // and never below kDrawnSide: size 48 gives scale 22 and 1056 pixels, and 256 gives 4 and
    // exactly 1024.
    const int scale = (kDrawnSide + size - 1) / size;
    const int drawn = size * scale;
    const RenderOptions options = RenderOptionsFrom(GlobeSettings());
    const auto layout = ComputeFrameLayout(options, drawn, drawn, LabelFontMetrics{});
    // The block loop assumes the frame fills the raster exactly, so any other layout is refused.
    if (!layout || layout->width != drawn || layout->height != drawn) {
        throw std::runtime_error("the globe frame does not have the size asked for");
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(Raster8::StrideFor(drawn)) *
                                     static_cast<std::size_t>(drawn));
    const Raster8 raster{drawn, drawn, Raster8::StrideFor(drawn), pixels.data()};
    const FrameRequest request{options, *layout, *ParseIsoUtc(kMoment)};
    const Frame frame = DrawFrame(request, raster);

    // Each pixel is the average of its block in linear light, over the Earth's pixels only; its
    // alpha is the share of the block the Earth covers.
    RgbaImage picture{size, size, std::vector<Rgba>(static_cast<std::size_t>(size) * static_cast<std::size_t>(size))};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double red = 0, green = 0, blue = 0;
            int covered = 0;
            for (int row = y * scale; row < (y + 1) * scale; ++row) {
                const std::uint8_t* line = raster.Row(row);
                for (int column = x * scale; column < (x + 1) * scale; ++column) {
                    const std::uint8_t slot = line[column];
                    if (slot == kSlotBackground) {
                        continue;
                    }
                    const Rgb& colour = frame.finalPalette[slot];
                    red += ToLinear(colour.red);
                    green += ToLinear(colour.green);
                    blue += ToLinear(colour.blue);
                    ++covered;
                }
            }
            if (covered == 0) {
                picture.At(x, y) = Rgba{0, 0, 0, 0};
                continue;
            }
            // Alpha is coverage: with scale 64 a block has 4096 samples, and 2048 of them on the
            // Earth give 127.5, rounded to 128. Colour is divided by covered rather than by the
            // block size, so edge pixels keep the Earth's colour instead of darkening.
            picture.At(x, y) = Rgba{FromLinear(red / covered), FromLinear(green / covered), FromLinear(blue / covered),
                                    static_cast<std::uint8_t>(std::lround(255.0 * covered / (scale * scale)))};
        }
    }
    return picture;
}

RgbaImage OnKeyColour(const RgbaImage& picture, Rgba key) {
    RgbaImage keyed = picture;
    for (Rgba& pixel : keyed.pixels) {
        // Alpha of 128 or more becomes fully opaque with its colour unchanged; anything lower
        // becomes the key.
        pixel = pixel.alpha >= 128 ? Rgba{pixel.red, pixel.green, pixel.blue, 255} : key;
    }
    return keyed;
}

}  // namespace zs::pictures
