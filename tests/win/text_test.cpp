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

}  // namespace
}  // namespace zs::winui
