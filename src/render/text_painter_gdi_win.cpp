/*
 * Implements the label TextPainter with GDI. CreateLabelPainter picks a font, either from the
 * settings scaled to the screen or from the stock fonts, always without anti-aliasing, and keeps
 * it selected in its own memory DC. Measure and Draw both go through Render, which draws the text
 * white on black into a fresh 1-bit bitmap and scans it for the columns the ink reaches. Draw then
 * copies the set bits into the raster as the slot. LogFontFromSpec and SpecFromLogFont convert the
 * settings' font record to and from LOGFONTW.
 */
#include "render/text_painter_gdi_win.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>

#include "winui/dpi.h"
#include "winui/text.h"

namespace zs {
namespace {

// Labels are palette slots, not colours: blended edge pixels would have no slot to go to.
winui::UniqueFont CreateMonochromeFont(LOGFONTW font) {
    // Only the copy passed by value is changed, so the caller's LOGFONTW keeps its own quality.
    font.lfQuality = NONANTIALIASED_QUALITY;
    return winui::UniqueFont(::CreateFontIndirectW(&font));
}

winui::UniqueFont CreateLabelFont(const FontSpec& textFont, int dpi, int fontDpi) {
    if (textFont.lfHeight != 0) {
        LOGFONTW chosen = LogFontFromSpec(textFont);
        chosen.lfHeight = ScaleToDpi(chosen.lfHeight, dpi, fontDpi);
        // When GDI refuses the font the settings describe, the code falls through to the stock
        // fonts.
        if (auto font = CreateMonochromeFont(chosen)) {
            return font;
        }
    }
    // The stock fonts are made for the system's DPI: on a monitor of another DPI the same face at
    // the height that DPI gives.
    const int systemDpi = winui::SystemDpi();
    for (const int stock : {DEFAULT_GUI_FONT, ANSI_VAR_FONT, SYSTEM_FONT}) {
        const HGDIOBJ object = ::GetStockObject(stock);
        LOGFONTW font{};
        // GetObjectW returns the number of bytes it wrote; anything short of a whole LOGFONTW
        // skips that stock font.
        if (object != nullptr && ::GetObjectW(object, sizeof font, &font) == sizeof font) {
            if (dpi != systemDpi) {
                font.lfHeight = ScaleToDpi(font.lfHeight, dpi, systemDpi);
                font.lfWidth = ScaleToDpi(font.lfWidth, dpi, systemDpi);
            }
            if (auto created = CreateMonochromeFont(font)) {
                return created;
            }
        }
    }
    return {};
}

// A top-down 1-bit bitmap, black (0) and white (1), for one text.
struct MonoBitmapInfo {
    // Laid out as a BITMAPINFO with a two-entry colour table; after value-initialisation entry 0
    // stays black, so bit 0 is background and bit 1, white, is ink.
    BITMAPINFOHEADER header;
    RGBQUAD colours[2];
};

}  // namespace

LOGFONTW LogFontFromSpec(const FontSpec& spec) {
    LOGFONTW font{};
    font.lfHeight = spec.lfHeight;
    font.lfWidth = spec.lfWidth;
    font.lfEscapement = spec.lfEscapement;
    font.lfOrientation = spec.lfOrientation;
    font.lfWeight = spec.lfWeight;
    font.lfItalic = spec.lfItalic;
    font.lfUnderline = spec.lfUnderline;
    font.lfStrikeOut = spec.lfStrikeOut;
    font.lfCharSet = spec.lfCharSet;
    font.lfOutPrecision = spec.lfOutPrecision;
    font.lfClipPrecision = spec.lfClipPrecision;
    font.lfQuality = spec.lfQuality;
    font.lfPitchAndFamily = spec.lfPitchAndFamily;
    // At most 31 bytes of the face name are read, so an unterminated field stops there; the zeroed
    // font keeps its name terminated because at most LF_FACESIZE - 1 characters are copied.
    const std::wstring face = winui::WideFromCp1252(std::string(spec.lfFaceName, ::strnlen(spec.lfFaceName, 31)));
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

FontSpec SpecFromLogFont(const LOGFONTW& font) {
    FontSpec spec;
    spec.lfHeight = font.lfHeight;
    spec.lfWidth = font.lfWidth;
    spec.lfEscapement = font.lfEscapement;
    spec.lfOrientation = font.lfOrientation;
    spec.lfWeight = font.lfWeight;
    spec.lfItalic = font.lfItalic;
    spec.lfUnderline = font.lfUnderline;
    spec.lfStrikeOut = font.lfStrikeOut;
    spec.lfCharSet = font.lfCharSet;
    spec.lfOutPrecision = font.lfOutPrecision;
    spec.lfClipPrecision = font.lfClipPrecision;
    spec.lfQuality = font.lfQuality;
    spec.lfPitchAndFamily = font.lfPitchAndFamily;
    const std::string face = winui::Cp1252FromWide(std::wstring_view(font.lfFaceName, ::wcsnlen(font.lfFaceName, LF_FACESIZE)));
    face.copy(spec.lfFaceName, sizeof spec.lfFaceName - 1);
    return spec;
}

std::unique_ptr<GdiTextPainter> GdiTextPainter::CreateLabelPainter(const FontSpec& textFont, int dpi,
                                                                   int fontDpi) {
    winui::UniqueFont font = CreateLabelFont(textFont, dpi, fontDpi);
    if (!font) {
        return nullptr;
    }
    std::unique_ptr<GdiTextPainter> painter(new GdiTextPainter(std::move(font)));
    // A DC that could not be made yields no painter at all.
    if (!painter->dc_) {
        return nullptr;
    }
    return painter;
}

GdiTextPainter::GdiTextPainter(winui::UniqueFont font)
    : font_(std::move(font)), dc_(::CreateCompatibleDC(nullptr)) {
    if (dc_) {
        // The font stays selected for the painter's whole life, so Metrics and Render both measure
        // and draw with it.
        select_.emplace(dc_.get(), font_.get());
    }
}

std::optional<TextFontMetrics> GdiTextPainter::Metrics() const {
    TEXTMETRICW metrics{};
    if (!::GetTextMetricsW(dc_.get(), &metrics)) {
        return std::nullopt;
    }
    return TextFontMetrics{metrics.tmAveCharWidth, metrics.tmHeight, metrics.tmDescent};
}

GdiTextPainter::RenderedText GdiTextPainter::Render(const std::wstring& wide) const {
    // Drawn with room on both sides and the ink's columns read back: neither the advances nor the
    // font's ABC widths say reliably where a monochrome glyph's last column falls, and the label
    // box must hold every one of them.
    RenderedText rendered;
    SIZE size{};
    // An empty text, or a failed or zero extent, returns the default RenderedText, whose boxWidth
    // of 0 makes Measure report width 0 and Draw do nothing.
    if (wide.empty() ||
        !::GetTextExtentPoint32W(dc_.get(), wide.c_str(), static_cast<int>(wide.size()), &size) || size.cx <= 0 ||
        size.cy <= 0) {
        return rendered;
    }
    // A margin of one line height on each side leaves room for ink before the first origin or past
    // the last advance.
    rendered.margin = static_cast<int>(size.cy);
    rendered.width = static_cast<int>(size.cx) + 2 * rendered.margin;
    rendered.height = static_cast<int>(size.cy);
    MonoBitmapInfo info{};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = rendered.width;
    // A negative height makes the DIB top-down, so row 0 of the bits is the text's top row, as Ink
    // expects.
    info.header.biHeight = -rendered.height;
    info.header.biPlanes = 1;
    info.header.biBitCount = 1;
    info.header.biCompression = BI_RGB;
    info.colours[1] = RGBQUAD{255, 255, 255, 0};
    void* bits = nullptr;
    rendered.bitmap = winui::UniqueBitmap(
        ::CreateDIBSection(dc_.get(), reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!rendered.bitmap || bits == nullptr) {
        return RenderedText{};
    }
    {
        // The bitmap is selected only while drawing. BLACKNESS clears it to 0, and the text goes
        // on in white over a transparent background so that only glyph pixels become 1. GdiFlush
        // makes GDI finish its batched drawing before the bits are read directly.
        const winui::ScopedSelect selectBitmap(dc_.get(), rendered.bitmap.get());
        ::PatBlt(dc_.get(), 0, 0, rendered.width, rendered.height, BLACKNESS);
        ::SetBkMode(dc_.get(), TRANSPARENT);
        ::SetTextAlign(dc_.get(), TA_LEFT | TA_TOP | TA_NOUPDATECP);
        ::SetTextColor(dc_.get(), RGB(255, 255, 255));
        ::TextOutW(dc_.get(), rendered.margin, 0, wide.c_str(), static_cast<int>(wide.size()));
        ::GdiFlush();
    }
    rendered.bits = static_cast<const std::uint8_t*>(bits);
    // DIB rows are padded to whole 32-bit words: a width of 50 takes ((50 + 31) / 32) * 4 = 8
    // bytes per row.
    rendered.stride = ((rendered.width + 31) / 32) * 4;
    // The box runs from the first origin (or the ink before it) to the advances' end (or the ink past it).
    int inkLeft = rendered.margin;
    // Starting from the first origin and the advances' end keeps the box at least as wide as the
    // advances; margin 13, cx 40 and ink at column 12 give inkLeft 12, inkRight 53 and boxWidth
    // 41.
    int inkRight = rendered.margin + static_cast<int>(size.cx);
    for (int r = 0; r < rendered.height; ++r) {
        for (int c = 0; c < rendered.width; ++c) {
            if (rendered.Ink(r, c)) {
                inkLeft = std::min(inkLeft, c);
                inkRight = std::max(inkRight, c + 1);
            }
        }
    }
    rendered.boxLeft = inkLeft;
    rendered.boxWidth = inkRight - inkLeft;
    return rendered;
}

TextExtent GdiTextPainter::Measure(std::string_view text) const {
    const RenderedText rendered = Render(winui::WideFromCp1252(text));
    return {rendered.boxWidth, rendered.height};
}

void GdiTextPainter::Draw(const Raster8& raster, int left, int top, std::string_view text,
                          std::uint8_t slot) const {
    const RenderedText rendered = Render(winui::WideFromCp1252(text));
    if (rendered.boxWidth <= 0) {
        return;
    }
    // shift maps bitmap column boxLeft to raster column left: with boxLeft 12 and left 100, bitmap
    // column c lands at 88 + c.
    const int shift = left - rendered.boxLeft;
    for (int r = std::max(0, -top); r < rendered.height && top + r < raster.height; ++r) {
        std::uint8_t* line = raster.Row(top + r);
        for (int c = std::max(0, -shift); c < rendered.width && shift + c < raster.width; ++c) {
            if (rendered.Ink(r, c)) {
                line[shift + c] = slot;
            }
        }
    }
}

}  // namespace zs
