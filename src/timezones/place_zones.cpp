/*
 * Parses PlaceZones.dat from memory into a table of zone names and two lists of indexes into it,
 * and loads it from disk. Parse rejects the whole file at the first bad count, empty or overlong
 * name, out-of-range index or byte left over, so the PlaceZones lookups can index names_ without
 * checking. LoadPlaceZones reads the file whole, within kMaxPlaceZonesFileBytes, before parsing.
 */
#include "timezones/place_zones.h"

#include <system_error>

#include "timezones/byte_io.h"

namespace zs {
namespace {

constexpr std::uint32_t kMaxNames = 4000;
constexpr std::size_t kMaxNameBytes = 64;
constexpr std::uint32_t kMaxEntries = 200000;

bool ReadIndexList(ByteSource& in, std::size_t nameCount, std::vector<std::uint16_t>& list) {
    std::uint32_t count = 0;
    // Checking the count before reserve keeps a damaged count from asking for a huge allocation.
    if (!ReadRecordCount(in, count) || count > kMaxEntries) {
        return false;
    }
    list.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint16_t index = 0;
        if (!ReadU16(in, index) || index >= nameCount) {
            return false;
        }
        list.push_back(index);
    }
    return true;
}

}  // namespace

std::optional<PlaceZones> PlaceZones::Parse(std::span<const std::uint8_t> bytes) {
    MemorySource in(bytes);
    PlaceZones result;
    std::uint32_t nameCount = 0;
    if (!ReadCountedText(in, result.identification_) || !ReadRecordCount(in, nameCount) || nameCount > kMaxNames) {
        return std::nullopt;
    }
    result.names_.reserve(nameCount);
    for (std::uint32_t i = 0; i < nameCount; ++i) {
        std::string name;
        if (!ReadCountedText(in, name) || name.empty() || name.size() > kMaxNameBytes) {
            return std::nullopt;
        }
        result.names_.push_back(std::move(name));
    }
    std::uint8_t extra = 0;
    // A successful read of one more byte means data follows the last list, so the file is
    // rejected.
    if (!ReadIndexList(in, nameCount, result.locations_) || !ReadIndexList(in, nameCount, result.places_) ||
        ReadU8(in, extra)) {
        return std::nullopt;
    }
    return result;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > maxBytes) {
        return std::nullopt;
    }
    FileSource source(path);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::uint8_t extra = 0;
    // The extra read catches a file that grew after its size was taken.
    if (!source.IsOpen() || !ReadExact(source, bytes) || ReadU8(source, extra)) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<PlaceZones> LoadPlaceZones(const std::filesystem::path& dataDir) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(dataDir / kPlaceZonesFileName, kMaxPlaceZonesFileBytes);
    if (!bytes) {
        return std::nullopt;
    }
    return PlaceZones::Parse(*bytes);
}

}  // namespace zs
