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
    font.lfQuality = NONANTIALIASED_QUALITY;
    return winui::UniqueFont(::CreateFontIndirectW(&font));
}

winui::UniqueFont CreateLabelFont(const FontSpec& textFont, int dpi, int fontDpi) {
    if (textFont.lfHeight != 0) {
        LOGFONTW chosen = LogFontFromSpec(textFont);
        chosen.lfHeight = ScaleToDpi(chosen.lfHeight, dpi, fontDpi);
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
    if (!painter->dc_) {
        return nullptr;
    }
    return painter;
}

GdiTextPainter::GdiTextPainter(winui::UniqueFont font)
    : font_(std::move(font)), dc_(::CreateCompatibleDC(nullptr)) {
    if (dc_) {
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

GdiTextPainter::Overhangs GdiTextPainter::OverhangsOf(const std::wstring& wide) const {
    // The ink of the first glyph may start before its origin (a negative A width) and that of the
    // last end past its advance (a negative C width); the box holds both. Fonts without ABC widths
    // (raster fonts) have no overhang.
    Overhangs result;
    if (wide.empty()) {
        return result;
    }
    ABC first{};
    ABC last{};
    const auto firstCode = static_cast<UINT>(wide.front());
    const auto lastCode = static_cast<UINT>(wide.back());
    if (::GetCharABCWidthsW(dc_.get(), firstCode, firstCode, &first) != 0) {
        result.left = std::max(0, -first.abcA);
    }
    if (::GetCharABCWidthsW(dc_.get(), lastCode, lastCode, &last) != 0) {
        result.right = std::max(0, -last.abcC);
    }
    return result;
}

TextExtent GdiTextPainter::Measure(std::string_view text) const {
    const std::wstring wide = winui::WideFromCp1252(text);
    SIZE size{};
    if (!::GetTextExtentPoint32W(dc_.get(), wide.c_str(), static_cast<int>(wide.size()), &size)) {
        return {};
    }
    const Overhangs overhangs = OverhangsOf(wide);
    return {static_cast<int>(size.cx) + overhangs.left + overhangs.right, static_cast<int>(size.cy)};
}

void GdiTextPainter::Draw(const Raster8& raster, int left, int top, std::string_view text,
                          std::uint8_t slot) const {
    const std::wstring wide = winui::WideFromCp1252(text);
    const TextExtent extent = Measure(text);
    if (wide.empty() || extent.width <= 0 || extent.height <= 0) {
        return;
    }
    const int originX = OverhangsOf(wide).left;
    MonoBitmapInfo info{};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = extent.width;
    info.header.biHeight = -extent.height;
    info.header.biPlanes = 1;
    info.header.biBitCount = 1;
    info.header.biCompression = BI_RGB;
    info.colours[1] = RGBQUAD{255, 255, 255, 0};
    void* bits = nullptr;
    const winui::UniqueBitmap bitmap(
        ::CreateDIBSection(dc_.get(), reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || bits == nullptr) {
        return;
    }
    {
        const winui::ScopedSelect selectBitmap(dc_.get(), bitmap.get());
        ::PatBlt(dc_.get(), 0, 0, extent.width, extent.height, BLACKNESS);
        ::SetBkMode(dc_.get(), TRANSPARENT);
        ::SetTextAlign(dc_.get(), TA_LEFT | TA_TOP | TA_NOUPDATECP);
        ::SetTextColor(dc_.get(), RGB(255, 255, 255));
        ::TextOutW(dc_.get(), originX, 0, wide.c_str(), static_cast<int>(wide.size()));
        ::GdiFlush();
    }
    const int stride = ((extent.width + 31) / 32) * 4;
    const auto* mono = static_cast<const std::uint8_t*>(bits);
    for (int r = std::max(0, -top); r < extent.height && top + r < raster.height; ++r) {
        const std::uint8_t* source = mono + static_cast<std::ptrdiff_t>(stride) * r;
        std::uint8_t* line = raster.Row(top + r);
        for (int c = std::max(0, -left); c < extent.width && left + c < raster.width; ++c) {
            if ((source[c >> 3] & (0x80u >> (c & 7))) != 0) {
                line[left + c] = slot;
            }
        }
    }
}

}  // namespace zs
