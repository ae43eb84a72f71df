// The "Add a City" finder without its window: the gazetteer, loaded when the finder is first
// opened, the rows the result list shows for a typed text, and what taking a place does to the
// user's location list.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "clock/civil_time.h"
#include "places/gazetteer.h"
#include "places/place_search.h"
#include "timezones/records.h"
#include "timezones/zone_sources.h"

namespace zs::dialogs {

inline constexpr std::string_view kNoPlaceText = "No place found";
// Enough to pick from; more would only slow the typing.
inline constexpr std::size_t kMostFinderRows = 50;
// The finder searches from the second typed character on.
inline constexpr std::size_t kFinderLeastChars = 2;
// Two places this close (in degrees of latitude and of longitude) are the same place.
inline constexpr double kSamePlaceDegrees = 0.01;

// One row of the result list: its text, and the gazetteer place it stands for (none for the row
// that says why there is nothing to take).
struct FinderRow {
    std::string text;
    std::optional<std::size_t> place;
};

// "Name (other name), Region, Country - Zone - HH:MM": the region and the other name only where
// there is one, the local time at now in the place's zone (daylight saving included). Windows-1252.
// The place's own zone history is used when sources hold it (places/place_clocks.h).
std::string PlaceRowText(const Gazetteer& gazetteer, const PlaceMatch& match, std::span<const TimeZoneRecord> zones,
                         UtcSeconds now, const ZoneSources& sources = ZoneSources{});

// The location record of a place: its name and country cut to a record's 31 characters, its
// coordinates and its zone; shown.
LocationRecord RecordOfPlace(const Gazetteer& gazetteer, const Place& place);

// Where taking a place left it in the list.
struct TakenPlace {
    std::size_t record = 0;
    bool added = false;
};

// Ticks (shows) the record of the same place (same name and country ignoring case, or coordinates
// within kSamePlaceDegrees), or appends record when there is none.
TakenPlace AddOrTick(std::vector<LocationRecord>& locations, const LocationRecord& record);

class PlaceFinder {
public:
    // Reads the gazetteer file now, and the places' zone histories beside it; a missing or
    // damaged gazetteer leaves a finder that says so, missing histories one that tells the time
    // by the zone records.
    explicit PlaceFinder(const std::filesystem::path& gazetteerFile);
    // From a load already made (tests).
    explicit PlaceFinder(GazetteerLoad load);
    PlaceFinder(const PlaceFinder&) = delete;
    PlaceFinder& operator=(const PlaceFinder&) = delete;

    const Gazetteer& Places() const { return load_.gazetteer; }

    // The rows for a typed text: the best matches, at most kMostFinderRows; the one row
    // kNoPlaceText for a text shorter than kFinderLeastChars or without a match; the file's fault
    // in place of the results.
    std::vector<FinderRow> Rows(std::string_view windows1252Text, std::span<const TimeZoneRecord> zones,
                                UtcSeconds now) const;

private:
    GazetteerLoad load_;
    ZoneSources sources_;
    std::optional<PlaceIndex> index_;  // refers to load_.gazetteer: the finder neither copies nor moves
};

}  // namespace zs::dialogs
