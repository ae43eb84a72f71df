// The moment the picture shows: the present, or the present plus an offset the user has stepped
// to. The offset stays while the clock runs on, so "+3 h" is still three hours ahead an hour
// later; it is never saved, so every start shows the present.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "clock/civil_time.h"

namespace zs {

// The steps of the keys, the menu and the wheel.
inline constexpr std::int64_t kQuarterHourStep = 15 * 60;
inline constexpr std::int64_t kHourStep = 60 * 60;
inline constexpr std::int64_t kDayStep = 24 * 60 * 60;

// Asked for the moment shown whenever it is needed (it runs on with the clock); the program's
// state (model/program_model) gives it.
using MomentSource = std::function<UtcSeconds()>;

class DisplayedMoment {
public:
    bool IsPresent() const { return offset_ == 0; }
    // Seconds ahead of the present (negative: behind).
    std::int64_t Offset() const { return offset_; }
    // The moment shown while the real clock reads now.
    UtcSeconds At(UtcSeconds now) const { return now + offset_; }
    // Moves the shown moment by seconds (negative: back); steps that add up to nothing return to
    // the present.
    void Step(std::int64_t seconds) { offset_ += seconds; }
    void BackToNow() { offset_ = 0; }
    // What tells the user that the picture is not the present, e.g.
    // "Wed 16 Dec 2026 09:00 UTC (+3 h)"; empty while the present is shown.
    std::string SignText(UtcSeconds now) const;

private:
    std::int64_t offset_ = 0;
};

// An offset in days, hours and minutes with its sign, leaving out the parts that are zero:
// "+3 h", "-1 d 2 h", "+15 min", "+1 d 15 min"; "0 min" for none. Seconds are not shown.
std::string FormatTimeOffset(std::int64_t seconds);

// "Wed 16 Dec 2026 09:00 UTC (+3 h)": the moment's UTC date and time to the minute and its
// offset from the present.
std::string FormatMomentSign(UtcSeconds moment, std::int64_t offset);

}  // namespace zs
