/*
 * Tests the TZif reader and the multi-zone history file around it. TzifFixture writes a version 2
 * file byte by byte from transition times, type indices, types, abbreviation bytes and a footer
 * rule. ZoneHistory::Parse reads it, and StateAt picks the type before the first transition, the
 * type of the latest transition, or the footer's rule after the last. Damaged or cut files must be
 * refused. HistoryFile wraps one such block under sorted names for ZoneHistories.
 */
#include "timezones/tzif.h"
#include "timezones/zone_histories.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zs {
namespace {

UtcSeconds At(std::string_view iso) { return ParseIsoUtc(iso).value(); }

// Values are written most significant byte first, as TZif stores them.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

// The cast to unsigned keeps the two's complement bits of negative times.
void PutI64(std::vector<std::uint8_t>& out, std::int64_t v) {
    const auto u = static_cast<std::uint64_t>(v);
    for (int shift = 56; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(u >> shift));
    }
}

// The fields are the offset in seconds east, the daylight flag, and the index of the abbreviation
// in chars.
struct Type {
    std::int32_t offset;
    bool daylight;
    std::uint8_t abbreviationAt;
};

// A version 2 file as zic writes it: an empty version 1 block, then the 64-bit data and footer.
struct TzifFixture {
    std::vector<std::int64_t> times;
    std::vector<std::uint8_t> typeOf;
    std::vector<Type> types;
    std::string chars;
    std::string footer;

    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> out;
        // The header is the magic and version (5 bytes), 15 zero bytes, then six 32-bit counts, 44
        // bytes in all. Only the last three counts are set.
        const auto header = [&](std::uint32_t timecnt, std::uint32_t typecnt, std::uint32_t charcnt) {
            for (char c : std::string("TZif2")) {
                out.push_back(static_cast<std::uint8_t>(c));
            }
            out.resize(out.size() + 15, 0);
            for (std::uint32_t n : {0U, 0U, 0U, timecnt, typecnt, charcnt}) {
                PutU32(out, n);
            }
        };
        // The version 1 block holds one type, written as a zero 4-byte offset, a flag and an
        // index, plus one abbreviation byte.
        header(0, 1, 1);
        PutU32(out, 0);
        out.insert(out.end(), {0, 0, 0});
        header(static_cast<std::uint32_t>(times.size()), static_cast<std::uint32_t>(types.size()),
               static_cast<std::uint32_t>(chars.size()));
        for (std::int64_t t : times) {
            PutI64(out, t);
        }
        out.insert(out.end(), typeOf.begin(), typeOf.end());
        for (const Type& t : types) {
            PutU32(out, static_cast<std::uint32_t>(t.offset));
            out.push_back(t.daylight ? 1 : 0);
            out.push_back(t.abbreviationAt);
        }
        out.insert(out.end(), chars.begin(), chars.end());
        // The footer sits between two newlines, and an empty footer is still framed.
        out.push_back('\n');
        out.insert(out.end(), footer.begin(), footer.end());
        out.push_back('\n');
        return out;
    }
};

// Moscow-like: +03 daylight until 2011, +04 all year to 2014, then +03 standard for good.
TzifFixture Fixture() {
    TzifFixture f;
    f.times = {At("2010-10-30T23:00:00Z"), At("2011-03-26T23:00:00Z"), At("2014-10-25T22:00:00Z")};
    f.typeOf = {1, 2, 1};
    f.types = {{4 * 3600, true, 0}, {3 * 3600, false, 5}, {4 * 3600, false, 9}};
    // The length is given because the text holds NULs. The types' indices 0, 5 and 9 point at MSD,
    // MSK and MSK.
    f.chars = std::string("MSD\0\0MSK\0MSK\0", 13);
    f.footer = "MSK-3";
    return f;
}

TEST(ZoneHistory, FollowsItsTransitionsThenItsFooter) {
    const auto zone = ZoneHistory::Parse(Fixture().Bytes()).value();
    const struct {
        const char* iso;
        std::int32_t offset;
        bool daylight;
        const char* abbreviation;
    } cases[] = {
        {"2000-01-01T00:00:00Z", 4 * 3600, true, "MSD"},  // before the first: type 0
        {"2010-10-30T22:59:59Z", 4 * 3600, true, "MSD"},
        {"2010-10-30T23:00:00Z", 3 * 3600, false, "MSK"},
        {"2012-06-01T00:00:00Z", 4 * 3600, false, "MSK"},
        {"2014-10-25T22:00:00Z", 3 * 3600, false, "MSK"},
        {"2030-06-01T00:00:00Z", 3 * 3600, false, "MSK"},  // the footer's rule
    };
    for (const auto& c : cases) {
        // A transition takes effect at its own second, as the rows at 23:00:00 and 22:00:00 show.
        const ZoneState s = zone.StateAt(At(c.iso));
        EXPECT_EQ(s.utcOffsetSeconds, c.offset) << c.iso;
        EXPECT_EQ(s.daylight, c.daylight) << c.iso;
        EXPECT_EQ(s.abbreviation, c.abbreviation) << c.iso;
    }
}

TEST(ZoneHistory, WithoutFooterKeepsTheLastType) {
    TzifFixture f = Fixture();
    f.footer.clear();
    const auto zone = ZoneHistory::Parse(f.Bytes()).value();
    // Without a footer, the last transition's type (index 1, +3 h) holds for ever.
    EXPECT_EQ(zone.StateAt(At("2040-01-01T00:00:00Z")).utcOffsetSeconds, 3 * 3600);
}

TEST(ZoneHistory, RefusesDamage) {
    const struct {
        const char* what;
        void (*damage)(TzifFixture&);
    } cases[] = {
        {"transition type out of range", [](TzifFixture& f) { f.typeOf[1] = 3; }},
        {"transitions out of order", [](TzifFixture& f) { std::swap(f.times[0], f.times[1]); }},
        {"repeated transition", [](TzifFixture& f) { f.times[1] = f.times[0]; }},
        {"abbreviation beyond the table", [](TzifFixture& f) { f.types[2].abbreviationAt = 13; }},
        {"abbreviation without its NUL", [](TzifFixture& f) { f.chars.back() = 'X'; }},
        {"offset -2^31", [](TzifFixture& f) { f.types[0].offset = INT32_MIN; }},
        {"footer not a rule", [](TzifFixture& f) { f.footer = "MSK"; }},
        {"no types", [](TzifFixture& f) { f.types.clear(); f.typeOf.assign(f.times.size(), 0); }},
    };
    // Each case damages a fresh fixture, so only one fault is present at a time.
    for (const auto& c : cases) {
        TzifFixture f = Fixture();
        c.damage(f);
        EXPECT_FALSE(ZoneHistory::Parse(f.Bytes())) << c.what;
    }
    const std::vector<std::uint8_t> whole = Fixture().Bytes();
    // Every cut is refused, including the one that drops only the final newline.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        EXPECT_FALSE(ZoneHistory::Parse(std::span(whole).first(n))) << "cut to " << n << " bytes";
    }
    std::vector<std::uint8_t> version1 = whole;
    // Byte 4 is the version character.
    version1[4] = 0;
    EXPECT_FALSE(ZoneHistory::Parse(version1)) << "version 1";
    std::vector<std::uint8_t> huge = whole;
    // The 64-bit header's transition count, far beyond the bytes and the limit.
    huge[44 + 4 + 20 + 12] = 0x7F;
    EXPECT_FALSE(ZoneHistory::Parse(huge)) << "huge count";
}

// The layout of ZoneHistory.dat around the fixture, as tools/tzgen writes it.
std::vector<std::uint8_t> HistoryFile(const std::vector<std::string>& names, const std::vector<std::uint8_t>& zone) {
    std::vector<std::uint8_t> out;
    const std::string id = "Zone histories of IANA tz 2099z: test";
    out.push_back(static_cast<std::uint8_t>(id.size()));
    out.insert(out.end(), id.begin(), id.end());
    out.push_back(static_cast<std::uint8_t>(names.size()));
    out.push_back(0);
    for (const std::string& n : names) {
        out.push_back(static_cast<std::uint8_t>(n.size()));
        out.insert(out.end(), n.begin(), n.end());
        out.insert(out.end(), {0, 0});
    }
    out.insert(out.end(), {1, 0});
    const auto size = static_cast<std::uint32_t>(zone.size());
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(size >> shift));
    }
    out.insert(out.end(), zone.begin(), zone.end());
    return out;
}

TEST(ZoneHistories, FindsNamesThatShareAFile) {
    const auto file = ZoneHistories::Parse(HistoryFile({"Europe/Moscow", "W-SU"}, Fixture().Bytes())).value();
    // The release is taken from the ID text.
    EXPECT_EQ(file.Release(), "2099z");
    ASSERT_NE(file.Find("W-SU"), nullptr);
    // Both names point at the same parsed block.
    EXPECT_EQ(file.Find("W-SU"), file.Find("Europe/Moscow"));
    EXPECT_EQ(file.Find("Europe/Kyiv"), nullptr);
    EXPECT_EQ(file.Find(""), nullptr);
}

TEST(ZoneHistories, RefusesNamesOutOfOrderAndBytesLeftOver) {
    // Names must be in strictly ascending byte order, so the reversed and the repeated lists both
    // fail.
    EXPECT_FALSE(ZoneHistories::Parse(HistoryFile({"W-SU", "Europe/Moscow"}, Fixture().Bytes())));
    EXPECT_FALSE(ZoneHistories::Parse(HistoryFile({"W-SU", "W-SU"}, Fixture().Bytes())));
    std::vector<std::uint8_t> longer = HistoryFile({"W-SU"}, Fixture().Bytes());
    longer.push_back(0);
    EXPECT_FALSE(ZoneHistories::Parse(longer));
    const std::vector<std::uint8_t> whole = HistoryFile({"W-SU"}, Fixture().Bytes());
    for (std::size_t n = 0; n < whole.size(); ++n) {
        EXPECT_FALSE(ZoneHistories::Parse(std::span(whole).first(n))) << "cut to " << n << " bytes";
    }
}

}  // namespace
}  // namespace zs
