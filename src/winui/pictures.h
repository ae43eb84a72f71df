// Pictures drawn for 96 DPI shown on denser screens: grown pixel for pixel by a whole-number scale
// (winui::PictureScaleForDpi), so their edges stay sharp instead of blurring.
#pragma once

#include <windows.h>

#include "winui/handles.h"

namespace zs::winui {

// The bitmap's size in pixels ({0, 0} for no bitmap).
SIZE BitmapSize(HBITMAP bitmap);

// A copy of source, every pixel a square of scale x scale; empty when source is or on failure.
UniqueBitmap ScaledBitmap(HBITMAP source, int scale);

// A strip of pictures of pictureSize each, grown by scale, in an image list whose pixels of the
// colour mask are transparent; empty on failure.
UniqueImageList ScaledImageList(HBITMAP strip, SIZE pictureSize, int scale, COLORREF mask);

}  // namespace zs::winui
