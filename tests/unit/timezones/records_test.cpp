#include "timezones/records.h"
#include "timezones/text_encoding.h"

#include <gtest/gtest.h>

namespace zs {
namespace {

TEST(RecordText, StaysTerminatedWithinItsField) {
    RecordText field{};
    SetText(field, std::string(40, 'x'));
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
    EXPECT_TRUE(IsSameLocation(make("Adelaide", "Australia"), make("ADELAIDE", "australia")));
    EXPECT_TRUE(IsSameLocation(make("Z\xFCrich", "Switzerland"), make("Z\xDCRICH", "SWITZERLAND")));
    EXPECT_TRUE(IsSameLocation(make("\x8A" "ibenik", "Croatia"), make("\x9A" "ibenik", "croatia")));
    EXPECT_FALSE(IsSameLocation(make("Adelaide", "Australia"), make("Adelaide", "Austria")));
    EXPECT_FALSE(IsSameLocation(make("Adelaide", "Australia"), make("Adelaid", "Australia")));
    EXPECT_FALSE(IsSameLocation(make("a\xD7", "x"), make("a\xF7", "x")));  // times and division signs
}

TEST(TextEncoding, Windows1252ToUtf8) {
    EXPECT_EQ(Windows1252ToUtf8("Adelaide"), "Adelaide");
    EXPECT_EQ(Windows1252ToUtf8("+10:30)\xB9"), "+10:30)\u00B9");
    EXPECT_EQ(Windows1252ToUtf8("Z\xFCrich \x80 \x9F"), "Z\u00FCrich \u20AC \u0178");
    EXPECT_EQ(Windows1252ToUtf8("\x81\x9D"), "\u0081\u009D");
}

TEST(TextEncoding, Utf16ToWindows1252) {
    EXPECT_EQ(Utf16ToWindows1252(u"S\u00E3o Paulo \u20AC\u0178"), "S\xE3o Paulo \x80\x9F");
    EXPECT_EQ(Utf16ToWindows1252(u"\u6771\u4EAC"), "??");
    EXPECT_EQ(Utf16ToWindows1252(u"a\U0001F30Db"), "a?b");  // one character, one '?'
    EXPECT_EQ(Utf16ToWindows1252(std::u16string(1, u'\xD800')), "?");
}

}  // namespace
}  // namespace zs
