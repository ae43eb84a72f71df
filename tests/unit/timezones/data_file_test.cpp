/*
 * Tests the byte format of the location and time zone data files. Records have a fixed size, with
 * each field at a set offset. A header holds a counted identification text followed by a record
 * count. Readers and writers must handle long, UTF-16, truncated and oversized input. Helpers
 * build a location record, encode it into its fixed buffer, join byte pieces and read a buffer
 * through a MemorySource. Each test can then compare exact bytes with what ReadLocations or
 * ReadTimeZones returns, including what a failed read leaves in place and the shape it reports.
 */
#include "timezones/data_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "timezones/record_codec.h"

namespace zs {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds a shown location with fixed coordinates, so records differ only by name, country and zone
// index unless a test changes them.
LocationRecord Location(std::string_view name, std::string_view country, std::int32_t zoneIndex) {
    LocationRecord r;
    SetText(r.Name, name);
    SetText(r.Country, country);
    r.Latitude = -34.93;
    r.Longitude = 138.58;
    r.Flags = kLocationShown;
    r.TimeZoneIndex = zoneIndex;
    return r;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// The fixed-extent span requires the buffer to hold exactly kLocationRecordBytes bytes, which the
// vector is sized to.
Bytes Encoded(const LocationRecord& r) {
    Bytes b(kLocationRecordBytes);
    EncodeRecord(r, std::span<std::uint8_t, kLocationRecordBytes>(b));
    return b;
}

bool Read(const Bytes& bytes, CLocations& locations) {
    MemorySource source(bytes);
    return ReadLocations(source, locations);
}

TEST(RecordBytes, LocationFieldsAtTheirOffsets) {
    LocationRecord r = Location("Adelaide", "Australia", 0x01020304);
    r.Flags = 0x80000001U;
    const Bytes b = Encoded(r);
    // Reading the bytes as a C string checks the text and also the terminator written right after
    // it inside the field.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data())), "Australia");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 32)), "Adelaide");
    double latitude = 0;
    std::memcpy(&latitude, b.data() + 64, 8);  // the build hosts are little-endian
    EXPECT_EQ(latitude, -34.93);
    // Country fills bytes 0-31, name 32-63 and latitude 64-71; bytes 80-87 hold Flags then
    // TimeZoneIndex, each 32-bit little-endian, so 0x80000001 becomes 01 00 00 80 and 0x01020304
    // becomes 04 03 02 01.
    EXPECT_EQ(Bytes(b.begin() + 80, b.end()), (Bytes{0x01, 0, 0, 0x80, 0x04, 0x03, 0x02, 0x01}));
    // Decoding the same bytes must give back an equal record, so encoding and decoding agree on
    // every field.
    EXPECT_EQ(DecodeLocationRecord(std::span<const std::uint8_t, kLocationRecordBytes>(b)), r);
}

TEST(RecordBytes, TimeZoneFieldsAtTheirOffsets) {
    TimeZoneRecord z;
    SetText(z.Name, "Cen. Australia Standard Time");
    z.Bias = -570;
    z.StandardBias = 0;
    z.DaylightBias = -60;
    z.StandardDate = {0, 3, 0, 5, 2, 0, 0, 0};
    z.DaylightDate = {0x1234, 10, 6, 5, 2, 30, 59, 999};
    Bytes b(kTimeZoneRecordBytes);
    EncodeRecord(z, std::span<std::uint8_t, kTimeZoneRecordBytes>(b));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data())), "Cen. Australia Standard Time");
    // Bias, StandardBias and DaylightBias are 32-bit little-endian at 32, 36 and 40: -570 is
    // 0xFFFFFDC6, written C6 FD FF FF, and -60 is C4 FF FF FF.
    EXPECT_EQ(Bytes(b.begin() + 32, b.begin() + 44), (Bytes{0xC6, 0xFD, 0xFF, 0xFF, 0, 0, 0, 0, 0xC4, 0xFF, 0xFF, 0xFF}));
    // The two transition rules follow as eight 16-bit values each, at 44 and 60, so the record
    // ends at byte 76.
    EXPECT_EQ(Bytes(b.begin() + 44, b.begin() + 52), (Bytes{0, 0, 3, 0, 0, 0, 5, 0}));
    // wMilliseconds 999 (0x03E7) is the last field, written E7 03.
    EXPECT_EQ(Bytes(b.begin() + 60, b.end()),
              (Bytes{0x34, 0x12, 10, 0, 6, 0, 5, 0, 2, 0, 30, 0, 59, 0, 0xE7, 0x03}));
    EXPECT_EQ(DecodeTimeZoneRecord(std::span<const std::uint8_t, kTimeZoneRecordBytes>(b)), z);
}

TEST(RecordBytes, TextsWithoutTerminatorAreCutInsideTheirField) {
    // Every byte is 'x', so no text field has a terminator; decoding keeps 31 characters of each
    // 32-byte field rather than running into the next field.
    Bytes b(kLocationRecordBytes, 'x');
    const LocationRecord r = DecodeLocationRecord(std::span<const std::uint8_t, kLocationRecordBytes>(b));
    EXPECT_EQ(TextOf(r.Country), std::string(31, 'x'));
    EXPECT_EQ(TextOf(r.Name), std::string(31, 'x'));
}

TEST(DataFile, TwoLocationsUnderTheTextAbc) {
    CLocations locations;
    locations.DataFileId = "abc";
    locations.Locations = {Location("Adelaide", "Australia", 0), Location("Hidden", "Nowhere", 3)};
    locations.Locations[1].Flags = 0;
    Bytes bytes;
    ASSERT_TRUE(WriteLocations(locations, bytes));
    // One length byte, three text bytes and a two-byte count make the 6-byte header, and each
    // location record adds 88 bytes.
    ASSERT_EQ(bytes.size(), 6U + 176U);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{0x03, 'a', 'b', 'c', 0x02, 0x00}));

    CLocations back;
    ASSERT_TRUE(Read(bytes, back));
    EXPECT_EQ(back.DataFileId, "abc");
    // Flags are not filtered: the hidden record with Flags 0 is written and read back like any
    // other.
    EXPECT_EQ(back.Locations, locations.Locations);  // hidden ones too
}

TEST(DataFile, CountedTextPrefixes) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    // Lengths up to 254 take one byte. 0xFF announces a 16-bit little-endian length, used up to
    // 65533, e.g. 300 as FF 2C 01. Length 255 needs this long form because 0xFF itself is the
    // marker. From 65534 the writer puts FF, then FF FF, then a 32-bit length, e.g. 70000 =
    // 0x00011170 as 70 11 01 00.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {300, {0xFF, 0x2C, 0x01}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        CTimeZones zones;
        zones.DataFileId.assign(c.length, 'z');
        Bytes bytes;
        ASSERT_TRUE(WriteTimeZones(zones, bytes));
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.prefix.size())), c.prefix)
            << c.length;
        // The two extra bytes are the record count of the empty zone list.
        EXPECT_EQ(bytes.size(), c.prefix.size() + c.length + 2) << c.length;
        CTimeZones back;
        MemorySource source(bytes);
        ASSERT_TRUE(ReadTimeZones(source, back)) << c.length;
        // The reader keeps only the first kMaxCountedTextLength characters of a longer text.
        EXPECT_EQ(back.DataFileId, zones.DataFileId.substr(0, kMaxCountedTextLength)) << c.length;
    }
}

TEST(DataFile, RecordCountForms) {
    Bytes small;
    // Counts up to 65534 fit in 16 bits; 65535 is written as the marker FF FF followed by a 32-bit
    // count.
    ASSERT_TRUE(AppendRecordCount(small, 65534));
    EXPECT_EQ(small, (Bytes{0xFE, 0xFF}));
    Bytes large;
    ASSERT_TRUE(AppendRecordCount(large, 65535));
    EXPECT_EQ(large, (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));

    CLocations locations;
    FileShape shape = FileShape::Whole;
    // An empty text and a count of 65535 with no records after it: the read succeeds because the
    // count is within the cap, makes up no records, and reports NotWhole.
    const Bytes file = Concat({{0x00}, large});
    MemorySource source(file);
    ASSERT_TRUE(ReadLocations(source, locations, kMaxRecordCount, &shape));
    EXPECT_TRUE(locations.Locations.empty()) << "no records present, none made up";
    EXPECT_EQ(shape, FileShape::NotWhole);
}

TEST(DataFile, Utf16IdentificationTextIsConverted) {
    struct Case {
        Bytes bytes;
        std::string text;
    };
    // A header starting FF FE FF marks UTF-16 text, followed by a length in characters in the
    // usual one-byte or 0xFF-prefixed forms. The result is single-byte text: U+00E9 stays 0xE9,
    // U+20AC becomes 0x80, and U+6C34, which has no single-byte form, becomes '?'. The third case
    // uses the 32-bit length: FF FF then 01 00 00 00.
    const Case cases[] = {
        {{0xFF, 0xFE, 0xFF, 0x03, 'a', 0, 0xE9, 0, 0xAC, 0x20, 0x00, 0x00}, "a\xE9\x80"},
        {{0xFF, 0xFE, 0xFF, 0xFF, 0x02, 0x00, 0x34, 0x6C, 'x', 0, 0x00, 0x00}, "?x"},
        {{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 'q', 0, 0x00, 0x00}, "q"},
    };
    for (const Case& c : cases) {
        CLocations locations;
        ASSERT_TRUE(Read(c.bytes, locations));
        EXPECT_EQ(locations.DataFileId, c.text);
        EXPECT_TRUE(locations.Locations.empty());
    }
}

// A file that is not exactly what its header says gives its whole records only, and says so.
TEST(DataFile, OnlyWholeRecordsAreReadAndTheShapeIsReported) {
    const LocationRecord a = Location("Adelaide", "Australia", 0);
    const LocationRecord b = Location("Darwin", "Australia", 0);
    const Bytes bBytes = Encoded(b);
    struct Case {
        const char* what;
        Bytes bytes;
        std::vector<LocationRecord> records;
        FileShape shape;
    };
    // Each case has a different mismatch between count and payload; in every one the read succeeds
    // with only the complete records, and only the exact file reports Whole.
    const Case cases[] = {
        {"exactly whole", Concat({{0x00, 0x02, 0x00}, Encoded(a), Encoded(b)}), {a, b}, FileShape::Whole},
        {"a count above the records", Concat({{0x00, 0x03, 0x00}, Encoded(a), Encoded(b)}), {a, b}, FileShape::NotWhole},
        {"half a record", Concat({{0x00, 0x02, 0x00}, Encoded(a), Bytes(bBytes.begin(), bBytes.begin() + 40)}), {a},
         FileShape::NotWhole},
        {"bytes after the last record", Concat({{0x00, 0x01, 0x00}, Encoded(a), Bytes(1000, 0xEE)}), {a},
         FileShape::NotWhole},
    };
    for (const Case& c : cases) {
        CLocations locations;
        FileShape shape{};
        MemorySource source(c.bytes);
        ASSERT_TRUE(ReadLocations(source, locations, kMaxRecordCount, &shape)) << c.what;
        EXPECT_EQ(locations.Locations, c.records) << c.what;
        EXPECT_EQ(shape, c.shape) << c.what;
    }
}

TEST(DataFile, AnIdentificationTextIsKeptTo255Characters) {
    // FF 00 10 announces 4096 characters, and the UTF-16 text announces 0x400 characters in 0x800
    // bytes; both are cut to 255, yet the reader still passes over the rest of the text to reach
    // the count 00 00.
    const Bytes longText = Concat({{0xFF, 0x00, 0x10}, Bytes(0x1000, 'x'), {0x00, 0x00}});
    const Bytes longWide = Concat({{0xFF, 0xFE, 0xFF, 0xFF, 0x00, 0x04}, Bytes(0x800, 'y'), {0x00, 0x00}});
    for (const Bytes& bytes : {longText, longWide}) {
        CLocations locations;
        ASSERT_TRUE(Read(bytes, locations));
        EXPECT_EQ(locations.DataFileId.size(), 255U);
        EXPECT_TRUE(locations.Locations.empty()) << "the count after the text is found";
    }
}

TEST(DataFile, PlausibleRecords) {
    TimeZoneRecord zone;
    // A default-constructed zone passes, so empty slots in a zone table are accepted.
    EXPECT_TRUE(IsPlausible(zone)) << "an empty slot";
    SetText(zone.Name, "Tokyo Standard Time");
    zone.Bias = -540;
    EXPECT_TRUE(IsPlausible(zone));
    zone.DaylightDate = TransitionRule{0, 3, 0, 5, 2, 0, 0, 0};
    EXPECT_TRUE(IsPlausible(zone));
    // Each change breaks one rule on its own: a bias of 100000 minutes, month 13, a wDay of 6
    // where 5 passes, an empty name on a filled record, or minute 60.
    for (auto change : {+[](TimeZoneRecord& z) { z.Bias = 100000; }, +[](TimeZoneRecord& z) { z.DaylightDate.wMonth = 13; },
                        +[](TimeZoneRecord& z) { z.DaylightDate.wDay = 6; }, +[](TimeZoneRecord& z) { z.Name[0] = '\0'; },
                        +[](TimeZoneRecord& z) { z.DaylightDate.wMinute = 60; }}) {
        TimeZoneRecord bad = zone;
        change(bad);
        EXPECT_FALSE(IsPlausible(bad));
    }
    LocationRecord city = Location("Adelaide", "Australia", 3);
    EXPECT_TRUE(IsPlausible(city));
    // Each change alone makes the city implausible: latitude 91, longitude -1e300, a negative zone
    // index, or an empty name.
    for (auto change : {+[](LocationRecord& l) { l.Latitude = 91.0; }, +[](LocationRecord& l) { l.Longitude = -1e300; },
                        +[](LocationRecord& l) { l.TimeZoneIndex = -1; }, +[](LocationRecord& l) { l.Name[0] = '\0'; }}) {
        LocationRecord bad = city;
        change(bad);
        EXPECT_FALSE(IsPlausible(bad));
    }
}

TEST(DataFile, TruncatedOrOversizedHeadersFail) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::string idAfter;    // what the identification text holds after the failed read
        std::size_t sizeAfter;  // records left in place
    };
    // Failures inside the text leave the old identification text. Once the text is read it is
    // stored before the count is read, so count failures leave "id". The records are untouched in
    // every case. FF FF A1 86 01 00 is the 32-bit count 100001, above kMaxRecordCount, and the
    // last case's 32-bit text length 0xFFFFFFFF is refused with only one byte after it.
    const Case cases[] = {
        {"empty file", {}, "old", 1},
        {"ends inside the long prefix", {0xFF, 0x2C}, "old", 1},
        {"ends inside the text", {0x05, 'a', 'b'}, "old", 1},
        {"ends inside a UTF-16 text", {0xFF, 0xFE, 0xFF, 0x02, 'a', 0, 'b'}, "old", 1},
        {"huge text length, few bytes", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}, "old", 1},
        {"ends inside the count", {0x02, 'i', 'd', 0x01}, "id", 1},
        {"ends inside the long count", {0x02, 'i', 'd', 0xFF, 0xFF, 0x01, 0x00}, "id", 1},
        {"count beyond the cap", {0x02, 'i', 'd', 0xFF, 0xFF, 0xA1, 0x86, 0x01, 0x00}, "id", 1},
        {"count of four billion", {0x02, 'i', 'd', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "id", 1},
    };
    for (const Case& c : cases) {
        CLocations locations;
        locations.DataFileId = "old";
        locations.Locations = {Location("Kept", "Here", 0)};
        EXPECT_FALSE(Read(c.bytes, locations)) << c.what;
        EXPECT_EQ(locations.DataFileId, c.idAfter) << c.what;
        EXPECT_EQ(locations.Locations.size(), c.sizeAfter) << c.what;
    }
}

TEST(DataFile, WritersRefuseWhatReadersWouldReject) {
    CLocations locations;
    // One record over the cap is refused before anything is appended: the buffer keeps only its
    // earlier byte 0x42.
    locations.Locations.resize(kMaxRecordCount + 1);
    Bytes bytes{0x42};
    EXPECT_FALSE(WriteLocations(locations, bytes));
    EXPECT_EQ(bytes, Bytes{0x42});
    locations.Locations.resize(kMaxRecordCount);
    ASSERT_TRUE(WriteLocations(locations, bytes));
    CLocations back;
    // WriteLocations appends after the bytes already present, so the read starts past the leftover
    // 0x42.
    ASSERT_TRUE(Read(Bytes(bytes.begin() + 1, bytes.end()), back));
    EXPECT_EQ(back.Locations.size(), kMaxRecordCount);
}

}  // namespace
}  // namespace zs
