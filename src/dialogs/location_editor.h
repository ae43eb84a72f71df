// The Locations page without its window: the working copy of the location list and every rule the
// page applies to it (the country filter, the list texts, the field checks and their messages, add,
// modify, delete, display and hide, the take-over of check marks, revert). The page only moves
// texts, selections and check marks between its controls and this class.
//
// Texts come in as the UTF-16 the controls hold and go into the records by the program's one
// Windows-1252 rule (text/windows1252.h); texts going out are Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/location_choice.h"
#include "timezones/data_files.h"
#include "clock/civil_time.h"
#include "timezones/records.h"

namespace zs::dialogs {

inline constexpr std::string_view kNoCityText = "Location not defined!";
inline constexpr std::string_view kNoCountryText = "Country not defined!";
inline constexpr std::string_view kBadLongitudeText = "Correct longitude required! (-180 <= long <= 180)";
inline constexpr std::string_view kBadLatitudeText = "Correct latitude required! (-90 <= lat <= 90)";
inline constexpr std::string_view kNoZoneText = "Time Zone not selected!";
inline constexpr std::string_view kDuplicateText = "Location already exist!";
inline constexpr std::string_view kNotOneSelectedText = "One location has to be selected!";
inline constexpr std::string_view kNoneSelectedText = "No locations selected!";

// The label beside the time-zone list while no zone is chosen.
inline constexpr std::string_view kZoneLabel = "Time Zone";

// One item of the location list: its text, the index of the record it stands for (its item data)
// and its check mark.
struct LocationListItem {
    std::string text;
    std::int64_t record = -1;
    bool ticked = false;
};

// An item of the list as the control holds it: item data and check mark.
struct ItemCheck {
    std::int64_t record = -1;
    bool ticked = false;
};

// A zone of the time-zone list: its name and its index (the item data).
struct ZoneEntry {
    std::string name;
    std::int32_t index = 0;
};

// What the user typed, as the edit controls hold it, and the chosen zone's item data.
struct LocationFields {
    std::u16string city;
    std::u16string country;
    std::u16string longitude;
    std::u16string latitude;
    std::optional<std::int32_t> zone;
};

// Which of Add, Modify and Clear the page enables.
struct EditButtons {
    bool add = false;
    bool modify = false;
    bool clear = false;
    friend bool operator==(const EditButtons&, const EditButtons&) = default;
};

// What the fields show: a record's texts, or nothing.
struct ShownFields {
    std::string city;
    std::string country;
    std::string longitude;
    std::string latitude;
    std::optional<std::int32_t> zone;  // the zone list's entry to select
    std::string zoneLabel{kZoneLabel};
};

// A record read from the fields, or the message that refuses them.
struct FieldReading {
    std::optional<LocationRecord> record;
    std::string_view error;
};

// The outcome of Add and Modify.
struct EditOutcome {
    std::string_view error;         // empty on success
    bool rebuildFilter = false;     // refill the country filter and choose "<All>"
    std::int64_t record = -1;       // the record to select in the rebuilt list
};

class LocationEditor {
public:
    // moment: the one the picture shows, at which the zone label tells the offset in force.
    LocationEditor(std::vector<LocationRecord> working, std::vector<TimeZoneRecord> zones, UtcSeconds moment);

    const std::vector<LocationRecord>& Working() const { return working_; }

    // "<All>" followed by each record's country, in record order, leaving out a country that is
    // already there in any case: Niger and Nigeria stay two, France and france are one.
    std::vector<std::string> CountryFilterEntries() const;

    // The items the list shows for a filter: every record under "<All>" (" City, Country"), else
    // the records whose country is the filter exactly, case included ("City"). Empty for an empty
    // filter. Each item carries its record index and bit 0 of the record's Flags.
    std::vector<LocationListItem> ListItems(std::string_view filter) const;

    // Every zone's name and index, in list order (the control sorts them).
    std::vector<ZoneEntry> ZoneEntries() const;
    // "Time Zone (UTC +11:00)" for a zone of the list (the offset in force at the moment, daylight
    // time included: Lord Howe is +11:00 in December), else "Time Zone".
    std::string ZoneLabel(std::optional<std::int32_t> zone) const;

    // Bit 0 of each listed record's Flags follows its item's check mark. Items whose item data is
    // not a record index change nothing.
    void TakeOverChecks(std::span<const ItemCheck> items);

    // What the fields show for the records of the selected items: one record's texts when exactly
    // one item is selected and it stands for a record, else cleared fields.
    ShownFields FieldsFor(std::span<const std::int64_t> selectedRecords) const;
    // What the fields show for a record from elsewhere (the finder's place).
    ShownFields FieldsOf(const LocationRecord& record) const;

    // Reads and checks the fields in order (city, country, longitude, latitude, zone), stopping at
    // the first refusal. City and country take at most 31 characters; coordinates take the number
    // at the start of at most 19 characters ("12abc" is 12).
    static FieldReading ReadFields(const LocationFields& fields);

    // Add as soon as the fields hold a city (its checks then say what else is missing); Modify
    // while exactly one item is selected; Clear while a field holds anything.
    static EditButtons ButtonsFor(const LocationFields& fields, std::size_t selectedItems);

    // The zone at the typed coordinates (the built-in zone map), when both are valid and a zone of
    // the list keeps that zone's time.
    std::optional<std::int32_t> ProposedZone(const LocationFields& fields) const;

    // Appends the record the fields describe unless a record of the same city and country
    // (ignoring case) exists. filter is the country filter's text at the time.
    EditOutcome Add(const LocationFields& fields, std::string_view filter);

    // Overwrites the one selected record with the fields' record (shown again, no duplicate check).
    EditOutcome Modify(const LocationFields& fields, std::span<const std::int64_t> selectedRecords,
                       std::string_view filter);

    // Ticks (shown) or clears the check marks of the selected items, given as positions in items,
    // then takes all the items' marks over. Returns kNoneSelectedText when nothing is selected.
    std::string_view SetShown(std::vector<ItemCheck>& items, std::span<const std::size_t> selectedPositions,
                              bool shown);

    // Removes the selected items' records. Returns each old record index's new index (-1 for a
    // removed record), for re-labelling the items that stay; empty when nothing was selected.
    std::vector<std::int64_t> Delete(std::span<const std::int64_t> selectedRecords);

    // Replaces the working list with the records of the installed Location.dat in dataDir, or
    // leaves it as it is (RevertMessage gives what to tell the user then).
    RevertResult Revert(const std::filesystem::path& dataDir);

private:
    bool IsRecord(std::int64_t index) const;
    const TimeZoneRecord* Zone(std::int32_t index) const;

    std::vector<LocationRecord> working_;
    std::vector<TimeZoneRecord> zones_;
    UtcSeconds moment_ = 0;
};

}  // namespace zs::dialogs
