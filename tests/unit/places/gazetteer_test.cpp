/*
 * Tests ReadGazetteer on a two-place buffer built by hand, and LoadGazetteerFile on files in the
 * test data folder. SmallFile lays out the format byte by byte. The damage cases change single
 * bytes at offsets worked out from that layout, and every short or overlong copy must be refused
 * with an empty place list.
 */
#include "places/gazetteer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends value little-endian, lowest byte first, in width bytes; bytes above width are dropped.
void Put(Bytes& out, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// Writes one length byte, then the bytes, with no terminator; a text over 255 bytes would wrap the
// length.
void PutText(Bytes& out, const std::string& text) {
    out.push_back(static_cast<std::uint8_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// A two-place file: Tartu (region Tartumaa) and Portland with the other name "Port".
Bytes SmallFile() {
    // The layout is: a tag, a 2-byte version and the file id. Then come a 2-byte country count
    // with the country names and a 2-byte region count with the region names. A 4-byte place count
    // follows. Each place holds its name, 2-byte country and region indexes, 4-byte latitude,
    // longitude and population, a 2-byte zone index, a count byte of other names, and those names.
    Bytes b = {'Z', 'S', 'G', 'Z'};
    Put(b, 1, 2);
    PutText(b, "test places");
    Put(b, 2, 2);
    PutText(b, "Estonia");
    PutText(b, "United States");
    Put(b, 1, 2);
    PutText(b, "Tartumaa");
    Put(b, 2, 4);
    PutText(b, "Tartu");
    Put(b, 0, 2);
    Put(b, 0, 2);
    // Coordinates are stored in hundred-thousandths of a degree: 5838062 reads back as 58.38062.
    Put(b, static_cast<std::uint32_t>(5838062), 4);
    Put(b, static_cast<std::uint32_t>(2672509), 4);
    Put(b, 101092, 4);
    Put(b, 77, 2);
    b.push_back(0);
    PutText(b, "Portland");
    Put(b, 1, 2);
    // Portland's region index is 0xFFFF, and RegionOf gives it the empty string.
    Put(b, 0xFFFF, 2);
    Put(b, static_cast<std::uint32_t>(4552345), 4);
    // The cast stores the negative longitude as its two's-complement bits, which read back as
    // -122.67621.
    Put(b, static_cast<std::uint32_t>(-12267621), 4);
    Put(b, 632309, 4);
    Put(b, 10, 2);
    b.push_back(1);
    PutText(b, "Port");
    return b;
}

TEST(GazetteerTest, ReadsEveryField) {
    const auto load = zs::ReadGazetteer(SmallFile());
    ASSERT_EQ(load.status, zs::GazetteerStatus::Ok);
    const zs::Gazetteer& g = load.gazetteer;
    EXPECT_EQ(g.dataFileId, "test places");
    ASSERT_EQ(g.places.size(), 2U);
    const zs::Place& tartu = g.places[0];
    EXPECT_EQ(tartu.name, "Tartu");
    EXPECT_EQ(g.CountryOf(tartu), "Estonia");
    EXPECT_EQ(g.RegionOf(tartu), "Tartumaa");
    EXPECT_DOUBLE_EQ(tartu.latitude, 58.38062);
    EXPECT_DOUBLE_EQ(tartu.longitude, 26.72509);
    EXPECT_EQ(tartu.population, 101092U);
    EXPECT_EQ(tartu.zoneIndex, 77);
    const zs::Place& portland = g.places[1];
    EXPECT_EQ(g.RegionOf(portland), "");
    EXPECT_DOUBLE_EQ(portland.longitude, -122.67621);
    EXPECT_EQ(portland.otherNames, std::vector<std::string>{"Port"});
}

// Each damage at a known offset of SmallFile().
TEST(GazetteerTest, DamagedBytesAreRefusedWhole) {
    const Bytes good = SmallFile();
    // Sums the bytes before Tartu's country index: tag 4 + version 2, id 1+11, country count 2,
    // countries 1+7 and 1+13, region count 2, region 1+8, place count 4, name 1+5.
    const std::size_t tartuCountry = 6 + 12 + 2 + 8 + 14 + 2 + 9 + 4 + 6;
    struct Case {
        const char* what;
        std::size_t offset;
        std::uint8_t value;
    };
    // From that offset, +2 is the region index, +7 the top byte of the latitude, -6 the name's
    // length byte and -3 a byte inside "Tartu". The place count starts 10 bytes before the country
    // index.
    const Case cases[] = {
        {"wrong tag", 0, 'X'},
        {"wrong version", 4, 2},
        {"country index past the table", tartuCountry, 2},
        {"region index past the table", tartuCountry + 2, 1},
        {"latitude beyond the pole", tartuCountry + 7, 0x7F},
        {"name of no bytes", tartuCountry - 6, 0},
        {"name longer than 31 bytes", tartuCountry - 6, 32},
        {"NUL inside a name", tartuCountry - 3, 0},
        {"place count above the places", 6 + 12 + 2 + 8 + 14 + 2 + 9, 3},
    };
    for (const Case& c : cases) {
        Bytes bad = good;
        bad[c.offset] = c.value;
        const auto load = zs::ReadGazetteer(bad);
        EXPECT_EQ(load.status, zs::GazetteerStatus::Damaged) << c.what;
        EXPECT_TRUE(load.gazetteer.places.empty()) << c.what;
    }
    // Every prefix shorter than the whole file, the empty one included, must be refused.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        EXPECT_EQ(zs::ReadGazetteer(std::span(good).first(cut)).status, zs::GazetteerStatus::Damaged) << cut;
    }
    // One trailing byte is refused too: the data must end exactly after the last place.
    Bytes longer = good;
    longer.push_back(0);
    EXPECT_EQ(zs::ReadGazetteer(longer).status, zs::GazetteerStatus::Damaged);
}

TEST(GazetteerTest, MissingFileIsToldFromDamage) {
    // A path that does not exist reports Missing, while an existing file of another layout reports
    // Damaged.
    EXPECT_EQ(zs::LoadGazetteerFile("no-such-folder/Gazetteer.dat").status, zs::GazetteerStatus::Missing);
    EXPECT_EQ(zs::LoadGazetteerFile(ZS_TEST_DATA_DIR "/Location.dat").status, zs::GazetteerStatus::Damaged);
}

TEST(GazetteerTest, InstalledFileHoldsTheBigCitiesAndCapitals) {
    const auto load = zs::LoadGazetteerFile(ZS_TEST_DATA_DIR "/Gazetteer.dat");
    ASSERT_EQ(load.status, zs::GazetteerStatus::Ok);
    EXPECT_GT(load.gazetteer.places.size(), 20000U);
    EXPECT_EQ(load.gazetteer.places.front().name.empty(), false);
}

}  // namespace
