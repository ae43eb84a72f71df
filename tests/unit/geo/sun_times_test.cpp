#include "geo/sun_times.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace zs {
namespace {

struct SunTimesCase {
    const char* place;
    double latitude;
    double longitude;
    CivilTime localDate;
    std::int64_t offsetMinutes;  // in force that day, UTC = local + offset
    DaylightKind kind;
    // Seconds after local midnight; -1 where there is none.
    std::int64_t sunrise;
    std::int64_t sunset;
};

// Reference values from the NOAA solar calculator's equations (NOAA Global Monitoring Laboratory,
// "General Solar Position Calculations", after J. Meeus), computed by noaa_sun_times.py beside
// this file: another orbit and another equation of time than the program's own model.
const SunTimesCase kCases[] = {
    {"London, midsummer", 51.5074, -0.1278, {2026, 6, 21}, -60, DaylightKind::RisesAndSets, 16985, 76895},
    {"London, midwinter", 51.5074, -0.1278, {2026, 12, 21}, 0, DaylightKind::RisesAndSets, 29025, 57205},
    {"New York, equinox", 40.7128, -74.006, {2026, 3, 20}, 240, DaylightKind::RisesAndSets, 25157, 68892},
    {"Quito, on the equator", -0.1807, -78.4678, {2026, 9, 23}, 300, DaylightKind::RisesAndSets, 21776, 65366},
    {"Darwin", -12.4634, 130.8456, {2026, 7, 1}, -570, DaylightKind::RisesAndSets, 25701, 66755},
    {"Adelaide, summer time", -34.93, 138.58, {2026, 1, 15}, -630, DaylightKind::RisesAndSets, 22648, 73924},
    {"Kathmandu", 27.7172, 85.324, {2026, 4, 14}, -345, DaylightKind::RisesAndSets, 20427, 66482},
    {"Anchorage, winter", 61.2181, -149.9003, {2026, 12, 15}, 540, DaylightKind::RisesAndSets, 36572, 56412},
    {"Honolulu", 21.3069, -157.8583, {2026, 8, 1}, 600, DaylightKind::RisesAndSets, 21903, 69014},
    {"Ushuaia", -54.8019, -68.303, {2026, 6, 21}, 180, DaylightKind::RisesAndSets, 35931, 61878},
    {"Reykjavik, midwinter", 64.1466, -21.9426, {2026, 12, 21}, 0, DaylightKind::RisesAndSets, 40940, 55765},
    {"Tromso, equinox", 69.6492, 18.9553, {2026, 3, 21}, -60, DaylightKind::RisesAndSets, 20360, 65132},
    {"Tromso, midnight sun", 69.6492, 18.9553, {2026, 6, 21}, -120, DaylightKind::UpAllDay, -1, -1},
    {"Tromso, polar night", 69.6492, 18.9553, {2026, 12, 21}, -60, DaylightKind::DownAllDay, -1, -1},
    {"Longyearbyen, polar night", 78.2232, 15.6267, {2026, 1, 10}, -60, DaylightKind::DownAllDay, -1, -1},
    {"McMurdo, midnight sun", -77.846, 166.676, {2026, 12, 21}, -780, DaylightKind::UpAllDay, -1, -1},
    {"Tokyo, leap day", 35.6762, 139.6503, {2028, 2, 29}, -540, DaylightKind::RisesAndSets, 22356, 63340},
    {"Kashgar, on Beijing time", 39.4704, 75.9898, {2026, 12, 21}, -480, DaylightKind::RisesAndSets, 36753, 70528},
    {"Auckland, summer time", -36.8485, 174.7633, {2026, 12, 1}, -780, DaylightKind::RisesAndSets, 21329, 73466},
};

constexpr std::int64_t kToleranceSeconds = 120;

class SunTimesTest : public testing::TestWithParam<SunTimesCase> {};

TEST_P(SunTimesTest, AgreesWithTheNoaaCalculatorWithinTwoMinutes) {
    const SunTimesCase& c = GetParam();
    const UtcSeconds localMidnight = SecondsFromCivil(c.localDate) + c.offsetMinutes * 60;
    const SunEvents events = SunriseSunset(localMidnight, c.latitude, c.longitude);
    EXPECT_EQ(events.kind, c.kind);
    if (c.sunrise < 0) {
        EXPECT_FALSE(events.sunrise.has_value());
    } else {
        ASSERT_TRUE(events.sunrise.has_value());
        EXPECT_LE(std::llabs(*events.sunrise - localMidnight - c.sunrise), kToleranceSeconds) << "sunrise";
    }
    if (c.sunset < 0) {
        EXPECT_FALSE(events.sunset.has_value());
    } else {
        ASSERT_TRUE(events.sunset.has_value());
        EXPECT_LE(std::llabs(*events.sunset - localMidnight - c.sunset), kToleranceSeconds) << "sunset";
    }
}

INSTANTIATE_TEST_SUITE_P(PlacesAndDates, SunTimesTest, testing::ValuesIn(kCases));

TEST(SunTimes, TheSunIsAtItsRisingAltitudeAtSunrise) {
    const UtcSeconds midnight = SecondsFromCivil({2026, 5, 1, 0, 0, 0});
    const SunEvents events = SunriseSunset(midnight, 48.85, 2.35);
    ASSERT_TRUE(events.sunrise && events.sunset);
    EXPECT_NEAR(SunAltitude(*events.sunrise, 48.85, 2.35), kSunriseAltitude, 0.01);
    EXPECT_NEAR(SunAltitude(*events.sunset, 48.85, 2.35), kSunriseAltitude, 0.01);
    EXPECT_LT(*events.sunrise, *events.sunset);
}

TEST(SunTimes, AsThePolarDayNearsTheSunSetsAfterMidnight) {
    // Tromso on CEST: on 16 May 2026 the sun rises at 01:32 and next sets at 00:03 on the 17th
    // (the NOAA equations give the same, 24:03), so the 16th has a sunrise and no sunset, and the
    // 17th a sunset just after midnight before its sunrise.
    const auto day = [](int d) { return SecondsFromCivil({2026, 5, d, 0, 0, 0}) - 120 * 60; };
    const SunEvents sixteenth = SunriseSunset(day(16), 69.6492, 18.9553);
    EXPECT_EQ(sixteenth.kind, DaylightKind::RisesAndSets);
    ASSERT_TRUE(sixteenth.sunrise.has_value());
    EXPECT_NEAR(static_cast<double>(*sixteenth.sunrise - day(16)), 5502.0, 120.0);
    EXPECT_FALSE(sixteenth.sunset.has_value());
    const SunEvents seventeenth = SunriseSunset(day(17), 69.6492, 18.9553);
    ASSERT_TRUE(seventeenth.sunrise && seventeenth.sunset);
    EXPECT_NEAR(static_cast<double>(*seventeenth.sunset - day(17)), 86581.0 - 86400.0, 120.0);
    EXPECT_LT(*seventeenth.sunset, *seventeenth.sunrise);
}

}  // namespace
}  // namespace zs
