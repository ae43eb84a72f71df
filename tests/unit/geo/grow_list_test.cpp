/*
 * Checks that GrowList starts empty with capacity 1, doubles its capacity each time it is full,
 * and keeps the appended elements in order.
 */
#include "geo/grow_list.h"

#include <gtest/gtest.h>

namespace zs {
namespace {

struct Crossing {
    double angle;
    int side;
};

TEST(GrowList, CapacityDoublesFromOneAndKeepsElements) {
    GrowList<Crossing> list;
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.capacity(), 1U);

    // Entry i is the capacity after i + 1 appends: the fifth append finds 4 full and grows to 8,
    // and the ninth grows it to 16.
    const std::size_t capacity_after[] = {1, 2, 4, 4, 8, 8, 8, 8, 16};
    for (std::size_t i = 0; i < std::size(capacity_after); ++i) {
        Crossing& c = list.Append();
        c.angle = static_cast<double>(i) * 0.5;
        c.side = static_cast<int>(i);
        EXPECT_EQ(list.size(), i + 1);
        EXPECT_EQ(list.capacity(), capacity_after[i]) << "after element " << i + 1;
    }
    int expected_side = 0;
    // Read back after three reallocations, every element must still hold the values written
    // through its Append reference.
    for (const Crossing& c : list) {
        EXPECT_EQ(c.side, expected_side);
        EXPECT_DOUBLE_EQ(c.angle, expected_side * 0.5);
        ++expected_side;
    }
}

}  // namespace
}  // namespace zs
