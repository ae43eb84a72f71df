/*
 * Holds the information window's drawing resources: a pen and text colour in the tooltip text
 * colour, and a font sized for the DPI. It uses them to measure and paint centred, multi-line
 * text. SizeFor and Paint both take their font from Font(), so they use whatever FollowDpi last
 * set up. At the standard DPI, or when the message font cannot be had, that font is the stock
 * ANSI_VAR_FONT.
 */
#include "infowindow/info_look_win.h"

#include "infowindow/hover_text.h"
#include "winui/dpi.h"
#include "winui/text.h"

namespace zs {
namespace {

constexpr int kPadding = 6;

}  // namespace

// Lines are cut before the conversion from code page 1252, so the limit counts the chars of the
// narrow text.
std::wstring ShownInfoText(const std::string& text) {
    return winui::WideFromCp1252(CutShownLines(text));
}

CInfoLook::CInfoLook()
    : pen_(::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_INFOTEXT))), textColour_(::GetSysColor(COLOR_INFOTEXT)) {}

// Returns true whenever the DPI changed, even when the stock font is kept, so the caller knows the
// size may differ.
bool CInfoLook::FollowDpi(int dpi) {
    if (dpi == dpi_) {
        return false;
    }
    dpi_ = dpi;
    font_.reset();
    LOGFONTW message{};
    if (dpi == kStandardDpi || !winui::NonClientFontForDpi(winui::NonClientFont::Message, dpi, message)) {
        return true;
    }
    TEXTMETRICW stock{};
    {
        const winui::WindowDc screen(nullptr);
        const winui::ScopedSelect font(screen.get(), ::GetStockObject(ANSI_VAR_FONT));
        ::GetTextMetricsW(screen.get(), &stock);
    }
    // The message font keeps its face, but its height becomes the stock font's cell height scaled
    // to the DPI. A positive lfHeight asks for a cell height, and an lfWidth of 0 lets the font
    // choose its widths. If the stock metrics come back empty, the message font's own height
    // stands.
    if (stock.tmHeight > 0) {
        message.lfHeight = ScaleToDpi(stock.tmHeight, dpi);  // a cell height
        message.lfWidth = 0;
    }
    font_.reset(::CreateFontIndirectW(&message));
    return true;
}

HGDIOBJ CInfoLook::Font() const {
    return font_ ? font_.get() : ::GetStockObject(ANSI_VAR_FONT);
}

SIZE CInfoLook::SizeFor(const std::wstring& shown) const {
    const winui::WindowDc screen(nullptr);
    const winui::ScopedSelect font(screen.get(), Font());
    // An empty text is measured as "X", so the window still has one line's height.
    const std::wstring measured = shown.empty() ? std::wstring(L"X") : shown;
    RECT extent{};
    ::DrawTextW(screen.get(), measured.c_str(), static_cast<int>(measured.size()), &extent, DT_CALCRECT | DT_NOPREFIX);
    // kPadding goes through Scaled, so the padding grows with the DPI beyond 6 pixels at the
    // standard one.
    return SIZE{extent.right - extent.left + Scaled(kPadding), extent.bottom - extent.top + Scaled(kPadding)};
}

void CInfoLook::Paint(HDC dc, const RECT& client, const std::wstring& shown) const {
    const winui::ScopedDcState state(dc);
    const winui::ScopedSelect pen(dc, pen_.get());
    const winui::ScopedSelect brush(dc, ::GetSysColorBrush(COLOR_INFOBK));
    const winui::ScopedSelect font(dc, Font());
    ::SetTextColor(dc, textColour_);
    ::SetBkColor(dc, ::GetSysColor(COLOR_INFOBK));
    ::SetBkMode(dc, OPAQUE);
    ::Rectangle(dc, client.left, client.top, client.right, client.bottom);
    // Several lines, each centred, the block in the middle.
    RECT block{};
    ::DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &block, DT_CALCRECT | DT_NOPREFIX);
    RECT area = client;
    // The top offset centres the measured block vertically, and DT_CENTER centres each line
    // across; a block taller than the client area gives a negative offset.
    area.top += ((client.bottom - client.top) - (block.bottom - block.top)) / 2;
    ::DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &area, DT_CENTER | DT_NOPREFIX);
}

}  // namespace zs
