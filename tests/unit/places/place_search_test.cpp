/*
 * Tests two things: FoldForSearch, which lowers case, drops accents and spells out ligatures in
 * single-byte names, and PlaceIndex searches over the installed gazetteer. The gazetteer and its
 * index are built once for the whole suite. The checks show matches ranked by kind first (exact,
 * then prefix, then a word inside the name) and, within a kind, by population.
 */
#include "places/place_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Hyphens and runs of spaces become one space and are trimmed at both ends, so text made only of
// separators folds to empty. The sharp s and the AE cases show that one byte can fold to two
// letters.
TEST(FoldForSearchTest, CaseDiacriticsAndSeparators) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"S\xE3o Paulo", "sao paulo"},
        {"Z\xFCRICH", "zurich"},
        {"Stra\xDF" "burg", "strassburg"},
        {"\xC6r\xF8" "sk\xF8" "bing", "aeroskobing"},
        {"\x8A" "iauliai", "siauliai"},
        {"  Winston-Salem ", "winston salem"},
        {"Saint\x92Louis", "saint'louis"},
        {"", ""},
        {"- -", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zs::FoldForSearch(c.in), c.out) << c.in;
    }
}

class PlaceSearchTest : public ::testing::Test {
protected:
    // Runs once for all tests in the suite; the index is built over the gazetteer held in the
    // static optional, which stays in place for the suite's life.
    static void SetUpTestSuite() {
        auto load = zs::LoadGazetteerFile(ZS_TEST_DATA_DIR "/Gazetteer.dat");
        ASSERT_EQ(load.status, zs::GazetteerStatus::Ok);
        gazetteer_.emplace(std::move(load.gazetteer));
        index_.emplace(*gazetteer_);
    }
    // Resets the index before the gazetteer it was built from.
    static void TearDownTestSuite() {
        index_.reset();
        gazetteer_.reset();
    }
    // Formats a match as "name, country" to compare with the table's expected text.
    static std::string Describe(const zs::PlaceMatch& m) {
        const zs::Place& p = gazetteer_->places[m.place];
        return p.name + ", " + std::string(gazetteer_->CountryOf(p));
    }
    static inline std::optional<zs::Gazetteer> gazetteer_;
    static inline std::optional<zs::PlaceIndex> index_;
};

TEST_F(PlaceSearchTest, BestMatchFirst) {
    const struct {
        const char* typed;
        const char* first;
        zs::MatchKind kind;
        const char* otherName;
    } cases[] = {
        {"sao paulo", "S\xE3o Paulo, Brazil", zs::MatchKind::Exact, ""},
        {"zurich", "Z\xFCrich, Switzerland", zs::MatchKind::Exact, ""},
        {"tartu", "Tartu, Estonia", zs::MatchKind::Exact, ""},
        {"TARTU ", "Tartu, Estonia", zs::MatchKind::Exact, ""},
        {"lodz", "L\xF3" "dz, Poland", zs::MatchKind::Exact, ""},
        {"bombay", "Mumbai, India", zs::MatchKind::Exact, "Bombay"},
        {"Peking", "Beijing, China", zs::MatchKind::Exact, "Peking"},
        {"kiev", "Kyiv, Ukraine", zs::MatchKind::Exact, "Kiev"},
        // Exact beats a larger place that only begins with the text.
        {"york", "York, United Kingdom", zs::MatchKind::Exact, ""},
        // The most populous of the names that begin with the text.
        {"tall", "Tallinn, Estonia", zs::MatchKind::Prefix, ""},
        // A word inside the name.
        {"lumpur", "Kuala Lumpur, Malaysia", zs::MatchKind::WordPrefix, ""},
    };
    for (const auto& c : cases) {
        // Only the first of up to 10 matches is checked. otherName holds the other name that
        // matched and is empty when the main name matched.
        const auto found = index_->Search(c.typed, 10);
        ASSERT_FALSE(found.empty()) << c.typed;
        EXPECT_EQ(Describe(found.front()), c.first) << c.typed;
        EXPECT_EQ(found.front().kind, c.kind) << c.typed;
        EXPECT_EQ(found.front().otherName, c.otherName) << c.typed;
    }
}

TEST_F(PlaceSearchTest, RanksHoldDownTheList) {
    const auto found = index_->Search("york", 50);
    ASSERT_GT(found.size(), 2U);
    // Each neighbouring pair must be in kind order, or of the same kind with population not
    // rising.
    for (std::size_t i = 1; i < found.size(); ++i) {
        const auto& a = found[i - 1];
        const auto& b = found[i];
        EXPECT_TRUE(a.kind < b.kind || (a.kind == b.kind && gazetteer_->places[a.place].population >=
                                                                 gazetteer_->places[b.place].population))
            << i;
    }
    // When there are more matches than the limit, exactly that many come back.
    EXPECT_EQ(index_->Search("york", 3).size(), 3U);
}

TEST_F(PlaceSearchTest, SameNamesAreToldApartByRegion) {
    const auto found = index_->Search("portland", 20);
    bool oregon = false;
    bool maine = false;
    for (const auto& m : found) {
        const zs::Place& p = gazetteer_->places[m.place];
        oregon = oregon || gazetteer_->RegionOf(p) == "Oregon";
        maine = maine || gazetteer_->RegionOf(p) == "Maine";
    }
    EXPECT_TRUE(oregon);
    EXPECT_TRUE(maine);
    // The Oregon Portland is expected first among the places of that name.
    EXPECT_EQ(gazetteer_->RegionOf(gazetteer_->places[found.front().place]), "Oregon");
}

TEST_F(PlaceSearchTest, NothingForNoMatchOrNoText) {
    EXPECT_TRUE(index_->Search("xqzvw", 10).empty());
    EXPECT_TRUE(index_->Search("", 10).empty());
    // " - " folds to empty text, so, like "", it finds nothing.
    EXPECT_TRUE(index_->Search(" - ", 10).empty());
    // A limit of zero returns nothing, even for a name that matches.
    EXPECT_TRUE(index_->Search("paris", 0).empty());
}

}  // namespace
