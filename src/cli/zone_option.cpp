/*
 * Finds the first record in zones.Zones whose name, read from Windows-1252 as UTF-8, equals the
 * given name with ASCII letters folded, or equals exactly the non-empty name TimeZoneNameOfIana
 * gives for it.
 */
#include "cli/zone_option.h"

#include <algorithm>
#include <string>

#include "places/zone_map.h"
#include "text/windows1252.h"

namespace zs::cli {

namespace {

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // Only A to Z fold, so the bytes of non-ASCII letters must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

const TimeZoneRecord* ZoneNamed(const CTimeZones& zones, std::string_view name) {
    const std::string_view ianaZone = TimeZoneNameOfIana(name);
    for (const TimeZoneRecord& zone : zones.Zones) {
        const std::string zoneName = Windows1252ToUtf8(TextOf(zone.Name));
        if (EqualIgnoringAsciiCase(zoneName, name) || (!ianaZone.empty() && zoneName == ianaZone)) {
            return &zone;
        }
    }
    return nullptr;
}

}  // namespace zs::cli
