/*
 * Builds a scene from the fixture's settings, three test locations and a single UTC zone, pairs it
 * with fixed marker rectangles, and checks the accessible list that ReadablePlaces and
 * BuildAccessibleList make from them. Every test goes through ListAt, so only the moment changes
 * between runs. The tests check which places are named, in what reading order, and how the names
 * and the window name change when the clock moves one minute.
 */
#include "access/readable_places.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock/civil_time.h"
#include "location_records.h"
#include "scene/scene_builder.h"

namespace zs {
namespace {

// The scene builder's places with the information window's lines, as the window will tell them,
// and a step of the clock telling the new times.
class ReadablePlacesTest : public ::testing::Test {
protected:
    // With markers, names and time on and the difference from here and sunrise/sunset off, each
    // name comes out as "City Country (UTC offset) time", as the expected strings below spell out.
    ReadablePlacesTest() {
        settings_.DisplayMarkers = settings_.DisplayLocations = settings_.DisplayTime = 1;
        settings_.TimeFormat = 0;
        settings_.DifferenceFromHere = 0;
        settings_.SunriseSunset = 0;
        // The single zone sits at index 0, the index test::Place gives by default, so every offset
        // reads +0:00.
        TimeZoneRecord utc;
        SetText(utc.Name, "UTC");
        zones_.Zones.push_back(utc);
    }

    AccessibleList ListAt(UtcSeconds time) const {
        const FrameScene scene = BuildScene(settings_, locations_, &zones_, time);
        // Tokyo's marker east of London's on the same row; the hidden city has none.
        const MarkerHitList hits{{400, 96, 409, 105, 2}, {100, 100, 109, 109, 0}};
        // Each hit ends with its location index. Tokyo's centre (100) and London's (104) are less
        // than a marker's height apart, so they share a row and London, further west, comes first.
        return BuildAccessibleList(ReadablePlaces(scene, hits, locations_, zones_, settings_, std::nullopt), time);
    }

    SettingsRecord settings_ = SettingsRecord::Defaults();
    CTimeZones zones_;
    // The middle location is not shown and has no hit, so the window names 2 cities.
    const std::vector<LocationRecord> locations_{test::Place("London", "United Kingdom"),
                                                 test::Place("Hidden", "Nowhere", false),
                                                 test::Place("Tokyo", "Japan")};
};

TEST_F(ReadablePlacesTest, EachMarkedPlaceWithItsLabelAndInformationInReadingOrder) {
    const AccessibleList list = ListAt(*ParseIsoUtc("2026-12-16T21:08:00Z"));
    EXPECT_EQ(list.name, "Zonescape: 2 cities, Wednesday 16 December 2026, 21:08 UTC");
    ASSERT_EQ(list.places.size(), 2U);
    EXPECT_EQ(list.places[0].locationIndex, 0);
    EXPECT_EQ(list.places[0].marker, (PixelRect{100, 100, 109, 109}));
    EXPECT_EQ(list.places[1].locationIndex, 2);
    for (const AccessiblePlace& place : list.places) {
        EXPECT_NE(place.name.find("9:08 PM"), std::string::npos) << place.name;
    }
    // 21:08 UTC with TimeFormat 0 reads as 9:08 PM.
    EXPECT_EQ(list.places[0].name, "London United Kingdom (UTC +0:00) 9:08 PM");
    EXPECT_EQ(list.places[1].name, "Tokyo Japan (UTC +0:00) 9:08 PM");
}

TEST_F(ReadablePlacesTest, AStepOfTheClockRenamesThePlacesInPlace) {
    const AccessibleList before = ListAt(*ParseIsoUtc("2026-12-16T21:08:00Z"));
    const AccessibleList after = ListAt(*ParseIsoUtc("2026-12-16T21:09:00Z"));
    EXPECT_NE(after.places[0].name.find("9:09 PM"), std::string::npos) << after.places[0].name;
    // Only the time text moves, so both names change while the order and markers stay the same.
    const AccessibleChanges changes = CompareAccessibleLists(before, after);
    EXPECT_TRUE(changes.windowNameChanged);
    EXPECT_FALSE(changes.reordered);
    EXPECT_EQ(changes.namesChanged, (std::vector<std::size_t>{0, 1}));
}

}  // namespace
}  // namespace zs
