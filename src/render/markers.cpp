#include "render/markers.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "geo/projection.h"
#include "geo/unit_vector.h"
#include "render/palette.h"

namespace zs {
namespace {

constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;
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

// Where a place lies in the bitmap, or nothing when it is on the far side of the globe or
// beyond the Mercator map's top or bottom. The comparisons also turn away positions that are not
// numbers (a damaged location file), which no pixel arithmetic may see.
std::optional<BitmapPoint> LocatePoint(const MarkerScene& scene, const ShownPlace& place) {
    const double latitude = place.latitude * kDegreesToRadians;
    const double longitude = place.longitude * kDegreesToRadians;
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

// The label's shadow, then its text.
void DrawLabel(const MarkerScene& scene, const Raster8& raster, const PixelRect& rect, const std::string& text) {
    const TextPainter& painter = *scene.painter;
    const int shadow = scene.sizes.line;
    painter.Draw(raster, rect.left + shadow, rect.top + shadow, text, kSlotShadow);
    painter.Draw(raster, rect.left, rect.top, text, kSlotLabelText);
}

// A marker on the screen: its place and its centre in bitmap pixels.
struct ShownMarker {
    const ShownPlace* place = nullptr;
    int x = 0;
    int y = 0;
};

// Places and draws the labels of the shown markers; labels receives those that found room.
void DrawLabels(const MarkerScene& scene, const Raster8& raster, std::span<const ShownMarker> shown,
                LabelPlacement& labels) {
    int offset = 0;
    if (const auto metrics = scene.painter->Metrics()) {
        offset = LabelOffset(*metrics);
    }
    // The order in which labels claim room, and so which are left out when it runs short: the
    // rule ClaimsRoomFirst states (larger places, then capitals, then the list's order).
    std::vector<std::size_t> order(shown.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        order[k] = k;
    }
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return ClaimsRoomFirst(shown[a].place->locationIndex, shown[b].place->locationIndex, scene.ranks);
    });
    std::vector<LabelRequest> requests;
    std::vector<const std::string*> texts;
    requests.reserve(order.size());
    texts.reserve(order.size());
    for (const std::size_t k : order) {
        const ShownMarker& marker = shown[k];
        texts.push_back(&marker.place->label);
        const TextExtent extent = scene.painter->Measure(*texts.back());
        requests.push_back({marker.place->locationIndex, marker.x, marker.y, extent.width, extent.height});
    }
    const LabelRoom room{LabelBounds(scene), offset, scene.sizes.outerHalf, scene.sizes.line, scene.keepClear};
    labels = PlaceLabels(requests, room, scene.previousLabels);
    // The placed labels keep the requests' order, some left out.
    std::size_t next = 0;
    for (const PlacedLabel& label : labels) {
        while (requests[next].locationIndex != label.locationIndex) {
            ++next;
        }
        DrawLabel(scene, raster, label.text, *texts[next]);
    }
}

}  // namespace

int LabelOffset(const TextFontMetrics& metrics) {
    return (metrics.height - metrics.descent / 2) / 2;
}

int ClientShiftX(const MarkerScene& scene) {
    // The same rounding as the paint's source column, so the mouse finds the marker it sees.
    return scene.globe ? 0 : -static_cast<int>(scene.borders.left + 0.5);
}

PixelRect LabelBounds(const MarkerScene& scene) {
    const RasterGeometry& g = scene.geometry;
    if (scene.globe) {
        return {0, 0, g.width, g.height};
    }
    const int left = -ClientShiftX(scene);
    return {left, 0, left + static_cast<int>(scene.borders.right - scene.borders.left + 0.5), g.height};
}

void DrawMarkers(const MarkerScene& scene, const Raster8& raster, MarkerHitList& hits, LabelPlacement& labels) {
    hits.clear();
    labels.clear();
    if (!scene.markers || raster.pixels == nullptr) {
        return;
    }
    std::vector<ShownMarker> shown;
    for (std::size_t i = scene.places.size(); i-- > 0;) {
        const ShownPlace& place = scene.places[i];
        if (const auto point = LocatePoint(scene, place)) {
            shown.push_back({&place, static_cast<int>(point->x + 0.5), static_cast<int>(point->y + 0.5)});
        }
    }
    if (scene.labels && scene.painter != nullptr) {
        DrawLabels(scene, raster, shown, labels);
    }
    // Later locations first, so an earlier location's marker lies on top where two overlap.
    const int shiftX = ClientShiftX(scene);
    const int ring = scene.sizes.RingHalf();
    for (const ShownMarker& marker : shown) {
        DrawMarkerSquare(raster, marker.x, marker.y, scene.sizes);
        hits.push_back(MarkerHit{marker.x - ring + shiftX, marker.y - ring, marker.x + ring + shiftX,
                                 marker.y + ring, marker.place->locationIndex});
    }
}

}  // namespace zs
