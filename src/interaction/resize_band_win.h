// The rubber band of a resize drag from press to release: where it starts (the globe's disc or the
// Mercator window), how it follows the cursor, and its drawing on the screen and, for a layered
// globe whose window hides what is drawn under it, into the frame's own bitmap as well.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <vector>

#include "interaction/resize_geometry.h"

namespace zs {

class CResizeBand {
public:
    // The globe: disc is the disc's square and press the pressed point, both in screen
    // coordinates. frameDc, when not null, is the bitmap of a layered window whose client origin is
    // at windowOrigin (screen): the band is painted into it too and the window repainted, and the
    // frame is given back as it was when the band goes.
    void StartGlobe(HWND window, const PixelRect& disc, POINT press, HDC frameDc, POINT windowOrigin);
    // The Mercator window, held by the sizing border of zone.
    void StartMercator(HWND window, GripZone zone);

    bool IsGlobe() const { return globe_; }
    const PixelRect& Band() const { return band_; }
    const PixelRect& Start() const { return start_; }

    // Moves the band to follow the cursor (screen).
    void Follow(POINT cursor);
    // Removes the band and gives its last rectangle.
    PixelRect Finish();

private:
    // On the screen the band inverts what is under it: drawing it again removes it.
    void DrawOnScreen() const;
    // The frame as it was before the band, with the band painted over it when withBand.
    void ShowInFrame(bool withBand);

    HWND window_ = nullptr;
    bool active_ = false;
    bool globe_ = false;
    GripZone zone_ = GripZone::kRight;
    PixelRect start_{};
    PixelRect band_{};
    POINT press_{};
    HDC frameDc_ = nullptr;
    POINT windowOrigin_{};
    // The frame's pixels (its bitmap's memory) and a copy of them from before the band.
    std::span<std::uint8_t> framePixels_;
    std::vector<std::uint8_t> cleanFrame_;
};

}  // namespace zs
