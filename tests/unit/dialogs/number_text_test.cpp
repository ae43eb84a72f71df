/*
 * Tests the text helpers behind the dialogs' number edits, sliders and up-down arrows. The helpers
 * cover formatting at fixed decimals or fifteen significant digits, parsing edit text into an
 * optional number, range messages, slider positions held within their bounds, and arrow steps.
 * Most tests are tables of cases checked in a loop. Each failure streams the input text so that a
 * failing row names itself.
 */
#include "dialogs/number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zs::dialogs {
namespace {

// FormatFixed rounds to the given places, so single-precision noise such as 138.5800018...
// vanishes at 2 decimals. FormatSignificant drops trailing zeros but keeps that noise at fifteen
// digits.
TEST(NumberText, EditsShowTheirValuesInTheirOwnForms) {
    EXPECT_EQ(FormatFixed(33.0, 3), "33.000");
    EXPECT_EQ(FormatFixed(-34.93000030517578, 3), "-34.930");
    EXPECT_EQ(FormatFixed(138.5800018310547, 2), "138.58");
    EXPECT_EQ(FormatSignificant(85.0), "85");
    EXPECT_EQ(FormatSignificant(12.5), "12.5");
    EXPECT_EQ(FormatSignificant(-180.0), "-180");
    // Fifteen significant digits: the stored single-precision default shows as typed.
    EXPECT_EQ(FormatSignificant(-34.93000030517578), "-34.9300003051758");
}

// Leading and trailing blanks and tabs are allowed, as are a sign and a decimal with an exponent.
// Anything else left over refuses the whole text. A zero result is accepted only when the text
// starts with the digit 0, so "0" and "0.0" pass while "-0" and ".0" are refused.
TEST(NumberText, EditTextsReadAsNumbersOrAreRefused) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"33.000", 33.0},
        {" \t12.5\t ", 12.5},
        {"0", 0.0},
        {"0.0", 0.0},
        {"-34.93", -34.93},
        {"+7", 7.0},
        {"1e2", 100.0},
        {"1e", std::nullopt},  // a letter left over
        {"5.", 5.0},
        {".5", 0.5},
        {"-0", std::nullopt},  // zero only from a text that starts with the digit 0
        {".0", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"12abc", std::nullopt},
        {"12 3", std::nullopt},
        {"abc", std::nullopt},
        {"0x10", std::nullopt},  // decimal only
        {"inf", std::nullopt},
        {"12\n", std::nullopt},  // only blanks and tabs may follow
    };
    // An empty optional equals only another empty optional, so refusals and accepted values share
    // one EXPECT_EQ.
    for (const Case& c : cases) {
        EXPECT_EQ(ParseEditNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

// Reading stops after 31 characters. Thirty-one ones and a letter parse as 1.111...e30 because the
// letter is cut off. Thirty blanks before a 7 still fit, but 31 blanks push the 7 past the limit
// and leave only blanks.
TEST(NumberText, OnlyTheFirst31CharactersOfAnEditCount) {
    const std::string digits31(31, '1');
    EXPECT_EQ(ParseEditNumber(digits31 + "x"), 1.1111111111111111e30);  // the letter is never read
    EXPECT_EQ(ParseEditNumber(std::string(30, ' ') + "7"), 7.0);
    EXPECT_EQ(ParseEditNumber(std::string(31, ' ') + "7"), std::nullopt);
}

// Both bounds are inclusive: 0 and 100 pass for 0 to 100 while -0.001 fails. The message shows
// each bound without decimals.
TEST(NumberText, RangeChecksAskForANumberBetweenTheirBounds) {
    EXPECT_EQ(CheckRange(150.0, 0.0, 100.0), "Please enter a number between 0 and 100.");
    EXPECT_EQ(CheckRange(-181.0, -180.0, 180.0), "Please enter a number between -180 and 180.");
    EXPECT_EQ(CheckRange(120.0, -180.0, 180.0), std::nullopt);  // a latitude past the pole is allowed
    EXPECT_EQ(CheckRange(100.0, 0.0, 100.0), std::nullopt);
    EXPECT_EQ(CheckRange(0.0, 0.0, 100.0), std::nullopt);
    EXPECT_EQ(CheckRange(-0.001, 0.0, 100.0), "Please enter a number between 0 and 100.");
}

TEST(NumberText, SlidersFollowTheIntegerAtTheStartOfTheirEdit) {
    struct Case {
        const char* text;
        int position;
    };
    // Only the leading integer counts, so "33.000" gives 33 and text with no number gives 0.
    // Results are held within 0 to 100: "-5" becomes 0, and both "150" and a twenty-digit number
    // become 100.
    const Case cases[] = {
        {"75", 75},   {"33.000", 33}, {"  40", 40}, {"", 0},        {"abc", 0},
        {"150", 100}, {"-5", 0},      {"+60", 60},  {"99999999999999999999", 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SliderPositionFromText(c.text, 0, 100), c.position) << '"' << c.text << '"';
    }
}

TEST(NumberText, UpDownArrowsStepByTheHalfTheCursorIsIn) {
    constexpr int kHeight = 22;
    constexpr int kUpper = 3;
    constexpr int kLower = 18;
    struct Case {
        const char* text;
        int cursorY;
        const UpDownRule* rule;
        const char* result;
    };
    const Case cases[] = {
        {"33.000", kUpper, &kMagnificationArrows, "38.00"},
        {"98.00", kUpper, &kMagnificationArrows, "100.00"},
        {"3.00", kLower, &kMagnificationArrows, "0.00"},
        {"50", kLower, &kMagnificationArrows, "45.00"},
        {"85", kUpper, &kShadeArrows, "87"},
        {"100", kUpper, &kShadeArrows, "100"},
        {"85", kLower, &kShadeArrows, "83"},
        {"", kUpper, &kShadeArrows, "2"},       // no number counts as 0
        {"x", kLower, &kShadeArrows, "0"},
        {"12abc", kUpper, &kShadeArrows, "14"},  // the number at the start
        {"85", 10, &kShadeArrows, "87"},         // 10 of 22 is in the upper half
        {"85", 11, &kShadeArrows, "83"},         // the middle row belongs to the lower arrow
        {"85", -4, &kShadeArrows, "87"},         // a cursor above the control still counts as upper
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StepUpDown(c.text, c.cursorY, kHeight, *c.rule), c.result) << '"' << c.text << "\" y=" << c.cursorY;
    }
}

// The buddy is read through 39 characters. With 38 blanks and a 9, the 9 steps to 11. With 39
// blanks the 9 lies beyond the read, so the empty number 0 steps to 2.
TEST(NumberText, UpDownReadsAtMost39CharactersOfItsBuddy) {
    EXPECT_EQ(StepUpDown(std::string(38, ' ') + "9", 0, 10, kShadeArrows), "11");
    EXPECT_EQ(StepUpDown(std::string(39, ' ') + "9", 0, 10, kShadeArrows), "2");
}

}  // namespace
}  // namespace zs::dialogs
