/*
 * Holds the Locations page's working copy of the location list and applies the page's rules to it,
 * so the page only passes control texts in and takes results out. Typed UTF-16 text goes through
 * FieldText (converted to Windows-1252, cut, trimmed) before any check. ReadFields checks the
 * fields in a fixed order and builds the record that Add appends and Modify writes over the one
 * selected record. Records are addressed by their index in working_, which list items carry as
 * item data; Delete shifts those indexes and returns the old-to-new mapping, so items must be
 * re-labelled before further calls use old indexes.
 */
#include "dialogs/location_editor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "places/zone_map.h"
#include "text/trim.h"
#include "text/windows1252.h"
#include "timezones/data_files.h"
#include "timezones/location_text.h"
#include "timezones/zone_time.h"

namespace zs::dialogs {
namespace {

// The longest text a record's name field holds, and the longest coordinate text read.
constexpr std::size_t kMaxNameLength = kRecordTextSize - 1;
// Coordinate text beyond 19 characters is cut off before it is read, so anything after the 19th
// character is ignored.
constexpr std::size_t kMaxCoordinateLength = 19;
constexpr double kLongitudeLimit = 180.0;
constexpr double kLatitudeLimit = 90.0;


// The field's text as it will be stored: converted, cut, then trimmed.
std::string FieldText(std::u16string_view typed, std::size_t maxLength) {
    const std::string converted = Utf16ToWindows1252(typed);
    // The cut comes before the trim, so leading blanks use up part of the limit: a city typed as
    // two blanks and a name keeps only 29 characters of the name.
    return std::string(TrimBlanks(std::string_view(converted).substr(0, maxLength)));
}

// The decimal number at the start of text, 0 when there is none ("12abc" is 12). Only finite
// numbers count: "nan" would pass every range check.
std::optional<double> LeadingNumber(std::string_view text) {
    // from_chars takes no leading '+', so one is skipped by hand; "++5" and "+-5" then read as 0,
    // the same as text with no number.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            return 0.0;
        }
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // No number at the start ("abc") reads as 0 rather than a refusal, and 0 lies within every
    // range.
    if (error == std::errc::invalid_argument) {
        return 0.0;
    }
    // A value too large for a double ("1e999") and "inf" or "nan" are refused instead of being
    // read as 0.
    if (error != std::errc{} || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ReadCoordinate(std::u16string_view typed, double limit) {
    const std::string text = FieldText(typed, kMaxCoordinateLength);
    // An empty or all-blank field is refused, unlike text without a number, which reads as 0.
    if (text.empty()) {
        return std::nullopt;
    }
    const std::optional<double> value = LeadingNumber(text);
    // The limits are inclusive: 180 and -180 pass, while 180.001 is refused.
    if (!value || *value < -limit || *value > limit) {
        return std::nullopt;
    }
    return value;
}

std::string FormatCoordinate(double value) {
    char text[64];
    // Coordinates are shown with three decimals, for example 151.20999 shows as "151.210".
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// " City, Country": each part as the record holds it (at most 31 bytes).
std::string AllCountriesText(const LocationRecord& record) {
    std::string text = " ";
    text += TextOf(record.Name);
    text += ", ";
    text += TextOf(record.Country);
    return text;
}

// Whether the country filter must be refilled after an edit: its text (as much as a country
// holds) is neither the edited record's country nor "<All>", in any case.
bool FilterNeedsRebuild(std::string_view filter, const LocationRecord& record) {
    // Ignoring case, adding a record with country "france" while the filter shows "France" needs
    // no rebuild, but adding "Spain" there does, since the new record would not appear under that
    // filter.
    const std::string_view shown = filter.substr(0, std::min(filter.size(), kMaxNameLength));
    return !EqualIgnoringCase(shown, TextOf(record.Country)) && !EqualIgnoringCase(shown, kAllCountries);
}

bool IsShown(const LocationRecord& record) { return (record.Flags & kLocationShown) != 0; }

}  // namespace

LocationEditor::LocationEditor(std::vector<LocationRecord> working, std::vector<TimeZoneRecord> zones,
                               UtcSeconds moment)
    : working_(std::move(working)), zones_(std::move(zones)), moment_(moment) {}

bool LocationEditor::IsRecord(std::int64_t index) const {
    // Negative values, including the -1 of an item without a record, fail before the cast to
    // unsigned; indexes past the end fail too.
    return index >= 0 && static_cast<std::uint64_t>(index) < working_.size();
}

const TimeZoneRecord* LocationEditor::Zone(std::int32_t index) const {
    // Zone indexes come from records and item data, so they are range-checked here; any index
    // outside zones_ gives nullptr.
    if (index < 0 || static_cast<std::size_t>(index) >= zones_.size()) {
        return nullptr;
    }
    return &zones_[static_cast<std::size_t>(index)];
}

std::vector<std::string> LocationEditor::CountryFilterEntries() const { return CountryChoices(working_); }

std::vector<LocationListItem> LocationEditor::ListItems(std::string_view filter) const {
    std::vector<LocationListItem> items;
    if (filter.empty()) {
        return items;
    }
    const bool all = filter == kAllCountries;
    for (std::size_t i = 0; i < working_.size(); ++i) {
        const LocationRecord& record = working_[i];
        if (all) {
            items.push_back({AllCountriesText(record), static_cast<std::int64_t>(i), IsShown(record)});
        } else if (TextOf(record.Country) == filter) {
            items.push_back({std::string(TextOf(record.Name)), static_cast<std::int64_t>(i), IsShown(record)});
        }
    }
    return items;
}

std::vector<ZoneEntry> LocationEditor::ZoneEntries() const {
    std::vector<ZoneEntry> entries;
    entries.reserve(zones_.size());
    for (std::size_t i = 0; i < zones_.size(); ++i) {
        entries.push_back({std::string(TextOf(zones_[i].Name)), static_cast<std::int32_t>(i)});
    }
    return entries;
}

std::string LocationEditor::ZoneLabel(std::optional<std::int32_t> zone) const {
    const TimeZoneRecord* record = zone ? Zone(*zone) : nullptr;
    if (record == nullptr) {
        return std::string(kZoneLabel);
    }
    // The offset is the one ZoneBias gives in minutes for this zone at moment_, so the same zone
    // can show different labels in summer and winter.
    return std::string(kZoneLabel) + " " + FormatUtcOffset(ZoneBias(moment_, *record, true).minutes);
}

void LocationEditor::TakeOverChecks(std::span<const ItemCheck> items) {
    for (const ItemCheck& item : items) {
        // Items that stand for no record are skipped, so an item with a stale index cannot write
        // outside working_.
        if (!IsRecord(item.record)) {
            continue;
        }
        std::uint32_t& flags = working_[static_cast<std::size_t>(item.record)].Flags;
        // Only the shown bit changes; every other bit of Flags keeps its value.
        flags = item.ticked ? (flags | kLocationShown) : (flags & ~kLocationShown);
    }
}

ShownFields LocationEditor::FieldsFor(std::span<const std::int64_t> selectedRecords) const {
    // Zero or several selected items, or one item without a record, give default ShownFields:
    // empty texts, no zone and the plain label.
    if (selectedRecords.size() != 1 || !IsRecord(selectedRecords.front())) {
        return {};
    }
    return FieldsOf(working_[static_cast<std::size_t>(selectedRecords.front())]);
}

ShownFields LocationEditor::FieldsOf(const LocationRecord& record) const {
    ShownFields shown;
    shown.city = TextOf(record.Name);
    shown.country = TextOf(record.Country);
    shown.longitude = FormatCoordinate(record.Longitude);
    shown.latitude = FormatCoordinate(record.Latitude);
    // A zone index that names no zone selects nothing and leaves the plain label.
    if (Zone(record.TimeZoneIndex) != nullptr) {
        shown.zone = record.TimeZoneIndex;
    }
    shown.zoneLabel = ZoneLabel(shown.zone);
    return shown;
}

EditButtons LocationEditor::ButtonsFor(const LocationFields& fields, std::size_t selectedItems) {
    EditButtons buttons;
    buttons.add = !FieldText(fields.city, kMaxNameLength).empty();
    // Modify is enabled on the item count alone; Modify itself checks whether that one item stands
    // for a record.
    buttons.modify = selectedItems == 1;
    const auto holds = [](std::u16string_view text) { return !FieldText(text, kMaxCoordinateLength).empty(); };
    // Clear empties the fields (the selection stays): it has work only where a field holds something.
    buttons.clear = buttons.add || holds(fields.country) || holds(fields.longitude) || holds(fields.latitude) ||
                    fields.zone.has_value();
    return buttons;
}

std::optional<std::int32_t> LocationEditor::ProposedZone(const LocationFields& fields) const {
    // Both coordinates must read and fall within range; a field holding "abc" reads as 0, so it
    // proposes the zone at 0.
    const std::optional<double> longitude = ReadCoordinate(fields.longitude, kLongitudeLimit);
    const std::optional<double> latitude = ReadCoordinate(fields.latitude, kLatitudeLimit);
    if (!longitude || !latitude) {
        return std::nullopt;
    }
    const int index = TimeZoneIndexAt(ZoneAt(*latitude, *longitude), zones_);
    // A negative index means no zone of the list matches the map's zone at that point, so nothing
    // is proposed.
    if (index < 0) {
        return std::nullopt;
    }
    return index;
}

FieldReading LocationEditor::ReadFields(const LocationFields& fields) {
    LocationRecord record;
    const std::string city = FieldText(fields.city, kMaxNameLength);
    // Each check returns at its first failure with no record, so the message names the earliest
    // bad field and the later fields go unread.
    if (city.empty()) {
        return {std::nullopt, kNoCityText};
    }
    const std::string country = FieldText(fields.country, kMaxNameLength);
    if (country.empty()) {
        return {std::nullopt, kNoCountryText};
    }
    const std::optional<double> longitude = ReadCoordinate(fields.longitude, kLongitudeLimit);
    if (!longitude) {
        return {std::nullopt, kBadLongitudeText};
    }
    const std::optional<double> latitude = ReadCoordinate(fields.latitude, kLatitudeLimit);
    if (!latitude) {
        return {std::nullopt, kBadLatitudeText};
    }
    // The zone only has to be chosen; its index is stored as given.
    if (!fields.zone) {
        return {std::nullopt, kNoZoneText};
    }
    SetText(record.Name, city);
    SetText(record.Country, country);
    record.Longitude = *longitude;
    record.Latitude = *latitude;
    record.TimeZoneIndex = *fields.zone;
    // A new or modified record is always shown, whatever Flags the old record held.
    record.Flags = kLocationShown;
    return {record, {}};
}

EditOutcome LocationEditor::Add(const LocationFields& fields, std::string_view filter) {
    const FieldReading reading = ReadFields(fields);
    if (!reading.record) {
        return {reading.error};
    }
    const LocationRecord& record = *reading.record;
    // The duplicate check covers every record, including those the current filter hides; on a
    // match nothing is appended.
    if (std::ranges::any_of(working_, [&record](const LocationRecord& r) { return IsSameLocation(r, record); })) {
        return {kDuplicateText};
    }
    working_.push_back(record);
    // The new record is the last of working_, so its index is size minus one, ready for selecting
    // in the rebuilt list.
    return {{}, FilterNeedsRebuild(filter, record), static_cast<std::int64_t>(working_.size() - 1)};
}

EditOutcome LocationEditor::Modify(const LocationFields& fields, std::span<const std::int64_t> selectedRecords,
                                   std::string_view filter) {
    const FieldReading reading = ReadFields(fields);
    if (!reading.record) {
        return {reading.error};
    }
    // The fields are read before the selection is checked, so with bad fields and no selection the
    // field's message is the one shown.
    if (selectedRecords.size() != 1 || !IsRecord(selectedRecords.front())) {
        return {kNotOneSelectedText};
    }
    const std::int64_t index = selectedRecords.front();
    // Overwriting in place keeps the record's index, so existing list items still point at it;
    // with no duplicate check, two records can end up describing the same location.
    working_[static_cast<std::size_t>(index)] = *reading.record;
    return {{}, FilterNeedsRebuild(filter, *reading.record), index};
}

std::string_view LocationEditor::SetShown(std::vector<ItemCheck>& items, std::span<const std::size_t> selectedPositions,
                                          bool shown) {
    if (selectedPositions.empty()) {
        return kNoneSelectedText;
    }
    for (const std::size_t position : selectedPositions) {
        // Positions past the end of items are ignored.
        if (position < items.size()) {
            items[position].ticked = shown;
        }
    }
    // The marks of all items are taken over, not only the selected ones, so marks the user clicked
    // directly are kept as well.
    TakeOverChecks(items);
    return {};
}

std::vector<std::int64_t> LocationEditor::Delete(std::span<const std::int64_t> selectedRecords) {
    // With nothing selected the result is empty, whereas deleting every record returns a full
    // vector of -1 entries.
    if (selectedRecords.empty()) {
        return {};
    }
    // The removals are marked first and the list rebuilt afterwards, so repeated or out-of-range
    // selections do no harm and their order does not matter.
    std::vector<bool> removed(working_.size(), false);
    for (const std::int64_t record : selectedRecords) {
        if (IsRecord(record)) {
            removed[static_cast<std::size_t>(record)] = true;
        }
    }
    std::vector<std::int64_t> newIndex(working_.size(), -1);
    std::vector<LocationRecord> kept;
    kept.reserve(working_.size());
    for (std::size_t i = 0; i < working_.size(); ++i) {
        if (!removed[i]) {
            // For example, deleting record 1 of four gives newIndex {0, -1, 1, 2}.
            newIndex[i] = static_cast<std::int64_t>(kept.size());
            kept.push_back(working_[i]);
        }
    }
    working_ = std::move(kept);
    return newIndex;
}

RevertResult LocationEditor::Revert(const std::filesystem::path& dataDir) {
    // working_ is handed over to be replaced in place; the result tells whether that happened.
    return RevertLocations(dataDir, working_);
}

}  // namespace zs::dialogs
