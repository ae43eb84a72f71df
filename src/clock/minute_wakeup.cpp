#include "clock/minute_wakeup.h"

#include <chrono>

namespace zs {

std::uint32_t MillisecondsToNextMinute(std::int64_t utcMilliseconds) {
    constexpr std::int64_t kMinuteMs = 60000;
    const std::int64_t intoMinute = ((utcMilliseconds % kMinuteMs) + kMinuteMs) % kMinuteMs;
    return static_cast<std::uint32_t>(kMinuteMs - intoMinute + kMinuteWakeupLateMs);
}

std::int64_t CurrentUtcMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace zs
