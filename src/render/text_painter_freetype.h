// Label text for zonescape-cli on Linux: a FreeType face rendered in monochrome, so labels carry
// exactly the two slots they have in the program; only the glyph shapes differ from GDI's.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "render/text_painter.h"
#include "settings/colour_and_font.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace zs {

class FreeTypeTextPainter final : public TextPainter {
public:
    // Nothing when FreeType cannot start, the font file does not load or the size is refused.
    // A positive height is the cell (ascent plus descent), a negative one the em size, in pixels,
    // as a font record's height counts them.
    static std::unique_ptr<FreeTypeTextPainter> Open(const std::filesystem::path& fontFile, int height);

    std::optional<TextFontMetrics> Metrics() const override { return metrics_; }
    TextExtent Measure(std::string_view text) const override;
    void Draw(const Raster8& raster, int left, int top, std::string_view text, std::uint8_t slot) const override;

    ~FreeTypeTextPainter() override;
    FreeTypeTextPainter(const FreeTypeTextPainter&) = delete;
    FreeTypeTextPainter& operator=(const FreeTypeTextPainter&) = delete;

private:
    FreeTypeTextPainter() = default;
    bool Load(const std::filesystem::path& fontFile, int height);
    // Loads (and with render set, rasterises) the glyph of one code point into the face's slot.
    bool LoadGlyph(char32_t codePoint, bool render) const;
    // Columns from the first glyph's origin: the leftmost ink (never right of 0) and the rightmost
    // ink or the pen's end, whichever is further.
    struct InkSpan {
        int inkLeft = 0;
        int inkRight = 0;
    };
    InkSpan SpanOf(const std::u32string& codes) const;

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    TextFontMetrics metrics_;
    int ascent_ = 0;
};

// The label font of zonescape-cli: the font's height (the program's stock label font
// size when it has none) in the first of a few common sans-serif faces installed here. Nothing when
// none of them loads.
// dpi scales the height (given for a 96-DPI screen) as the program's window does.
std::unique_ptr<FreeTypeTextPainter> OpenLabelFont(const FontSpec& font, int dpi = 96);

}  // namespace zs
