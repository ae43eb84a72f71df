// The pictures drawn pixel by pixel in a text file: bitmaps (one character a pixel, from a fixed
// legend of colours), strips joining bitmaps side by side, and monochrome cursors.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bitmap_files.h"

namespace zs::pictures {

// The legend: character i of kLegendCharacters stands for kLegendColours[i], which is also its
// index in every bitmap's colour table.
inline constexpr std::string_view kLegendCharacters = ".kdwrRoyYnsSBbgGce";
std::vector<Rgba> LegendColours();

struct SourcePicture {
    enum class Kind { kBitmap, kStrip, kCursor };
    Kind kind = Kind::kBitmap;
    int number = 0;
    std::string file;
    IndexedImage bitmap;           // kBitmap, and kStrip once joined
    std::vector<int> stripParts;   // kStrip: the numbers of the bitmaps joined
    CursorImage cursor;            // kCursor
};

// Parses the whole text; throws std::runtime_error naming the line of the first mistake (unknown
// character, rows of different lengths, unknown strip part, malformed header). Strips are joined.
std::vector<SourcePicture> ParsePictureSource(std::string_view text);

// The encoded file of one picture.
std::vector<std::uint8_t> EncodePicture(const SourcePicture& picture);

}  // namespace zs::pictures
