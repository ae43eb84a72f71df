#include "text/windows1252.h"

#include <array>
#include <cstdint>
#include <optional>

namespace zs {
namespace {

// Code page 1252 bytes 0x80 ... 0x9F; the rest of the page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Letters without their diacritics, one byte per code point from `first` on; '?' where there is
// no plain letter (the ligatures) and where code page 1252 holds the character itself, which is
// looked up before these blocks.
struct PlainLetterBlock {
    char16_t first;
    std::string_view letters;
};

constexpr std::array<PlainLetterBlock, 6> kPlainLetters = {{
    // Latin Extended-A, U+0100 ... U+017F.
    {0x0100,
     "AaAaAaCcCcCcCcDd"
     "DdEeEeEeEeEeGgGg"
     "GgGgHhHhIiIiIiIi"
     "Ii??JjKkkLlLlLlL"
     "lLlNnNnNnnNnOoOo"
     "Oo??RrRrRrSsSsSs"
     "??TtTtTtUuUuUuUu"
     "UuUuWwYy?ZzZz??s"},
    // O and U with horn.
    {0x01A0, "Oo"},
    {0x01AF, "Uu"},
    // A, I, O, U with caron; U with diaeresis and a second mark.
    {0x01CD, "AaIiOoUuUuUuUuUu"},
    // S and T with comma below.
    {0x0218, "SsTt"},
    // The Vietnamese letters of Latin Extended Additional, U+1EA0 ... U+1EF9.
    {0x1EA0,
     "AaAaAaAaAaAaAaAaAaAaAaAa"
     "EeEeEeEeEeEeEeEe"
     "IiIi"
     "OoOoOoOoOoOoOoOoOoOoOoOo"
     "UuUuUuUuUuUuUu"
     "YyYyYyYy"},
}};

constexpr bool BlocksHaveTheirSizes() {
    return kPlainLetters[0].letters.size() == 0x80 && kPlainLetters[3].letters.size() == 0x10 &&
           kPlainLetters[5].letters.size() == 0x1EF9 - 0x1EA0 + 1;
}
static_assert(BlocksHaveTheirSizes());

constexpr char kUnmappable = '?';

char16_t CodePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80U];
    }
    return byte;
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool IsCombiningMark(char16_t unit) { return unit >= 0x0300 && unit <= 0x036F; }

char AsChar(unsigned value) { return static_cast<char>(static_cast<unsigned char>(value)); }

char PlainLetterOf(char16_t unit) {
    for (const PlainLetterBlock& block : kPlainLetters) {
        const auto offset = static_cast<std::size_t>(unit) - block.first;
        if (unit >= block.first && offset < block.letters.size()) {
            return block.letters[offset];
        }
    }
    return kUnmappable;
}

char ByteOf(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        return AsChar(unit);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == unit) {
            return AsChar(0x80 + static_cast<unsigned>(i));
        }
    }
    return PlainLetterOf(unit);
}

}  // namespace

std::u16string Windows1252ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char c : text) {
        out.push_back(CodePointOf(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string Windows1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const char16_t cp = CodePointOf(static_cast<unsigned char>(c));
        if (cp < 0x80) {
            out.push_back(AsChar(cp));
        } else if (cp < 0x800) {
            out.push_back(AsChar(0xC0U | (cp >> 6U)));
            out.push_back(AsChar(0x80U | (cp & 0x3FU)));
        } else {
            out.push_back(AsChar(0xE0U | (cp >> 12U)));
            out.push_back(AsChar(0x80U | ((cp >> 6U) & 0x3FU)));
            out.push_back(AsChar(0x80U | (cp & 0x3FU)));
        }
    }
    return out;
}

namespace {

// The UTF-16 form of UTF-8 text, or nothing when it is not valid UTF-8 (overlong forms,
// surrogates and values past U+10FFFF included).
std::optional<std::u16string> Utf16FromUtf8(std::string_view text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5U) == 0x6 ? 2 : (lead >> 4U) == 0xE ? 3 : (lead >> 3U) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            return std::nullopt;
        }
        char32_t cp = length == 1 ? lead : lead & (0x7FU >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0U) != 0x80U) {
                return std::nullopt;
            }
            cp = (cp << 6U) | (next & 0x3FU);
        }
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return std::nullopt;
        }
        if (cp >= 0x10000) {
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10U)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FFU)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += length;
    }
    return out;
}

}  // namespace

std::string CommandLineToWindows1252(std::string_view text) {
    if (const auto utf16 = Utf16FromUtf8(text)) {
        return Utf16ToWindows1252(*utf16);
    }
    return std::string(text);
}

std::string Utf16ToWindows1252(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsCombiningMark(unit)) {
            continue;
        }
        if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
                ++i;
            }
            out.push_back(kUnmappable);
            continue;
        }
        out.push_back(ByteOf(unit));
    }
    return out;
}

}  // namespace zs
