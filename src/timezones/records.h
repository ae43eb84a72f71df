// The time-zone and location records as they lie in the data files. The in-memory structs use
// fixed-width fields only; the file bytes are produced and consumed field by field by
// record_codec.h, never by copying a struct, so host layout and byte order never matter.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zs {

// Fixed text fields hold Windows-1252 bytes ending in a NUL within the field.
inline constexpr std::size_t kRecordTextSize = 32;
using RecordText = std::array<char, kRecordTextSize>;

// The text up to the first NUL, never beyond the field.
std::string_view TextOf(const RecordText& field);
// Copies at most 31 bytes of text and zero-fills the rest, so the field stays terminated.
void SetText(RecordText& field, std::string_view text);

// A daylight-saving rule in the layout of the Windows SYSTEMTIME structure.
// wMonth 0: no rule. wYear 0: yearly rule "the wDay-th (5 = last) wDayOfWeek of wMonth".
// Otherwise a fixed date in year wYear + 1900.
struct TransitionRule {
    std::uint16_t wYear = 0;
    std::uint16_t wMonth = 0;
    std::uint16_t wDayOfWeek = 0;
    std::uint16_t wDay = 0;
    std::uint16_t wHour = 0;
    std::uint16_t wMinute = 0;
    std::uint16_t wSecond = 0;
    std::uint16_t wMilliseconds = 0;
    friend bool operator==(const TransitionRule&, const TransitionRule&) = default;
};

// Offsets are minutes with UTC = local time + offset.
struct TimeZoneRecord {
    RecordText Name{};
    std::int32_t Bias = 0;
    std::int32_t StandardBias = 0;
    std::int32_t DaylightBias = 0;
    TransitionRule StandardDate;  // when standard time begins, in local daylight time
    TransitionRule DaylightDate;  // when daylight time begins, in local standard time
    friend bool operator==(const TimeZoneRecord&, const TimeZoneRecord&) = default;
};

inline constexpr std::uint32_t kLocationShown = 1;  // Flags bit 0: marker and label on the map

struct LocationRecord {
    RecordText Country{};
    RecordText Name{};
    double Latitude = 0.0;   // degrees, north positive
    double Longitude = 0.0;  // degrees, east positive
    std::uint32_t Flags = 0;
    std::int32_t TimeZoneIndex = 0;
    friend bool operator==(const LocationRecord&, const LocationRecord&) = default;
};

// Sizes of the records in the files. The structs happen to have the same sizes on every target
// we build; the asserts keep it so, for anyone who views them as the file layout.
inline constexpr std::size_t kTransitionRuleBytes = 16;
inline constexpr std::size_t kTimeZoneRecordBytes = 76;
inline constexpr std::size_t kLocationRecordBytes = 88;
static_assert(sizeof(TransitionRule) == kTransitionRuleBytes);
static_assert(sizeof(TimeZoneRecord) == kTimeZoneRecordBytes);
static_assert(sizeof(LocationRecord) == kLocationRecordBytes);

// The text with every Windows-1252 letter in lower case: equal for texts EqualIgnoringCase finds equal.
std::string FoldedCase(std::string_view text);

// Equal texts, ignoring the case of Windows-1252 letters.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Same location: names and countries equal, ignoring the case of Windows-1252 letters.
bool IsSameLocation(const LocationRecord& a, const LocationRecord& b);

}  // namespace zs
