/*
 * Checks how BuildScene turns the settings, the location list, the time zones and a moment into a
 * frame scene, and how RenderOptionsFrom copies settings into render options. The fixture turns
 * markers, labels and time on, holds one zone named UTC at index 0 and a fixed noon. Its four
 * locations cover a shown capital, a shown place with no known size, a hidden city and a shown
 * city whose zone index points past the zone list. The tests check which places are kept and how
 * they are labelled, that every location gets a rank, the room-claiming order, and each setting's
 * own option.
 */
#include "scene/scene_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock/civil_time.h"
#include "timezones/records.h"

namespace zs {
namespace {

// Every location gets the same coordinates, so the place checks test copying rather than
// geography. shown sets exactly kLocationShown or no flag, and zoneIndex defaults to 0, the
// fixture's only zone.
LocationRecord Location(std::string_view country, std::string_view name, bool shown, int zoneIndex = 0) {
    LocationRecord location;
    SetText(location.Country, country);
    SetText(location.Name, name);
    location.Latitude = 51.5;
    location.Longitude = -0.1;
    location.Flags = shown ? kLocationShown : 0;
    location.TimeZoneIndex = zoneIndex;
    return location;
}

class SceneBuilder : public ::testing::Test {
protected:
    SceneBuilder() {
        // All three switches are on so that BuildScene makes places and gives them labels; the
        // other tests turn them off one at a time.
        settings_.DisplayMarkers = settings_.DisplayLocations = settings_.DisplayTime = 1;
        settings_.TimeFormat = 0;
        // Only index 0 exists, so Paris's zone index 99 falls outside the list.
        TimeZoneRecord utc;
        SetText(utc.Name, "UTC");
        zones_.Zones.push_back(utc);
    }
    SettingsRecord settings_ = SettingsRecord::Defaults();
    CTimeZones zones_;
    // A fixed moment makes every label the same on each run; the parse is dereferenced because the
    // literal is a valid UTC time.
    const UtcSeconds noon_ = *ParseIsoUtc("2026-12-15T12:00:00Z");
    // An installed capital, a place of the user's, a hidden installed city, a city in a zone that
    // does not exist.
    const std::vector<LocationRecord> locations_{Location("United Kingdom", "London", true),
                                                 Location("United Kingdom", "My Office", true),
                                                 Location("United States", "New York", false),
                                                 Location("France", "Paris", true, 99)};
};

// Only shown locations are marked, in the list's order and by their index; every location has its
// rank, known for the installed ones only.
TEST_F(SceneBuilder, ShownLocationsWithLabelsAndEveryLocationsRank) {
    const FrameScene scene = BuildScene(settings_, locations_, &zones_, noon_);
    EXPECT_EQ(scene.time, noon_);
    ASSERT_EQ(scene.places.size(), 3u);
    EXPECT_EQ(scene.places[0].locationIndex, 0);
    EXPECT_EQ(scene.places[1].locationIndex, 1);
    // The hidden New York at index 2 is skipped, so the third place carries index 3. locationIndex
    // is the position in locations_, not in places.
    EXPECT_EQ(scene.places[2].locationIndex, 3);
    // The expected label comes from LabelText with the same inputs, so the test does not depend on
    // how the time is formatted.
    EXPECT_EQ(scene.places[0].label, LabelText(locations_[0], &zones_, settings_, noon_));
    EXPECT_NE(scene.places[0].label, "London") << "with its local time";
    // A zone index with no zone behind it gives the bare name instead of failing.
    EXPECT_EQ(scene.places[2].label, "Paris") << "no zone, no time";
    EXPECT_DOUBLE_EQ(scene.places[0].latitude, 51.5);
    EXPECT_DOUBLE_EQ(scene.places[0].longitude, -0.1);

    // Ranks cover all four locations, the hidden one included, while places holds only three.
    ASSERT_EQ(scene.ranks.size(), locations_.size());
    EXPECT_TRUE(scene.ranks[0].capital);
    EXPECT_GT(scene.ranks[0].population, 1000000);
    EXPECT_EQ(scene.ranks[1].population, 0) << "a place of the user's is not known";
    // New York is hidden but is still ranked, and it is larger than London.
    EXPECT_GT(scene.ranks[2].population, scene.ranks[0].population);
    EXPECT_FALSE(scene.ranks[2].capital);
    // The larger population claims room first even against a capital, and any known population
    // (greater than 0) comes before an unknown one.
    EXPECT_TRUE(ClaimsRoomFirst(2, 0, scene.ranks)) << "New York before London";
    EXPECT_TRUE(ClaimsRoomFirst(0, 1, scene.ranks)) << "a known size before an unknown one";
}

TEST_F(SceneBuilder, NoNamesWithoutLabelsAndNoPlacesWithoutMarkers) {
    // With labels off, the places are still built but their labels are empty.
    settings_.DisplayLocations = 0;
    const FrameScene unnamed = BuildScene(settings_, locations_, &zones_, noon_);
    ASSERT_EQ(unnamed.places.size(), 3u);
    EXPECT_FALSE(unnamed.options.labels);
    for (const ShownPlace& place : unnamed.places) {
        EXPECT_EQ(place.label, "");
    }
    // With markers off, no place is built at all.
    settings_.DisplayMarkers = 0;
    const FrameScene none = BuildScene(settings_, locations_, &zones_, noon_);
    EXPECT_FALSE(none.options.markers);
    EXPECT_TRUE(none.places.empty());
    // An empty list with a null zone pointer gives an empty scene.
    EXPECT_TRUE(BuildScene(SettingsRecord::Defaults(), {}, nullptr, noon_).places.empty());
}

// The options carry what the frame needs of the settings, each setting to its own option.
TEST_F(SceneBuilder, OptionsFollowTheSettings) {
    // Every setting gets a value different from its default and from its neighbours, and each
    // colour gets its own triple, so two swapped fields cannot both pass.
    settings_.Projection = Projection::Globe;
    settings_.ViewFrom = ViewFrom::FixedPosition;
    settings_.Latitude = 12.5;
    settings_.Longitude = -33.0;
    settings_.Magnification = 77.0;
    settings_.UseShading = 1;
    settings_.DayShadePercentage = 90;
    settings_.NightShadePercentage = 7;
    settings_.DisplayEarthShadow = 1;
    settings_.DisplayTimeZonesSea = 1;
    settings_.DisplayTimeZonesLand = 0;
    settings_.DisplayDateLine = 0;
    settings_.DisplayGreenwichMeridian = 1;
    settings_.DisplayEquator = 0;
    settings_.UseDefaultColours = 0;
    settings_.TextColour = MakeColour(1, 2, 3);
    settings_.WaterColour = MakeColour(4, 5, 6);
    settings_.LandColour = MakeColour(7, 8, 9);
    settings_.DateLineColour = MakeColour(10, 11, 12);
    settings_.TimeZoneWaterColour = MakeColour(13, 14, 15);
    settings_.TimeZoneLandColour = MakeColour(16, 17, 18);
    settings_.EquatorColour = MakeColour(19, 20, 21);
    settings_.TextFont.lfHeight = -17;
    const RenderOptions o = RenderOptionsFrom(settings_);
    EXPECT_TRUE(o.globe);
    EXPECT_FALSE(o.viewFromSun);
    EXPECT_EQ(o.latitude, 12.5);
    EXPECT_EQ(o.longitude, -33.0);
    EXPECT_EQ(o.magnification, 77.0);
    EXPECT_TRUE(o.shading);
    EXPECT_EQ(o.dayShadePercentage, 90);
    EXPECT_EQ(o.nightShadePercentage, 7);
    EXPECT_TRUE(o.earthShadow);
    EXPECT_TRUE(o.seaZoneLines);
    EXPECT_FALSE(o.landZoneLines);
    EXPECT_FALSE(o.dateLine);
    EXPECT_TRUE(o.greenwichMeridian);
    EXPECT_FALSE(o.equator);
    EXPECT_TRUE(o.markers && o.labels);
    EXPECT_FALSE(o.defaultColours);
    EXPECT_EQ(o.textColour, MakeColour(1, 2, 3));
    EXPECT_EQ(o.waterColour, MakeColour(4, 5, 6));
    EXPECT_EQ(o.landColour, MakeColour(7, 8, 9));
    EXPECT_EQ(o.dateLineColour, MakeColour(10, 11, 12));
    EXPECT_EQ(o.zoneWaterColour, MakeColour(13, 14, 15));
    EXPECT_EQ(o.zoneLandColour, MakeColour(16, 17, 18));
    EXPECT_EQ(o.equatorColour, MakeColour(19, 20, 21));
    EXPECT_EQ(o.labelFont.lfHeight, -17);
    // Switching both enums to their other value checks that each boolean also follows the setting
    // in the other direction.
    settings_.ViewFrom = ViewFrom::Sun;
    settings_.Projection = Projection::Mercator;
    EXPECT_TRUE(RenderOptionsFrom(settings_).viewFromSun);
    EXPECT_FALSE(RenderOptionsFrom(settings_).globe);
}

}  // namespace
}  // namespace zs
