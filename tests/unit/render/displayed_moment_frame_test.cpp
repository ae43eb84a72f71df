// Frames of a moment other than the present: the picture is the frame of that moment, the sign
// only adds itself in its corner, the terminator and the labels' local times move with the steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "clock/displayed_moment.h"
#include "scene/scene_builder.h"
#include "render/frame.h"
#include "render/markers.h"
#include "render/moment_sign.h"
#include "render_fixture.h"

namespace zs {
namespace {

using test::OwnedRaster;

// Glyphs are solid boxes, so the sign's pixels are predictable.
class BoxPainter : public TextPainter {
public:
    static constexpr int kCharWidth = 6;
    static constexpr int kHeight = 13;
    std::optional<TextFontMetrics> Metrics() const override { return TextFontMetrics{kCharWidth, kHeight, 3}; }
    TextExtent Measure(std::string_view text) const override {
        return {static_cast<int>(text.size()) * kCharWidth, kHeight};
    }
    void Draw(const Raster8& raster, int left, int top, std::string_view text, std::uint8_t slot) const override {
        for (int row = std::max(top, 0); row < std::min(top + kHeight, raster.height); ++row) {
            for (int col = std::max(left, 0); col < std::min(left + Measure(text).width, raster.width); ++col) {
                raster.Row(row)[col] = slot;
            }
        }
    }
};

constexpr UtcSeconds kDecemberMorning = 1797325200;  // 2026-12-15T09:00:00Z

struct DrawnFrame {
    OwnedRaster raster;
    Frame frame;
    FrameLayout layout;
};

// On an 800 x 600 screen unless told: the sign fits on one line into the map's one world width.
DrawnFrame DrawAt(const SettingsRecord& settings, UtcSeconds time, const std::string& sign = {},
                  std::span<const MapPolygon> polygons = MapPolygonTable(), int screenHeight = 600) {
    static const BoxPainter painter;
    const auto layout = ComputeFrameLayout(RenderOptionsFrom(settings), 800, screenHeight, LabelMetricsOf(&painter));
    EXPECT_TRUE(layout);
    OwnedRaster raster(layout->width, layout->height);
    FrameRequest request{RenderOptionsFrom(settings), *layout, time};
    request.polygons = polygons;
    request.labelPainter = &painter;
    request.momentSign = sign;
    Frame frame = DrawFrame(request, raster.get());
    return {std::move(raster), std::move(frame), *layout};
}

TEST(DisplayedMomentFrame, TheSignAddsItselfInTheCornerAndChangesNothingElse) {
    struct Case {
        int projection;
        int screenHeight;
        int lines;
    };
    const Case cases[] = {
        {1, 600, 1},
        {0, 600, 1},
        {1, 150, 1},  // the globe's label margins leave room beside the smallest globe
        {0, 360, 2},  // a map narrower than the sign: the offset goes below the moment
    };
    DisplayedMoment moment;
    moment.Step(3 * kHourStep);
    const UtcSeconds shown = moment.At(kDecemberMorning);
    const std::string sign = moment.SignText(kDecemberMorning);
    const std::size_t offsetAt = sign.rfind(" (");
    for (const Case& c : cases) {
        SettingsRecord settings = SettingsRecord::Defaults();
        settings.Projection = static_cast<Projection>(c.projection);
        const DrawnFrame plain = DrawAt(settings, shown, {}, MapPolygonTable(), c.screenHeight);
        const DrawnFrame signed_ = DrawAt(settings, shown, sign, MapPolygonTable(), c.screenHeight);
        const PixelRect rect = MomentSignRect(plain.layout, BoxPainter(), sign);
        EXPECT_EQ(rect.Height(), c.lines * BoxPainter::kHeight) << c.projection << " " << c.screenHeight;
        // Inside what the window shows: the globe's whole bitmap, the map's one world width.
        const int shownWidth = c.projection != 0 ? plain.layout.width : plain.layout.PictureRect().Width();
        EXPECT_GE(rect.left, plain.layout.SourceX()) << c.projection;
        EXPECT_LE(rect.right + 1, plain.layout.SourceX() + shownWidth) << c.projection << " " << c.screenHeight;
        EXPECT_GE(rect.top, 0);
        EXPECT_LE(rect.bottom + 1, plain.layout.height);
        int inside = 0;
        for (int y = 0; y < plain.layout.height; ++y) {
            for (int x = 0; x < plain.layout.width; ++x) {
                const bool inSign = x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
                if (inSign) {
                    inside += signed_.raster.At(x, y) == kSlotLabelText ? 1 : 0;
                } else {
                    ASSERT_EQ(signed_.raster.At(x, y), plain.raster.At(x, y)) << c.projection << " " << x << "," << y;
                }
            }
        }
        // Every character in the label colour: the sign's own, or on two lines without the space
        // between moment and offset.
        const std::size_t characters = c.lines == 1 ? sign.size() : offsetAt + (sign.size() - offsetAt - 1);
        EXPECT_EQ(inside, static_cast<int>(characters) * BoxPainter::kCharWidth * BoxPainter::kHeight)
            << c.projection << " " << c.screenHeight;
        EXPECT_EQ(signed_.frame.finalPalette, plain.frame.finalPalette);
        EXPECT_EQ(signed_.frame.markerHits, plain.frame.markerHits);
    }
}

TEST(DisplayedMomentFrame, AtThePresentTheFrameIsTheFrameWithoutASign) {
    SettingsRecord settings = SettingsRecord::Defaults();
    const DisplayedMoment present;
    const DrawnFrame a = DrawAt(settings, present.At(kDecemberMorning), present.SignText(kDecemberMorning));
    const DrawnFrame b = DrawAt(settings, kDecemberMorning);
    for (int y = 0; y < a.layout.height; ++y) {
        for (int x = 0; x < a.layout.width; ++x) {
            ASSERT_EQ(a.raster.At(x, y), b.raster.At(x, y)) << x << "," << y;
        }
    }
}

// The longitude of the middle of the daylit part of the map's equator row, from the shade levels
// of an all-water map (no land, no lines): the circular mean of the lit columns.
double LitLongitudeAt(UtcSeconds time) {
    SettingsRecord settings = SettingsRecord::Defaults();
    settings.Projection = Projection::Mercator;
    settings.ViewFrom = ViewFrom::FixedPosition;
    settings.Latitude = 0;
    settings.Longitude = 0;
    settings.DisplayDateLine = settings.DisplayGreenwichMeridian = settings.DisplayEquator = 0;
    settings.DisplayTimeZonesLand = settings.DisplayTimeZonesSea = 0;
    settings.DisplayMarkers = 0;
    settings.Magnification = 100;  // a world 856 pixels wide: 0.42 degrees a column
    const DrawnFrame drawn = DrawAt(settings, time, {}, {});
    const int row = drawn.layout.height / 2;
    const double left = drawn.layout.mercatorLeft;
    const double width = drawn.layout.mercatorRight - drawn.layout.mercatorLeft;
    std::uint8_t darkest = 255;
    std::uint8_t brightest = 0;
    for (int x = static_cast<int>(left) + 1; x < static_cast<int>(left + width); ++x) {
        darkest = std::min(darkest, drawn.raster.At(x, row));
        brightest = std::max(brightest, drawn.raster.At(x, row));
    }
    const int threshold = (darkest + brightest) / 2;
    double sumSin = 0;
    double sumCos = 0;
    for (int x = static_cast<int>(left) + 1; x < static_cast<int>(left + width); ++x) {
        if (drawn.raster.At(x, row) > threshold) {
            const double longitude = (x + 0.5 - drawn.layout.centreX) / width * 2 * std::numbers::pi;
            sumSin += std::sin(longitude);
            sumCos += std::cos(longitude);
        }
    }
    return std::atan2(sumSin, sumCos) * 180 / std::numbers::pi;
}

double DegreesBetween(double from, double to) {
    return std::remainder(to - from, 360.0);
}

TEST(DisplayedMomentFrame, AnHourMovesTheTerminatorFifteenDegreesWestAndADayByTheSunsDailyChange) {
    const double now = LitLongitudeAt(kDecemberMorning);
    // At 09:00 UTC in mid-December the sun stands over about 43.8 E: the equation of time, near
    // five minutes, puts Greenwich noon at 11:55 UTC, 2 h 55 min later.
    EXPECT_NEAR(now, 43.8, 1.0);
    struct Case {
        std::int64_t step;
        double degrees;
        double tolerance;
    };
    const Case cases[] = {
        {kHourStep, -15.0, 0.6},
        {-kHourStep, 15.0, 0.6},
        {kQuarterHourStep, -3.75, 0.6},
        // In a day the sun comes back to the same longitude but for the equation of time's daily
        // change: in December about half a minute, an eighth of a degree.
        {kDayStep, 0.0, 0.6},
        {-kDayStep, 0.0, 0.6},
    };
    for (const Case& c : cases) {
        DisplayedMoment moment;
        moment.Step(c.step);
        EXPECT_NEAR(DegreesBetween(now, LitLongitudeAt(moment.At(kDecemberMorning))), c.degrees, c.tolerance)
            << FormatTimeOffset(c.step);
    }
}

// Central European rules: daylight time from the last Sunday of March, 02:00, to the last Sunday
// of October, 03:00 local.
CTimeZones CentralEurope() {
    CTimeZones zones;
    TimeZoneRecord zone;
    SetText(zone.Name, "W. Europe Standard Time");
    zone.Bias = -60;
    zone.DaylightBias = -60;
    zone.StandardDate = TransitionRule{0, 10, 0, 5, 3, 0, 0, 0};
    zone.DaylightDate = TransitionRule{0, 3, 0, 5, 2, 0, 0, 0};
    zones.Zones.push_back(zone);
    return zones;
}

TEST(DisplayedMomentFrame, AStepAcrossADaylightTransitionChangesTheLabelByTheTransition) {
    const CTimeZones zones = CentralEurope();
    LocationRecord berlin;
    SetText(berlin.Name, "Berlin");
    berlin.Flags = kLocationShown;
    SettingsRecord settings = SettingsRecord::Defaults();
    settings.DisplayTime = 1;
    settings.TimeFormat = 1;
    struct Case {
        const char* now;
        std::int64_t step;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        // 29 March 2026: 01:00 UTC is 02:00 CET, which becomes 03:00 CEST.
        {"2026-03-29T00:30:00Z", kHourStep, "Berlin 01:30", "Berlin 03:30"},
        {"2026-03-29T00:45:00Z", kQuarterHourStep, "Berlin 01:45", "Berlin 03:00"},
        // 25 October 2026: 01:00 UTC is 03:00 CEST, which becomes 02:00 CET.
        {"2026-10-25T00:30:00Z", kHourStep, "Berlin 02:30", "Berlin 02:30"},
        {"2026-10-24T12:00:00Z", kDayStep, "Berlin 14:00", "Berlin 13:00"},
        {"2026-10-25T12:00:00Z", -kDayStep, "Berlin 13:00", "Berlin 14:00"},
        // No transition in between: the label moves by the step.
        {"2026-12-15T09:00:00Z", kHourStep, "Berlin 10:00", "Berlin 11:00"},
    };
    for (const Case& c : cases) {
        const UtcSeconds now = *ParseIsoUtc(c.now);
        DisplayedMoment moment;
        EXPECT_EQ(LabelText(berlin, &zones, settings, moment.At(now)), c.before) << c.now;
        moment.Step(c.step);
        EXPECT_EQ(LabelText(berlin, &zones, settings, moment.At(now)), c.after) << c.now;
    }
}

}  // namespace
}  // namespace zs
