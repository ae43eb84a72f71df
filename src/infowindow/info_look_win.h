// How the information window looks: its font at a DPI, its size for a text, and its painting (a
// border, the background, the lines centred each and as a block). The Time Display page's preview
// draws with the same look, so that it shows what the window will show, at any DPI.
#pragma once

#include <windows.h>

#include <string>

#include "geo/dpi_scale.h"
#include "winui/handles.h"

namespace zs {

// The text as the window shows it: each line (apart by "\r\n") cut by CutShownLines and widened
// from Windows-1252.
std::wstring ShownInfoText(const std::string& text);

class CInfoLook {
public:
    CInfoLook();

    // The stock ANSI variable font is a bitmap font of one size: on a denser screen the system's
    // message font stands in for it, as high as the stock font's lines grown by the DPI. False when
    // dpi is the one already followed.
    bool FollowDpi(int dpi);
    int Dpi() const { return dpi_; }
    int Scaled(int pixels) const { return ScaleToDpi(pixels, dpi_); }

    // The window's size for shown text: the text's extent and the padding around it.
    SIZE SizeFor(const std::wstring& shown) const;
    void Paint(HDC dc, const RECT& client, const std::wstring& shown) const;

private:
    HGDIOBJ Font() const;

    winui::UniquePen pen_;
    int dpi_ = kStandardDpi;
    winui::UniqueFont font_;  // none at 96 DPI: the stock ANSI variable font
    COLORREF textColour_ = 0;
};

}  // namespace zs
