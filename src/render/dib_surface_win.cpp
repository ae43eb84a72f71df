/*
 * Builds an 8-bit bottom-up DIB section in its own memory DC and exposes its memory as a Raster8.
 * CSurfacePool keeps one such surface for reuse by exact size. A failed step leaves the surface
 * unusable.
 */
#include "render/dib_surface_win.h"

#include <vector>

namespace zs {
namespace {

// A header followed by room for a full 256-entry colour table, passed as a BITMAPINFO.
struct BitmapInfo256 {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
};

}  // namespace

CDibSurface::CDibSurface(int width, int height) {
    BitmapInfo256 info{};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = width;
    info.header.biHeight = height;  // positive: rows stored bottom-up
    info.header.biPlanes = 1;
    info.header.biBitCount = 8;
    info.header.biCompression = BI_RGB;
    info.header.biSizeImage = static_cast<DWORD>(Raster8::StrideFor(width)) * static_cast<DWORD>(height);
    info.header.biClrUsed = 256;

    dc_.reset(::CreateCompatibleDC(nullptr));
    if (!dc_) {
        return;
    }
    bitmap_.reset(::CreateDIBSection(dc_.get(), reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                     &pixels_, nullptr, 0));
    // Both handle and pointer are cleared, so IsUsable stays false and nothing is selected.
    if (!bitmap_ || pixels_ == nullptr) {
        bitmap_.reset();
        pixels_ = nullptr;
        return;
    }
    // The size is recorded only after success, so a failed surface reports 0 x 0.
    selection_.emplace(dc_.get(), bitmap_.get());
    width_ = width;
    height_ = height;
}

Raster8 CDibSurface::Raster() const {
    return Raster8{width_, height_, Raster8::StrideFor(width_), static_cast<std::uint8_t*>(pixels_)};
}

void CDibSurface::SetColourTable(const Palette& palette) {
    RGBQUAD colours[256];
    for (std::size_t i = 0; i < palette.size(); ++i) {
        colours[i] = RGBQUAD{palette[i].blue, palette[i].green, palette[i].red, 0};
    }
    ::SetDIBColorTable(dc_.get(), 0, 256, colours);
}

std::unique_ptr<CDibSurface> CSurfacePool::Take(int width, int height) {
    // The kept surface is moved out first, so the pool is empty whatever is returned.
    std::unique_ptr<CDibSurface> kept = std::move(kept_);
    if (kept && kept->IsUsable() && kept->Width() == width && kept->Height() == height) {
        return kept;
    }
    kept.reset();  // freed before the new one is made: the two need not exist at once
    return std::make_unique<CDibSurface>(width, height);
}

void CSurfacePool::Give(std::unique_ptr<CDibSurface> surface) {
    // A null or unusable surface is dropped, and any surface already kept stays.
    if (surface && surface->IsUsable()) {
        kept_ = std::move(surface);
    }
}

}  // namespace zs
