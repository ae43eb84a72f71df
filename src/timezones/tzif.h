// A zone's whole history from its compiled zone file (TZif, RFC 8536): the moments its clock
// changed, the offset, daylight flag and abbreviation after each, and the POSIX TZ rule that
// continues after the last one. Only version 2 and later files are read, from their 64-bit part.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "clock/civil_time.h"
#include "timezones/posix_tz.h"

namespace zs {

struct ZoneType {
    std::int32_t utcOffsetSeconds = 0;
    bool daylight = false;
    std::string abbreviation;
    friend bool operator==(const ZoneType&, const ZoneType&) = default;
};

// Limits far above any zone tzdata compiles (the longest history has a few hundred changes);
// a header that states more is taken as damage before anything is allocated.
inline constexpr std::uint32_t kMaxZoneTransitions = 10000;
inline constexpr std::uint32_t kMaxZoneTypes = 256;
inline constexpr std::uint32_t kMaxZoneAbbreviationBytes = 1024;
inline constexpr std::uint32_t kMaxZoneLeapSeconds = 1000;
inline constexpr std::size_t kMaxZoneFooterBytes = 256;

class ZoneHistory {
public:
    // Empty unless bytes hold one well-formed TZif file of version 2 or later: counts within the
    // limits and within the file, every transition's type present, transitions in increasing
    // order, abbreviations ending inside their table, a footer that is empty or a POSIX TZ rule.
    static std::optional<ZoneHistory> Parse(std::span<const std::uint8_t> bytes);

    // The state in force at the moment: before the first transition the first type (RFC 8536),
    // after the last the footer's rule (or, without one, the last transition's type).
    ZoneState StateAt(UtcSeconds at) const;

    std::span<const std::int64_t> Transitions() const { return transitions_; }
    // The state that a transition brings.
    ZoneState StateAfter(std::size_t transition) const;
    const std::optional<PosixTzRule>& Footer() const { return footer_; }

private:
    ZoneState StateOfType(std::size_t type) const;

    std::vector<std::int64_t> transitions_;
    std::vector<std::uint8_t> typeOfTransition_;
    std::vector<ZoneType> types_;
    std::optional<PosixTzRule> footer_;
};

}  // namespace zs
