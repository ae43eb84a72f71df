// The Colours page: seven colour swatches, each with a button that opens the system colour
// dialog, and "Use Default Colours", which disables the buttons while the swatches keep showing
// the chosen colours.
#pragma once

#include <windows.h>

#include <array>

#include "dialogs/sheet_values.h"
#include "winui/property_sheet.h"

namespace zs {

class CColourPage final : public winui::PropertyPage {
public:
    CColourPage();

    // The swatches' colours live here, so a colour set while the page is hidden shows when it is.
    dialogs::ColourValues values;

protected:
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(WORD id, WORD notification, HWND control) override;
    void LoadControls() override;
    bool SaveControls() override;
    bool OnSetActive() override;

private:
    void UpdateButtons() const;
    void PickColour(std::size_t index);
    bool DrawSwatch(const DRAWITEMSTRUCT& item) const;

    std::array<COLORREF, 16> customColours_{};
};

}  // namespace zs
