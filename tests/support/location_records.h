// Location records for tests, made from their texts.
#pragma once

#include <cstdint>
#include <string_view>

#include "timezones/records.h"

namespace zs::test {

inline LocationRecord Place(std::string_view city, std::string_view country, bool shown = true,
                            std::int32_t zone = 0) {
    LocationRecord record;
    SetText(record.Name, city);
    SetText(record.Country, country);
    record.Flags = shown ? kLocationShown : 0;
    record.TimeZoneIndex = zone;
    return record;
}

}  // namespace zs::test
