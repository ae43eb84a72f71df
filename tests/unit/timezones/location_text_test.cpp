/*
 * Tests the text shown for a location: the UTC offset label, time format strings built from a bit
 * mask, the small strftime-like formatter, and the info text that joins name, country, offset and
 * time. The info tests work out the zone's offset at a fixed instant with ZoneBias and pass its
 * minutes and daylight flag to ComposeInfoText.
 */
#include "timezones/location_text.h"

#include <gtest/gtest.h>

namespace zs {
namespace {

// value() throws when the text does not parse, which fails the test at the bad case.
UtcSeconds At(std::string_view iso) { return ParseIsoUtc(iso).value(); }

TEST(FormatUtcOffset, SignedHoursAndTwoDigitMinutes) {
    struct Case {
        std::int64_t offset;
        const char* text;
    };
    // Offsets are biases in minutes, UTC minus local, so the shown sign is reversed: -570 is UTC
    // +9:30. Hours are neither padded nor capped, and minutes always take two digits.
    const Case cases[] = {
        {-570, "(UTC +9:30)"}, {-630, "(UTC +10:30)"}, {-345, "(UTC +5:45)"}, {-780, "(UTC +13:00)"},
        {0, "(UTC +0:00)"},    {210, "(UTC -3:30)"},   {300, "(UTC -5:00)"},  {720, "(UTC -12:00)"},
        // Under an hour the sign still follows the offset: UTC = local + 30 is half an hour west.
        {30, "(UTC -0:30)"},   {-30, "(UTC +0:30)"},   {-6000, "(UTC +100:00)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatUtcOffset(c.offset), c.text) << c.offset;
    }
}

TEST(BuildTimeFormat, AllEightCombinationsAndTheirTexts) {
    struct Case {
        std::int32_t timeFormat;
        const char* format;
        const char* text;
    };
    // Bit 0 picks the 24-hour clock, bit 1 the weekday and bit 3 the seconds; 10 = 8 + 2 gives
    // weekday and seconds on the 12-hour clock.
    const Case cases[] = {
        {0, "%#I:%M %p", "2:05 PM"},
        {1, "%H:%M", "14:05"},
        {2, "%a %#I:%M %p", "Sun 2:05 PM"},
        {3, "%a %H:%M", "Sun 14:05"},
        {8, "%#I:%M:%S %p", "2:05:09 PM"},
        {9, "%H:%M:%S", "14:05:09"},
        {10, "%a %#I:%M:%S %p", "Sun 2:05:09 PM"},
        {11, "%a %H:%M:%S", "Sun 14:05:09"},
    };
    // At parses a UTC text, but here the value is used as local time, so no offset applies.
    const LocalSeconds sunday = At("2001-01-14T14:05:09Z");
    for (const Case& c : cases) {
        EXPECT_EQ(BuildTimeFormat(c.timeFormat), c.format) << c.timeFormat;
        EXPECT_EQ(FormatTime(BuildTimeFormat(c.timeFormat), sunday), c.text) << c.timeFormat;
        // Bit 2 and the bits above bit 3 change nothing.
        EXPECT_EQ(BuildTimeFormat(c.timeFormat | 4 | 0x70), c.format) << c.timeFormat;
    }
}

TEST(LabelTimeFormat, OnlyTheClockBitCounts) {
    EXPECT_EQ(LabelTimeFormat(1), " %H:%M");
    // Only bit 0 is read: 10 has bit 0 clear and gives the 12-hour label, always with a leading
    // space.
    EXPECT_EQ(LabelTimeFormat(0), " %#I:%M %p");
    EXPECT_EQ(LabelTimeFormat(10), " %#I:%M %p");
    EXPECT_EQ(FormatTime(LabelTimeFormat(10), At("2001-01-14T14:05:09Z")), " 2:05 PM");
}

TEST(FormatTime, ClockEdgesAndOddFormats) {
    struct Case {
        const char* format;
        const char* local;
        const char* text;
    };
    // Midnight and noon both show 12 with %I, and %# drops the leading zero of any number. Only
    // known specifiers are replaced: %% becomes %, while %Y, a lone trailing %, a trailing %# and
    // %#Q are copied as written.
    const Case cases[] = {
        {"%#I %I %p", "2001-01-14T00:07:00Z", "12 12 AM"},
        {"%#I %p", "2001-01-14T12:00:00Z", "12 PM"},
        {"%H:%M:%S", "2001-01-14T09:07:03Z", "09:07:03"},
        {"%#H:%#M", "2001-01-14T09:07:03Z", "9:7"},
        {"%a", "1969-12-28T23:59:59Z", "Sun"},  // before 1970 too
        {"%a", "2001-01-20T00:00:00Z", "Sat"},
        {"100%% %Y %", "2001-01-14T00:00:00Z", "100% %Y %"},
        {"%#", "2001-01-14T00:00:00Z", "%#"},
        {"%#Q", "2001-01-14T00:00:00Z", "%#Q"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatTime(c.format, At(c.local)), c.text) << c.format;
    }
}

class ComposeInfoTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetText(adelaide.Country, "Australia");
        SetText(adelaide.Name, "Adelaide");
        adelaide.Latitude = -34.93;
        adelaide.Longitude = 138.58;
        adelaide.Flags = kLocationShown;
        SetText(zone.Name, "Cen. Australia Standard Time");
        zone.Bias = -570;
        zone.DaylightBias = -60;
        zone.StandardDate = {0, 3, 0, 5, 2, 0, 0, 0};
        zone.DaylightDate = {0, 10, 0, 5, 2, 0, 0, 0};
    }

    std::string Compose(const TimeTextSettings& settings) const {
        // CorrectForDST decides whether the daylight bias may apply at now.
        const ZoneOffset offset = ZoneBias(now, zone, settings.CorrectForDST != 0);
        return ComposeInfoText(adelaide, offset.minutes, offset.daylight, settings, now);
    }

    LocationRecord adelaide;
    TimeZoneRecord zone;
    UtcSeconds now = At("2001-01-15T12:00:00Z");
};

TEST_F(ComposeInfoTextTest, DefaultsShowEveryPieceWithTheDaylightMark) {
    // In January the daylight rule is in force: -570 - 60 = -630, so the label is UTC +10:30 and
    // 12:00 UTC becomes 22:30, with byte 0xB9 after the offset marking daylight time; with
    // CorrectForDST 0 the standard +9:30 and 21:30 are used.
    EXPECT_EQ(Compose({255, 1, 1}), "Adelaide Australia (UTC +10:30)\xB9 22:30");
    EXPECT_EQ(Compose({255, 1, 0}), "Adelaide Australia (UTC +9:30) 21:30");
}

TEST_F(ComposeInfoTextTest, MapLabelUsesTheOffsetInForce) {
    const ZoneOffset offset = ZoneBias(now, zone, true);
    const std::string label(TextOf(adelaide.Name));
    EXPECT_EQ(label + FormatTime(LabelTimeFormat(1), LocalTimeAt(now, offset.minutes)), "Adelaide 22:30");
}

TEST_F(ComposeInfoTextTest, PiecesAreSpacedOnlyBetweenEachOther) {
    struct Case {
        TimeTextSettings settings;
        const char* text;
    };
    now = At("2001-06-15T23:37:00Z");  // 09:07 standard time in Adelaide, a Saturday
    // Option bits are 1 name, 2 offset, 4 country and 8 time, and the second setting is the time
    // format mask, so 11 gives weekday, 24-hour clock and seconds.
    const Case cases[] = {
        {{8, 0, 1}, "9:07 AM"},
        {{2, 1, 1}, "(UTC +9:30)"},
        {{4, 1, 1}, "Australia"},
        {{0, 1, 1}, ""},
        {{5, 1, 1}, "Adelaide Australia"},
        {{10, 11, 1}, "(UTC +9:30) Sat 09:07:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Compose(c.settings), c.text) << c.settings.InfoWindowDisplayOptions;
    }
    now = At("2001-01-15T12:00:00Z");
    // In daylight time the offset shown alone still carries the mark.
    EXPECT_EQ(Compose({2, 1, 1}), "(UTC +10:30)\xB9");
}

TEST_F(ComposeInfoTextTest, EmptyNameLeavesNoLeadingSpace) {
    SetText(adelaide.Name, "");
    // Without a name, no space is put before the country.
    EXPECT_EQ(Compose({5, 1, 1}), "Australia");
}

}  // namespace
}  // namespace zs
