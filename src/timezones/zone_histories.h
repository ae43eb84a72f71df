// ZoneHistory.dat: every IANA zone and link of one tz release with its whole history, as the
// release's compiled zone files (TZif) hold it. Layout, little-endian like the other data files:
// a counted identification text; a record count of names, each a counted text (the IANA name, in
// strictly increasing byte order) and a 16-bit index of its zone file; a record count of zone
// files, each a 32-bit length and the file's bytes. Names linked to one another share a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "timezones/tzif.h"

namespace zs {

inline constexpr std::string_view kZoneHistoryFileName = "ZoneHistory.dat";

// Limits far above tzdata's (about 600 names, files of a few kilobytes); larger is damage.
inline constexpr std::uint32_t kMaxZoneNames = 4000;
inline constexpr std::size_t kMaxZoneNameBytes = 64;
inline constexpr std::uint32_t kMaxZoneFileBytes = 65536;
inline constexpr std::uintmax_t kMaxZoneHistoryFileBytes = 16 * 1024 * 1024;

class ZoneHistories {
public:
    // Empty unless the bytes are one whole, well-formed file (see above): every zone file parses,
    // every index names one, the names are in order and nothing follows the last zone file.
    static std::optional<ZoneHistories> Parse(std::span<const std::uint8_t> bytes);

    // The history of an IANA zone or link; nullptr when the release has no such name.
    const ZoneHistory* Find(std::string_view ianaName) const;

    const std::string& Identification() const { return identification_; }
    // The tz release the identification names ("2026f"), empty when it names none.
    std::string_view Release() const;
    std::size_t NameCount() const { return names_.size(); }
    std::span<const std::pair<std::string, std::uint16_t>> Names() const { return names_; }

private:
    std::string identification_;
    std::vector<std::pair<std::string, std::uint16_t>> names_;
    std::vector<ZoneHistory> zones_;
};

enum class ZoneHistoryLoad { Loaded, Missing, Unreadable, Damaged };

struct LoadedZoneHistories {
    ZoneHistoryLoad result = ZoneHistoryLoad::Missing;
    std::optional<ZoneHistories> histories;
};

// Reads dataDir/ZoneHistory.dat whole (refusing one above the size limit) and parses it.
LoadedZoneHistories LoadZoneHistories(const std::filesystem::path& dataDir);

}  // namespace zs
