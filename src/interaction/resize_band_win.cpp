#include "interaction/resize_band_win.h"

#include <algorithm>
#include <new>

#include "interaction/rubber_band_win.h"
#include "winui/dpi.h"
#include "winui/handles.h"

namespace zs {
namespace {

// The memory of the DIB section selected into dc; empty for any other bitmap.
std::span<std::uint8_t> BitmapMemory(HDC dc) {
    DIBSECTION section{};
    const HGDIOBJ bitmap = dc != nullptr ? ::GetCurrentObject(dc, OBJ_BITMAP) : nullptr;
    if (bitmap == nullptr || ::GetObjectW(bitmap, sizeof section, &section) != static_cast<int>(sizeof section) ||
        section.dsBm.bmBits == nullptr || section.dsBm.bmWidthBytes <= 0 || section.dsBm.bmHeight <= 0) {
        return {};
    }
    return {static_cast<std::uint8_t*>(section.dsBm.bmBits),
            static_cast<std::size_t>(section.dsBm.bmWidthBytes) * static_cast<std::size_t>(section.dsBm.bmHeight)};
}

// As wide as the system draws a sizing border at the window's DPI; the ring takes the width.
SIZE BandSize(HWND window) {
    const int dpi = winui::WindowDpi(window);
    return {winui::SystemMetricForDpi(SM_CXFRAME, dpi), winui::SystemMetricForDpi(SM_CYFRAME, dpi)};
}

}  // namespace

void CResizeBand::StartGlobe(HWND window, const PixelRect& disc, POINT press, HDC frameDc, POINT windowOrigin) {
    window_ = window;
    globe_ = true;
    zone_ = GripZoneFromPoint(disc, press.x, press.y);
    start_ = disc;
    band_ = disc;
    press_ = press;
    frameDc_ = frameDc;
    windowOrigin_ = windowOrigin;
    ::GdiFlush();
    framePixels_ = BitmapMemory(frameDc);
    try {
        cleanFrame_.assign(framePixels_.begin(), framePixels_.end());
    } catch (const std::bad_alloc&) {
        // Without the copy the band shows only around the window; the drag itself still works.
        framePixels_ = {};
        cleanFrame_.clear();
    }
    active_ = true;
    DrawOnScreen();
    ShowInFrame(true);
}

void CResizeBand::StartMercator(HWND window, GripZone zone) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    window_ = window;
    globe_ = false;
    zone_ = zone;
    start_ = PixelRect{rect.left, rect.top, rect.right, rect.bottom};
    band_ = start_;
    frameDc_ = nullptr;
    framePixels_ = {};
    cleanFrame_.clear();
    active_ = true;
    DrawOnScreen();
}

void CResizeBand::Follow(POINT cursor) {
    if (!active_) {
        return;
    }
    const PixelRect next = globe_ ? GlobeResizeBand(start_, zone_, cursor.x - press_.x, cursor.y - press_.y)
                                 : MercatorResizeBand(start_, zone_, cursor.x, cursor.y);
    if (next == band_) {
        return;
    }
    DrawOnScreen();  // drawing the old band again removes it
    band_ = next;
    DrawOnScreen();
    ShowInFrame(true);
}

PixelRect CResizeBand::Finish() {
    if (active_) {
        DrawOnScreen();
        ShowInFrame(false);
        active_ = false;
        framePixels_ = {};
        cleanFrame_.clear();
    }
    return band_;
}

void CResizeBand::DrawOnScreen() const {
    const winui::WindowDc screen(nullptr);
    const SIZE size = BandSize(window_);
    if (globe_) {
        DrawRingBand(screen.get(), band_, size.cx);
    } else {
        DrawFrameBand(screen.get(), band_, size);
    }
}

void CResizeBand::ShowInFrame(bool withBand) {
    if (framePixels_.empty()) {
        return;
    }
    ::GdiFlush();
    // A frame replaced during the drag (a display change redraws) is left alone from then on.
    const std::span<std::uint8_t> now = BitmapMemory(frameDc_);
    if (now.data() != framePixels_.data() || now.size() != cleanFrame_.size()) {
        framePixels_ = {};
        return;
    }
    std::copy(cleanFrame_.begin(), cleanFrame_.end(), framePixels_.begin());
    if (withBand) {
        const PixelRect client{band_.left - windowOrigin_.x, band_.top - windowOrigin_.y, band_.right - windowOrigin_.x,
                              band_.bottom - windowOrigin_.y};
        PaintRingBand(frameDc_, client, BandSize(window_).cx);
        ::GdiFlush();
    }
    ::InvalidateRect(window_, nullptr, FALSE);
    ::UpdateWindow(window_);
}

}  // namespace zs
