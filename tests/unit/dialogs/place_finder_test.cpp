/*
 * Tests the place finder: it matches typed text against a gazetteer and builds one row per
 * matching place. Each row shows the region, country, zone name and local time. A missing or
 * damaged gazetteer is reported as a single row. A chosen place is cut into a fixed-size location
 * record, which is then appended to the user's list or ticks a matching entry. The tests build a
 * small gazetteer and two fixed-offset zones in memory. Rows are taken at one fixed moment, so the
 * expected clock times are exact.
 */
#include "dialogs/place_finder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock/civil_time.h"

namespace zs::dialogs {
namespace {

// Local time is UTC minus the bias in minutes. At 10:30 UTC, a bias of -120 gives 12:30 and 480
// gives 02:30.
TimeZoneRecord Zone(std::string_view name, std::int32_t bias) {
    TimeZoneRecord zone;
    SetText(zone.Name, name);
    zone.Bias = bias;
    return zone;
}

// Fixed offsets, no daylight rules: the local time is the bias alone.
std::vector<TimeZoneRecord> Zones() { return {Zone("FLE Standard Time", -120), Zone("Pacific Standard Time", 480)}; }

// zone indexes the zones vector passed to Rows. kNoRegion as region leaves the region out of the
// row text.
Place MakePlace(std::string name, std::uint16_t country, std::uint16_t region, double lat, double lon,
                std::uint32_t population, std::uint16_t zone, std::vector<std::string> other = {}) {
    Place place;
    place.name = std::move(name);
    place.otherNames = std::move(other);
    place.country = country;
    place.region = region;
    place.latitude = lat;
    place.longitude = lon;
    place.population = population;
    place.zoneIndex = zone;
    return place;
}

// Tartu has an alternative name, and the two Portlands differ only in region and population. The
// last place names zone 99, beyond the two zones given, and a country longer than a record's
// country field.
GazetteerLoad Fixture() {
    GazetteerLoad load;
    load.status = GazetteerStatus::Ok;
    load.gazetteer.countries = {"Estonia", "United States", "A Country Whose Name Is Longer Than A Record"};
    load.gazetteer.regions = {"Oregon", "Maine"};
    load.gazetteer.places = {
        MakePlace("Tartu", 0, kNoRegion, 58.38, 26.72, 90000, 0, {"Dorpat"}),
        MakePlace("Portland", 1, 0, 45.52, -122.68, 650000, 1),
        MakePlace("Portland", 1, 1, 43.66, -70.26, 68000, 1),
        MakePlace("Nowhere Zone", 2, kNoRegion, 1.0, 1.0, 1000, 99),
    };
    return load;
}

// 2026-01-15 10:30:00 UTC.
const UtcSeconds kMoment = SecondsFromCivil({2026, 1, 15, 10, 30, 0});

// Each row's text must match exactly, and every row must carry a place unless the only row is
// kNoPlaceText. Matching ignores case, and a hit on an alternative name shows that name in
// parentheses. Empty, single-letter (even padded with blanks) and unknown texts give only the
// no-place row.
TEST(PlaceFinderTest, RowsForTypedTexts) {
    const PlaceFinder finder(Fixture());
    const std::vector<TimeZoneRecord> zones = Zones();
    const struct {
        const char* typed;
        std::vector<std::string> rows;
    } cases[] = {
        {"tartu", {"Tartu, Estonia - FLE Standard Time - 12:30"}},
        {"dorpat", {"Tartu (Dorpat), Estonia - FLE Standard Time - 12:30"}},
        // Same names told apart by their regions; the more populous first.
        {"portland",
         {"Portland, Oregon, United States - Pacific Standard Time - 02:30",
          "Portland, Maine, United States - Pacific Standard Time - 02:30"}},
        // A zone the zone file lacks: no zone and no time rather than a wrong one.
        {"nowhere", {"Nowhere Zone, A Country Whose Name Is Longer Than A Record"}},
        {"", {std::string(kNoPlaceText)}},
        {"t", {std::string(kNoPlaceText)}},
        {" t ", {std::string(kNoPlaceText)}},
        {"xyzzy", {std::string(kNoPlaceText)}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> texts;
        bool placesGiven = true;
        // placesGiven stays true only if every row returned has a place attached.
        for (const FinderRow& row : finder.Rows(c.typed, zones, kMoment)) {
            texts.push_back(row.text);
            placesGiven = placesGiven && row.place.has_value();
        }
        EXPECT_EQ(texts, c.rows) << c.typed;
        EXPECT_EQ(placesGiven, c.rows.front() != kNoPlaceText) << c.typed;
    }
}

// For Missing and Damaged loads, Rows returns exactly one row with that status's message and no
// place. Building the finder from a path that does not exist gives the Missing message.
TEST(PlaceFinderTest, FaultOfTheFileInPlaceOfResults) {
    for (const GazetteerStatus status : {GazetteerStatus::Missing, GazetteerStatus::Damaged}) {
        const PlaceFinder finder(GazetteerLoad{status, {}});
        const std::vector<FinderRow> rows = finder.Rows("tartu", Zones(), kMoment);
        ASSERT_EQ(rows.size(), 1U);
        EXPECT_EQ(rows.front().text, GazetteerStatusText(status));
        EXPECT_FALSE(rows.front().place.has_value());
    }
    const PlaceFinder missing(std::filesystem::path("no such folder") / "Gazetteer.dat");
    EXPECT_EQ(missing.Rows("tartu", Zones(), kMoment).front().text, GazetteerStatusText(GazetteerStatus::Missing));
}

TEST(PlaceFinderTest, RecordOfPlaceCutsToTheRecordAndShows) {
    const GazetteerLoad load = Fixture();
    // places[3] has the over-long country name and the zone index no zone has.
    const LocationRecord record = RecordOfPlace(load.gazetteer, load.gazetteer.places[3]);
    EXPECT_EQ(TextOf(record.Name), "Nowhere Zone");
    // The country is cut to its first 31 characters. The index 99 is copied unchanged, and the new
    // record is flagged shown.
    EXPECT_EQ(TextOf(record.Country), "A Country Whose Name Is Longer");  // 31 characters, trimmed
    EXPECT_EQ(record.TimeZoneIndex, 99);
    EXPECT_EQ(record.Flags, kLocationShown);
    EXPECT_DOUBLE_EQ(record.Latitude, 1.0);
}

// Builds a list record with only name, country, coordinates and flags set.
LocationRecord Record(std::string_view name, std::string_view country, double lat, double lon, std::uint32_t flags) {
    LocationRecord record;
    SetText(record.Name, name);
    SetText(record.Country, country);
    record.Latitude = lat;
    record.Longitude = lon;
    record.Flags = flags;
    return record;
}

// AddOrTick returns the index of the record that now stands for the place and whether it was
// appended. A record matches if it has the same name and country in any letter case, wherever it
// lies. It also matches if its coordinates are within 0.005 degrees, even under another name. A
// same-named place in another country, or one 0.02 degrees of longitude away, is appended instead.
TEST(PlaceFinderTest, AddOrTick) {
    const LocationRecord tartu = Record("Tartu", "Estonia", 58.38, 26.72, kLocationShown);
    const struct {
        const char* what;
        std::vector<LocationRecord> before;
        TakenPlace taken;
    } cases[] = {
        {"empty list", {}, {0, true}},
        {"other places", {Record("Tallinn", "Estonia", 59.44, 24.75, 0)}, {1, true}},
        {"same name and country, any case, elsewhere",
         {Record("Tallinn", "Estonia", 59.44, 24.75, 0), Record("TARTU", "estonia", 10, 10, 0)}, {1, false}},
        {"same coordinates, other name", {Record("Dorpat", "Livonia", 58.385, 26.725, 0)}, {0, false}},
        {"same name, other country", {Record("Tartu", "Latvia", 56.0, 24.0, 0)}, {1, true}},
        {"near but not the same", {Record("Tartu West", "Estonia", 58.38, 26.70, 0)}, {1, true}},
    };
    for (const auto& c : cases) {
        std::vector<LocationRecord> list = c.before;
        const TakenPlace taken = AddOrTick(list, tartu);
        EXPECT_EQ(taken.record, c.taken.record) << c.what;
        EXPECT_EQ(taken.added, c.taken.added) << c.what;
        // The list grows by exactly one when appended and not at all when ticked.
        EXPECT_EQ(list.size(), c.before.size() + (c.taken.added ? 1 : 0)) << c.what;
        ASSERT_LT(taken.record, list.size()) << c.what;
        // Whether appended or found, the record at the returned index ends up flagged shown.
        EXPECT_EQ(list[taken.record].Flags & kLocationShown, kLocationShown) << c.what;
        if (!c.taken.added) {
            // The record kept is the user's own: only its check changes.
            EXPECT_EQ(TextOf(list[taken.record].Name), TextOf(c.before[taken.record].Name)) << c.what;
        }
    }
}

}  // namespace
}  // namespace zs::dialogs
