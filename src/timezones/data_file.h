// The layout shared by TimeZone.dat, Location.dat and Location.usr: a counted identification
// text, a record count, then the records. No header, no tag, little-endian.
#pragma once

#include <cstdint>
#include <vector>

#include "timezones/byte_io.h"
#include "timezones/collections.h"

namespace zs {

// Far above any real list; a larger count is taken as damage and fails the read before anything
// is allocated. The writers refuse it too, so we never save a file we would not read back.
inline constexpr std::uint32_t kMaxRecordCount = 100000;

// Reading replaces the collection's parts as they are read: a file that ends inside the count
// leaves the new identification text in place. A count larger than the records present reads
// those present; the rest stay all zero. Returns false when the file ends inside the text or
// the count, the count is above maxRecords, or reading fails.
bool ReadTimeZones(ByteSource& source, CTimeZones& zones, std::uint32_t maxRecords = kMaxRecordCount);
bool ReadLocations(ByteSource& source, CLocations& locations, std::uint32_t maxRecords = kMaxRecordCount);

// Appends the file's bytes to out; false (out unchanged) when the list is too long to store.
bool WriteTimeZones(const CTimeZones& zones, std::vector<std::uint8_t>& out);
bool WriteLocations(const CLocations& locations, std::vector<std::uint8_t>& out);

}  // namespace zs
