/*
 * Enlarges bitmaps by a whole-number factor with no smoothing between pixels. ScaledBitmap
 * stretches the source into a new bitmap through two memory device contexts. ScaledImageList
 * scales a strip of pictures that way, then splits it into images of the scaled picture size with
 * a colour mask.
 */
#include "winui/pictures.h"

#include <utility>

namespace zs::winui {

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    if (bitmap == nullptr || ::GetObjectW(bitmap, sizeof(info), &info) == 0) {
        return SIZE{0, 0};
    }
    return SIZE{info.bmWidth, info.bmHeight};
}

UniqueBitmap ScaledBitmap(HBITMAP source, int scale) {
    const SIZE size = BitmapSize(source);
    // An empty or unreadable bitmap, or a scale below 1, gives an empty result.
    if (size.cx <= 0 || size.cy <= 0 || scale < 1) {
        return UniqueBitmap{};
    }
    const HDC screen = ::GetDC(nullptr);
    if (screen == nullptr) {
        return UniqueBitmap{};
    }
    UniqueBitmap scaled(::CreateCompatibleBitmap(screen, size.cx * scale, size.cy * scale));
    const UniqueMemoryDc from(::CreateCompatibleDC(screen));
    const UniqueMemoryDc to(::CreateCompatibleDC(screen));
    ::ReleaseDC(nullptr, screen);
    if (!scaled || !from || !to) {
        return UniqueBitmap{};
    }
    const HGDIOBJ oldFrom = ::SelectObject(from.get(), source);
    const HGDIOBJ oldTo = ::SelectObject(to.get(), scaled.get());
    // No blending between pixels: each becomes a sharp square.
    ::SetStretchBltMode(to.get(), COLORONCOLOR);
    // A 16x16 source at scale 2 fills a 32x32 target.
    const BOOL drawn = ::StretchBlt(to.get(), 0, 0, size.cx * scale, size.cy * scale, from.get(), 0, 0, size.cx,
                                    size.cy, SRCCOPY);
    ::SelectObject(to.get(), oldTo);
    ::SelectObject(from.get(), oldFrom);
    return drawn != 0 ? std::move(scaled) : UniqueBitmap{};
}

UniqueImageList ScaledImageList(HBITMAP strip, SIZE pictureSize, int scale, COLORREF mask) {
    const UniqueBitmap scaled = ScaledBitmap(strip, scale);
    if (!scaled || pictureSize.cx <= 0 || pictureSize.cy <= 0) {
        return UniqueImageList{};
    }
    // A strip 160 pixels wide with 16-pixel pictures gives an initial capacity of 10; the ratio is
    // the same after scaling.
    const int count = BitmapSize(strip).cx / pictureSize.cx;
    UniqueImageList list(
        ::ImageList_Create(pictureSize.cx * scale, pictureSize.cy * scale, ILC_COLOR24 | ILC_MASK, count, 0));
    // AddMasked splits the scaled strip into images as wide as the list's images, which are scaled
    // to match.
    if (!list || ::ImageList_AddMasked(list.get(), scaled.get(), mask) < 0) {
        return UniqueImageList{};
    }
    return list;
}

}  // namespace zs::winui
