#include "app/settings_opener.h"

#include "winui/handles.h"

namespace zs {

void CSettingsOpener::Open() {
    const HWND window = host_.Window();
    if (::IsIconic(window)) {
        ::ShowWindow(window, SW_RESTORE);
    }
    if (open_) {
        if (sheetWindow_ != nullptr && ::IsWindow(sheetWindow_)) {
            ::SetForegroundWindow(sheetWindow_);
            ::BringWindowToTop(sheetWindow_);
        }
        return;
    }
    SheetResult result = SheetResult::Cancelled;
    {
        const winui::ScopedFlag open(open_);
        result = RunSheet();
        sheetWindow_ = nullptr;
    }
    switch (result) {
        case SheetResult::Accepted:
            ApplyAccepted();
            break;
        case SheetResult::Exit:
            ::PostMessageW(window, WM_CLOSE, 0, 0);
            break;
        case SheetResult::Cancelled:
            break;
    }
}

SheetResult CSettingsOpener::RunSheet() {
    // The settings sheet is not part of the program yet: opening it only brings the window forward.
    return SheetResult::Cancelled;
}

void CSettingsOpener::ApplyAccepted() {
    host_.UpdateDisplay(true);
    windowLevel_.Apply(settings_);
}

}  // namespace zs
