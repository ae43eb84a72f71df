// How one item of the icon menu looks: its size, and its drawing in the look of the system's
// menus (background, picture column with raised and sunken frames, the embossed look of greyed
// items, a tick for a checked item without picture, the text before and after its tab).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string_view>

#include "winui/dpi.h"

namespace zs {

inline constexpr int kPictureWidth = 16;
inline constexpr int kPictureHeight = 15;

struct MenuItemLook {
    std::wstring_view text;
    bool separator = false;
    HIMAGELIST pictures = nullptr;  // none: no picture
    int pictureIndex = -1;
    // The DPI of the screen the menu opens on: the menu font and the item height follow it.
    int dpi = 96;

    // Pictures, their column and the tick are drawn this many times their size, pixel for pixel
    // (sharp on a denser screen).
    int Scale() const { return winui::PictureScaleForDpi(dpi); }
};

SIZE MeasureMenuItem(const MenuItemLook& item);
void DrawMenuItem(const DRAWITEMSTRUCT& draw, const MenuItemLook& item);

}  // namespace zs
