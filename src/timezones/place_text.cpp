/*
 * Builds the lines the information window shows beyond a place's time: the clock difference from
 * here, the sun's times, a point's coordinates, and the nautical offset used at sea. Offsets come
 * from ZoneClock::At at the moment shown, in minutes, with local time equal to UTC minus the
 * offset. Sun events are asked for the local date holding now, from that date's midnight as UTC,
 * and each is shown with the offset in force at the event itself. LocationLines and PointLines
 * differ in their first lines; both end with AppendExtraLines, so the extra lines come in the same
 * order.
 */
#include "timezones/place_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "geo/sun.h"
#include "geo/sun_times.h"

namespace zs {
namespace {

constexpr char kDegreeSign = '\xB0';  // Windows-1252

// Floor division keeps moments before 1970 on the earlier day: -1 second is day -1, not day 0.
std::int64_t LocalDay(LocalSeconds local) { return FloorDiv(local, kSecondsPerDay); }

// "3 h 30 min", "5 h", "45 min".
std::string HoursAndMinutes(std::int64_t minutes) {
    std::string text;
    // Callers pass a non-negative count: 90 gives "1 h 30 min", 120 gives "2 h", 45 gives "45
    // min"; 0 gives an empty text, which DifferenceText never asks for.
    if (minutes >= 60) {
        text = std::to_string(minutes / 60) + " h";
    }
    if (minutes % 60 != 0) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(minutes % 60) + " min";
    }
    return text;
}

// The clock time without a leading space: "01:40" or "1:40 AM".
std::string ClockText(LocalSeconds local, std::int32_t timeFormat) {
    // Drops the label format's leading space; with the 24-hour bit clear this is "%#I:%M %p", so
    // 01:40 reads "1:40 AM".
    return FormatTime(LabelTimeFormat(timeFormat).substr(1), local);
}

// An event shown to the minute, rounded as almanacs round.
LocalSeconds ToMinute(LocalSeconds local) { return FloorDiv(local + 30, 60) * 60; }

// The local midnight that begins now's local date, as UTC.
UtcSeconds LocalMidnight(UtcSeconds now, const ZoneClock& clock) {
    const std::int64_t offset = clock.At(now).minutes;
    const LocalSeconds local = LocalTimeAt(now, offset);
    // Converts back to UTC with the offset in force at now. Example: offset -570 at local 10:00 on
    // day D gives D * 86400 - 34200.
    return LocalDay(local) * kSecondsPerDay + offset * 60;
}

std::string EventClock(UtcSeconds event, const ZoneClock& clock, std::int32_t timeFormat) {
    // The offset is the one in force at the event, so a sunrise after a daylight change reads in
    // the new time. ToMinute adds 30 seconds and floors: 06:59:30 shows as 07:00, 06:59:29 as
    // 06:59.
    return ClockText(ToMinute(LocalTimeAt(event, clock.At(event).minutes)), timeFormat);
}

void AppendExtraLines(std::vector<std::string>& lines, double latitude, double longitude, const ZoneClock& clock,
                      const std::optional<ZoneClock>& here, const PlaceTextSettings& settings, UtcSeconds now) {
    const std::int32_t timeFormat = settings.time.TimeFormat;
    if (settings.DifferenceFromHere != 0 && here) {
        lines.push_back(DifferenceText(now, here->At(now).minutes, clock.At(now).minutes, timeFormat));
    }
    if (settings.SunriseSunset != 0) {
        lines.push_back(SunTimesText(now, latitude, longitude, clock, timeFormat));
    }
}

}  // namespace

std::int64_t NauticalOffsetMinutes(double longitude) {
    if (!std::isfinite(longitude)) {
        return 0;
    }
    // remainder brings any longitude into -180 ... 180, e.g. 190 to -170; non-finite input has
    // already returned UTC.
    const double wrapped = std::remainder(longitude, 360.0);  // -180 ... 180
    // Each zone spans 7.5 degrees either side of its meridian; the 180th meridian splits zone 12
    // into UTC+12 to its west and UTC-12 to its east.
    const long hours = std::clamp(std::lround(wrapped / 15.0), -12L, 12L);
    // Negated because offsets count west: -75 degrees gives -5 hours and so 300 minutes; -172.5
    // divides to -11.5, which lround takes away from zero to -12, giving 720.
    return -static_cast<std::int64_t>(hours) * 60;
}

std::string DifferenceText(UtcSeconds now, std::int64_t hereOffsetMinutes, std::int64_t thereOffsetMinutes,
                           std::int32_t timeFormat) {
    // Local time is UTC minus the offset, so there runs ahead of here by here's offset minus its own.
    const std::int64_t ahead = hereOffsetMinutes - thereOffsetMinutes;
    // Example: here 0 and there -540 give ahead 540, so "9 h ahead".
    std::string text = ahead == 0 ? std::string("same time")
                                  : HoursAndMinutes(std::llabs(ahead)) + (ahead > 0 ? " ahead" : " behind");
    const LocalSeconds there = LocalTimeAt(now, thereOffsetMinutes);
    // Counts calendar days apart on the two local clocks: at 16:40 UTC with there at -540 it is
    // 01:40 the next day there, so days is 1 and ", tomorrow 01:40" follows when the 24-hour bit
    // is set.
    const std::int64_t days = LocalDay(there) - LocalDay(LocalTimeAt(now, hereOffsetMinutes));
    if (days != 0) {
        std::string day;
        if (days == 1) {
            day = "tomorrow";
        } else if (days == -1) {
            day = "yesterday";
        } else {
            // Offsets far enough apart can put the dates two days apart; then the weekday alone
            // names the day.
            day = FormatTime("%a", there);
        }
        text += ", " + day + " " + ClockText(there, timeFormat);
    }
    return text;
}

std::string SunTimesText(UtcSeconds now, double latitude, double longitude, const ZoneClock& clock,
                         std::int32_t timeFormat) {
    const SunEvents events = SunriseSunset(LocalMidnight(now, clock), latitude, longitude);
    switch (events.kind) {
        case DaylightKind::UpAllDay:
            return "Sun up all day";
        case DaylightKind::DownAllDay:
            return "Sun down all day";
        case DaylightKind::RisesAndSets:
            break;
    }
    const std::string rise = events.sunrise ? "Sunrise " + EventClock(*events.sunrise, clock, timeFormat)
                                            : std::string("No sunrise");
    const std::string set = events.sunset ? "sunset " + EventClock(*events.sunset, clock, timeFormat)
                                          : std::string("no sunset");
    return rise + ", " + set;
}

SunTimesColumns SunTimesAsColumns(UtcSeconds now, double latitude, double longitude, const ZoneClock& clock) {
    // West of Greenwich the first moments of 1583 fall on a local date of 1582, before the
    // calendar the sun's formulas work in: that day has no times to show.
    const UtcSeconds midnight = LocalMidnight(now, clock);
    if (CivilFromSeconds(midnight).year < kFirstGregorianYear) {
        return {"-", "-"};
    }
    const SunEvents events = SunriseSunset(midnight, latitude, longitude);
    const auto column = [&](const std::optional<UtcSeconds>& event) {
        // The table always uses the 24-hour clock, whatever the time format setting says.
        return event ? EventClock(*event, clock, kTimeFormat24Hour) : std::string("-");
    };
    return {column(events.sunrise), column(events.sunset)};
}

std::string CoordinatesText(double latitude, double longitude) {
    char buffer[64];
    // The sign goes into the letter, so zero and negative zero read N or E; -12.4634 gives
    // "12.46", the degree sign and "S".
    std::snprintf(buffer, sizeof buffer, "%.2f%c %c, %.2f%c %c", std::fabs(latitude), kDegreeSign,
                  latitude < 0.0 ? 'S' : 'N', std::fabs(longitude), kDegreeSign, longitude < 0.0 ? 'W' : 'E');
    return buffer;
}

std::vector<std::string> LocationLines(const LocationRecord& location, const ZoneClock& clock,
                                       std::optional<ZoneClock> here, const PlaceTextSettings& settings,
                                       UtcSeconds now) {
    const ZoneOffset offset = clock.At(now);
    std::vector<std::string> lines{ComposeInfoText(location, offset.minutes, offset.daylight, settings.time, now)};
    AppendExtraLines(lines, location.Latitude, location.Longitude, clock, here, settings, now);
    return lines;
}

std::vector<std::string> PointLines(const PointZone& zone, double latitude, double longitude,
                                    std::optional<ZoneClock> here, const PlaceTextSettings& settings,
                                    UtcSeconds now) {
    // The zone stands where a location's name stands; a point has no country.
    const std::int32_t show = settings.time.InfoWindowDisplayOptions;
    const ZoneOffset offset = zone.clock.At(now);
    std::string first;
    const auto append = [&first](std::string_view piece) {
        if (!first.empty()) {
            first += ' ';
        }
        first += piece;
    };
    if ((show & kShowName) != 0) {
        // A point without a zone name is taken to be at sea.
        append(zone.ianaName.empty() ? std::string_view("At sea") : std::string_view(zone.ianaName));
    }
    if ((show & kShowOffset) != 0) {
        append(FormatUtcOffset(offset.minutes));
        if (offset.daylight) {
            first += kDaylightMark;
        }
    }
    if ((show & kShowTime) != 0) {
        append(FormatTime(BuildTimeFormat(settings.time.TimeFormat), LocalTimeAt(now, offset.minutes)));
    }
    // The coordinates line is always second, and the first line stays even when the display bits
    // leave it empty.
    std::vector<std::string> lines{first, CoordinatesText(latitude, longitude)};
    AppendExtraLines(lines, latitude, longitude, zone.clock, here, settings, now);
    return lines;
}

}  // namespace zs
