/*
 * Turns a zone's offset in minutes and a moment into the texts shown for a location.
 * BuildTimeFormat and LabelTimeFormat map the TimeFormat bits to strftime-style formats, which
 * FormatTime expands against a local wall-clock reading. ComposeInfoText joins the pieces picked
 * by InfoWindowDisplayOptions through AppendPiece. Offsets count west, so local time is UTC minus
 * the offset, and no function keeps state between calls.
 */
#include "timezones/location_text.h"

#include <array>

namespace zs {
namespace {

constexpr std::array<std::string_view, 7> kWeekdayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Pads on the left with zeros up to minDigits but never cuts: 5 with 2 gives "05", 123 with 2
// gives "123", and minDigits 1 adds nothing.
void AppendNumber(std::string& out, std::uint64_t value, std::size_t minDigits) {
    std::string digits = std::to_string(value);
    if (digits.size() < minDigits) {
        out.append(minDigits - digits.size(), '0');
    }
    out += digits;
}

// A space goes in only once something is already there, so the first piece has none before it.
void AppendPiece(std::string& text, std::string_view piece) {
    if (!text.empty()) {
        text += ' ';
    }
    text += piece;
}

}  // namespace

// Negating in unsigned arithmetic keeps the most negative offset from overflowing. Example: -570
// gives magnitude 570 and sign '+', then 570 / 60 = 9 and 570 % 60 = 30, so "(UTC +9:30)"; zero
// gives "(UTC +0:00)".
std::string FormatUtcOffset(std::int64_t offsetMinutes) {
    // A positive offset means the local clock is behind UTC. The sign comes from the offset, not
    // from the hours, so offsets under an hour keep theirs.
    const std::uint64_t magnitude =
        offsetMinutes < 0 ? 0 - static_cast<std::uint64_t>(offsetMinutes) : static_cast<std::uint64_t>(offsetMinutes);
    std::string text = "(UTC ";
    text += offsetMinutes > 0 ? '-' : '+';
    AppendNumber(text, magnitude / 60, 1);
    text += ':';
    AppendNumber(text, magnitude % 60, 2);
    text += ')';
    return text;
}

std::string BuildTimeFormat(std::int32_t timeFormat) {
    const bool hours24 = (timeFormat & kTimeFormat24Hour) != 0;
    std::string format;
    if ((timeFormat & kTimeFormatWeekday) != 0) {
        format += "%a";
    }
    // The space only separates the weekday from the clock, so without the weekday bit the format
    // starts with the hour: bits 1 | 8 give "%H:%M:%S".
    if (!format.empty()) {
        format += ' ';
    }
    format += hours24 ? "%H:%M" : "%#I:%M";
    if ((timeFormat & kTimeFormatSeconds) != 0) {
        format += ":%S";
    }
    if (!hours24) {
        format += " %p";
    }
    return format;
}

std::string LabelTimeFormat(std::int32_t timeFormat) {
    return (timeFormat & kTimeFormat24Hour) != 0 ? " %H:%M" : " %#I:%M %p";
}

std::string FormatTime(std::string_view format, LocalSeconds local) {
    const CivilTime civil = CivilFromSeconds(local);
    const std::int64_t days = FloorDiv(local, kSecondsPerDay);
    // Hours 0 and 12 both read 12 on the 12-hour clock and 13 reads 1; %p still goes by the
    // 24-hour value.
    const auto hour12 = static_cast<std::uint64_t>(civil.hour % 12 == 0 ? 12 : civil.hour % 12);
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        const std::size_t start = i;
        bool dropZeros = false;
        // '#' counts as a flag only when a character follows it; a trailing "%#" reaches the
        // default case and is copied whole.
        if (format[i + 1] == '#' && i + 2 < format.size()) {
            dropZeros = true;
            ++i;
        }
        const std::size_t width = dropZeros ? 1 : 2;
        switch (format[++i]) {
        case 'a':
            out += kWeekdayNames[static_cast<std::size_t>(WeekdayFromDays(days))];
            break;
        case 'H':
            AppendNumber(out, static_cast<std::uint64_t>(civil.hour), width);
            break;
        case 'I':
            AppendNumber(out, hour12, width);
            break;
        case 'M':
            AppendNumber(out, static_cast<std::uint64_t>(civil.minute), width);
            break;
        case 'S':
            AppendNumber(out, static_cast<std::uint64_t>(civil.second), width);
            break;
        case 'p':
            out += civil.hour < 12 ? "AM" : "PM";
            break;
        case '%':
            out += '%';
            break;
        default:
            // Copies from the '%' through the unknown character, so "%#Q" stays "%#Q" with its
            // flag.
            out.append(format.substr(start, i - start + 1));
            break;
        }
    }
    return out;
}

std::string ComposeInfoText(const LocationRecord& location, std::int64_t offsetMinutes, bool daylight,
                            const TimeTextSettings& settings, UtcSeconds now) {
    const std::int32_t show = settings.InfoWindowDisplayOptions;
    std::string text;
    if ((show & kShowName) != 0) {
        AppendPiece(text, TextOf(location.Name));
    }
    if ((show & kShowCountry) != 0) {
        AppendPiece(text, TextOf(location.Country));
    }
    if ((show & kShowOffset) != 0) {
        AppendPiece(text, FormatUtcOffset(offsetMinutes));
        if (daylight) {
            text += kDaylightMark;
        }
    }
    if ((show & kShowTime) != 0) {
        AppendPiece(text, FormatTime(BuildTimeFormat(settings.TimeFormat), LocalTimeAt(now, offsetMinutes)));
    }
    return text;
}

}  // namespace zs
