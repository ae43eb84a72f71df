/*
 * Parses a line-based text of pixel pictures into SourcePicture values and encodes each one. The
 * text is split into numbered lines and space-separated words, and each non-blank, non-comment
 * line is a header. Bitmap and cursor headers consume the rows that follow, up to a blank line.
 * Strips join bitmaps that were already parsed, so their parts must appear above them. Every error
 * throws through Fail with the line it concerns.
 */
#include "picture_source.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace zs::pictures {
namespace {

struct Line {
    int number = 0;
    std::string_view text;
};

// Every line is counted, blank ones included, starting at 1, so messages match the file. A final
// newline adds no empty line.
std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 1;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back({number++, line});
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

// Splits on spaces only, so runs of spaces give no empty words and a tab stays part of a word.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(' ', at);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = line.find(' ', start);
        words.push_back(line.substr(start, end - start));
        at = end == std::string_view::npos ? line.size() : end;
    }
    return words;
}

[[noreturn]] void Fail(int line, const std::string& message) {
    throw std::runtime_error("line " + std::to_string(line) + ": " + message);
}

// The whole word must be a decimal integer, so "12a" and an empty word both fail; a leading minus
// is accepted.
int ParseInt(std::string_view word, int line) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size()) {
        Fail(line, "'" + std::string(word) + "' is not a number");
    }
    return value;
}

// The rows after a header, up to a blank line or the end; all of one width.
std::vector<Line> TakeRows(const std::vector<Line>& lines, std::size_t& at, int headerLine) {
    // Stops at the first empty line without consuming it, and the header loop then skips that line
    // as blank. `at` ends just past the last row taken, and widths are compared in bytes.
    std::vector<Line> rows;
    while (at < lines.size() && !lines[at].text.empty()) {
        if (!rows.empty() && lines[at].text.size() != rows.front().text.size()) {
            Fail(lines[at].number, "row of another width than the first");
        }
        rows.push_back(lines[at++]);
    }
    if (rows.empty()) {
        Fail(headerLine, "picture without rows");
    }
    return rows;
}

// A character's position in kLegendCharacters is its pixel value; the width comes from the first
// row, which TakeRows made equal to all the others.
IndexedImage BitmapFromRows(const std::vector<Line>& rows) {
    IndexedImage image{static_cast<int>(rows.front().text.size()), static_cast<int>(rows.size()), {}};
    for (const Line& row : rows) {
        for (const char c : row.text) {
            const std::size_t index = kLegendCharacters.find(c);
            if (index == std::string_view::npos) {
                Fail(row.number, std::string("'") + c + "' is not in the legend");
            }
            image.pixels.push_back(static_cast<std::uint8_t>(index));
        }
    }
    return image;
}

CursorImage CursorFromRows(const std::vector<Line>& rows, int hotX, int hotY) {
    CursorImage cursor{static_cast<int>(rows.front().text.size()), static_cast<int>(rows.size()), hotX, hotY, {}};
    for (const Line& row : rows) {
        for (const char c : row.text) {
            switch (c) {
                case '.': cursor.pixels.push_back(CursorPixel::kTransparent); break;
                case 'k': cursor.pixels.push_back(CursorPixel::kBlack); break;
                case 'w': cursor.pixels.push_back(CursorPixel::kWhite); break;
                case 'x': cursor.pixels.push_back(CursorPixel::kInvert); break;
                default: Fail(row.number, std::string("'") + c + "' is not a cursor pixel");
            }
        }
    }
    // The error names the header, which is always the line just before the first row.
    if (hotX < 0 || hotY < 0 || hotX >= cursor.width || hotY >= cursor.height) {
        Fail(rows.front().number - 1, "hot spot outside the cursor");
    }
    return cursor;
}

// Parts are looked up among bitmaps parsed so far, so a strip cannot include a strip or a cursor;
// if several bitmaps share a number, the last one wins.
IndexedImage JoinSideBySide(const std::vector<SourcePicture>& pictures, const std::vector<int>& parts, int line) {
    std::vector<const IndexedImage*> images;
    for (const int part : parts) {
        const SourcePicture* found = nullptr;
        for (const SourcePicture& picture : pictures) {
            if (picture.kind == SourcePicture::Kind::kBitmap && picture.number == part) {
                found = &picture;
            }
        }
        if (found == nullptr) {
            Fail(line, "strip part " + std::to_string(part) + " is not a bitmap above it");
        }
        if (!images.empty() && found->bitmap.height != images.front()->height) {
            Fail(line, "strip parts of different heights");
        }
        images.push_back(&found->bitmap);
    }
    if (images.empty()) {
        Fail(line, "a strip without parts");
    }
    // Each output row is the parts' rows at that y laid end to end, so parts 16 and 8 wide give a
    // strip 24 wide.
    IndexedImage joined{0, images.front()->height, {}};
    for (const IndexedImage* image : images) {
        joined.width += image->width;
    }
    for (int y = 0; y < joined.height; ++y) {
        for (const IndexedImage* image : images) {
            for (int x = 0; x < image->width; ++x) {
                joined.pixels.push_back(image->At(x, y));
            }
        }
    }
    return joined;
}

}  // namespace

std::vector<Rgba> LegendColours() {
    return {
        {192, 192, 192}, {0, 0, 0},     {128, 128, 128}, {255, 255, 255}, {255, 0, 0},    {128, 0, 0},
        {255, 140, 0},   {255, 255, 0}, {200, 160, 0},   {140, 80, 20},   {60, 120, 240}, {30, 70, 180},
        {0, 0, 128},     {0, 0, 255},   {40, 180, 40},   {20, 110, 20},   {160, 210, 255}, {232, 232, 232},
    };
}

std::vector<SourcePicture> ParsePictureSource(std::string_view text) {
    const std::vector<Line> lines = SplitLines(text);
    std::vector<SourcePicture> pictures;
    std::size_t at = 0;
    while (at < lines.size()) {
        const Line header = lines[at++];
        const auto words = Words(header.text);
        if (words.empty() || words.front().starts_with('#')) {
            continue;
        }
        SourcePicture picture;
        // After kind, number and file, the remaining words decide validity: none for a bitmap, at
        // least one part for a strip, and exactly two hot spot coordinates for a cursor.
        if (words.size() < 3) {
            Fail(header.number, "expected: bitmap|strip|cursor NUMBER FILE ...");
        }
        picture.number = ParseInt(words[1], header.number);
        picture.file = std::string(words[2]);
        if (words[0] == "bitmap" && words.size() == 3) {
            picture.bitmap = BitmapFromRows(TakeRows(lines, at, header.number));
        } else if (words[0] == "strip" && words.size() > 3) {
            picture.kind = SourcePicture::Kind::kStrip;
            for (std::size_t i = 3; i < words.size(); ++i) {
                picture.stripParts.push_back(ParseInt(words[i], header.number));
            }
            picture.bitmap = JoinSideBySide(pictures, picture.stripParts, header.number);
        } else if (words[0] == "cursor" && words.size() == 5) {
            picture.kind = SourcePicture::Kind::kCursor;
            const int hotX = ParseInt(words[3], header.number);
            const int hotY = ParseInt(words[4], header.number);
            picture.cursor = CursorFromRows(TakeRows(lines, at, header.number), hotX, hotY);
        } else {
            Fail(header.number, "expected: bitmap N FILE | strip N FILE PARTS... | cursor N FILE HOTX HOTY");
        }
        // A picture is added only once it is complete, so later strips can reference it.
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

// Bitmaps and strips both become 8-bit BMPs with the legend as their colour table.
std::vector<std::uint8_t> EncodePicture(const SourcePicture& picture) {
    if (picture.kind == SourcePicture::Kind::kCursor) {
        return EncodeCursor(picture.cursor);
    }
    return EncodeBmp8(picture.bitmap, LegendColours());
}

}  // namespace zs::pictures
