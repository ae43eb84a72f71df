// Label text in the program: the label font drawn by GDI into a monochrome bitmap and copied into
// the frame's raster, so every text pixel lands in its one slot whatever the colour table holds.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "render/text_painter.h"
#include "settings/colour_and_font.h"
#include "winui/handles.h"

namespace zs {

// The label font's settings as a LOGFONT and back; the face name is Windows-1252 in the settings.
LOGFONTW LogFontFromSpec(const FontSpec& spec);
FontSpec SpecFromLogFont(const LOGFONTW& font);

class GdiTextPainter final : public TextPainter {
public:
    // The label font for a screen of dpi: textFont when it has a height and GDI
    // makes a font of it, its height (chosen on a screen of fontDpi) scaled to dpi; else the
    // first stock font of the default GUI font, the ANSI variable font and the system font, its
    // height scaled from the system DPI to dpi. Always without anti-aliasing. Nothing when no font
    // can be made at all.
    static std::unique_ptr<GdiTextPainter> CreateLabelPainter(const FontSpec& textFont, int dpi = 96,
                                                              int fontDpi = 96);

    std::optional<TextFontMetrics> Metrics() const override;
    TextExtent Measure(std::string_view text) const override;
    void Draw(const Raster8& raster, int left, int top, std::string_view text, std::uint8_t slot) const override;

    HFONT Font() const { return font_.get(); }

private:
    explicit GdiTextPainter(winui::UniqueFont font);
    // One text drawn in white on black into a 1-bit bitmap with margin columns on either side,
    // and the columns of its box within it.
    struct RenderedText {
        winui::UniqueBitmap bitmap;
        const std::uint8_t* bits = nullptr;
        int stride = 0;
        int width = 0;
        int height = 0;
        int margin = 0;    // the first glyph's origin
        int boxLeft = 0;   // the box's first column
        int boxWidth = 0;  // 0: nothing drawn
        bool Ink(int row, int column) const {
            return (bits[static_cast<std::ptrdiff_t>(stride) * row + (column >> 3)] & (0x80u >> (column & 7))) != 0;
        }
    };
    RenderedText Render(const std::wstring& wide) const;

    // Declaration order: the selection is undone before the DC and the font go.
    winui::UniqueFont font_;
    winui::UniqueMemoryDc dc_;
    std::optional<winui::ScopedSelect> select_;
};

}  // namespace zs
