/*
 * Loads the file of zone histories and finds one by IANA name. The file holds an identification
 * text, then a sorted list of names, each with the index of a zone file, then the length-prefixed
 * TZif files that ZoneHistory::Parse reads. Any damage makes Parse reject the whole file rather
 * than keep part of it. LoadZoneHistories adds the file-system checks and reports why nothing
 * loaded.
 */
#include "timezones/zone_histories.h"

#include <algorithm>
#include <system_error>

#include "timezones/byte_io.h"

namespace zs {

std::optional<ZoneHistories> ZoneHistories::Parse(std::span<const std::uint8_t> bytes) {
    MemorySource in(bytes);
    ZoneHistories result;
    std::uint32_t nameCount = 0;
    if (!ReadCountedText(in, result.identification_) || !ReadRecordCount(in, nameCount) ||
        nameCount > kMaxZoneNames) {
        return std::nullopt;
    }
    result.names_.reserve(nameCount);
    for (std::uint32_t i = 0; i < nameCount; ++i) {
        std::string name;
        std::uint16_t file = 0;
        // Names must be strictly increasing, which excludes duplicates and keeps the order that
        // Find's binary search needs.
        if (!ReadCountedText(in, name) || name.empty() || name.size() > kMaxZoneNameBytes || !ReadU16(in, file) ||
            (!result.names_.empty() && !(result.names_.back().first < name))) {
            return std::nullopt;
        }
        result.names_.emplace_back(std::move(name), file);
    }
    std::uint32_t fileCount = 0;
    // Several names may share one zone file, so there can be no more files than names.
    if (!ReadRecordCount(in, fileCount) || fileCount > nameCount) {
        return std::nullopt;
    }
    result.zones_.reserve(fileCount);
    // One buffer serves every file; each ZoneHistory::Parse copies what it keeps into its own
    // vectors.
    std::vector<std::uint8_t> file;
    for (std::uint32_t i = 0; i < fileCount; ++i) {
        std::uint32_t length = 0;
        if (!ReadU32(in, length) || length > kMaxZoneFileBytes) {
            return std::nullopt;
        }
        file.resize(length);
        if (!ReadExact(in, file)) {
            return std::nullopt;
        }
        std::optional<ZoneHistory> zone = ZoneHistory::Parse(file);
        if (!zone) {
            return std::nullopt;
        }
        result.zones_.push_back(std::move(*zone));
    }
    std::uint8_t extra = 0;
    // A byte after the last file, or a name whose index reaches past the files read, makes the
    // whole file damaged.
    const bool trailing = ReadU8(in, extra);
    const bool indicesValid = std::all_of(result.names_.begin(), result.names_.end(),
                                          [&](const auto& n) { return n.second < result.zones_.size(); });
    if (trailing || !indicesValid) {
        return std::nullopt;
    }
    return result;
}

const ZoneHistory* ZoneHistories::Find(std::string_view ianaName) const {
    const auto it = std::lower_bound(names_.begin(), names_.end(), ianaName,
                                     [](const auto& entry, std::string_view name) { return entry.first < name; });
    if (it == names_.end() || it->first != ianaName) {
        return nullptr;
    }
    return &zones_[it->second];
}

// The release is the word after the first "tz " in the identification, cut at a space, comma,
// colon, semicolon or parenthesis: "data (tz abc)" gives "abc". It is empty when there is no
// marker, and the view points into this object.
std::string_view ZoneHistories::Release() const {
    const std::string_view id = identification_;
    constexpr std::string_view kMarker = "tz ";
    const std::size_t at = id.find(kMarker);
    if (at == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = id.substr(at + kMarker.size());
    return rest.substr(0, rest.find_first_of(" ,:;)"));
}

LoadedZoneHistories LoadZoneHistories(const std::filesystem::path& dataDir) {
    const std::filesystem::path path = dataDir / kZoneHistoryFileName;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A failed size query alone cannot tell a missing file from an unreadable one, so exists
    // decides between them.
    if (error) {
        return {std::filesystem::exists(path, error) ? ZoneHistoryLoad::Unreadable : ZoneHistoryLoad::Missing, {}};
    }
    // The size is checked before the buffer is allocated.
    if (size > kMaxZoneHistoryFileBytes) {
        return {ZoneHistoryLoad::Damaged, {}};
    }
    FileSource source(path);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!source.IsOpen() || !ReadExact(source, bytes)) {
        return {ZoneHistoryLoad::Unreadable, {}};
    }
    std::uint8_t extra = 0;
    if (ReadU8(source, extra)) {
        // The file grew while it was read: take it as damaged rather than read half of it.
        return {ZoneHistoryLoad::Damaged, {}};
    }
    std::optional<ZoneHistories> histories = ZoneHistories::Parse(bytes);
    if (!histories) {
        return {ZoneHistoryLoad::Damaged, {}};
    }
    return {ZoneHistoryLoad::Loaded, std::move(histories)};
}

}  // namespace zs
