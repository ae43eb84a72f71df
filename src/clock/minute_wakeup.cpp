/*
 * Computes the sleep until just past the next whole UTC minute, reading the clock through
 * ReadSystemClock.
 */
#include "clock/minute_wakeup.h"

#include "clock/civil_time.h"

namespace zs {

std::uint32_t MillisecondsToNextMinute(std::int64_t utcMilliseconds) {
    constexpr std::int64_t kMinuteMs = 60000;
    // The second modulo lifts pre-1970 remainders: -1 ms gives 59999, so 51 ms.
    const std::int64_t intoMinute = ((utcMilliseconds % kMinuteMs) + kMinuteMs) % kMinuteMs;
    return static_cast<std::uint32_t>(kMinuteMs - intoMinute + kMinuteWakeupLateMs);
}

std::int64_t CurrentUtcMilliseconds() {
    const ClockReading now = ReadSystemClock();
    return now.seconds * 1000 + now.milliseconds;
}

}  // namespace zs
