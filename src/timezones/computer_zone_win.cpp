#include <windows.h>

#include "timezones/computer_zone.h"

namespace zs {
namespace {

TransitionRule RuleOf(const SYSTEMTIME& t) {
    // The system gives a fixed date's year whole; the records count it from 1900.
    const auto year = static_cast<std::uint16_t>(t.wYear >= 1900 ? t.wYear - 1900 : t.wYear);
    return TransitionRule{year, t.wMonth, t.wDayOfWeek, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
}

}  // namespace

std::optional<TimeZoneRecord> ComputerTimeZone() {
    TIME_ZONE_INFORMATION info{};
    if (::GetTimeZoneInformation(&info) == TIME_ZONE_ID_INVALID) {
        return std::nullopt;
    }
    TimeZoneRecord zone;
    zone.Bias = info.Bias;
    zone.StandardBias = info.StandardBias;
    zone.DaylightBias = info.DaylightBias;
    zone.StandardDate = RuleOf(info.StandardDate);
    zone.DaylightDate = RuleOf(info.DaylightDate);
    return zone;
}

}  // namespace zs
