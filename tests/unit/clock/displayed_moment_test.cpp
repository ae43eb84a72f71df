/*
 * Checks how an offset from the real clock is written, and how a shown moment and its offset
 * become one line of text. DisplayedMoment keeps only an offset: Step adds to it, BackToNow clears
 * it, and At and SignText apply it to whatever current time they are given. The shown moment
 * therefore keeps pace with the clock.
 */
#include "clock/displayed_moment.h"

#include <gtest/gtest.h>

namespace zs {
namespace {

TEST(DisplayedMoment, OffsetsReadAsDaysHoursAndMinutesWithOneSign) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // Seconds are dropped and the whole offset carries one sign, so -23 h stays -23 h rather than
    // -1 d +1 h; zero carries no sign.
    const Case cases[] = {
        {0, "0 min"},
        {59, "0 min"},  // seconds are not shown
        {kQuarterHourStep, "+15 min"},
        {-kQuarterHourStep, "-15 min"},
        {3 * kHourStep, "+3 h"},
        {-(kDayStep + 2 * kHourStep), "-1 d 2 h"},
        {kDayStep + kQuarterHourStep, "+1 d 15 min"},
        {2 * kHourStep + 3 * kQuarterHourStep, "+2 h 45 min"},
        {-kDayStep + kHourStep, "-23 h"},
        {400 * kDayStep + 23 * kHourStep + 45 * 60, "+400 d 23 h 45 min"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatTimeOffset(c.seconds), c.text) << c.seconds;
    }
}

TEST(DisplayedMoment, SignGivesTheUtcMomentToTheMinuteAndTheOffset) {
    struct Case {
        const char* moment;
        std::int64_t offset;
        const char* text;
    };
    // The minute is cut, not rounded: 07:05:59 shows 07:05, and 23:59:30 before 1970 still shows
    // 23:59 of its own day.
    const Case cases[] = {
        {"2026-12-16T09:00:00Z", 3 * kHourStep, "Wed 16 Dec 2026 09:00 UTC (+3 h)"},
        {"2026-12-14T07:05:59Z", -(kDayStep + 2 * kHourStep), "Mon 14 Dec 2026 07:05 UTC (-1 d 2 h)"},
        {"2027-01-01T00:14:00Z", kQuarterHourStep, "Fri 1 Jan 2027 00:14 UTC (+15 min)"},
        {"2028-02-29T23:59:00Z", 75 * kDayStep, "Tue 29 Feb 2028 23:59 UTC (+75 d)"},
        {"1969-12-31T23:59:30Z", -kDayStep, "Wed 31 Dec 1969 23:59 UTC (-1 d)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatMomentSign(*ParseIsoUtc(c.moment), c.offset), c.text) << c.moment;
    }
}

TEST(DisplayedMoment, StepsMoveTheShownMomentWhileTheClockRunsOn) {
    const UtcSeconds now = *ParseIsoUtc("2026-12-15T10:00:20Z");
    DisplayedMoment moment;
    EXPECT_TRUE(moment.IsPresent());
    EXPECT_EQ(moment.At(now), now);
    EXPECT_EQ(moment.SignText(now), "") << "no sign at the present";

    moment.Step(kHourStep);
    moment.Step(kHourStep);
    moment.Step(kHourStep);
    EXPECT_FALSE(moment.IsPresent());
    EXPECT_EQ(moment.At(now), now + 3 * kHourStep);
    EXPECT_EQ(moment.SignText(now), "Tue 15 Dec 2026 13:00 UTC (+3 h)");
    // An hour later by the real clock it is still three hours ahead.
    EXPECT_EQ(moment.SignText(now + kHourStep), "Tue 15 Dec 2026 14:00 UTC (+3 h)");

    // 3 h - 1 d - 15 min is -21 h 15 min, so 10:00:20 shows as 12:45 on the previous day.
    moment.Step(-kDayStep);
    moment.Step(-kQuarterHourStep);
    EXPECT_EQ(moment.Offset(), 3 * kHourStep - kDayStep - kQuarterHourStep);
    EXPECT_EQ(moment.SignText(now), "Mon 14 Dec 2026 12:45 UTC (-21 h 15 min)");

    moment.BackToNow();
    EXPECT_TRUE(moment.IsPresent());
    EXPECT_EQ(moment.SignText(now), "");

    // Steps there and back again end at the present, sign and all.
    moment.Step(kQuarterHourStep);
    // The offset returns to zero, which counts as present, so no sign is shown.
    moment.Step(-kQuarterHourStep);
    EXPECT_TRUE(moment.IsPresent());
    EXPECT_EQ(moment.SignText(now), "");
}

}  // namespace
}  // namespace zs
