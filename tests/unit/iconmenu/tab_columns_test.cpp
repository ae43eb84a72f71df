/*
 * Tests PadTabColumns, which pads the part of each text before its first tab with spaces, using
 * the caller's width function, so that the parts after the tabs start in one column at the widest
 * name plus one space.
 */
#include "iconmenu/tab_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zs {
namespace {

// One width unit per UTF-16 unit.
int OnePerCharacter(std::u16string_view text) { return static_cast<int>(text.size()); }

// A proportional font: W is three wide, a space one, everything else two.
int Proportional(std::u16string_view text) {
    int width = 0;
    for (const char16_t c : text) {
        // In the fourth case WW is 6 wide and ab is 4, so the column is 6 + 1 = 7 and ab needs
        // three one-wide spaces.
        width += c == u'W' ? 3 : c == u' ' ? 1 : 2;
    }
    return width;
}

TEST(TabColumns, PartsAfterTheTabStartAtTheWidestNamePlusASpace) {
    struct Case {
        const char* what;
        MeasureText measure;
        std::vector<std::u16string> texts;
        std::vector<std::u16string> padded;
    };
    // The last case shows that a font whose space measures zero leaves every text untouched.
    const Case cases[] = {
        {"names of one width", OnePerCharacter, {u"&Open\tCtrl+O", u"E&xit\tAlt+F4"},
         {u"&Open \tCtrl+O", u"E&xit \tAlt+F4"}},
        {"a shorter name is filled to the column", OnePerCharacter, {u"Save &As...\tF12", u"&Save\tCtrl+S"},
         {u"Save &As... \tF12", u"&Save       \tCtrl+S"}},
        {"texts without a tab are left alone, however long", OnePerCharacter,
         {u"A very long item without a shortcut", u"Go\tG"}, {u"A very long item without a shortcut", u"Go \tG"}},
        {"widths are measured, not counted", Proportional, {u"WW\tA", u"ab\tB"}, {u"WW \tA", u"ab   \tB"}},
        {"only the first tab splits", OnePerCharacter, {u"a\tb\tc", u"abc\td"}, {u"a   \tb\tc", u"abc \td"}},
        {"no tab anywhere", OnePerCharacter, {u"&Help", u"E&xit"}, {u"&Help", u"E&xit"}},
        {"a font whose space has no width", [](std::u16string_view t) { return t == u" " ? 0 : 5; },
         {u"a\tb", u"abc\td"}, {u"a\tb", u"abc\td"}},
    };
    for (const Case& c : cases) {
        std::vector<std::u16string> texts = c.texts;
        PadTabColumns(texts, c.measure);
        EXPECT_EQ(texts, c.padded) << c.what;
    }
}

}  // namespace
}  // namespace zs
