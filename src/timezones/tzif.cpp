/*
 * Reads a compiled zone file of version 2 or later into a ZoneHistory and answers which offset,
 * daylight flag and abbreviation hold at a moment. Parse reads the version 1 header only to skip
 * its 32-bit block. It then checks the second header's counts against fixed limits and against the
 * bytes left, before reading the 64-bit transitions, their type indices, the types, the
 * abbreviation table and the footer rule. StateAt finds the moment by binary search among the
 * transitions and uses the footer rule past the last one.
 */
#include "timezones/tzif.h"

#include <algorithm>
#include <string_view>

namespace zs {
namespace {

// Big-endian reads within the span; every Take checks the bytes remain before reading.
class BigEndianReader {
public:
    explicit BigEndianReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::size_t Remaining() const { return bytes_.size() - at_; }
    bool Skip(std::uint64_t n) {
        if (n > Remaining()) {
            return false;
        }
        at_ += static_cast<std::size_t>(n);
        return true;
    }
    bool U8(std::uint8_t& v) {
        if (Remaining() < 1) {
            return false;
        }
        v = bytes_[at_++];
        return true;
    }
    bool U32(std::uint32_t& v) {
        if (Remaining() < 4) {
            return false;
        }
        v = 0;
        for (int i = 0; i < 4; ++i) {
            v = (v << 8) | bytes_[at_++];
        }
        return true;
    }
    bool I64(std::int64_t& v) {
        if (Remaining() < 8) {
            return false;
        }
        std::uint64_t u = 0;
        for (int i = 0; i < 8; ++i) {
            u = (u << 8) | bytes_[at_++];
        }
        v = static_cast<std::int64_t>(u);
        return true;
    }
    // Precondition: n bytes remain. Parse calls it only after DataBytes has shown that the block
    // is present, or with n bounded by Remaining.
    std::span<const std::uint8_t> Bytes(std::size_t n) {
        const std::span<const std::uint8_t> part = bytes_.subspan(at_, n);
        at_ += n;
        return part;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

struct Header {
    std::uint8_t version = 0;
    std::uint32_t isutcnt = 0;
    std::uint32_t isstdcnt = 0;
    std::uint32_t leapcnt = 0;
    std::uint32_t timecnt = 0;
    std::uint32_t typecnt = 0;
    std::uint32_t charcnt = 0;
};

bool ReadHeader(BigEndianReader& in, Header& h) {
    std::uint8_t magic[4] = {};
    for (std::uint8_t& m : magic) {
        if (!in.U8(m)) {
            return false;
        }
    }
    // The version byte follows the magic, and 15 reserved bytes follow it. A version 1 file fails
    // the callers' '2' test.
    if (magic[0] != 'T' || magic[1] != 'Z' || magic[2] != 'i' || magic[3] != 'f' || !in.U8(h.version) ||
        !in.Skip(15)) {
        return false;
    }
    return in.U32(h.isutcnt) && in.U32(h.isstdcnt) && in.U32(h.leapcnt) && in.U32(h.timecnt) && in.U32(h.typecnt) &&
           in.U32(h.charcnt);
}

// Bounds every count before anything is allocated. A zone needs at least one type and one
// abbreviation byte, and each indicator count must be zero or equal to the type count.
bool CountsPlausible(const Header& h) {
    return h.timecnt <= kMaxZoneTransitions && h.typecnt >= 1 && h.typecnt <= kMaxZoneTypes && h.charcnt >= 1 &&
           h.charcnt <= kMaxZoneAbbreviationBytes && h.leapcnt <= kMaxZoneLeapSeconds &&
           (h.isstdcnt == 0 || h.isstdcnt == h.typecnt) && (h.isutcnt == 0 || h.isutcnt == h.typecnt);
}

// Bytes of the data block after a header, with time values of timeBytes each.
std::uint64_t DataBytes(const Header& h, std::uint64_t timeBytes) {
    // A transition is a time plus a 1-byte type index, a type is 6 bytes (offset, flag,
    // abbreviation index), and a leap record is a time plus a 4-byte count. With 4-byte times,
    // timecnt 3, typecnt 2, charcnt 8 and the rest 0 give 15 + 12 + 8 = 35 bytes.
    return h.timecnt * (timeBytes + 1) + h.typecnt * 6ULL + h.charcnt + h.leapcnt * (timeBytes + 4) + h.isstdcnt +
           h.isutcnt;
}

}  // namespace

std::optional<ZoneHistory> ZoneHistory::Parse(std::span<const std::uint8_t> bytes) {
    BigEndianReader in(bytes);
    Header v1;
    // The version 1 block comes first; its counts only say how far to skip.
    if (!ReadHeader(in, v1) || v1.version < '2' || !CountsPlausible(v1) || !in.Skip(DataBytes(v1, 4))) {
        return std::nullopt;
    }
    Header h;
    // Once the whole 64-bit block is known to fit, the reads below up to the footer need no result
    // checks.
    if (!ReadHeader(in, h) || h.version < '2' || !CountsPlausible(h) || DataBytes(h, 8) > in.Remaining()) {
        return std::nullopt;
    }
    ZoneHistory zone;
    zone.transitions_.resize(h.timecnt);
    for (std::int64_t& t : zone.transitions_) {
        in.I64(t);
    }
    // Sorted with no equal neighbours means strictly increasing, which StateAt's upper_bound
    // needs.
    if (!std::is_sorted(zone.transitions_.begin(), zone.transitions_.end()) ||
        std::adjacent_find(zone.transitions_.begin(), zone.transitions_.end()) != zone.transitions_.end()) {
        return std::nullopt;
    }
    zone.typeOfTransition_.resize(h.timecnt);
    for (std::uint8_t& type : zone.typeOfTransition_) {
        in.U8(type);
        if (type >= h.typecnt) {
            return std::nullopt;
        }
    }
    struct RawType {
        std::uint32_t offset = 0;
        std::uint8_t daylight = 0;
        std::uint8_t abbreviationAt = 0;
    };
    std::vector<RawType> raw(h.typecnt);
    for (RawType& r : raw) {
        in.U32(r.offset);
        in.U8(r.daylight);
        in.U8(r.abbreviationAt);
        // RFC 8536: the offset is never -2^31, and the daylight flag is 0 or 1.
        if (r.offset == 0x80000000U || r.daylight > 1 || r.abbreviationAt >= h.charcnt) {
            return std::nullopt;
        }
    }
    const std::span<const std::uint8_t> chars = in.Bytes(h.charcnt);
    zone.types_.reserve(h.typecnt);
    for (const RawType& r : raw) {
        const auto from = chars.begin() + r.abbreviationAt;
        // An abbreviation runs from its index to the next NUL, and that NUL must lie inside the
        // table.
        const auto nul = std::find(from, chars.end(), std::uint8_t{0});
        if (nul == chars.end()) {
            return std::nullopt;
        }
        zone.types_.push_back(ZoneType{static_cast<std::int32_t>(r.offset), r.daylight == 1, std::string(from, nul)});
    }
    // Leap-second records and the standard/UT indicators say nothing the program uses.
    in.Skip(h.leapcnt * 12ULL + h.isstdcnt + h.isutcnt);
    // Footer: a newline, the TZ rule (possibly empty), a newline.
    std::uint8_t newline = 0;
    if (!in.U8(newline) || newline != '\n') {
        return std::nullopt;
    }
    // Taking one byte more than the footer limit leaves room for the closing newline. A longer
    // rule finds no newline and fails. Bytes after that newline are ignored.
    const std::span<const std::uint8_t> rest = in.Bytes(std::min(in.Remaining(), kMaxZoneFooterBytes + 1));
    const auto end = std::find(rest.begin(), rest.end(), std::uint8_t{'\n'});
    if (end == rest.end()) {
        return std::nullopt;
    }
    const std::string footer(rest.begin(), end);
    // An empty footer leaves footer_ unset, and StateAt then keeps the last transition's type.
    if (!footer.empty()) {
        zone.footer_ = ParsePosixTz(footer);
        if (!zone.footer_) {
            return std::nullopt;
        }
    }
    return zone;
}

ZoneState ZoneHistory::StateOfType(std::size_t type) const {
    const ZoneType& t = types_[type];
    return ZoneState{t.utcOffsetSeconds, t.daylight, t.abbreviation};
}

ZoneState ZoneHistory::StateAfter(std::size_t transition) const {
    return StateOfType(typeOfTransition_[transition]);
}

ZoneState ZoneHistory::StateAt(UtcSeconds at) const {
    // upper_bound finds the first transition later than at, so a moment equal to a transition
    // already has that transition's state. With transitions {100, 200}, at 150 gives the state
    // after 100. At 200 it gives the footer's rule, or the state after 200 when there is no
    // footer.
    const auto after = std::upper_bound(transitions_.begin(), transitions_.end(), at);
    // Type 0 exists in every parsed zone, because CountsPlausible requires at least one type.
    if (after == transitions_.begin()) {
        // Before the first change (or no change at all): a zone with a footer and no
        // transitions follows its rule throughout.
        return transitions_.empty() && footer_ ? PosixTzStateAt(*footer_, at) : StateOfType(0);
    }
    if (after == transitions_.end() && footer_) {
        return PosixTzStateAt(*footer_, at);
    }
    return StateAfter(static_cast<std::size_t>(after - transitions_.begin() - 1));
}

}  // namespace zs
