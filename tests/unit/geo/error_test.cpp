/*
 * Tests that RaiseError throws a CZonescapeException that carries its number, and that what()
 * formats it as "Exception: Number (n)" for the default, the smallest int and a copy.
 * WrapDegrees180 from angles.h is tested here too.
 */
#include "geo/error.h"

#include <gtest/gtest.h>

#include <cstring>

#include "geo/angles.h"

namespace zs {
namespace {

TEST(CZonescapeException, CarriesItsNumberAndTheMessageBoxText) {
    try {
        RaiseError(ErrorNumber::kFlatPixelClass);
        FAIL() << "RaiseError returned";
    } catch (const std::exception& e) {
        // Catching by std::exception and casting down checks that the thrown object really is a
        // CZonescapeException.
        const auto* zs_error = dynamic_cast<const CZonescapeException*>(&e);
        ASSERT_NE(zs_error, nullptr);
        EXPECT_EQ(zs_error->Number(), 21);
        EXPECT_STREQ(e.what(), "Exception: Number (21)");
    }
    EXPECT_EQ(CZonescapeException().Number(), 0);
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit an int; the smallest
    // int must format with its sign and every digit.
    EXPECT_STREQ(CZonescapeException(-2147483647 - 1).what(), "Exception: Number (-2147483648)");
}

TEST(CZonescapeException, CopyKeepsTheMessage) {
    const CZonescapeException original(10);
    const CZonescapeException copy = original;
    EXPECT_EQ(copy.Number(), 10);
    EXPECT_STREQ(copy.what(), "Exception: Number (10)");
    // Different pointers show that the copy holds its own message text rather than the original's.
    EXPECT_NE(copy.what(), original.what());
}

TEST(WrapDegrees180, BringsAnglesIntoTheHalfTurnEitherSide) {
    struct Case {
        double in;
        double out;
    };
    // Both 180 and -180 stay as they are; 540 goes to 180 and -540 to -180, so the sign of the
    // input picks which end of the range it lands on.
    const Case cases[] = {
        {190, -170}, {-190, 170}, {180, 180},   {540, 180},   {-540, -180}, {0, 0},
        {-180, -180}, {360, 0},   {359.5, -0.5}, {-359.5, 0.5}, {725, 5},    {45.25, 45.25},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(WrapDegrees180(c.in), c.out) << c.in;
    }
}

}  // namespace
}  // namespace zs
