// The records' file bytes, written and read field by field in little-endian order.
#pragma once

#include <cstdint>
#include <span>

#include "timezones/records.h"

namespace zs {

void EncodeRecord(const TimeZoneRecord& zone, std::span<std::uint8_t, kTimeZoneRecordBytes> out);
void EncodeRecord(const LocationRecord& location, std::span<std::uint8_t, kLocationRecordBytes> out);

// Decoding never fails; text fields come out terminated within their 32 bytes.
TimeZoneRecord DecodeTimeZoneRecord(std::span<const std::uint8_t, kTimeZoneRecordBytes> in);
LocationRecord DecodeLocationRecord(std::span<const std::uint8_t, kLocationRecordBytes> in);

}  // namespace zs
