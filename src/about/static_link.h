// A static text that behaves as a hyperlink: drawn underlined in blue (purple once followed), a
// hand cursor over it, opened with the shell when clicked. The dialog that holds it routes the
// static's colour, click and cursor messages here.
#pragma once

#include <windows.h>

#include <string>

#include "winui/handles.h"

namespace zs {

class CStaticLink {
public:
    // The scheme put before the control's text: none, http://, https:// or mailto:.
    enum class Kind { TextIsTarget, Web, SecureWeb, Mail };

    void Attach(HWND control, Kind kind);
    void SetSuffix(std::wstring suffix) { suffix_ = std::move(suffix); }
    HWND Handle() const { return control_; }

    // The full target: the kind's scheme, the control's text and the suffix, at most 255 characters.
    std::wstring Target() const;

    HBRUSH OnControlColour(HDC dc);
    void OnClicked();
    static bool OnSetCursor();

private:
    static constexpr COLORREF kUnvisitedColour = RGB(0, 0, 255);
    static constexpr COLORREF kVisitedColour = RGB(128, 0, 128);

    HWND control_ = nullptr;
    Kind kind_ = Kind::TextIsTarget;
    bool visited_ = false;
    std::wstring suffix_;
    winui::UniqueFont underlined_;
};

}  // namespace zs
