#include "places/location_ranks.h"

#include <gtest/gtest.h>

#include <string>

#include "timezones/collections.h"
#include "timezones/data_files.h"

namespace zs {
namespace {

// The table is generated with Location.dat: every installed location must be found, or labels of
// the locations it misses would lose their rank without anyone noticing.
TEST(InstalledRank, KnowsEveryInstalledLocation) {
    CLocations locations;
    ASSERT_TRUE(LoadLocations(ZS_TEST_DATA_DIR, locations));
    ASSERT_FALSE(locations.Locations.empty());
    for (const LocationRecord& location : locations.Locations) {
        EXPECT_TRUE(InstalledRankOf(location).has_value())
            << std::string(TextOf(location.Country)) << " / " << std::string(TextOf(location.Name));
    }
}

TEST(InstalledRank, CapitalsPopulationsAndUnknownPlaces) {
    const auto london = InstalledRankOf("United Kingdom", "London");
    ASSERT_TRUE(london);
    EXPECT_TRUE(london->capital);
    const auto newYork = InstalledRankOf("United States", "New York");
    ASSERT_TRUE(newYork);
    EXPECT_FALSE(newYork->capital);
    EXPECT_GT(newYork->population, london->population);
    // A name with a byte above 127 (the table sorts bytes as unsigned).
    EXPECT_TRUE(InstalledRankOf("Canada", "Montr\xE9"
                                          "al"));
    // Only the installed spelling is known: another country, another case, a name of the user's.
    EXPECT_FALSE(InstalledRankOf("France", "London"));
    EXPECT_FALSE(InstalledRankOf("United Kingdom", "london"));
    EXPECT_FALSE(InstalledRankOf("United Kingdom", "My Office"));
    EXPECT_FALSE(InstalledRankOf("", ""));
    EXPECT_FALSE(InstalledRankOf("\xFF\xFF", "\xFF"));
}

}  // namespace
}  // namespace zs
