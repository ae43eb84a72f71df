#include "places/zone_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "clock/civil_time.h"
#include "timezones/data_files.h"
#include "timezones/records.h"
#include "timezones/zone_time.h"

namespace {

class ZoneMapTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(zs::LoadTimeZones(ZS_TEST_DATA_DIR, zones_)); }

    // Minutes east of UTC at a moment, through the stored rules of the point's zone.
    std::int64_t OffsetEast(double latitude, double longitude, zs::UtcSeconds at) const {
        const zs::ZoneAtPoint zone = zs::ZoneAt(latitude, longitude);
        const int index = zs::TimeZoneIndexAt(zone, zones_.Zones);
        EXPECT_GE(index, 0) << latitude << ' ' << longitude << ' ' << zone.timeZoneName;
        if (index < 0) {
            return 9999;
        }
        return -zs::ZoneBias(at, zones_.Zones[static_cast<std::size_t>(index)], true).minutes;
    }

    zs::CTimeZones zones_;
};

TEST_F(ZoneMapTest, KnownPlacesAndTheOpenSea) {
    const struct {
        double lat;
        double lon;
        const char* iana;
        const char* zone;
    } land[] = {
        {58.3806, 26.7251, "Europe/Tallinn", "FLE Standard Time"},
        {19.0728, 72.8826, "Asia/Kolkata", "India Standard Time"},
        {45.5235, -122.6762, "America/Los_Angeles", "Pacific Standard Time"},
        {-33.8688, 151.2093, "Australia/Sydney", "AUS Eastern Standard Time"},
        {27.7172, 85.3240, "Asia/Kathmandu", "Nepal Standard Time"},
        {64.1466, -21.9426, "Atlantic/Reykjavik", "Greenwich Standard Time"},
    };
    for (const auto& c : land) {
        const zs::ZoneAtPoint zone = zs::ZoneAt(c.lat, c.lon);
        EXPECT_FALSE(zone.atSea) << c.iana;
        EXPECT_EQ(zone.iana, c.iana);
        EXPECT_EQ(zone.timeZoneName, c.zone) << c.iana;
        // The same point a whole turn away.
        EXPECT_EQ(zs::ZoneAt(c.lat, c.lon + 360.0).iana, c.iana);
    }
    const struct {
        double lat;
        double lon;
        int hours;
        const char* name;
    } sea[] = {
        {0.0, -150.0, -10, "UTC-10"}, {40.0, -37.6, -3, "UTC-3"}, {-50.0, 100.0, 7, "UTC+7"},
        {0.0, 179.99, 12, "UTC+12"},  {10.0, -179.99, -12, "UTC-12"}, {-60.0, 0.5, 0, "UTC+0"},
    };
    for (const auto& c : sea) {
        const zs::ZoneAtPoint zone = zs::ZoneAt(c.lat, c.lon);
        EXPECT_TRUE(zone.atSea) << c.name;
        EXPECT_EQ(zone.nauticalHours, c.hours) << c.name;
        EXPECT_EQ(zs::NauticalZoneName(zone.nauticalHours), c.name);
        EXPECT_TRUE(zone.iana.empty());
        const int index = zs::TimeZoneIndexAt(zone, zones_.Zones);
        ASSERT_GE(index, 0) << c.name;
        EXPECT_EQ(zones_.Zones[static_cast<std::size_t>(index)].Bias, -60 * c.hours);
    }
}

// Places where the clocks of two sides meet within a few kilometres, the Antarctic stations at
// zone.tab's coordinates and the South Pole, which keeps McMurdo's time.
TEST_F(ZoneMapTest, PlacesBesideABorderGetTheirOwnZone) {
    const struct {
        const char* place;
        double lat;
        double lon;
        const char* iana;
    } cases[] = {
        {"Gaza City", 31.5017, 34.4668, "Asia/Gaza"},
        {"Khan Yunis", 31.3462, 34.3063, "Asia/Gaza"},
        {"Rafah", 31.2870, 34.2500, "Asia/Gaza"},
        // geo-tz's Gaza stops at the shore; its territorial sea is added.
        {"the sea 5 km off Gaza City", 31.5200, 34.4000, "Asia/Gaza"},
        {"Ceuta", 35.8894, -5.3213, "Africa/Ceuta"},
        {"Melilla", 35.2923, -2.9381, "Africa/Ceuta"},
        {"Brest (Belarus)", 52.0976, 23.7341, "Europe/Minsk"},
        {"Sinuiju", 40.1006, 124.3981, "Asia/Pyongyang"},
        {"Agartala", 23.8315, 91.2868, "Asia/Kolkata"},
        {"Yuma", 32.6927, -114.6277, "America/Phoenix"},
        {"Troll", -72.0114, 2.5350, "Antarctica/Troll"},
        {"McMurdo", -77.8333, 166.6000, "Antarctica/McMurdo"},
        {"Casey", -66.2833, 110.5167, "Antarctica/Casey"},
        {"Davis", -68.5833, 77.9667, "Antarctica/Davis"},
        {"Mawson", -67.6000, 62.8833, "Antarctica/Mawson"},
        {"Vostok", -78.4000, 106.9000, "Antarctica/Vostok"},
        {"Palmer", -64.8000, -64.1000, "Antarctica/Palmer"},
        {"Rothera", -67.5667, -68.1333, "Antarctica/Rothera"},
        {"Syowa", -69.0061, 39.5900, "Antarctica/Syowa"},
        {"Dumont d'Urville", -66.6667, 140.0167, "Antarctica/DumontDUrville"},
        {"Macquarie Island", -54.6200, 158.8600, "Antarctica/Macquarie"},
        {"South Pole", -90.0, 0.0, "Antarctica/McMurdo"},
    };
    for (const auto& c : cases) {
        const zs::ZoneAtPoint zone = zs::ZoneAt(c.lat, c.lon);
        EXPECT_FALSE(zone.atSea) << c.place;
        EXPECT_FALSE(zone.noZone) << c.place;
        EXPECT_EQ(zone.iana, c.iana) << c.place;
        EXPECT_GE(zs::TimeZoneIndexAt(zone, zones_.Zones), 0) << c.place;
    }
}

// Away from its stations Antarctica's land keeps no zone (and is not sea); its open sea is sea.
TEST_F(ZoneMapTest, AntarcticLandAwayFromTheStationsHasNoZone) {
    const struct {
        double lat;
        double lon;
        int hours;
    } land[] = {{-80.0, 120.0, 8}, {-80.0, -100.0, -7}, {-75.0, 40.0, 3}, {-85.0, 0.0, 0}};
    for (const auto& c : land) {
        const zs::ZoneAtPoint zone = zs::ZoneAt(c.lat, c.lon);
        EXPECT_TRUE(zone.noZone) << c.lat << ' ' << c.lon;
        EXPECT_FALSE(zone.atSea) << c.lat << ' ' << c.lon;
        EXPECT_TRUE(zone.iana.empty());
        EXPECT_EQ(zone.nauticalHours, c.hours);
        const int index = zs::TimeZoneIndexAt(zone, zones_.Zones);
        ASSERT_GE(index, 0);
        EXPECT_EQ(zones_.Zones[static_cast<std::size_t>(index)].Bias, -60 * c.hours);
    }
    const zs::ZoneAtPoint rossSea = zs::ZoneAt(-72.0, -175.0);
    EXPECT_TRUE(rossSea.atSea);
    EXPECT_FALSE(rossSea.noZone);
}

// Points within 15 km of a border between two clocks, with the zone geo-tz's own lookup gives
// each (tools/mapgen zonemap.js); the map must name the same zone for 98% of them.
TEST_F(ZoneMapTest, NamesTheRightZoneBesideBorders) {
    std::ifstream file(ZS_TEST_SAMPLE_DIR "/zone_border_sample.tsv");
    ASSERT_TRUE(file.is_open());
    std::string line;
    std::getline(file, line);
    int points = 0;
    int right = 0;
    std::vector<std::string> wrong;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        double lat = 0;
        double lon = 0;
        std::string iana;
        fields >> lat >> lon >> iana;
        ++points;
        const zs::ZoneAtPoint zone = zs::ZoneAt(lat, lon);
        if (zone.iana == iana) {
            ++right;
        } else if (wrong.size() < 20) {
            wrong.push_back(line + " -> " + (zone.atSea ? std::string("sea") : std::string(zone.iana)));
        }
    }
    EXPECT_GE(points, 1000);
    EXPECT_GE(right * 100, points * 98) << right << " of " << points;
    std::cout << "  " << right << " of " << points << " right\n";
    for (const auto& w : wrong) {
        std::cout << "  " << w << '\n';
    }
}

// Fine cells of blocks of every stored form, at their centres, with the zone the generator painted
// there: each must be read back exactly.
TEST_F(ZoneMapTest, ReadsEveryFormOfBlockExactly) {
    std::ifstream file(ZS_TEST_SAMPLE_DIR "/zone_block_sample.tsv");
    ASSERT_TRUE(file.is_open());
    std::string line;
    std::getline(file, line);
    int points = 0;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        double lat = 0;
        double lon = 0;
        std::string expected;
        fields >> lat >> lon >> expected;
        ++points;
        const zs::ZoneAtPoint zone = zs::ZoneAt(lat, lon);
        const std::string got = zone.atSea ? "sea" : zone.noZone ? "none" : std::string(zone.iana);
        EXPECT_EQ(got, expected) << line;
    }
    EXPECT_GE(points, 100);
}

TEST_F(ZoneMapTest, PolesEdgesAndNonNumbersStayInside) {
    for (const double lat : {90.0, -90.0, 95.0, -1e9}) {
        for (const double lon : {-180.0, 180.0, 540.0, -1e12}) {
            (void)zs::ZoneAt(lat, lon);
        }
    }
    EXPECT_TRUE(zs::ZoneAt(std::nan(""), 10.0).atSea);
    EXPECT_TRUE(zs::ZoneAt(10.0, INFINITY).atSea);
}

// The sample holds random points north of 60 S where geo-tz has a zone, with that zone's offsets
// at two moments (tools/mapgen zonemap.js); the map and the stored rules must give the same for 99%.
TEST_F(ZoneMapTest, AgreesWithGeoTzOnTheSample) {
    // Found by its path, not the working folder: the time sweep runs the tests from the top folder.
    std::ifstream file(ZS_TEST_SAMPLE_DIR "/zone_map_sample.tsv");
    ASSERT_TRUE(file.is_open());
    std::string line;
    std::getline(file, line);
    std::istringstream head(line);
    std::string column;
    std::vector<zs::UtcSeconds> moments;
    for (int i = 0; std::getline(head, column, '\t'); ++i) {
        if (i >= 3) {
            moments.push_back(*zs::ParseIsoUtc(column));
        }
    }
    ASSERT_EQ(moments.size(), 2U);
    int points = 0;
    int agreeing = 0;
    std::vector<std::string> disagreeing;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        double lat = 0;
        double lon = 0;
        std::string iana;
        std::int64_t first = 0;
        std::int64_t second = 0;
        fields >> lat >> lon >> iana >> first >> second;
        ++points;
        if (OffsetEast(lat, lon, moments[0]) == first && OffsetEast(lat, lon, moments[1]) == second) {
            ++agreeing;
        } else if (disagreeing.size() < 20) {
            disagreeing.push_back(line + " -> " + std::string(zs::ZoneAt(lat, lon).iana));
        }
    }
    EXPECT_GE(points, 1000);
    EXPECT_GE(agreeing * 100, points * 99) << agreeing << " of " << points;
    for (const auto& d : disagreeing) {
        std::cout << "  " << d << '\n';
    }
}

}  // namespace
