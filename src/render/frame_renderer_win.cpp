#include "render/frame_renderer_win.h"

#include <cstring>
#include <vector>

#include "render/region_runs.h"
#include "winui/text.h"

namespace zs {
namespace {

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

}  // namespace

CFrameRenderer::CFrameRenderer(const SettingsRecord& settings, const RenderEnvironment& environment)
    : settings_(settings), frameTime_(CurrentUtc()) {
    CreateLabelFont();
    layout_ = ComputeFrameLayout(settings_, environment.screenWidth, environment.screenHeight, MeasureLabelFont());
    if (!layout_) {
        return;  // too large for any bitmap: an unusable frame
    }
    surface_ = std::make_unique<CDibSurface>(layout_->width, layout_->height);
    if (!surface_->IsUsable()) {
        return;
    }
    // The pipeline writes straight into the section's memory: nothing else may be drawing into it.
    ::GdiFlush();
    frame_ = DrawFrame(FrameRequest{settings_, *layout_, frameTime_, environment.layeredWindows}, surface_->Raster());
    // The frame's own copy holds the view centre actually drawn when it follows the sun.
    settings_ = frame_->settings;
    surface_->SetColourTable(frame_->finalPalette);
    if (!environment.layeredWindows && IsGlobe()) {
        BuildWindowRegion();
    }
}

void CFrameRenderer::CreateLabelFont() {
    if (settings_.TextFont.lfHeight != 0) {
        const LOGFONTW font = LogFontFromSpec(settings_.TextFont);
        labelFont_.reset(::CreateFontIndirectW(&font));
        if (labelFont_) {
            return;
        }
    }
    for (const int stock : {DEFAULT_GUI_FONT, ANSI_VAR_FONT, SYSTEM_FONT}) {
        const HGDIOBJ object = ::GetStockObject(stock);
        LOGFONTW font{};
        if (object != nullptr && ::GetObjectW(object, sizeof font, &font) == sizeof font) {
            labelFont_.reset(::CreateFontIndirectW(&font));
            if (labelFont_) {
                return;
            }
        }
    }
}

LabelFontMetrics CFrameRenderer::MeasureLabelFont() const {
    const winui::UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
    if (!dc || !labelFont_) {
        return {};
    }
    const winui::ScopedSelect select(dc.get(), labelFont_.get());
    TEXTMETRICW metrics{};
    if (!::GetTextMetricsW(dc.get(), &metrics)) {
        return {};
    }
    return LabelFontMetrics{metrics.tmAveCharWidth, metrics.tmHeight};
}

RECT CFrameRenderer::PictureRect() const {
    if (!layout_) {
        return RECT{};
    }
    const PixelRect rect = layout_->PictureRect();
    return RECT{rect.left, rect.top, rect.right, rect.bottom};
}

void CFrameRenderer::BuildWindowRegion() {
    const std::vector<PixelRun> runs = NonBackgroundRuns(surface_->Raster(), kSlotBackground);
    std::vector<RECT> rects;
    rects.reserve(runs.size());
    for (const PixelRun& run : runs) {
        rects.push_back(RECT{run.left, run.row, run.right, run.row + 1});
    }
    RGNDATAHEADER header{};
    header.dwSize = sizeof header;
    header.iType = RDH_RECTANGLES;
    header.nCount = static_cast<DWORD>(rects.size());
    header.nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
    header.rcBound = RECT{0, 0, surface_->Width(), surface_->Height()};
    std::vector<std::byte> buffer(sizeof header + rects.size() * sizeof(RECT));
    std::memcpy(buffer.data(), &header, sizeof header);
    if (!rects.empty()) {
        std::memcpy(buffer.data() + sizeof header, rects.data(), rects.size() * sizeof(RECT));
    }
    windowRegion_.reset(::ExtCreateRegion(nullptr, static_cast<DWORD>(buffer.size()),
                                          reinterpret_cast<const RGNDATA*>(buffer.data())));
}

}  // namespace zs
