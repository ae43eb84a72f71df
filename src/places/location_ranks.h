// What the installed locations are known by beyond the location file: each one's population and
// whether it is a capital, from the same sources as Location.dat (generated/location_ranks_data.cpp,
// written by tools/tzgen). The labels of the frame claim room by it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "timezones/records.h"

namespace zs {

struct KnownRank {
    std::uint32_t population = 0;  // 0: not known
    bool capital = false;
    friend bool operator==(const KnownRank&, const KnownRank&) = default;
};

// The rank of an installed location, found by its country and name exactly as the installed file
// spells them (a location the user made or renamed is not known).
std::optional<KnownRank> InstalledRankOf(std::string_view country, std::string_view name);
std::optional<KnownRank> InstalledRankOf(const LocationRecord& location);

namespace detail {

// One row of the generated table, sorted by country, then name, as bytes.
struct InstalledRank {
    const char* country;
    const char* name;
    std::uint32_t population;
    bool capital;
};

extern const InstalledRank kInstalledRanks[];
extern const std::size_t kInstalledRankCount;

}  // namespace detail
}  // namespace zs
