// An 8-bit DIB section selected into its own memory device context; its pixel memory is the
// frame's raster.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "render/palette.h"
#include "render/raster.h"
#include "winui/handles.h"

namespace zs {

class CDibSurface {
public:
    // Creates the surface; check IsUsable() afterwards (a failure leaves it empty).
    CDibSurface(int width, int height);
    CDibSurface(const CDibSurface&) = delete;
    CDibSurface& operator=(const CDibSurface&) = delete;

    bool IsUsable() const { return dc_ && bitmap_ && pixels_ != nullptr; }
    HDC DeviceContext() const { return dc_.get(); }
    HBITMAP Bitmap() const { return bitmap_.get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Raster8 Raster() const;

    void SetColourTable(const Palette& palette);

private:
    winui::UniqueMemoryDc dc_;
    winui::UniqueBitmap bitmap_;
    // Declared after the bitmap: the bitmap is selected out before it is deleted.
    std::optional<winui::ScopedSelect> selection_;
    void* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// Keeps the surface of the frame last shown for the next frame of the same size: a new DIB section
// costs the first touch of every page of its memory (more than the rest of the frame's background
// under Wine), while one kept is drawn over from its first byte.
class CSurfacePool {
public:
    // The kept surface when it has that size, otherwise a new one (check IsUsable()).
    std::unique_ptr<CDibSurface> Take(int width, int height);
    // Keeps a surface a finished frame no longer needs.
    void Give(std::unique_ptr<CDibSurface> surface);

private:
    std::unique_ptr<CDibSurface> kept_;
};

}  // namespace zs
