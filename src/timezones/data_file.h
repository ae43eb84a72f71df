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

// Whether a file that read held exactly what its header says: as many whole records as its count
// and not a byte more.
enum class FileShape { Whole, NotWhole };

// Reading replaces the collection's parts as they are read: a file that ends inside the count
// leaves the new identification text in place. A count larger than the records present reads
// the whole records present and no more (a record cut short is left out), and the shape says so.
// Returns false when the file ends inside the text or the count, the count is above maxRecords, or
// reading fails.
bool ReadTimeZones(ByteSource& source, CTimeZones& zones, std::uint32_t maxRecords = kMaxRecordCount,
                   FileShape* shape = nullptr);
bool ReadLocations(ByteSource& source, CLocations& locations, std::uint32_t maxRecords = kMaxRecordCount,
                   FileShape* shape = nullptr);

// Whether every field of a record lies in the range the program can use: a terminated name, offsets
// within a day, rules that name real months, days and times (or an empty slot); coordinates on the
// Earth and a zone index that can exist.
bool IsPlausible(const TimeZoneRecord& zone);
bool IsPlausible(const LocationRecord& location);

// Appends the file's bytes to out; false (out unchanged) when the list is too long to store.
bool WriteTimeZones(const CTimeZones& zones, std::vector<std::uint8_t>& out);
bool WriteLocations(const CLocations& locations, std::vector<std::uint8_t>& out);

}  // namespace zs
