// The two value types that settings hold and the frame draws with: a colour and the label font's
// description. Apart from the settings record, so that the frame pipeline takes them without
// knowing how settings are stored.
#pragma once

#include <cstdint>

namespace zs {

// The label font as the settings file stores it: the members of a Windows LOGFONT, with the face
// name as Windows-1252 bytes. All zero means no font has been chosen.
struct FontSpec {
    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char lfFaceName[32] = {};
};

// Windows colour value 0x00BBGGRR.
using ColourRef = std::uint32_t;

constexpr ColourRef MakeColour(unsigned red, unsigned green, unsigned blue) {
    return (red & 0xFFu) | ((green & 0xFFu) << 8) | ((blue & 0xFFu) << 16);
}

}  // namespace zs
