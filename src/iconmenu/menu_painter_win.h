// How one item of the icon menu looks: its size, and its drawing in the look of the system's
// menus (background, picture column with raised and sunken frames, the embossed look of greyed
// items, a tick for a checked item without picture, the text before and after its tab).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string_view>

namespace zs {

inline constexpr int kPictureWidth = 16;
inline constexpr int kPictureHeight = 15;

struct MenuItemLook {
    std::wstring_view text;
    bool separator = false;
    HIMAGELIST pictures = nullptr;  // none: no picture
    int pictureIndex = -1;
};

SIZE MeasureMenuItem(const MenuItemLook& item);
void DrawMenuItem(const DRAWITEMSTRUCT& draw, const MenuItemLook& item);

}  // namespace zs
