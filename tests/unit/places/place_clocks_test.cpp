/*
 * Tests how a clock is chosen for a location record, a map point or a gazetteer place. The data
 * comes from zone records loaded from the test data folder and from ZoneSources, which hold zone
 * histories, the place-zone map and the installed locations. When an IANA zone is found and
 * histories are loaded, the clock follows that zone's history rather than the yearly rule of its
 * zone record. At() gives minutes west of UTC, so UTC-4 reads as 240.
 */
#include "places/place_clocks.h"

#include <gtest/gtest.h>

#include <string>

#include "places/gazetteer.h"
#include "places/place_search.h"
#include "timezones/data_files.h"

namespace zs {
namespace {

// value() throws bad_optional_access on text that does not parse, which fails the test.
UtcSeconds At(std::string_view iso) { return ParseIsoUtc(iso).value(); }

class PlaceClocks : public testing::Test {
protected:
    // Each ASSERT ends the test early when the installed data is absent.
    void SetUp() override {
        ASSERT_TRUE(LoadTimeZones(ZS_TEST_DATA_DIR, zones_));
        sources_ = LoadZoneSources(ZS_TEST_DATA_DIR);
        ASSERT_TRUE(sources_.histories && sources_.placeZones);
        ASSERT_FALSE(sources_.installed.Locations.empty());
    }

    // Searches by name one record at a time; on a miss it records a failure and returns the first
    // record, so the caller still holds a valid reference.
    const LocationRecord& Installed(std::string_view name) const {
        for (const LocationRecord& l : sources_.installed.Locations) {
            if (TextOf(l.Name) == name) {
                return l;
            }
        }
        ADD_FAILURE() << name << " is not installed";
        return sources_.installed.Locations.front();
    }

    // Returns -1 after recording a failure when no zone record has that name.
    std::int32_t ZoneIndex(std::string_view name) const {
        for (std::size_t i = 0; i < zones_.Zones.size(); ++i) {
            if (TextOf(zones_.Zones[i].Name) == name) {
                return static_cast<std::int32_t>(i);
            }
        }
        ADD_FAILURE() << name << " is not a zone";
        return -1;
    }

    CTimeZones zones_;
    ZoneSources sources_;
};

// Havana keeps -04 all winter until November 2027 (tz 2026f): only its history knows, its zone
// record's yearly rule gives -05.
TEST_F(PlaceClocks, EachLocationTakesItsIanaZoneByTheRule) {
    const UtcSeconds winter = At("2027-01-15T12:00:00Z");
    const LocationRecord havana = Installed("Havana");
    // Copied and renamed, so it is no longer the installed record but keeps its position and zone
    // index.
    LocationRecord mine = havana;
    SetText(mine.Name, "My house");
    LocationRecord elsewhere = mine;
    // Puts the record on a zone that does not match the one the map gives, so no IANA zone is
    // found and the record's rule gives 300 minutes west.
    elsewhere.TimeZoneIndex = ZoneIndex("Eastern Standard Time");
    LocationRecord moved = havana;
    moved.Latitude += 0.01;  // no longer the installed record: found by the zone map instead
    const struct {
        const char* what;
        LocationRecord location;
        std::string_view iana;
        std::int64_t minutesWest;
    } cases[] = {
        {"installed", havana, "America/Havana", 240},
        {"the user's own, on the zone the map gives", mine, "America/Havana", 240},
        {"the user's own, on another zone", elsewhere, "", 300},
        {"an installed city moved a little", moved, "America/Havana", 240},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IanaZoneOfLocation(c.location, zones_, sources_), c.iana) << c.what;
        // 240 minutes west is UTC-4 and 300 is UTC-5; only a history-backed clock gives 240 here.
        EXPECT_EQ(ClockOfLocation(c.location, zones_, sources_, true)->At(winter).minutes, c.minutesWest) << c.what;
    }
}

TEST_F(PlaceClocks, WithoutHistoriesEveryPlaceKeepsItsRecord) {
    // Empty sources: no histories, no place map and no installed list.
    const ZoneSources none;
    const LocationRecord havana = Installed("Havana");
    EXPECT_EQ(IanaZoneOfLocation(havana, zones_, none), "America/Havana");  // by the zone map
    const std::optional<ZoneClock> clock = ClockOfLocation(havana, zones_, none, true);
    ASSERT_TRUE(clock);
    // Without a history, the clock falls back to the zone record's yearly rule, which gives 300
    // minutes rather than 240.
    EXPECT_EQ(clock->history, nullptr);
    EXPECT_EQ(clock->At(At("2027-01-15T12:00:00Z")).minutes, 300);
}

TEST_F(PlaceClocks, PointsAndMissingZones) {
    const UtcSeconds t = At("2027-01-15T12:00:00Z");
    const ZoneAtPoint sea{true, "", "", -5};
    // At sea the nautical hours decide: -5 hours is 300 minutes west.
    EXPECT_EQ(ClockOfPoint(sea, -75.0, zones_, sources_, true).At(t).minutes, 300);
    // Named by the map but known to neither file: the longitude's nautical hours.
    const ZoneAtPoint unknown{false, "Nowhere/Land", "No Such Standard Time", 0};
    // Longitude 45 gives 45 / 15 = 3 hours east, which is -180 minutes west.
    EXPECT_EQ(ClockOfPoint(unknown, 45.0, zones_, sources_, true).At(t).minutes, -180);
    const ZoneAtPoint havana = ZoneAt(23.13, -82.36);
    EXPECT_EQ(ClockOfPoint(havana, -82.36, zones_, sources_, true).At(t).minutes, 240);
    LocationRecord noZone = Installed("Havana");
    // 9999 lies past the zone table, so no clock is made.
    noZone.TimeZoneIndex = 9999;
    EXPECT_FALSE(ClockOfLocation(noZone, zones_, sources_, true));
}

// The places that give their name to a zone are found by it, first, each on its own zone's time:
// Troll keeps +00 in December though the zone record it maps to is Central Europe's.
TEST_F(PlaceClocks, PlacesNamingAZoneAreFoundFirstOnTheirOwnTime) {
    const GazetteerLoad load = LoadGazetteerFile(std::filesystem::path(ZS_TEST_DATA_DIR) / "Gazetteer.dat");
    ASSERT_EQ(load.status, GazetteerStatus::Ok);
    const PlaceIndex index(load.gazetteer);
    const UtcSeconds december = At("2026-12-18T12:00:00Z");
    struct Case {
        const char* typed;
        const char* country;
        int minutesEastOfUtc;
    };
    const Case cases[] = {
        {"Troll", "Antarctica", 0},          {"McMurdo", "Antarctica", 780},
        {"Eucla", "Australia", 525},         {"Lord Howe Island", "Australia", 660},
        {"Kiritimati", "Kiribati", 840},     {"Nome", "United States", -540},
        {"Gaza", "Palestine", 120},          {"Agartala", "India", 330},
    };
    for (const Case& c : cases) {
        // Each name is searched with a limit of one, so only the top match is checked.
        const std::vector<PlaceMatch> found = index.Search(c.typed, 1);
        ASSERT_EQ(found.size(), 1U) << c.typed;
        const Place& place = load.gazetteer.places[found[0].place];
        EXPECT_EQ(load.gazetteer.countries[place.country], c.country) << c.typed;
        const std::optional<ZoneClock> clock = ClockOfPlace(found[0].place, place, zones_, sources_, true);
        ASSERT_TRUE(clock) << c.typed;
        // Minutes are west, so they are negated to compare with minutes east: Eucla's 525 is 8
        // hours 45 minutes.
        EXPECT_EQ(-clock->At(december).minutes, c.minutesEastOfUtc) << c.typed;
    }
}

}  // namespace
}  // namespace zs
