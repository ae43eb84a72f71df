// The Select Location dialog: one location picked from a list, filtered by country. It returns the
// index of the chosen record and never changes the list.
#pragma once

#include <windows.h>

#include <vector>

#include "timezones/records.h"
#include "winui/dialog.h"

namespace zs {

class CSelectLocationDialog final : public winui::Dialog {
public:
    // result receives the chosen record's index on OK (-1 when nothing was selected); it is left
    // alone on Cancel.
    CSelectLocationDialog(int& result, const std::vector<LocationRecord>& locations);

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(WORD id, WORD notification, HWND control) override;

private:
    void RebuildList();

    int& result_;
    const std::vector<LocationRecord>& locations_;
};

}  // namespace zs
