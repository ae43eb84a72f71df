// When the program next needs to wake when nothing moves: at the start of the next minute, the only
// moment the picture changes by itself.
#pragma once

#include <cstdint>

namespace zs {

// A little past the minute's start, so a timer that fires on time never lands just before it.
inline constexpr std::uint32_t kMinuteWakeupLateMs = 50;

// Milliseconds from the UTC moment utcMilliseconds (since 1970) to kMinuteWakeupLateMs past the
// start of the next minute: between 50 and 60049. Negative moments (before 1970) count too.
std::uint32_t MillisecondsToNextMinute(std::int64_t utcMilliseconds);

// The present as milliseconds since 1970, UTC.
std::int64_t CurrentUtcMilliseconds();

}  // namespace zs
