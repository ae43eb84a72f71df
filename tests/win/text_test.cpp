#include "winui/text.h"

#include <gtest/gtest.h>

namespace zs::winui {
namespace {

TEST(Text, Windows1252RoundTripsThroughUtf16) {
    struct Case {
        std::string cp1252;
        std::wstring wide;
    };
    const Case cases[] = {
        {"Adelaide", L"Adelaide"},
        {"\xB9", L"\u00B9"},                     // the daylight mark
        {"\x80", L"\u20AC"},                     // euro sign
        {"S\xE3o Paulo", L"S\u00E3o Paulo"},     // a city name
        {"", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WideFromCp1252(c.cp1252), c.wide);
        EXPECT_EQ(Cp1252FromWide(c.wide), c.cp1252);
    }
    EXPECT_EQ(Cp1252FromWide(L"\u4E1C"), "?");
}

// The wide forms follow the core's rule, not the system code page's own best fit.
TEST(Text, WideFormsFollowTheOneRule) {
    EXPECT_EQ(Cp1252FromWide(L"Wroc\u0142aw Gy\u0151r"), "Wroclaw Gyor");
    EXPECT_EQ(Cp1252FromWide(L"a\U0001F30Db\u0416"), "a?b?");
    EXPECT_EQ(WideFromCp1252("\x81\x8D\x8F\x90\x9D"), L"\u0081\u008D\u008F\u0090\u009D");
    EXPECT_EQ(Cp1252FromWide(L"\u0081\u008D\u008F\u0090\u009D"), "\x81\x8D\x8F\x90\x9D");
}

}  // namespace
}  // namespace zs::winui
