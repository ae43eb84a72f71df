// The View page: shading and its strength, magnification, the drawn lines and labels, the
// projection and where the view is centred. Each slider and its edit follow one another; the
// up-down arrows step the edit by the half of the arrows the cursor is in.
#pragma once

#include <windows.h>

#include <vector>

#include "dialogs/sheet_values.h"
#include "timezones/records.h"
#include "winui/handles.h"
#include "winui/property_sheet.h"

namespace zs {

class CViewPage final : public winui::PropertyPage {
public:
    // locations: the committed list the picker offers (not the Locations page's working copy).
    // picker: the picker button's picture, owned by the sheet.
    CViewPage(const std::vector<LocationRecord>& locations, HBITMAP picker);

    dialogs::ViewValues values;

    // The picker button's picture at the scale of dpi; nothing before the page is made.
    void ShowPickerPicture(int dpi);

protected:
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    bool OnCommand(WORD id, WORD notification, HWND control) override;
    void LoadControls() override;
    bool SaveControls() override;
    bool OnSetActive() override;

private:
    void OnSliderMoved(HWND slider);
    void OnArrows(HWND arrows);
    void FollowEdit(int editId, int sliderId);
    void ChooseLocation();
    // The number in an edit, told to the user when it is not one or out of [low, high].
    bool ReadNumber(int editId, double low, double high, double& value) const;
    bool ReadNumber(int editId, double& value) const;

    const std::vector<LocationRecord>& locations_;
    HBITMAP picker_;
    winui::UniqueBitmap shownPicker_;  // picker_ at the page's DPI, which the button shows
};

}  // namespace zs
