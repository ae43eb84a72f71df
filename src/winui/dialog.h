// The dialog base: a modal dialog from a resource template whose procedure binds the object at
// WM_INITDIALOG and forwards every message to the virtual HandleMessage. No exception crosses it:
// it is reported through the dialog's error reporter.
#pragma once

#include <windows.h>

#include <utility>

#include "winui/error_report.h"

namespace zs::winui {

class Dialog {
public:
    explicit Dialog(int templateId) : templateId_(templateId) {}
    virtual ~Dialog() = default;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Runs the dialog modally; returns the value passed to EndDialog, or -1 when it could not be
    // created.
    INT_PTR DoModal(HWND owner);
    HWND Handle() const { return hwnd_; }
    void SetErrorReporter(ErrorReporter reporter) { errorReporter_ = std::move(reporter); }

protected:
    // Returns TRUE for a message handled (the dialog manager's convention).
    virtual INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnInitDialog() { return TRUE; }
    // OK and Cancel end the dialog unless overridden.
    virtual bool OnCommand(WORD id, WORD notification, HWND control);
    HWND Item(int id) const { return ::GetDlgItem(hwnd_, id); }

private:
    static INT_PTR CALLBACK StaticProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    int templateId_;
    HWND hwnd_ = nullptr;
    ErrorReporter errorReporter_ = ShowErrorBox;
};

}  // namespace zs::winui
