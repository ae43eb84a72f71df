/*
 * Turns the shared file layout into the two collections and back, and judges decoded records for
 * plausibility. ReadTimeZones and ReadLocations read the identification text straight into the
 * collection, then hand the count and records to ReadRecords with the matching record size and
 * decoder. WriteFile does the reverse into a private buffer. The plausibility checks look only at
 * each record's own field ranges: a location's zone index is held against kMaxRecordCount, not
 * against the zone list, which is why ZoneOf checks the index again.
 */
#include "timezones/data_file.h"

#include <algorithm>
#include <array>
#include <span>

#include "timezones/record_codec.h"

namespace zs {
namespace {

// Reads the count, then up to that many fixed-size records through one reused buffer; a short read
// ends the loop, so a count of 10 over seven and a half records' bytes yields 7 records and
// NotWhole.
template <std::size_t Bytes, typename Record, typename Decode>
bool ReadRecords(ByteSource& source, std::vector<Record>& records, Decode decode, std::uint32_t maxRecords,
                 FileShape* shape) {
    std::uint32_t count = 0;
    // Checked before clear and reserve, so a count that is too large leaves the old records in
    // place and allocates nothing.
    if (!ReadRecordCount(source, count) || count > maxRecords) {
        return false;
    }
    records.clear();
    records.reserve(count);
    std::array<std::uint8_t, Bytes> bytes{};
    bool whole = true;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (source.Read(bytes) < Bytes) {
            whole = false;
            break;
        }
        records.push_back(decode(std::span<const std::uint8_t, Bytes>(bytes)));
    }
    std::array<std::uint8_t, 1> more{};
    // One byte past the last record is enough to show that the file holds more.
    if (whole && source.Read(more) != 0) {
        whole = false;  // bytes after the last record
    }
    if (shape != nullptr) {
        *shape = whole ? FileShape::Whole : FileShape::NotWhole;
    }
    // A short file is still a success here; only a read error fails, and the shape carries the
    // difference.
    return !source.Failed();
}

bool IsTerminated(const RecordText& text) {
    return std::find(text.begin(), text.end(), '\0') != text.end();
}

constexpr std::int32_t kMinutesPerDay = 24 * 60;

// Inclusive at both ends: -1440 and 1440 minutes pass, 1441 does not.
bool OffsetWithinADay(std::int32_t minutes) {
    return minutes >= -kMinutesPerDay && minutes <= kMinutesPerDay;
}

bool IsPlausibleRule(const TransitionRule& rule) {
    if (rule.wMonth == 0) {
        return true;  // no rule: the other fields are not read
    }
    const bool yearly = rule.wYear == 0;
    // A yearly rule (year 0) allows day 1 to 5, a fixed-date rule 1 to 31; hour 24 is accepted.
    return rule.wMonth <= 12 && rule.wDayOfWeek <= 6 && rule.wDay >= 1 && rule.wDay <= (yearly ? 5 : 31) &&
           rule.wHour <= 24 && rule.wMinute <= 59 && rule.wSecond <= 59 && rule.wMilliseconds <= 999;
}

template <std::size_t Bytes, typename Record>
bool WriteFile(const std::string& id, const std::vector<Record>& records, std::vector<std::uint8_t>& out) {
    if (records.size() > kMaxRecordCount) {
        return false;
    }
    // Built apart from out and appended only after the text, the count and every record are
    // encoded.
    std::vector<std::uint8_t> bytes;
    if (!AppendCountedText(bytes, id) || !AppendRecordCount(bytes, records.size())) {
        return false;
    }
    std::array<std::uint8_t, Bytes> encoded{};
    bytes.reserve(bytes.size() + records.size() * Bytes);
    for (const Record& record : records) {
        EncodeRecord(record, std::span<std::uint8_t, Bytes>(encoded));
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    }
    out.insert(out.end(), bytes.begin(), bytes.end());
    return true;
}

}  // namespace

bool ReadTimeZones(ByteSource& source, CTimeZones& zones, std::uint32_t maxRecords, FileShape* shape) {
    if (!ReadCountedText(source, zones.DataFileId)) {
        return false;
    }
    return ReadRecords<kTimeZoneRecordBytes>(source, zones.Zones, DecodeTimeZoneRecord, maxRecords, shape);
}

bool ReadLocations(ByteSource& source, CLocations& locations, std::uint32_t maxRecords, FileShape* shape) {
    if (!ReadCountedText(source, locations.DataFileId)) {
        return false;
    }
    return ReadRecords<kLocationRecordBytes>(source, locations.Locations, DecodeLocationRecord, maxRecords, shape);
}

bool IsPlausible(const TimeZoneRecord& zone) {
    if (zone == TimeZoneRecord{}) {
        return true;  // a slot kept empty, so the indices after it stay what they were
    }
    return IsTerminated(zone.Name) && zone.Name[0] != '\0' && OffsetWithinADay(zone.Bias) &&
           OffsetWithinADay(zone.StandardBias) && OffsetWithinADay(zone.DaylightBias) &&
           IsPlausibleRule(zone.StandardDate) && IsPlausibleRule(zone.DaylightDate);
}

bool IsPlausible(const LocationRecord& location) {
    return IsTerminated(location.Name) && IsTerminated(location.Country) && location.Name[0] != '\0' &&
           location.Latitude >= -90.0 && location.Latitude <= 90.0 && location.Longitude >= -180.0 &&
           location.Longitude <= 180.0 && location.TimeZoneIndex >= 0 &&
           location.TimeZoneIndex < static_cast<std::int32_t>(kMaxRecordCount);
}

bool WriteTimeZones(const CTimeZones& zones, std::vector<std::uint8_t>& out) {
    return WriteFile<kTimeZoneRecordBytes>(zones.DataFileId, zones.Zones, out);
}

bool WriteLocations(const CLocations& locations, std::vector<std::uint8_t>& out) {
    return WriteFile<kLocationRecordBytes>(locations.DataFileId, locations.Locations, out);
}

}  // namespace zs
