// ZoneHistory.dat and PlaceZones.dat readers on arbitrary bytes (the first byte chooses which):
// every name a parsed file lists must be found, and every place's zone must be a name.
#include <cstddef>
#include <cstdint>
#include <span>

#include "timezones/place_zones.h"
#include "timezones/zone_histories.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        const auto file = zs::ZoneHistories::Parse(bytes);
        if (!file) {
            return 0;
        }
        (void)file->Release();
        for (const auto& [name, index] : file->Names()) {
            const zs::ZoneHistory* zone = file->Find(name);
            if (zone == nullptr) {
                __builtin_trap();
            }
            (void)zone->StateAt(993945600);
        }
        return 0;
    }
    const auto zones = zs::PlaceZones::Parse(bytes);
    if (!zones) {
        return 0;
    }
    for (std::size_t i = 0; i < zones->LocationCount(); ++i) {
        if (zones->OfLocation(i).empty()) {
            __builtin_trap();
        }
    }
    for (std::size_t i = 0; i < zones->PlaceCount(); ++i) {
        if (zones->OfPlace(i).empty()) {
            __builtin_trap();
        }
    }
    return 0;
}
