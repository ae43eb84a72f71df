/*
 * Turns gazetteer places into finder rows and location records. A PlaceFinder builds its search
 * index only when the gazetteer loaded Ok. Rows formats each match with PlaceRowText; otherwise it
 * returns one row, with no place, that names the load status or says kNoPlaceText. Taking a place
 * goes through RecordOfPlace and then AddOrTick, which shows an existing record of the same place
 * instead of adding a second one.
 */
#include "dialogs/place_finder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "text/trim.h"
#include "timezones/zone_clock.h"

namespace zs::dialogs {
namespace {

constexpr std::size_t kMaxRecordText = kRecordTextSize - 1;

std::string ClockText(LocalSeconds local) {
    // FloorMod keeps the second of the day in [0, 86400) even before the epoch: 45296 gives 12:34,
    // and -60 gives 23:59.
    const std::int64_t ofDay = FloorMod(local, kSecondsPerDay);
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%02d:%02d", static_cast<int>(ofDay / 3600),
                  static_cast<int>(ofDay / 60 % 60));
    return text.data();
}

// A place matches on the same name and country, or on both coordinates within 0.01 degrees, so
// latitudes 34.930 and 34.939 count as the same place.
bool SamePlace(const LocationRecord& a, const LocationRecord& b) {
    return IsSameLocation(a, b) || (std::abs(a.Latitude - b.Latitude) <= kSamePlaceDegrees &&
                                    std::abs(a.Longitude - b.Longitude) <= kSamePlaceDegrees);
}

// The record rule for a typed name: cut to the field, then trimmed.
std::string RecordTextOf(std::string_view text) {
    // Cutting before trimming means blanks exposed by the cut are removed too, and the result is
    // never longer than kMaxRecordText.
    return std::string(TrimBlanks(text.substr(0, kMaxRecordText)));
}

}  // namespace

std::string PlaceRowText(const Gazetteer& gazetteer, const PlaceMatch& match, std::span<const TimeZoneRecord> zones,
                         UtcSeconds now, const ZoneSources& sources) {
    const Place& place = gazetteer.places[match.place];
    std::string text = place.name;
    if (!match.otherName.empty()) {
        text += " (";
        text += match.otherName;
        text += ')';
    }
    if (const std::string_view region = gazetteer.RegionOf(place); !region.empty()) {
        text += ", ";
        text += region;
    }
    text += ", ";
    text += gazetteer.CountryOf(place);
    // The zone and clock are appended only when the place's zone index lies within zones;
    // otherwise the row ends at the country.
    if (place.zoneIndex < zones.size()) {
        const TimeZoneRecord& zone = zones[place.zoneIndex];
        text += " - ";
        text += TextOf(zone.Name);
        text += " - ";
        ZoneClock clock = ClockOfZone(zone, true);
        if (sources.placeZones) {
            // When place histories were loaded, the place's own history takes the place of the
            // zone record's rules for this clock.
            clock.history = sources.HistoryOf(sources.placeZones->OfPlace(match.place));
        }
        text += ClockText(clock.LocalAt(now).local);
    }
    return text;
}

LocationRecord RecordOfPlace(const Gazetteer& gazetteer, const Place& place) {
    LocationRecord record;
    SetText(record.Name, RecordTextOf(place.name));
    SetText(record.Country, RecordTextOf(gazetteer.CountryOf(place)));
    record.Latitude = place.latitude;
    record.Longitude = place.longitude;
    record.TimeZoneIndex = place.zoneIndex;
    record.Flags = kLocationShown;
    return record;
}

// The first record that counts as the same place keeps its other fields and only gains
// kLocationShown; its index comes back with added false.
TakenPlace AddOrTick(std::vector<LocationRecord>& locations, const LocationRecord& record) {
    const auto same = std::ranges::find_if(locations, [&record](const LocationRecord& r) { return SamePlace(r, record); });
    if (same != locations.end()) {
        same->Flags |= kLocationShown;
        return {static_cast<std::size_t>(same - locations.begin()), false};
    }
    locations.push_back(record);
    return {locations.size() - 1, true};
}

PlaceFinder::PlaceFinder(const std::filesystem::path& gazetteerFile) : PlaceFinder(LoadGazetteerFile(gazetteerFile)) {
    sources_ = LoadZoneSources(gazetteerFile.parent_path());
}

// The index is built only after load_ holds the gazetteer, because it refers to it. A failed load
// leaves index_ empty, which Rows then reports.
PlaceFinder::PlaceFinder(GazetteerLoad load) : load_(std::move(load)) {
    if (load_.status == GazetteerStatus::Ok) {
        index_.emplace(load_.gazetteer);
    }
}

std::vector<FinderRow> PlaceFinder::Rows(std::string_view windows1252Text, std::span<const TimeZoneRecord> zones,
                                         UtcSeconds now) const {
    if (!index_) {
        return {{std::string(GazetteerStatusText(load_.status)), std::nullopt}};
    }
    std::vector<PlaceMatch> matches;
    // The length test uses the trimmed text, but the search gets the text as typed: " a " trims to
    // one character, so nothing is searched.
    if (TrimBlanks(windows1252Text).size() >= kFinderLeastChars) {
        matches = index_->Search(windows1252Text, kMostFinderRows);
    }
    if (matches.empty()) {
        return {{std::string(kNoPlaceText), std::nullopt}};
    }
    std::vector<FinderRow> rows;
    rows.reserve(matches.size());
    for (const PlaceMatch& match : matches) {
        rows.push_back({PlaceRowText(load_.gazetteer, match, zones, now, sources_), match.place});
    }
    return rows;
}

}  // namespace zs::dialogs
