#include "render/markers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "geo/projection.h"
#include "geo/unit_vector.h"
#include "render/palette.h"
#include "timezones/location_text.h"
#include "timezones/zone_time.h"

namespace zs {
namespace {

constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;
// An overlap this large counts as no better than the base spot.
constexpr std::int64_t kOverlapCeiling = 99999;

PixelRect Moved(const PixelRect& r, int dx, int dy) {
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

std::int64_t IntersectionArea(const PixelRect& a, const PixelRect& b) {
    const std::int64_t width = std::int64_t{std::min(a.right, b.right)} - std::max(a.left, b.left);
    const std::int64_t height = std::int64_t{std::min(a.bottom, b.bottom)} - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// Pixels (left ... right-1, top ... bottom-1) set to slot, clipped to the raster.
void FillRect(const Raster8& raster, int left, int top, int right, int bottom, std::uint8_t slot) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, raster.width);
    bottom = std::min(bottom, raster.height);
    for (int row = top; row < bottom; ++row) {
        std::uint8_t* line = raster.Row(row);
        std::fill(line + left, line + std::max(left, right), slot);
    }
}

// Cyan fills the square (black once the final colour table is in); a white ring one line inside it
// leaves a cyan centre. At 96 DPI: 8 by 8, a one-pixel ring, a 4 by 4 centre.
void DrawMarkerSquare(const Raster8& raster, int x, int y, const MarkerSizes& sizes) {
    const int outer = sizes.outerHalf;
    const int ring = sizes.RingHalf();
    const int centre = ring - sizes.line;
    FillRect(raster, x - outer, y - outer, x + outer, y + outer, kSlotMarker);
    FillRect(raster, x - ring, y - ring, x + ring, y + ring, kSlotLabelText);
    FillRect(raster, x - centre, y - centre, x + centre, y + centre, kSlotMarker);
}

struct BitmapPoint {
    double x = 0;
    double y = 0;
};

// Where a location lies in the bitmap, or nothing when it is on the far side of the globe or
// beyond the Mercator map's top or bottom. The comparisons also turn away positions that are not
// numbers (a damaged location file), which no pixel arithmetic may see.
std::optional<BitmapPoint> LocatePoint(const MarkerScene& scene, const LocationRecord& location) {
    const double latitude = location.Latitude * kDegreesToRadians;
    const double longitude = location.Longitude * kDegreesToRadians;
    const Vec3f earth{static_cast<float>(std::cos(latitude) * std::sin(longitude)),
                      static_cast<float>(std::sin(latitude)),
                      static_cast<float>(std::cos(latitude) * std::cos(longitude))};
    const Vec3f view = RotateToView(earth, scene.rotation);
    const RasterGeometry& g = scene.geometry;
    if (scene.globe) {
        if (!(view.z > 0.0F)) {
            return std::nullopt;
        }
        return BitmapPoint{double{view.x} * g.scale + g.cx, g.cy - double{view.y} * g.scale};
    }
    const double u = std::atan2(double{view.x}, double{view.z});
    const double v = MercatorY(double{view.y});
    const BitmapPoint point{u * g.scale + g.cx, g.cy - v * g.scale};
    if (!(point.y >= 0.0 && point.y <= g.height) || !std::isfinite(point.x)) {
        return std::nullopt;
    }
    return point;
}

// The label's shadow, then its text, and in Mercator a second copy one world width away when the
// label runs over the map's border, so it reads on both edges of the window.
void DrawLabel(const MarkerScene& scene, const Raster8& raster, const PixelRect& rect, const std::string& text) {
    int repeatShift = 0;
    if (!scene.globe) {
        const int worldWidth = static_cast<int>(scene.borders.right - scene.borders.left + 0.5);
        if (rect.right > scene.borders.right) {
            repeatShift = -worldWidth;
        } else if (rect.left < scene.borders.left) {
            repeatShift = worldWidth;
        }
    }
    const TextPainter& painter = *scene.painter;
    const int shadow = scene.sizes.line;
    for (const auto& [offset, slot] : std::array{std::pair{shadow, kSlotShadow}, std::pair{0, kSlotLabelText}}) {
        painter.Draw(raster, rect.left + offset, rect.top + offset, text, slot);
        if (repeatShift != 0) {
            painter.Draw(raster, rect.left + repeatShift + offset, rect.top + offset, text, slot);
        }
    }
}

}  // namespace

PixelRect LabelPlacer::PlaceLabel(int x, int y, int w, int h, int e) {
    const PixelRect right{x + e, y - e, x + e + w, y - e + h};
    const PixelRect left = Moved(right, -(w + 2 * e), 0);
    // Arithmetic shifts: a quarter of the height, rounded toward minus infinity both ways.
    const std::array<int, 5> moves{0, h >> 2, (-h) >> 2, h, -h};
    std::array<PixelRect, 10> candidates;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        candidates[i] = Moved(right, 0, moves[i]);
        candidates[i + moves.size()] = Moved(left, 0, moves[i]);
    }
    std::size_t chosen = 0;
    std::int64_t least = kOverlapCeiling;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const std::int64_t overlap = OverlapArea(candidates[i]);
        if (overlap == 0) {
            chosen = i;
            break;
        }
        if (overlap < least) {
            least = overlap;
            chosen = i;
        }
    }
    placed_.push_back(candidates[chosen]);
    return candidates[chosen];
}

std::int64_t LabelPlacer::OverlapArea(const PixelRect& rect) const {
    std::int64_t sum = 0;
    for (const PixelRect& label : placed_) {
        sum += IntersectionArea(rect, label);
    }
    return sum;
}

int LabelOffset(const TextFontMetrics& metrics) {
    return (metrics.height - metrics.descent / 2) / 2;
}

std::string LabelText(const LocationRecord& location, const CTimeZones* zones, const SettingsRecord& settings,
                      UtcSeconds time) {
    std::string text(TextOf(location.Name));
    const TimeZoneRecord* zone = zones != nullptr ? ZoneOf(*zones, location) : nullptr;
    if (settings.DisplayTime != 0 && zone != nullptr) {
        const ZoneOffset offset = ZoneBias(time, *zone, settings.CorrectForDST != 0);
        text += FormatTime(LabelTimeFormat(settings.TimeFormat), LocalTimeAt(time, offset.minutes));
    }
    return text;
}

int ClientShiftX(const MarkerScene& scene) {
    // The same rounding as the paint's source column, so the mouse finds the marker it sees.
    return scene.globe ? 0 : -static_cast<int>(scene.borders.left + 0.5);
}

void DrawMarkers(const MarkerScene& scene, const Raster8& raster, MarkerHitList& hits) {
    hits.clear();
    if (scene.settings.DisplayMarkers == 0 || raster.pixels == nullptr) {
        return;
    }
    const bool labels = scene.settings.DisplayLocations != 0 && scene.painter != nullptr;
    int offset = 0;
    if (labels) {
        if (const auto metrics = scene.painter->Metrics()) {
            offset = LabelOffset(*metrics);
        }
    }
    const int shiftX = ClientShiftX(scene);
    LabelPlacer placer;
    for (std::size_t i = scene.locations.size(); i-- > 0;) {
        const LocationRecord& location = scene.locations[i];
        if ((location.Flags & kLocationShown) == 0) {
            continue;
        }
        const auto point = LocatePoint(scene, location);
        if (!point) {
            continue;
        }
        const int x = static_cast<int>(point->x + 0.5);
        const int y = static_cast<int>(point->y + 0.5);
        if (labels) {
            const std::string text = LabelText(location, scene.zones, scene.settings, scene.time);
            const TextExtent extent = scene.painter->Measure(text);
            const PixelRect rect = placer.PlaceLabel(x, y, extent.width, extent.height, offset);
            DrawLabel(scene, raster, rect, text);
        }
        DrawMarkerSquare(raster, x, y, scene.sizes);
        const int ring = scene.sizes.RingHalf();
        hits.push_back(MarkerHit{x - ring + shiftX, y - ring, x + ring + shiftX, y + ring, static_cast<int>(i)});
    }
}

}  // namespace zs
