/*
 * Measures and paints one owner-drawn menu item from a MenuItemLook. MeasureMenuItem sizes the
 * text in the menu font for the item's DPI and adds room for the picture column. DrawMenuItem
 * fills the background and the highlight, then DrawPictureColumn draws the picture, its embossed
 * greyed form or a tick with their frames, and DrawItemText draws the name and the shortcut. Every
 * offset is given in picture pixels and multiplied by Scale(), so pictures, frames and text
 * indents keep their proportions on a denser screen. Fonts, bitmaps and memory DCs are held in
 * winui wrapper objects for the scope that uses them.
 */
#include "iconmenu/menu_painter_win.h"

#include <algorithm>
#include <array>
#include <vector>

#include "winui/dpi.h"
#include "winui/handles.h"

namespace zs {
namespace {

// At a scale of 1; every one grows with the pictures.
constexpr int kTextIndent = kPictureWidth + 9;
// The selected highlight starts this far in when the item has a picture or a tick, so the picture
// column stays in the menu colour; at scale 2 that is 2 * (16 + 5) = 42 pixels.
constexpr int kHighlightIndent = kPictureWidth + 5;
// A text with a tab loses this much on the right, so its right-aligned shortcut keeps clear of the
// edge: 16 pixels at scale 1.
constexpr int kShortcutMargin = kPictureWidth;
// Destination where the monochrome source is 1, the brush where it is 0.
constexpr DWORD kBrushWhereSourceIsBlack = 0x00B8074A;

// The tick of a checked item without picture, one row a string.
constexpr std::array<const char*, 7> kTick{
    "......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....",
};

// A new font on each call, built from the menu's non-client font for the DPI. It is an empty
// handle when that font cannot be had, and callers then select DEFAULT_GUI_FONT instead.
winui::UniqueFont MenuFont(int dpi) {
    LOGFONTW font{};
    if (!winui::NonClientFontForDpi(winui::NonClientFont::Menu, dpi, font)) {
        return winui::UniqueFont{};
    }
    return winui::UniqueFont{::CreateFontIndirectW(&font)};
}

void Fill(HDC dc, const RECT& rect, int colour) { ::FillRect(dc, &rect, ::GetSysColorBrush(colour)); }

// Whether the item's picture is shown, and where its square lies.
struct PictureColumn {
    RECT square{};
    POINT picture{};
};

// d centres a block of s * (15 + 4) pixels in the item's height, clamped at 0 for a short item.
// For example, a height of 19 at s = 1 gives d = 0, a square from (left+1, top+1) to (left+19,
// top+18) and the picture at (left+2, top+2). The square thus extends one scaled pixel beyond the
// picture on each side, which leaves room for its frame.
PictureColumn ColumnOf(const RECT& r, int s) {
    const int d = std::max(0, static_cast<int>((r.bottom - r.top - s * (kPictureHeight + 4)) / 2));
    return {RECT{r.left + s, r.top + d + s, r.left + s * (kPictureWidth + 3), r.top + d + s * (kPictureHeight + 3)},
            POINT{r.left + 2 * s, r.top + d + 2 * s}};
}

// The picture on the given background, every pixel a square of scale x scale: drawn once at its
// own size and stretched without blending, so its edges stay sharp.
void DrawPicture(HDC dc, POINT at, const MenuItemLook& item, int background) {
    // At scale 1 the image list draws straight onto the menu, transparently over whatever is
    // already painted there.
    const int s = item.Scale();
    if (s <= 1) {
        ImageList_Draw(item.pictures, item.pictureIndex, dc, at.x, at.y, ILD_TRANSPARENT);
        return;
    }
    // A larger scale first draws the picture at 16x15 into a bitmap filled with the background,
    // because ILD_TRANSPARENT needs something beneath it before the result is stretched. If either
    // object cannot be made, the picture is simply not drawn.
    winui::UniqueMemoryDc memory{::CreateCompatibleDC(dc)};
    winui::UniqueBitmap picture{::CreateCompatibleBitmap(dc, kPictureWidth, kPictureHeight)};
    if (!memory || !picture) {
        return;
    }
    winui::ScopedSelect select(memory.get(), picture.get());
    const RECT all{0, 0, kPictureWidth, kPictureHeight};
    Fill(memory.get(), all, background);
    ImageList_Draw(item.pictures, item.pictureIndex, memory.get(), 0, 0, ILD_TRANSPARENT);
    // COLORONCOLOR drops or repeats pixels without blending, so each picture pixel becomes an s x
    // s block. The caller's stretch mode is put back afterwards.
    const int oldMode = ::SetStretchBltMode(dc, COLORONCOLOR);
    ::StretchBlt(dc, at.x, at.y, kPictureWidth * s, kPictureHeight * s, memory.get(), 0, 0,
                 kPictureWidth, kPictureHeight, SRCCOPY);
    ::SetStretchBltMode(dc, oldMode);
}

// The dark pixels of the picture drawn on the menu colour, as a monochrome bitmap: 0 where dark.
winui::UniqueBitmap DarkPixelMask(HDC dc, const MenuItemLook& item) {
    winui::UniqueMemoryDc memory{::CreateCompatibleDC(dc)};
    BITMAPINFO info{};
    // A negative height makes the DIB top-down, so row y of the picture starts at pixels[y * 16].
    // GdiFlush makes GDI finish writing before the loop reads the bits.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kPictureWidth, -kPictureHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    winui::UniqueBitmap colour{::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0)};
    if (!memory || !colour || bits == nullptr) {
        return winui::UniqueBitmap{};
    }
    {
        winui::ScopedSelect select(memory.get(), colour.get());
        const RECT all{0, 0, kPictureWidth, kPictureHeight};
        Fill(memory.get(), all, COLOR_MENU);
        ImageList_Draw(item.pictures, item.pictureIndex, memory.get(), 0, 0, ILD_TRANSPARENT);
        ::GdiFlush();
    }
    // Rows of a monochrome bitmap are padded to 16 bits: two bytes for 16 pixels.
    constexpr int kRowBytes = (kPictureWidth + 15) / 16 * 2;
    // The mask starts all 1. Each pixel whose R+G+B sum is below 480 (average under 160) has its
    // bit cleared, most significant bit first; for example x = 10 is byte 1 of its row, bit 0x80
    // >> 2 = 0x20. kRowBytes is (16 + 15) / 16 * 2 = 2.
    std::vector<BYTE> mask(static_cast<std::size_t>(kRowBytes * kPictureHeight), 0xFF);
    const auto* pixels = static_cast<const DWORD*>(bits);
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            const DWORD p = pixels[y * kPictureWidth + x];
            const unsigned brightness = ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
            if (brightness < 3u * 160u) {
                mask[static_cast<std::size_t>(y * kRowBytes + x / 8)] &= static_cast<BYTE>(~(0x80u >> (x % 8)));
            }
        }
    }
    // One plane and one bit per pixel match the word-padded rows built above.
    return winui::UniqueBitmap{::CreateBitmap(kPictureWidth, kPictureHeight, 1, 1, mask.data())};
}

// A greyed picture: its dark pixels in the 3-D highlight one pixel down and right, then in the
// 3-D shadow in place.
void DrawEmbossedPicture(HDC dc, POINT at, const MenuItemLook& item) {
    // Text black and background white fix how the monochrome mask maps when it is blitted onto a
    // colour DC, so the raster operation sees the dark pixels as 0. If the mask or memory DC
    // cannot be made, nothing is drawn.
    const winui::UniqueBitmap mask = DarkPixelMask(dc, item);
    winui::UniqueMemoryDc memory{::CreateCompatibleDC(dc)};
    if (!mask || !memory) {
        return;
    }
    winui::ScopedSelect selectMask(memory.get(), mask.get());
    const winui::ScopedDcState state(dc);
    ::SetTextColor(dc, RGB(0, 0, 0));
    ::SetBkColor(dc, RGB(255, 255, 255));
    // The highlight pass comes first and the shadow is drawn over it, so the highlight shows only
    // where the shadow does not cover it, below and to the right.
    const std::array<std::pair<int, POINT>, 2> passes{{{COLOR_3DHILIGHT, POINT{at.x + 1, at.y + 1}},
                                                       {COLOR_3DSHADOW, at}}};
    // The one-pixel offset of the highlight pass is multiplied by s, so at scale 2 it moves by 2
    // device pixels and matches the enlarged picture pixels.
    const int s = item.Scale();
    ::SetStretchBltMode(dc, COLORONCOLOR);
    for (const auto& [colour, point] : passes) {
        winui::ScopedSelect selectBrush(dc, ::GetSysColorBrush(colour));
        ::StretchBlt(dc, at.x + (point.x - at.x) * s, at.y + (point.y - at.y) * s, kPictureWidth * s,
                     kPictureHeight * s, memory.get(), 0, 0, kPictureWidth, kPictureHeight, kBrushWhereSourceIsBlack);
    }
}

// Each '#' in kTick becomes one pixel at scale 1 or an s x s square at larger scales. If the brush
// cannot be made, it falls back to single pixels even when scaled. Each row is walked up to its
// NUL.
void DrawTick(HDC dc, POINT at, COLORREF colour, int s) {
    const winui::UniqueBrush brush{::CreateSolidBrush(colour)};
    for (std::size_t row = 0; row < kTick.size(); ++row) {
        for (int column = 0; kTick[row][column] != '\0'; ++column) {
            if (kTick[row][column] != '#') {
                continue;
            }
            const int x = at.x + column * s;
            const int y = at.y + static_cast<int>(row) * s;
            if (s == 1 || !brush) {
                ::SetPixelV(dc, x, y, colour);
            } else {
                const RECT square{x, y, x + s, y + s};
                ::FillRect(dc, &square, brush.get());
            }
        }
    }
}

// The cases are checked in order. A greyed item with a picture shows only the embossed picture,
// with no frame even when it is selected or checked. A picture item gets a raised frame when
// selected (sunken if also checked), or a light, sunken square when only checked, then the picture
// on the matching background. Without a picture, only a checked item draws anything: a sunken
// square with the tick.
void DrawPictureColumn(HDC dc, const RECT& r, const MenuItemLook& item, UINT state) {
    const bool selected = (state & ODS_SELECTED) != 0;
    const bool greyed = (state & ODS_GRAYED) != 0;
    const bool checked = (state & ODS_CHECKED) != 0;
    const bool hasPicture = item.pictures != nullptr && item.pictureIndex >= 0;
    const int s = item.Scale();
    PictureColumn column = ColumnOf(r, s);
    if (hasPicture && greyed) {
        DrawEmbossedPicture(dc, column.picture, item);
        return;
    }
    if (hasPicture) {
        if (selected) {
            ::DrawEdge(dc, &column.square, checked ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
        } else if (checked) {
            Fill(dc, column.square, COLOR_3DLIGHT);
            ::DrawEdge(dc, &column.square, BDR_SUNKENOUTER, BF_RECT);
        }
        DrawPicture(dc, column.picture, item, checked && !selected ? COLOR_3DLIGHT : COLOR_MENU);
        return;
    }
    if (checked) {
        Fill(dc, column.square, selected ? COLOR_MENU : COLOR_3DLIGHT);
        ::DrawEdge(dc, &column.square, BDR_SUNKENOUTER, BF_RECT);
        // The tick sits 4 scaled pixels from the item's left edge and 3 below the square's top.
        DrawTick(dc, POINT{r.left + 4 * s, column.square.top + 3 * s}, ::GetSysColor(COLOR_MENUTEXT), s);
    }
}

// The name is everything before the first tab and the shortcut everything after the last tab,
// drawn right-aligned in the same area. For example, "Open\tFile\tCtrl+O" shows "Open" and
// "Ctrl+O".
void DrawTexts(HDC dc, RECT area, std::wstring_view text, UINT format) {
    const std::size_t firstTab = text.find(L'\t');
    const std::wstring_view name = text.substr(0, firstTab);
    ::DrawTextW(dc, name.data(), static_cast<int>(name.size()), &area, format | DT_LEFT);
    if (firstTab != std::wstring_view::npos) {
        const std::wstring_view shortcut = text.substr(text.rfind(L'\t') + 1);
        ::DrawTextW(dc, shortcut.data(), static_cast<int>(shortcut.size()), &area, format | DT_RIGHT);
    }
}

// The text starts kTextIndent scaled pixels in (25 at scale 1), and its area is raised by one
// pixel within the item.
void DrawItemText(HDC dc, const RECT& r, std::wstring_view text, UINT state, int s, int dpi) {
    const bool selected = (state & ODS_SELECTED) != 0;
    const bool greyed = (state & ODS_GRAYED) != 0;
    RECT area{r.left + s * kTextIndent, r.top - 1, r.right, r.bottom - 1};
    if (text.find(L'\t') != std::wstring_view::npos) {
        area.right -= s * kShortcutMargin;
    }
    const winui::UniqueFont font = MenuFont(dpi);
    winui::ScopedSelect selectFont(dc, font ? font.get() : ::GetStockObject(DEFAULT_GUI_FONT));
    const winui::ScopedDcState saved(dc);
    ::SetBkMode(dc, TRANSPARENT);
    constexpr UINT kFormat = DT_VCENTER | DT_SINGLELINE;
    // A greyed, unselected item is drawn twice: first in the 3-D highlight colour, one pixel down
    // and to the right, then in COLOR_GRAYTEXT on top, which gives an etched look. Any other item
    // is drawn once, in a colour chosen by its state.
    if (greyed && !selected) {
        ::SetTextColor(dc, ::GetSysColor(COLOR_3DHILIGHT));
        RECT shifted = area;
        ::OffsetRect(&shifted, 1, 1);
        DrawTexts(dc, shifted, text, kFormat);
        ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
        DrawTexts(dc, area, text, kFormat);
    } else {
        const int colour = greyed ? COLOR_MENU : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT;
        ::SetTextColor(dc, ::GetSysColor(colour));
        DrawTexts(dc, area, text, kFormat);
    }
}

}  // namespace

// A separator is half a menu bar high. Any other item is as wide as its whole text (tab included)
// in the menu font, plus two scaled picture widths and 1. Its height is SM_CYMENU, or the scaled
// picture plus 4 when that is taller. For example, 60 pixels of text at scale 1 give a width of 60
// + 32 + 1 = 93.
SIZE MeasureMenuItem(const MenuItemLook& item) {
    const int menuHeight = winui::SystemMetricForDpi(SM_CYMENU, item.dpi);
    if (item.separator) {
        return SIZE{0, menuHeight / 2};
    }
    SIZE extent{};
    const winui::WindowDc screen(nullptr);
    const winui::UniqueFont font = MenuFont(item.dpi);
    {
        winui::ScopedSelect selectFont(screen.get(), font ? font.get() : ::GetStockObject(DEFAULT_GUI_FONT));
        ::GetTextExtentPoint32W(screen.get(), item.text.data(), static_cast<int>(item.text.size()), &extent);
    }
    const int s = item.Scale();
    return SIZE{extent.cx + 2 * s * kPictureWidth + 1, std::max(menuHeight, s * (kPictureHeight + 4))};
}

// A separator gets only an etched line across its middle and no background fill. Other items are
// painted background, highlight, column and text in that order, each step over the one before.
void DrawMenuItem(const DRAWITEMSTRUCT& draw, const MenuItemLook& item) {
    HDC dc = draw.hDC;
    const RECT& r = draw.rcItem;
    if (item.separator) {
        RECT line = r;
        line.top += (r.bottom - r.top) / 2;
        ::DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
        return;
    }
    const UINT state = draw.itemState;
    const bool hasPicture = item.pictures != nullptr && item.pictureIndex >= 0;
    Fill(dc, r, COLOR_MENU);
    if ((state & ODS_SELECTED) != 0) {
        RECT highlight = r;
        if (hasPicture || (state & ODS_CHECKED) != 0) {
            highlight.left += item.Scale() * kHighlightIndent;
        }
        Fill(dc, highlight, COLOR_HIGHLIGHT);
    }
    DrawPictureColumn(dc, r, item, state);
    DrawItemText(dc, r, item.text, state, item.Scale(), item.dpi);
}

}  // namespace zs
