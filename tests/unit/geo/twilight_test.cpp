#include "geo/twilight.h"

#include <gtest/gtest.h>

#include <limits>

#include "clock/civil_time.h"
#include "geo/sun_times.h"

namespace zs {
namespace {

TEST(TwilightBand, EachSunHeightFallsInItsBand) {
    const struct {
        double altitude;
        TwilightBand band;
    } kCases[] = {
        {90.0, TwilightBand::Day},         {0.0, TwilightBand::Day},
        {-0.01, TwilightBand::Civil},      {kSunriseAltitude, TwilightBand::Civil},
        {-6.0, TwilightBand::Civil},       {-6.01, TwilightBand::Nautical},
        {-12.0, TwilightBand::Nautical},   {-12.01, TwilightBand::Astronomical},
        {-18.0, TwilightBand::Astronomical}, {-18.01, TwilightBand::Night},
        {-90.0, TwilightBand::Night},
        {std::numeric_limits<double>::quiet_NaN(), TwilightBand::Night},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(TwilightBandOf(c.altitude), c.band) << c.altitude;
    }
}

// A winter evening in Moscow, by the sun model: sunset, then each band in turn as the sun sinks
// about 0.15 degrees a minute at that latitude.
TEST(TwilightBand, AMoscowEveningPassesThroughEveryBand) {
    constexpr double kLatitude = 55.75;
    constexpr double kLongitude = 37.62;
    const UtcSeconds midnight = *ParseIsoUtc("2026-12-17T21:00:00Z");  // local midnight, UTC+3
    const SunEvents events = SunriseSunset(midnight, kLatitude, kLongitude);
    ASSERT_TRUE(events.sunset);
    const auto bandAt = [&](int minutesAfterSunset) {
        return TwilightBandOf(SunAltitude(*events.sunset + minutesAfterSunset * 60, kLatitude, kLongitude));
    };
    EXPECT_EQ(bandAt(-30), TwilightBand::Day);
    EXPECT_EQ(bandAt(0), TwilightBand::Civil);
    TwilightBand previous = TwilightBand::Civil;
    for (int minute = 1; minute <= 240; ++minute) {
        const TwilightBand band = bandAt(minute);
        // Never back, never a band skipped.
        EXPECT_GE(static_cast<int>(band), static_cast<int>(previous)) << minute;
        EXPECT_LE(static_cast<int>(band), static_cast<int>(previous) + 1) << minute;
        previous = band;
    }
    EXPECT_EQ(previous, TwilightBand::Night);
}

}  // namespace
}  // namespace zs
