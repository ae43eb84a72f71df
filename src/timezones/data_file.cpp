#include "timezones/data_file.h"

#include <array>
#include <span>

#include "timezones/record_codec.h"

namespace zs {
namespace {

template <std::size_t Bytes, typename Record, typename Decode>
bool ReadRecords(ByteSource& source, std::vector<Record>& records, Decode decode, std::uint32_t maxRecords) {
    std::uint32_t count = 0;
    if (!ReadRecordCount(source, count) || count > maxRecords) {
        return false;
    }
    records.assign(count, Record{});
    std::array<std::uint8_t, Bytes> bytes{};
    for (Record& record : records) {
        bytes.fill(0);
        const std::size_t got = source.Read(bytes);
        if (got == 0) {
            break;
        }
        // A record cut short keeps zeros in the bytes that are missing.
        record = decode(std::span<const std::uint8_t, Bytes>(bytes));
        if (got < Bytes) {
            break;
        }
    }
    return !source.Failed();
}

template <std::size_t Bytes, typename Record>
bool WriteFile(const std::string& id, const std::vector<Record>& records, std::vector<std::uint8_t>& out) {
    if (records.size() > kMaxRecordCount) {
        return false;
    }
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

bool ReadTimeZones(ByteSource& source, CTimeZones& zones, std::uint32_t maxRecords) {
    if (!ReadCountedText(source, zones.DataFileId)) {
        return false;
    }
    return ReadRecords<kTimeZoneRecordBytes>(source, zones.Zones, DecodeTimeZoneRecord, maxRecords);
}

bool ReadLocations(ByteSource& source, CLocations& locations, std::uint32_t maxRecords) {
    if (!ReadCountedText(source, locations.DataFileId)) {
        return false;
    }
    return ReadRecords<kLocationRecordBytes>(source, locations.Locations, DecodeLocationRecord, maxRecords);
}

bool WriteTimeZones(const CTimeZones& zones, std::vector<std::uint8_t>& out) {
    return WriteFile<kTimeZoneRecordBytes>(zones.DataFileId, zones.Zones, out);
}

bool WriteLocations(const CLocations& locations, std::vector<std::uint8_t>& out) {
    return WriteFile<kLocationRecordBytes>(locations.DataFileId, locations.Locations, out);
}

}  // namespace zs
