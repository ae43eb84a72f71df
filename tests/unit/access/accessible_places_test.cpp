#include "access/accessible_places.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zs {
namespace {

// A 9-pixel marker centred on (x, y).
ReadablePlace At(int locationIndex, int x, int y, std::string label = {}) {
    return {locationIndex, std::move(label), {}, {x - 4, y - 4, x + 5, y + 5}};
}

std::vector<int> IndicesInOrder(const std::vector<ReadablePlace>& places, int rowHeight = 0) {
    std::vector<int> indices;
    for (const std::size_t i : ReadingOrder(places, rowHeight)) {
        indices.push_back(places[i].locationIndex);
    }
    return indices;
}

TEST(AccessiblePlaceName, JoinsTheLabelAndTheInformationLines) {
    struct Case {
        std::string label;
        std::vector<std::string> lines;
        std::string expected;
    };
    const std::vector<Case> cases{
        // The information says the label's name and time: the label is not read twice.
        {"Adelaide 09:12", {"Adelaide, Australia, 09:12, UTC +10:30, daylight saving time"},
         "Adelaide, Australia, 09:12, UTC +10:30, daylight saving time"},
        // A label saying more than the information (its time) is read first.
        {"Adelaide 09:12", {"Adelaide Australia UTC +10:30", "Sunrise 05:50, sunset 20:10"},
         "Adelaide 09:12, Adelaide Australia UTC +10:30, Sunrise 05:50, sunset 20:10"},
        {"Adelaide", {"Adelaide", "", "Adelaide"}, "Adelaide"},
        // No label (labels off): the information alone.
        {"", {"Rome Italy 10:00", "Sunrise 07:30, sunset 16:40"}, "Rome Italy 10:00, Sunrise 07:30, sunset 16:40"},
        // A window's line breaks read as one sentence.
        {"Oslo\r\n11:00", {"Norway\r\n"}, "Oslo 11:00, Norway"},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AccessiblePlaceName(c.label, c.lines), c.expected) << c.label;
    }
}

TEST(AccessibleWindowName, CountsTheCitiesAndTellsTheMomentInUtc) {
    // 2026-12-16 21:08:59 UTC is a Wednesday.
    const UtcSeconds moment = SecondsFromCivil({2026, 12, 16, 21, 8, 59});
    EXPECT_EQ(AccessibleWindowName(25, moment), "Zonescape: 25 cities, Wednesday 16 December 2026, 21:08 UTC");
    EXPECT_EQ(AccessibleWindowName(1, moment), "Zonescape: 1 city, Wednesday 16 December 2026, 21:08 UTC");
    EXPECT_EQ(AccessibleWindowName(0, SecondsFromCivil({2024, 2, 29, 0, 0, 0})),
              "Zonescape: no cities, Thursday 29 February 2024, 00:00 UTC");
}

TEST(ReadingOrder, RowsFromNorthToSouthEachFromWestToEast) {
    struct Case {
        const char* what;
        std::vector<ReadablePlace> places;
        int rowHeight;
        std::vector<int> expected;
    };
    const std::vector<Case> cases{
        {"one row, west to east", {At(0, 300, 100), At(1, 10, 100), At(2, 150, 100)}, 0, {1, 2, 0}},
        {"two rows far apart", {At(0, 10, 300), At(1, 200, 100), At(2, 5, 100)}, 0, {2, 1, 0}},
        // A centre less than a marker's height below the row's first stays in the row, even east
        // of a higher one.
        {"slightly lower is the same row", {At(0, 200, 100), At(1, 50, 108)}, 0, {1, 0}},
        // Exactly a marker's height (9) below starts a new row.
        {"a marker's height lower is the next row", {At(0, 200, 100), At(1, 50, 109)}, 0, {0, 1}},
        // Rows are measured from their first marker, so a staircase does not chain into one row.
        {"a staircase", {At(0, 300, 100), At(1, 200, 106), At(2, 100, 112)}, 0, {1, 0, 2}},
        {"a wider row height", {At(0, 300, 100), At(1, 200, 106), At(2, 100, 112)}, 20, {2, 1, 0}},
        // The same marker twice keeps the order of the locations.
        {"equal markers", {At(5, 100, 100), At(2, 100, 100)}, 0, {2, 5}},
        {"nothing", {}, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IndicesInOrder(c.places, c.rowHeight), c.expected) << c.what;
    }
}

TEST(BuildAccessibleList, NamesAndLocatesThePlacesInReadingOrder) {
    std::vector<ReadablePlace> places{At(3, 400, 50, "Tokyo 06:08"), At(7, 100, 50, "Denver 14:08")};
    places[0].informationLines = {"Tokyo Japan UTC+9:00 06:08"};
    const AccessibleList list = BuildAccessibleList(places, SecondsFromCivil({2026, 12, 16, 21, 8, 0}));
    EXPECT_EQ(list.name, "Zonescape: 2 cities, Wednesday 16 December 2026, 21:08 UTC");
    ASSERT_EQ(list.places.size(), 2U);
    EXPECT_EQ(list.places[0], (AccessiblePlace{7, "Denver 14:08", {96, 46, 105, 55}}));
    EXPECT_EQ(list.places[1], (AccessiblePlace{3, "Tokyo Japan UTC+9:00 06:08", {396, 46, 405, 55}}));
}

TEST(CompareAccessibleLists, TellsWhatListenersMustHear) {
    const AccessibleList base{"Zonescape: 2 cities", {{1, "A 10:00", {0, 0, 9, 9}}, {2, "B 11:00", {20, 0, 29, 9}}}};

    EXPECT_FALSE(CompareAccessibleLists(base, base).Any());

    AccessibleList minute = base;
    minute.name = "Zonescape: 2 cities, later";
    minute.places[1].name = "B 11:01";
    const AccessibleChanges named = CompareAccessibleLists(base, minute);
    EXPECT_TRUE(named.windowNameChanged);
    EXPECT_FALSE(named.reordered);
    EXPECT_EQ(named.namesChanged, std::vector<std::size_t>{1});
    EXPECT_TRUE(named.locationsChanged.empty());

    AccessibleList moved = base;
    moved.places[0].marker = {1, 0, 10, 9};
    const AccessibleChanges located = CompareAccessibleLists(base, moved);
    EXPECT_EQ(located.locationsChanged, std::vector<std::size_t>{0});
    EXPECT_TRUE(located.namesChanged.empty());

    AccessibleList swapped = base;
    std::swap(swapped.places[0], swapped.places[1]);
    const AccessibleChanges reordered = CompareAccessibleLists(base, swapped);
    EXPECT_TRUE(reordered.reordered);
    EXPECT_TRUE(reordered.namesChanged.empty());

    AccessibleList fewer = base;
    fewer.places.pop_back();
    EXPECT_TRUE(CompareAccessibleLists(base, fewer).reordered);
    EXPECT_TRUE(CompareAccessibleLists(fewer, base).reordered);

    // Another place in the same position is a new child, not a renamed one.
    AccessibleList replaced = base;
    replaced.places[1].locationIndex = 9;
    EXPECT_TRUE(CompareAccessibleLists(base, replaced).reordered);
}

}  // namespace
}  // namespace zs
