// TimeZone.dat reader on arbitrary bytes; whatever loads must also survive the rules and texts
// that the program then applies to it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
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
    zs::CTimeZones zones;
    if (!zs::ReadTimeZones(source, zones, kFuzzMaxRecords)) {
        return 0;
    }
    constexpr zs::UtcSeconds kMoments[] = {978307200, 993945600, 4102444800};  // 2001-01-01, 2001-07-01, 2100-01-01
    // Records beyond the input's bytes are all zero: the first few stand for them.
    const std::size_t checked = std::min<std::size_t>(zones.Zones.size(), size / zs::kTimeZoneRecordBytes + 1);
    for (std::size_t i = 0; i < checked; ++i) {
        const zs::TimeZoneRecord& zone = zones.Zones[i];
        for (const zs::UtcSeconds now : kMoments) {
            const zs::ZoneTime time = zs::ZoneLocalTime(now, zone, true);
            (void)zs::FormatUtcOffset(time.offset.minutes);
            (void)zs::FormatTime(zs::BuildTimeFormat(11), time.local);
        }
    }
    for (std::size_t i = checked; i < zones.Zones.size(); ++i) {
        if (!(zones.Zones[i] == zs::TimeZoneRecord{})) {
            __builtin_trap();
        }
    }
    std::vector<std::uint8_t> again;
    if (!zs::WriteTimeZones(zones, again)) {
        __builtin_trap();  // anything read must be writable
    }
    return 0;
}
