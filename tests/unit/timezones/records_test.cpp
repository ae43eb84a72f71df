/*
 * Tests the fixed-size text fields of the data records and location matching. SetText cuts long
 * text so the last byte stays NUL, and it clears what a longer earlier text left behind. TextOf
 * never reads past the field. IsSameLocation compares name and country as whole strings, ignoring
 * case, including the high-byte letters used here.
 */
#include "timezones/records.h"

#include <gtest/gtest.h>

namespace zs {
namespace {

TEST(RecordText, StaysTerminatedWithinItsField) {
    RecordText field{};
    SetText(field, std::string(40, 'x'));
    // Forty characters are cut to 31, so the terminator still fits in the last byte.
    EXPECT_EQ(TextOf(field), std::string(31, 'x'));
    EXPECT_EQ(field.back(), '\0');
    SetText(field, "Adelaide");
    EXPECT_EQ(TextOf(field), "Adelaide");
    EXPECT_EQ(field[8], '\0');
    EXPECT_EQ(field[30], '\0');  // the longer text is gone entirely
    field.fill('y');             // a field with no NUL is read no further than its end
    EXPECT_EQ(TextOf(field).size(), kRecordTextSize);
}

TEST(IsSameLocation, NameAndCountryIgnoringCase) {
    auto make = [](std::string_view name, std::string_view country) {
        LocationRecord r;
        SetText(r.Name, name);
        SetText(r.Country, country);
        return r;
    };
    // Case folding covers the high bytes paired here as well as ASCII. It does not stretch to the
    // non-letter pair at the end.
    EXPECT_TRUE(IsSameLocation(make("Adelaide", "Australia"), make("ADELAIDE", "australia")));
    EXPECT_TRUE(IsSameLocation(make("Z\xFCrich", "Switzerland"), make("Z\xDCRICH", "SWITZERLAND")));
    EXPECT_TRUE(IsSameLocation(make("\x8A" "ibenik", "Croatia"), make("\x9A" "ibenik", "croatia")));
    EXPECT_FALSE(IsSameLocation(make("Adelaide", "Australia"), make("Adelaide", "Austria")));
    // The whole name must match, so a prefix is not the same location.
    EXPECT_FALSE(IsSameLocation(make("Adelaide", "Australia"), make("Adelaid", "Australia")));
    EXPECT_FALSE(IsSameLocation(make("a\xD7", "x"), make("a\xF7", "x")));  // times and division signs
}

}  // namespace
}  // namespace zs
