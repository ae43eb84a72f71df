#include "clock/minute_wakeup.h"

#include <gtest/gtest.h>

namespace zs {
namespace {

TEST(MinuteWakeup, WakesJustPastTheStartOfTheNextMinute) {
    struct Case {
        std::int64_t now;
        std::uint32_t delay;
    };
    constexpr std::int64_t kMinute = 60000;
    const Case cases[] = {
        {0, kMinute + kMinuteWakeupLateMs},  // on the minute: the next one, not this one again
        {1, kMinute - 1 + kMinuteWakeupLateMs},
        {kMinute - 1, 1 + kMinuteWakeupLateMs},
        {1797292800000 + 59950, 50 + kMinuteWakeupLateMs},  // 2026-12-15 00:00:59.950
        {-1, 1 + kMinuteWakeupLateMs},                      // 1969-12-31 23:59:59.999
        {-kMinute - 30000, 30000 + kMinuteWakeupLateMs},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MillisecondsToNextMinute(c.now), c.delay) << "at " << c.now;
        // The moment woken at lies in the next minute, never in this one.
        const std::int64_t woken = c.now + c.delay;
        EXPECT_GT(woken - ((woken % kMinute) + kMinute) % kMinute, c.now);
    }
}

}  // namespace
}  // namespace zs
