#include "interaction/rubber_band_win.h"

#include <array>

#include "winui/handles.h"

namespace zs {
namespace {

// Alternate pixels: rows 0x55 and 0xAA by turns, each row a word.
winui::UniqueBrush CheckerBrush() {
    constexpr std::array<WORD, 8> kRows{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    const winui::UniqueBitmap pattern{::CreateBitmap(8, 8, 1, 1, kRows.data())};
    return winui::UniqueBrush{pattern ? ::CreatePatternBrush(pattern.get()) : nullptr};
}

void InvertRect(HDC dc, int left, int top, int width, int height) {
    if (width > 0 && height > 0) {
        ::PatBlt(dc, left, top, width, height, PATINVERT);
    }
}

}  // namespace

void DrawFrameBand(HDC dc, const PixelRect& band, SIZE frame) {
    const winui::UniqueBrush brush = CheckerBrush();
    if (!brush) {
        return;
    }
    const winui::ScopedSelect select(dc, brush.get());
    const int x = frame.cx;
    const int y = frame.cy;
    const int width = band.Width();
    const int height = band.Height();
    InvertRect(dc, band.left, band.top, width, y);                                 // top, full width
    InvertRect(dc, band.left, band.top + y, x, height - y);                        // left, down to the bottom
    InvertRect(dc, band.left + x, band.bottom - y, width - x, y);                  // bottom, right of the left strip
    InvertRect(dc, band.right - x, band.top + y, x, height - 2 * y);               // right, between the two
}

namespace {

void RingBand(HDC dc, const PixelRect& band, int thickness, DWORD operation) {
    const winui::UniqueBrush brush = CheckerBrush();
    const winui::UniqueRegion outer{::CreateEllipticRgn(band.left - thickness, band.top - thickness,
                                                        band.right + thickness, band.bottom + thickness)};
    const winui::UniqueRegion inner{::CreateEllipticRgn(band.left + thickness, band.top + thickness,
                                                        band.right - thickness, band.bottom - thickness)};
    if (!brush || !outer || !inner) {
        return;
    }
    ::CombineRgn(outer.get(), outer.get(), inner.get(), RGN_DIFF);
    // Region coordinates are device coordinates: shift them by the DC's origin, if it has one.
    POINT origin{};
    ::GetViewportOrgEx(dc, &origin);
    ::OffsetRgn(outer.get(), origin.x, origin.y);
    const winui::ScopedDcState state(dc);  // the clip and colours go back as they were
    ::ExtSelectClipRgn(dc, outer.get(), RGN_AND);
    ::SetTextColor(dc, RGB(255, 255, 255));
    ::SetBkColor(dc, RGB(0, 0, 0));
    {
        const winui::ScopedSelect select(dc, brush.get());
        const int width = band.Width() + 2 * thickness;
        const int height = band.Height() + 2 * thickness;
        if (width > 0 && height > 0) {
            ::PatBlt(dc, band.left - thickness, band.top - thickness, width, height, operation);
        }
    }
}

}  // namespace

void DrawRingBand(HDC dc, const PixelRect& band, int thickness) { RingBand(dc, band, thickness, PATINVERT); }

void PaintRingBand(HDC dc, const PixelRect& band, int thickness) { RingBand(dc, band, thickness, PATCOPY); }

}  // namespace zs
