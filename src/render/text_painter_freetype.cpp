/*
 * Implements the label TextPainter over one FreeType face rendered in monochrome. OpenLabelFont
 * works out a pixel height from the font settings and tries the listed font files in turn through
 * Open, which loads the face, sizes it and records its metrics. Measure and Draw both turn the
 * Windows-1252 text into code points and walk its glyphs through SpanOf, so the box Measure
 * reports and the place where Draw puts the ink come from the same rendered bitmaps. Each glyph
 * load reuses the face's single glyph slot, so each glyph is read before the next one is loaded.
 */
#include "render/text_painter_freetype.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <string>

#include "render/device_scale.h"
#include "text/windows1252.h"

namespace zs {
namespace {

// The stock label font of the program is 8 points at 96 dots per inch: an 11-pixel em.
constexpr int kDefaultEmPixels = 11;
constexpr std::array<const char*, 3> kLabelFontFiles{
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
};

// Rounds a 26.6 fixed-point value to the nearest pixel: 720 (11.25 px) gives 752 >> 6 = 11, and
// 736 (11.5 px) gives 12.
int PixelsFrom26Dot6(FT_Pos value) {
    return static_cast<int>((value + 32) >> 6);
}

// Windows-1252 bytes to code points, through the shared UTF-8 conversion.
std::u32string CodePointsOf(std::string_view cp1252) {
    const std::string utf8 = Windows1252ToUtf8(cp1252);
    std::u32string result;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte alone gives the sequence length, and masking with 0x7F shifted by that
        // length keeps its payload bits; lead 0xC3 then 0xA9 gives (0x03 << 6) | 0x29 = 0xE9.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3Fu);
        }
        result.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return result;
}

}  // namespace

std::unique_ptr<FreeTypeTextPainter> FreeTypeTextPainter::Open(const std::filesystem::path& fontFile, int height) {
    std::unique_ptr<FreeTypeTextPainter> painter(new FreeTypeTextPainter());
    // A painter whose Load fails is still destroyed through the unique_ptr, so the destructor
    // frees whatever library or face it had already made.
    if (!painter->Load(fontFile, height)) {
        return nullptr;
    }
    return painter;
}

FreeTypeTextPainter::~FreeTypeTextPainter() {
    if (face_ != nullptr) {
        FT_Done_Face(face_);
    }
    if (library_ != nullptr) {
        FT_Done_FreeType(library_);
    }
}

bool FreeTypeTextPainter::Load(const std::filesystem::path& fontFile, int height) {
    if (height == 0 || FT_Init_FreeType(&library_) != 0 ||
        FT_New_Face(library_, fontFile.c_str(), 0, &face_) != 0) {
        return false;
    }
    FT_Size_RequestRec request{};
    // A cell height counts ascent and descent together, as the font record's positive height does.
    request.type = height > 0 ? FT_SIZE_REQUEST_TYPE_REAL_DIM : FT_SIZE_REQUEST_TYPE_NOMINAL;
    // Sizes are requested in 26.6 units, so the pixel count is multiplied by 64; a height of -11
    // asks for a nominal em of 704.
    request.height = static_cast<FT_Long>(height > 0 ? height : -height) * 64;
    if (FT_Request_Size(face_, &request) != 0) {
        return false;
    }
    const FT_Size_Metrics& size = face_->size->metrics;
    ascent_ = PixelsFrom26Dot6(size.ascender);
    // FreeType's descender is negative below the baseline, so it is negated to give a positive
    // descent.
    metrics_.descent = PixelsFrom26Dot6(-size.descender);
    metrics_.height = ascent_ + metrics_.descent;
    // The average width the font itself declares, as GDI reports it; the width of 'x' otherwise.
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    if (os2 != nullptr && os2->xAvgCharWidth > 0) {
        // xAvgCharWidth is in font units, and scaling it by x_scale gives a 26.6 value that is
        // rounded to pixels; when neither source works, averageCharWidth stays 0.
        metrics_.averageCharWidth = PixelsFrom26Dot6(FT_MulFix(os2->xAvgCharWidth, size.x_scale));
    } else if (LoadGlyph(U'x', false)) {
        metrics_.averageCharWidth = PixelsFrom26Dot6(face_->glyph->advance.x);
    }
    return true;
}

bool FreeTypeTextPainter::LoadGlyph(char32_t codePoint, bool render) const {
    const FT_UInt index = FT_Get_Char_Index(face_, codePoint);
    const FT_Int32 flags = FT_LOAD_TARGET_MONO | (render ? FT_LOAD_RENDER : FT_LOAD_DEFAULT);
    if (FT_Load_Glyph(face_, index, flags) != 0) {
        return false;
    }
    // SpanOf and Draw read the bitmap as one bit per pixel, so a rendered glyph in any other pixel
    // mode counts as failed and adds neither ink nor advance.
    return !render || face_->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
}

FreeTypeTextPainter::InkSpan FreeTypeTextPainter::SpanOf(const std::u32string& codes) const {
    // The rendered bitmaps, not the advances alone: a glyph's ink may stand past its advance (the
    // last column of a digit) or before its origin, and the label box must hold all of it.
    InkSpan span;
    int penX = 0;
    for (const char32_t code : codes) {
        if (!LoadGlyph(code, true)) {
            continue;
        }
        const FT_GlyphSlot glyph = face_->glyph;
        if (glyph->bitmap.width > 0 && glyph->bitmap.rows > 0) {
            span.inkLeft = std::min(span.inkLeft, penX + glyph->bitmap_left);
            span.inkRight = std::max(span.inkRight, penX + glyph->bitmap_left + static_cast<int>(glyph->bitmap.width));
        }
        penX += PixelsFrom26Dot6(glyph->advance.x);
    }
    // The pen's end is a floor on the right edge: if the second of two 6-pixel advances has
    // bitmap_left 1 and width 6, inkRight is 6 + 1 + 6 = 13, which is past the pen's 12.
    span.inkRight = std::max(span.inkRight, penX);
    return span;
}

TextExtent FreeTypeTextPainter::Measure(std::string_view text) const {
    const InkSpan span = SpanOf(CodePointsOf(text));
    return {span.inkRight - span.inkLeft, metrics_.height};
}

void FreeTypeTextPainter::Draw(const Raster8& raster, int left, int top, std::string_view text,
                               std::uint8_t slot) const {
    const std::u32string codes = CodePointsOf(text);
    // (left, top) is the box's corner: ink before the first origin moves the pen right.
    int penX = left - SpanOf(codes).inkLeft;
    const int baseline = top + ascent_;
    for (const char32_t code : codes) {
        if (!LoadGlyph(code, true)) {
            continue;
        }
        const FT_GlyphSlot glyph = face_->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        const int x0 = penX + glyph->bitmap_left;
        // bitmap_top counts upward from the baseline to the bitmap's top row, so subtracting it
        // from the baseline gives that row's position on the raster.
        const int y0 = baseline - glyph->bitmap_top;
        const int rows = static_cast<int>(bitmap.rows);
        const int columns = static_cast<int>(bitmap.width);
        for (int r = std::max(0, -y0); r < rows && y0 + r < raster.height; ++r) {
            const unsigned char* bits = bitmap.buffer + static_cast<std::ptrdiff_t>(r) * bitmap.pitch;
            std::uint8_t* line = raster.Row(y0 + r);
            for (int c = std::max(0, -x0); c < columns && x0 + c < raster.width; ++c) {
                // Bits run most significant first within each byte: column c is bit 7 - (c & 7) of
                // byte c >> 3.
                if ((bits[c >> 3] & (0x80u >> (c & 7))) != 0) {
                    line[x0 + c] = slot;
                }
            }
        }
        penX += PixelsFrom26Dot6(glyph->advance.x);
    }
}

std::unique_ptr<FreeTypeTextPainter> OpenLabelFont(const FontSpec& font, int dpi) {
    // With no height in the settings, the stock em of kDefaultEmPixels is used, made negative so
    // that Load takes it as an em size rather than a cell.
    const int height = ScaleToDpi(font.lfHeight != 0 ? font.lfHeight : -kDefaultEmPixels, dpi);
    for (const char* file : kLabelFontFiles) {
        if (auto painter = FreeTypeTextPainter::Open(file, height)) {
            return painter;
        }
    }
    return nullptr;
}

}  // namespace zs
