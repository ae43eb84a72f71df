/*
 * Checks the generated polygon table. Its counts must match the generated constants, its rings
 * must sit back to back in one point block, each point must decode to a unit vector and re-encode
 * to the same integers, and rings must close implicitly without repeated points. The ring helpers
 * are first tried on small hand-made rings and only then used on the real data. The StoredRings
 * fixture converts the whole table to lon/lat rings and codes once per suite, and its tests share
 * them to check that every ring is simple and that known places come out as land or water.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "map_geometry.h"
#include "mapdata/map_tables.h"

namespace zs {
namespace {

using test::LonLat;

// The static members are built in SetUpTestSuite and deleted in TearDownTestSuite, so the table is
// converted once for all tests of the suite; they are null outside it.
class StoredRings : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        rings_ = new std::vector<std::vector<LonLat>>();
        codes_ = new std::vector<int>();
        for (const MapPolygon& polygon : MapPolygonTable()) {
            rings_->push_back(test::RingLonLat(polygon));
            codes_->push_back(polygon.code);
        }
    }
    static void TearDownTestSuite() {
        delete rings_;
        delete codes_;
    }
    // Takes latitude first, but LonLat is built as {lon, lat}.
    static int LandAt(double lat, double lon) { return test::LandValue(*rings_, *codes_, {lon, lat}); }

    static std::vector<std::vector<LonLat>>* rings_;
    static std::vector<int>* codes_;
};
std::vector<std::vector<LonLat>>* StoredRings::rings_ = nullptr;
std::vector<int>* StoredRings::codes_ = nullptr;

TEST(MapPolygonTable, SizesAreThoseOfTheGeneratedData) {
    const auto table = MapPolygonTable();
    ASSERT_EQ(table.size(), static_cast<std::size_t>(kMapPolygonCount));
    int points = 0;
    int land = 0;
    int lakes = 0;
    for (const MapPolygon& polygon : table) {
        points += polygon.pointCount;
        land += polygon.code == kLandCode ? 1 : 0;
        lakes += polygon.code == kLakeCode ? 1 : 0;
    }
    EXPECT_EQ(points, kMapPolygonPointCount);
    EXPECT_EQ(land, kLandPolygonCount);
    EXPECT_EQ(lakes, kLakePolygonCount);
    // Holds only if no polygon carries a code other than the land and lake codes.
    EXPECT_EQ(land + lakes, kMapPolygonCount) << "every code is +1 or -1";
}

TEST(MapPolygonTable, RingsFollowEachOtherInOneBlock) {
    const auto table = MapPolygonTable();
    for (std::size_t i = 1; i < table.size(); ++i) {
        // Each ring's points must start right after the previous ring's last point.
        EXPECT_EQ(table[i].points, table[i - 1].points + table[i - 1].pointCount) << "ring " << i;
    }
}

TEST(MapPolygonTable, EveryPointDecodesToAUnitVector) {
    for (const MapPolygon& polygon : MapPolygonTable()) {
        for (int i = 0; i < polygon.pointCount; ++i) {
            const Vec3 v = DecodeMapPoint(polygon.points[i]);
            // ASSERT ends the test at the first bad point rather than reporting every one.
            ASSERT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 1.0, 0.00003) << "point " << i;
        }
    }
}

TEST(MapPolygonTable, EncodingAStoredPointGivesItBack) {
    for (const MapPolygon& polygon : MapPolygonTable()) {
        for (int i = 0; i < polygon.pointCount; ++i) {
            const MapPoint& p = polygon.points[i];
            const MapPoint again = EncodeMapPoint(DecodeMapPoint(p));
            // Decoding and then encoding a stored point must give back the same three integers.
            ASSERT_TRUE(again.x == p.x && again.y == p.y && again.z == p.z) << "point " << i;
        }
    }
}

TEST(EncodeMapPoint, RoundsHalfAwayFromZero) {
    // Each of the first two components is exactly half a step from zero, so it must round to 1 or
    // -1 rather than 0; a component of 1.0 is expected to encode as 30000.
    const MapPoint p = EncodeMapPoint({0.5 / kMapPointScale, -0.5 / kMapPointScale, 1.0});
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.y, -1);
    EXPECT_EQ(p.z, 30000);
}

// The closing edge is implicit: a repeated first point (or any repeated neighbour) would be a
// zero-length edge, and fewer than three points cannot enclose anything.
TEST(MapPolygonTable, RingsAreClosedImplicitlyWithoutRepeats) {
    const auto table = MapPolygonTable();
    for (std::size_t r = 0; r < table.size(); ++r) {
        const MapPolygon& polygon = table[r];
        ASSERT_GE(polygon.pointCount, 3) << "ring " << r;
        for (int i = 0; i < polygon.pointCount; ++i) {
            const MapPoint& a = polygon.points[i];
            // The modulo pairs the last point with the first, so the implicit closing edge is
            // checked too.
            const MapPoint& b = polygon.points[(i + 1) % polygon.pointCount];
            EXPECT_FALSE(a.x == b.x && a.y == b.y && a.z == b.z) << "ring " << r << " point " << i;
        }
    }
}

// The ring checks below are only as good as the helpers: small rings they must tell apart.
TEST(RingCheckHelpers, TellSimpleRingsFromFoldedOnes) {
    struct Case {
        const char* name;
        std::vector<LonLat> ring;
        // True when SelfIntersections should find no pair at all.
        bool simple;
    };
    // The self-touching ring visits (1, 1) twice, so edges 1 and 4 meet there. In the
    // repeated-point ring, edges 0 and 2 meet at the shared point and are two apart, so they are
    // not skipped as neighbours. The date-line square has its two crossing edges cut, and the
    // halves of each are skipped as one edge.
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
        {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, false},
        {"touches itself at a point", {{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 1}}, false},
        {"square across the date line", {{179, 0}, {-179, 0}, {-179, 1}, {179, 1}}, true},
        {"repeats a point (west longitudes)",
         {{-130.1051, 54.4069}, {-130.00007610443322, 54.3142}, {-130.00007610443322, 54.3142}, {-130.2222, 54.4812}},
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(test::SelfIntersections(c.ring).empty(), c.simple) << c.name;

    // A ring round the south pole without any point on the pole line, and a lake in a square.
    const std::vector<LonLat> polar = {{0, -70}, {120, -70}, {-120, -70}};
    const std::vector<LonLat> land = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<LonLat> lake = {{2, 2}, {8, 2}, {8, 8}, {2, 8}};
    const std::vector<std::vector<LonLat>> rings = {polar, land, lake};
    const std::vector<int> codes = {kLandCode, kLandCode, kLakeCode};
    EXPECT_EQ(test::LandValue(rings, codes, {45, -89.9}), 1);
    EXPECT_EQ(test::LandValue(rings, codes, {-170, -80}), 1);
    EXPECT_EQ(test::LandValue(rings, codes, {45, -60}), 0);
    // (1, 1) lies inside the land square only, so 1; (5, 5) lies inside the land and the lake, so
    // 1 + lake code = 0.
    EXPECT_EQ(test::LandValue(rings, codes, {1, 1}), 1);
    EXPECT_EQ(test::LandValue(rings, codes, {5, 5}), 0);
}

TEST_F(StoredRings, EveryRingIsSimple) {
    for (std::size_t r = 0; r < rings_->size(); ++r) {
        const auto crossings = test::SelfIntersections((*rings_)[r]);
        // gtest builds this message only when the expectation fails, so front() is reached only
        // when crossings is not empty.
        EXPECT_TRUE(crossings.empty()) << "ring " << r << " edges " << crossings.front().first << " and "
                                       << crossings.front().second << " meet";
    }
}

// Latitude comes before longitude here, the order LandAt takes.
struct Place {
    const char* name;
    double lat;
    double lon;
};

TEST_F(StoredRings, GreatLakesAreWater) {
    const Place lakes[] = {
        {"Caspian Sea", 42.0, 51.0},      {"Lake Superior", 47.6, -87.5},  {"Lake Michigan", 43.5, -87.0},
        {"Lake Huron", 44.8, -82.4},      {"Lake Erie", 42.2, -81.2},      {"Lake Ontario", 43.65, -77.8},
        {"Lake Victoria", -1.0, 33.0},    {"Lake Tanganyika", -6.5, 29.6}, {"Lake Malawi", -12.0, 34.6},
        {"Lake Baikal", 53.5, 108.1},     {"Lake Ladoga", 60.8, 31.5},     {"Lake Onega", 61.7, 35.4},
        {"Great Bear Lake", 66.0, -121.0}, {"Great Slave Lake", 61.5, -114.0},
        {"Lake Titicaca", -15.8, -69.4},  {"Lake Winnipeg", 52.5, -97.8},
    };
    // Each lake point must sum to 0, so the lake ring has to cancel the land ring around it.
    for (const Place& lake : lakes) EXPECT_EQ(LandAt(lake.lat, lake.lon), 0) << lake.name;
}

TEST_F(StoredRings, LandAndSeaWhereExpected) {
    const Place land[] = {
        {"Sahara", 23.0, 10.0},
        {"Siberia", 62.0, 100.0},
        {"Greenland", 75.0, -40.0},
        {"South pole (Antarctica is one ring round it)", -90.0, 0.0},
        {"Antarctica behind the date line", -80.0, 180.0},
        {"Chukotka west of 180", 67.0, 179.9},
        {"Chukotka east of 180", 66.0, -179.9},
        {"Manitoulin Island in Lake Huron", 45.8, -82.0},
        {"Fiji", -17.8, 178.0},
    };
    // The pole and date-line points test the northward ray and the longitude wrap at their
    // extremes.
    for (const Place& place : land) EXPECT_EQ(LandAt(place.lat, place.lon), 1) << place.name;
    const Place sea[] = {
        {"Atlantic", 0.0, -30.0},
        {"Pacific at the date line", 0.0, 180.0},
        {"North pole", 90.0, 0.0},
        {"Bering Strait", 65.8, -169.0},
        {"Mediterranean", 35.0, 18.0},
    };
    // The north pole always gives 0: crossing latitudes are interpolated between ring latitudes of
    // at most 90, so none lies strictly north of it.
    for (const Place& place : sea) EXPECT_EQ(LandAt(place.lat, place.lon), 0) << place.name;
}

}  // namespace
}  // namespace zs
