// The shipped data, loaded once for the planner's tests: cities found by name as the command line
// finds them, with their clocks and their country's default working hours.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "clock/civil_time.h"
#include "places/gazetteer.h"
#include "places/place_clocks.h"
#include "places/place_search.h"
#include "planner/slot_finder.h"
#include "planner/working_hours.h"
#include "timezones/data_files.h"
#include "timezones/zone_clock.h"

namespace zs::testing {

class PlannerData {
public:
    static const PlannerData& Get() {
        static const PlannerData data;
        return data;
    }

    // The first place of that name; a failed assertion when there is none.
    PlanCity City(std::string_view name) const {
        const std::vector<PlaceMatch> matches = index_.Search(name, 1);
        EXPECT_FALSE(matches.empty()) << name;
        if (matches.empty()) {
            return {};
        }
        const Place& place = gazetteer_.gazetteer.places[matches.front().place];
        const std::optional<ZoneClock> clock =
            ClockOfPlace(matches.front().place, place, zones_, SourcesOf(zones_), true);
        EXPECT_TRUE(clock.has_value()) << name;
        return PlanCity{place.name, clock.value_or(ZoneClock{}), DefaultWorkingHours(gazetteer_.gazetteer.CountryOf(place))};
    }

    // A city of a zone named as TimeZone.dat names it, with its IANA zone's history, for places too
    // small for the gazetteer.
    PlanCity CityOfZone(std::string_view name, std::string_view zone, std::string_view iana) const {
        for (const TimeZoneRecord& record : zones_.Zones) {
            if (TextOf(record.Name) == zone) {
                ZoneClock clock = ClockOfZone(record, true);
                clock.history = SourcesOf(zones_).HistoryOf(iana);
                EXPECT_NE(clock.history, nullptr) << iana;
                return PlanCity{std::string(name), clock, WorkingHours{}};
            }
        }
        ADD_FAILURE() << zone;
        return {};
    }

private:
    PlannerData()
        : gazetteer_(LoadGazetteerFile(std::filesystem::path(ZS_TEST_DATA_DIR) / "Gazetteer.dat")),
          index_(gazetteer_.gazetteer) {
        EXPECT_EQ(gazetteer_.status, GazetteerStatus::Ok);
        EXPECT_TRUE(LoadTimeZones(ZS_TEST_DATA_DIR, zones_));
    }

    GazetteerLoad gazetteer_;
    PlaceIndex index_;
    CTimeZones zones_;
};

inline UtcSeconds At(std::string_view iso) { return ParseIsoUtc(iso).value(); }

}  // namespace zs::testing
