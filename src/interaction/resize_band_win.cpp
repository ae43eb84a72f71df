#include "interaction/resize_band_win.h"

#include "interaction/rubber_band_win.h"
#include "winui/dpi.h"
#include "winui/handles.h"

namespace zs {

void CResizeBand::StartGlobe(HWND window, const PixelRect& disc, POINT press, HDC frameDc, POINT windowOrigin) {
    window_ = window;
    globe_ = true;
    zone_ = GripZoneFromPoint(disc, press.x, press.y);
    start_ = disc;
    band_ = disc;
    press_ = press;
    frameDc_ = frameDc;
    windowOrigin_ = windowOrigin;
    active_ = true;
    Draw();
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
    active_ = true;
    Draw();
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
    Draw();  // drawing the old band again removes it
    band_ = next;
    Draw();
}

PixelRect CResizeBand::Finish() {
    if (active_) {
        Draw();
        active_ = false;
    }
    return band_;
}

void CResizeBand::Draw() const {
    const winui::WindowDc screen(nullptr);
    const int dpi = winui::WindowDpi(window_);
    const int thickness = winui::SystemMetricForDpi(SM_CXFRAME, dpi);
    if (!globe_) {
        DrawFrameBand(screen.get(), band_, SIZE{thickness, winui::SystemMetricForDpi(SM_CYFRAME, dpi)});
        return;
    }
    DrawRingBand(screen.get(), band_, thickness);
    if (frameDc_ != nullptr) {
        const PixelRect client{band_.left - windowOrigin_.x, band_.top - windowOrigin_.y, band_.right - windowOrigin_.x,
                              band_.bottom - windowOrigin_.y};
        DrawRingBand(frameDc_, client, thickness);
        ::GdiFlush();
        ::InvalidateRect(window_, nullptr, FALSE);
        ::UpdateWindow(window_);
    }
}

}  // namespace zs
