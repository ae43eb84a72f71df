// Location.dat / Location.usr reader on arbitrary bytes; a loaded list is written and read back,
// which must give the same list.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "timezones/data_file.h"
#include "timezones/location_text.h"
#include "timezones/zone_time.h"

namespace {
// Smaller than the program's cap: mutations hit large counts often, and zero-filling a hundred
// thousand records per input would leave little time for the parts that can go wrong.
constexpr std::uint32_t kFuzzMaxRecords = 2000;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zs::MemorySource source(std::span<const std::uint8_t>(data, size));
    zs::CLocations locations;
    if (!zs::ReadLocations(source, locations, kFuzzMaxRecords)) {
        return 0;
    }
    zs::CTimeZones zones;
    zones.Zones.resize(3);
    // Records beyond the input's bytes are all zero: the first few stand for them.
    const std::size_t checked =
        std::min<std::size_t>(locations.Locations.size(), size / zs::kLocationRecordBytes + 1);
    for (std::size_t i = 0; i < checked; ++i) {
        const zs::LocationRecord& location = locations.Locations[i];
        const zs::TimeZoneRecord* zone = zs::ZoneOf(zones, location);
        const bool inList = location.TimeZoneIndex >= 0 && location.TimeZoneIndex < 3;
        if ((zone != nullptr) != inList) {
            __builtin_trap();
        }
        if (zone != nullptr) {
            const zs::ZoneTime time = zs::ZoneLocalTime(978307200, *zone, true);
            (void)zs::ComposeInfoText(location, time.offset.minutes, time.offset.daylight, {}, 978307200);
        }
    }
    std::vector<std::uint8_t> bytes;
    if (!zs::WriteLocations(locations, bytes)) {
        __builtin_trap();
    }
    zs::MemorySource again(bytes);
    zs::CLocations back;
    if (!zs::ReadLocations(again, back, kFuzzMaxRecords) || back.DataFileId != locations.DataFileId ||
        back.Locations.size() != locations.Locations.size()) {
        __builtin_trap();
    }
    // Compared byte for byte: NaN coordinates must survive too.
    for (std::size_t i = 0; i < back.Locations.size(); ++i) {
        if (std::memcmp(&back.Locations[i], &locations.Locations[i], sizeof(zs::LocationRecord)) != 0) {
            __builtin_trap();
        }
    }
    return 0;
}
