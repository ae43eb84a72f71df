/*
 * Finds an installed location's population and capital flag by binary search over the generated
 * rank table, which is sorted by country and then by name. The record overload only takes the
 * location's texts and passes them to the text overload.
 */
#include "places/location_ranks.h"

#include <algorithm>
#include <span>

#include "timezones/records.h"

namespace zs {

std::optional<KnownRank> InstalledRankOf(std::string_view country, std::string_view name) {
    const std::span<const detail::InstalledRank> table(detail::kInstalledRanks, detail::kInstalledRankCount);
    // Bytes compare as unsigned, as the generator sorted them.
    const auto before = [](std::string_view a, std::string_view b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    };
    const auto it = std::lower_bound(table.begin(), table.end(), std::pair{country, name},
                                     [&](const detail::InstalledRank& row, const auto& key) {
                                         const std::string_view rowCountry(row.country);
                                         if (rowCountry != key.first) {
                                             return before(rowCountry, key.first);
                                         }
                                         return before(row.name, key.second);
                                     });
    // lower_bound gives the first row not before the key. Only an exact match of both texts
    // counts, so a near spelling gets nothing.
    if (it == table.end() || it->country != country || it->name != name) {
        return std::nullopt;
    }
    return KnownRank{it->population, it->capital};
}

std::optional<KnownRank> InstalledRankOf(const LocationRecord& location) {
    return InstalledRankOf(TextOf(location.Country), TextOf(location.Name));
}

}  // namespace zs
