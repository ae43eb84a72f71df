// The About box: the program's picture, its version and copyright from the version resource, the
// identification texts of the data files in use, and the maker's links when the version resource
// carries them (a build configured without them shows no contact lines).
#pragma once

#include <windows.h>

#include <string>

#include "about/static_link.h"
#include "timezones/collections.h"
#include "winui/dialog.h"
#include "winui/handles.h"

namespace zs {

class CAboutDialog final : public winui::Dialog {
public:
    CAboutDialog(const CLocations& locations, const CTimeZones& zones);

protected:
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    bool OnCommand(WORD id, WORD notification, HWND control) override;

private:
    void ShowVersion();
    void ShowContact(const std::wstring& mail, const std::wstring& homePage);
    void DrawPicture(const DRAWITEMSTRUCT& item) const;
    CStaticLink* LinkOf(HWND control);

    const CLocations& locations_;
    const CTimeZones& zones_;
    CStaticLink mail_;
    CStaticLink homePage_;
    winui::UniqueBitmap picture_;
    winui::UniqueBitmap mask_;
    SIZE pictureSize_{};
};

}  // namespace zs
