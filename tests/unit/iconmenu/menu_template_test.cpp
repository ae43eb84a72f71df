/*
 * Tests ParseMenuTemplate against byte templates assembled with the Bytes builder. Describe
 * flattens each parsed tree into one string, so a whole menu, nesting included, is checked with a
 * single comparison, and DescribeParse turns a rejected template into the word invalid. The cases
 * pin down the header rules and which flags survive parsing. They also check that a popup left
 * open, a truncated template and nesting past sixteen levels are all rejected.
 */
#include "iconmenu/menu_template.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zs {
namespace {

// Builds template bytes: words little-endian, texts as UTF-16 with their NUL.
class Bytes {
public:
    // Low byte first: 32776 (0x8008) is written as 0x08, then 0x80.
    Bytes& Word(std::uint16_t value) {
        bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
        return *this;
    }
    // Each UTF-16 unit becomes one word, then a zero word ends the text, so an empty text is just
    // that zero.
    Bytes& Text(std::u16string_view text) {
        for (const char16_t c : text) {
            Word(static_cast<std::uint16_t>(c));
        }
        return Word(0);
    }
    // A version word of 0 and an extra header length of 0, so items start right after. The cases
    // below show that a first word of 1, or a length that runs past the data, is rejected.
    Bytes& Header() { return Word(0).Word(0); }
    Bytes& Item(std::uint16_t flags, std::uint16_t command, std::u16string_view text) {
        return Word(flags).Word(command).Text(text);
    }
    // A popup has no command word: its flags with the popup bit, its text, then its children up to
    // an item carrying the end flag.
    Bytes& Popup(std::uint16_t flags, std::u16string_view text) { return Word(flags | kMenuFlagPopup).Text(text); }
    const std::vector<std::uint8_t>& Get() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// Each UTF-16 unit becomes one char, which is enough for the ASCII texts in these tests.
std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// A compact picture of a tree: popups as P(text)[...], separators as -, items as text#command,
// flags other than popup as /flags.
std::string Describe(const std::vector<MenuTemplateItem>& items) {
    std::string out;
    for (const MenuTemplateItem& item : items) {
        if (!out.empty()) {
            out += ',';
        }
        // Appended piece by piece: chains of + starting with a literal upset GCC 12's -Wrestrict.
        if (item.IsPopup()) {
            out.append("P(").append(Narrow(item.text)).append(")[").append(Describe(item.children)).append("]");
        } else if (item.IsSeparator()) {
            out.append("-");
        } else {
            out.append(Narrow(item.text)).append("#").append(std::to_string(item.command));
        }
        // The end flag never shows here, because the parser keeps it out of flags, as the third
        // case shows.
        if (const int other = item.flags & ~kMenuFlagPopup & ~kMenuFlagSeparator; other != 0) {
            out.append("/").append(std::to_string(other));
        }
    }
    return out;
}

std::string DescribeParse(const std::vector<std::uint8_t>& bytes) {
    const auto items = ParseMenuTemplate(bytes);
    return items ? Describe(*items) : "invalid";
}

// The program's menu: one popup holding commands, separators and a nested popup.
std::vector<std::uint8_t> ProgramMenu() {
    // Both empty items, one with flags 0 and one with the separator flag, read back as separators.
    // The end flag on Always on Top closes the nested popup, the one on About closes Settings, and
    // the one on Settings makes it the last top-level entry.
    return Bytes()
        .Header()
        .Popup(kMenuFlagEnd, u"Settings")
        .Item(0, 32776, u"S&ettings...")
        .Item(0, 32777, u"&Update Now")
        .Item(0, 0, u"")
        .Popup(0, u"&Window Level")
        .Item(0, 32807, u"&Normal")
        .Item(kMenuFlagEnd, 32805, u"Always on &Top")
        .Item(kMenuFlagSeparator, 0, u"")
        .Item(kMenuFlagEnd, 57664, u"&About Zonescape...")
        .Get();
}

TEST(MenuTemplate, ReadsTemplatesIntoTrees) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::string tree;
    };
    const Case cases[] = {
        {"the program's menu", ProgramMenu(),
         "P(Settings)[S&ettings...#32776,&Update Now#32777,-,P(&Window Level)[&Normal#32807,Always on &Top#32805],-,"
         "&About Zonescape...#57664]"},
        {"a menu bar of two popups",
         Bytes().Header().Popup(0, u"&File").Item(kMenuFlagEnd, 1, u"&Open\tCtrl+O").Popup(kMenuFlagEnd, u"&Edit")
             .Item(kMenuFlagEnd, 2, u"Cu&t").Get(),
         "P(&File)[&Open\tCtrl+O#1],P(&Edit)[Cu&t#2]"},
        {"greyed and checked flags are kept, the end flag is not",
         Bytes().Header().Item(1, 7, u"Grey").Item(kMenuFlagEnd | 8, 8, u"Ticked").Get(), "Grey#7/1,Ticked#8/8"},
        {"bytes after the last item are ignored",
         Bytes().Header().Item(kMenuFlagEnd, 5, u"Only").Word(0xFFFF).Get(), "Only#5"},
        {"a longer header is skipped",
         Bytes().Word(0).Word(4).Word(0xAAAA).Word(0xBBBB).Item(kMenuFlagEnd, 5, u"After").Get(), "After#5"},
        {"an extended template is not read", Bytes().Word(1).Word(4).Word(0).Word(0).Item(kMenuFlagEnd, 5, u"X").Get(),
         "invalid"},
        {"a header longer than the bytes", Bytes().Word(0).Word(40).Item(kMenuFlagEnd, 5, u"X").Get(), "invalid"},
        {"a popup never closed", Bytes().Header().Popup(kMenuFlagEnd, u"Open").Item(0, 1, u"A").Get(), "invalid"},
        {"no items at all", Bytes().Header().Get(), "invalid"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DescribeParse(c.bytes), c.tree) << c.what;
    }
}

TEST(MenuTemplate, EveryCutShortTemplateIsRejected) {
    const std::vector<std::uint8_t> whole = ProgramMenu();
    // Every prefix, from empty up to one byte short of the whole, must fail. So a template that
    // stops mid-word, mid-text or before every popup is closed is never accepted.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_EQ(DescribeParse(cut), "invalid") << size << " of " << whole.size() << " bytes";
    }
}

TEST(MenuTemplate, PopupsNestOnlySoDeep) {
    const auto nested = [](int depth) {
        Bytes bytes;
        bytes.Header();
        for (int i = 0; i < depth; ++i) {
            bytes.Popup(kMenuFlagEnd, u"P");
        }
        return bytes.Item(kMenuFlagEnd, 1, u"Leaf").Get();
    };
    // Sixteen nested popups is the deepest accepted; a very deep template must also come back
    // invalid.
    EXPECT_NE(DescribeParse(nested(16)), "invalid");
    EXPECT_EQ(DescribeParse(nested(17)), "invalid");
    EXPECT_EQ(DescribeParse(nested(100000)), "invalid");
}

}  // namespace
}  // namespace zs
