/*
 * Makes a static control act as a link: Attach turns on click notification, Target builds the
 * string to open, and the colour, click and cursor handlers draw it, open it and show a hand. A
 * successful click sets the visited flag, which picks the colour on the next repaint.
 */
#include "about/static_link.h"

#include <shellapi.h>

namespace zs {
namespace {
constexpr std::size_t kMaxTarget = 255;
}

void CStaticLink::Attach(HWND control, Kind kind) {
    control_ = control;
    kind_ = kind;
    // Clicks on a static are reported only with SS_NOTIFY.
    const LONG_PTR style = ::GetWindowLongPtrW(control_, GWL_STYLE);
    ::SetWindowLongPtrW(control_, GWL_STYLE, style | SS_NOTIFY);
}

std::wstring CStaticLink::Target() const {
    std::wstring target;
    switch (kind_) {
        case Kind::Web: target = L"http://"; break;
        case Kind::SecureWeb: target = L"https://"; break;
        case Kind::Mail: target = L"mailto:"; break;
        case Kind::TextIsTarget: break;
    }
    // The buffer holds 255 characters plus the terminator, so longer control text is cut before
    // the scheme and suffix are added.
    wchar_t text[kMaxTarget + 1] = {};
    ::GetWindowTextW(control_, text, static_cast<int>(kMaxTarget + 1));
    target += text;
    target += suffix_;
    if (target.size() > kMaxTarget) {
        target.resize(kMaxTarget);
    }
    return target;
}

HBRUSH CStaticLink::OnControlColour(HDC dc) {
    // The underlined font is made once, from the control's own font or the default GUI font when
    // it has none, and kept for every later repaint.
    if (!underlined_) {
        LOGFONTW font{};
        const auto current = reinterpret_cast<HFONT>(::SendMessageW(control_, WM_GETFONT, 0, 0));
        ::GetObjectW(current != nullptr ? static_cast<HGDIOBJ>(current) : ::GetStockObject(DEFAULT_GUI_FONT),
                     sizeof font, &font);
        font.lfUnderline = TRUE;
        underlined_.reset(::CreateFontIndirectW(&font));
    }
    ::SelectObject(dc, underlined_.get());
    ::SetTextColor(dc, visited_ ? kVisitedColour : kUnvisitedColour);
    ::SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(HOLLOW_BRUSH));
}

void CStaticLink::OnClicked() {
    const std::wstring target = Target();
    const auto result = reinterpret_cast<INT_PTR>(
        ::ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecuteW answers 32 or less on failure; the link then only beeps and stays unvisited.
    if (result <= 32) {
        ::MessageBeep(MB_OK);
        return;
    }
    visited_ = true;
    ::InvalidateRect(control_, nullptr, TRUE);
}

bool CStaticLink::OnSetCursor() {
    // The cursor is loaded once; false leaves the cursor to default handling.
    static const HCURSOR hand = ::LoadCursorW(nullptr, IDC_HAND);
    if (hand == nullptr) {
        return false;
    }
    ::SetCursor(hand);
    return true;
}

}  // namespace zs
