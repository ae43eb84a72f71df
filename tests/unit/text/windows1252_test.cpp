#include "text/windows1252.h"

#include <gtest/gtest.h>

namespace zs {
namespace {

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


TEST(TextEncoding, EveryByteSurvivesTheUserInterface) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::u16string wide = Windows1252ToUtf16(byte);
        ASSERT_EQ(wide.size(), 1U) << b;
        EXPECT_EQ(Utf16ToWindows1252(wide), byte) << b;
    }
}

TEST(TextEncoding, Windows1252ToUtf16) {
    EXPECT_EQ(Windows1252ToUtf16("Z\xFCrich \x80 \x8A\x9F"), u"Z\u00FCrich \u20AC \u0160\u0178");
    // The five undefined bytes become the C1 controls of the same value.
    EXPECT_EQ(Windows1252ToUtf16("\x81\x8D\x8F\x90\x9D"), u"\u0081\u008D\u008F\u0090\u009D");
    EXPECT_EQ(Windows1252ToUtf16(""), u"");
}

// What a name typed with characters outside Windows-1252 is stored as.
TEST(TextEncoding, NamesOutsideWindows1252) {
    struct Case {
        std::u16string typed;
        std::string stored;
    };
    const Case cases[] = {
        {u"\u0141\u00F3d\u017A", "L\xF3" "dz"},                      // Lodz: 'L' stroke kept as L
        {u"Wroc\u0142aw", "Wroclaw"},
        {u"Gy\u0151r", "Gyor"},                                       // o double acute
        {u"\u015Eanl\u0131urfa", "Sanliurfa"},                        // S cedilla, dotless i
        {u"Bra\u0219ov", "Brasov"},                                   // s comma below
        {u"Timi\u0219oara \u021Aara", "Timisoara Tara"},
        {u"\u0110\u00E0 N\u1EB5ng", "D\xE0 Nang"},                    // a breve tilde
        {u"H\u1ED3 Ch\u00ED Minh", "Ho Ch\xED Minh"},
        {u"\u010Cesk\u00E9 Bud\u011Bjovice", "Cesk\xE9 Budejovice"},
        {u"\u0160ibenik \u017Dilina", "\x8Aibenik \x8Eilina"},       // carons Windows-1252 holds
        {u"\u0130stanbul", "Istanbul"},
        {u"Ko\u0161ice \u01D4", "Ko\x9Aice u"},
        {u"\u0132sselmonde", "?sselmonde"},                           // a ligature has no one letter
        {u"Tromso\u0308", "Tromso"},                                  // a combining mark is dropped
        {u"\u041C\u043E\u0441\u043A\u0432\u0430", "??????"},          // Cyrillic
        {u"\u0391\u03B8\u03AE\u03BD\u03B1", "?????"},                 // Greek
        {u"\u6771\u4EAC", "??"},
        {u"a\U0001F30Db\U00020000", "a?b?"},                          // one '?' per pair
        {std::u16string(u"x") + char16_t{0xDC00} + u"y", "x?y"},    // lone low surrogate
        {std::u16string(u"x") + char16_t{0xD800}, "x?"},             // lone high surrogate at the end
        {std::u16string(1, char16_t{0xD800}) + char16_t{0xD800} + char16_t{0xDC00}, "??"},
        {u"\u2212\u2010", "??"},                                      // not letters: no near match
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16ToWindows1252(c.typed), c.stored);
    }
}

}  // namespace
}  // namespace zs

TEST(TextEncoding, CommandLineText) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"Tartu", "Tartu"},
        {"Z\xC3\xBCrich", "Z\xFCrich"},                      // UTF-8 u with diaeresis
        {"\xC5\x81\xC3\xB3\x64\xC5\xBA", "L\xF3" "dz"},      // Polish letters lose what 1252 lacks
        {"\xE5\x8C\x97\xE4\xBA\xAC", "??"},                  // Chinese: one '?' each
        {"\xF0\x9F\x98\x80", "?"},                           // beyond 16 bits
        {"Z\xFCrich", "Z\xFCrich"},                          // not UTF-8: already Windows-1252
        {"\xC0\xAF", "\xC0\xAF"},                            // overlong: not UTF-8
        {"\xED\xA0\x80", "\xED\xA0\x80"},                    // a surrogate: not UTF-8
        {"abc\xE2\x82", "abc\xE2\x82"},                      // cut short
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zs::CommandLineToWindows1252(c.in), c.out) << c.in;
    }
}
