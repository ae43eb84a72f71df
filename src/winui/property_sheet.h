// A property sheet and its pages over the common-controls sheet. Each page comes from a dialog
// template in the resources; its object is bound through PROPSHEETPAGE.lParam at WM_INITDIALOG, and
// the sheet's notifications reach it as virtual calls. The sheet window itself is subclassed when
// its first page is created, so the sheet object sees its messages too. No exception crosses a
// procedure.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <string>
#include <vector>

#include "winui/error_report.h"

namespace zs::winui {

class PropertySheet;

class PropertyPage {
public:
    explicit PropertyPage(int templateId) : templateId_(templateId) {}
    virtual ~PropertyPage() = default;
    PropertyPage(const PropertyPage&) = delete;
    PropertyPage& operator=(const PropertyPage&) = delete;

    HWND Handle() const { return hwnd_; }
    int TemplateId() const { return templateId_; }
    // The sheet the page was added to, or nullptr.
    PropertySheet* Sheet() const { return sheet_; }
    // Where a failing handler is told (a message box unless replaced).
    void SetErrorReporter(ErrorReporter reporter) { errorReporter_ = std::move(reporter); }

protected:
    // Returns TRUE for a message handled (the dialog manager's convention); the result of a
    // notification goes through SetMessageResult.
    virtual INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // By default moves the values into the controls.
    virtual BOOL OnInitDialog();
    virtual bool OnCommand(WORD /*id*/, WORD /*notification*/, HWND /*control*/) { return false; }

    // The page's values and its controls. LoadControls runs when the page is created and at every
    // later return to it; SaveControls when it is left and on OK. A SaveControls that finds a bad
    // value tells the user (ReportBadValue) and returns false, which keeps the sheet on the page.
    virtual void LoadControls() {}
    virtual bool SaveControls() { return true; }

    // The sheet's notifications. OnSetActive returns false to refuse the page; OnKillActive false
    // to keep the sheet on it; OnApply (OK) false to keep the sheet open.
    virtual bool OnSetActive();
    virtual bool OnKillActive() { return SaveControls(); }
    virtual bool OnApply() { return true; }
    virtual void OnReset() {}
    virtual void OnHelp() {}

    HWND Item(int id) const { return ::GetDlgItem(hwnd_, id); }
    // The value a dialog procedure returns for a message through DWLP_MSGRESULT.
    void SetMessageResult(LRESULT result) const;
    // Tells the sheet that the page holds changes.
    void SetModified() const;
    // A message box about a bad value, owned by the sheet, then the focus on the control that
    // holds the value.
    void ReportBadValue(int controlId, const std::wstring& message, const wchar_t* caption, UINT icon) const;

private:
    friend class PropertySheet;
    static INT_PTR CALLBACK StaticProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR OnNotify(const NMHDR& header);

    int templateId_;
    HWND hwnd_ = nullptr;
    ErrorReporter errorReporter_ = ShowErrorBox;
    PropertySheet* sheet_ = nullptr;
    bool activatedBefore_ = false;
};

class PropertySheet {
public:
    // PSH_* flags beside the ones the framework sets, e.g. PSH_NOAPPLYNOW.
    PropertySheet(std::wstring caption, DWORD flags);
    virtual ~PropertySheet();
    PropertySheet(const PropertySheet&) = delete;
    PropertySheet& operator=(const PropertySheet&) = delete;

    // Pages are shown in the order they are added; they must outlive the sheet's run.
    void AddPage(PropertyPage& page);
    std::size_t PageCount() const { return pages_.size(); }
    PropertyPage& Page(std::size_t index) const { return *pages_[index]; }

    // Runs the sheet modally: IDOK after OK, IDCANCEL after Cancel, the code given to EndWith,
    // or -1 when the sheet could not be created.
    INT_PTR DoModal(HWND owner, int startPage = 0);
    HWND Handle() const { return hwnd_; }

    // The index of the page on show, -1 without a sheet.
    int ActiveIndex() const;
    bool SetActivePage(int index);
    // Closes the sheet as Cancel does (the pages hear of a reset), and DoModal returns code.
    void EndWith(INT_PTR code);
    // Where a failing handler of the sheet is told (a message box unless replaced).
    void SetErrorReporter(ErrorReporter reporter) { errorReporter_ = std::move(reporter); }

protected:
    // Once the sheet window and its start page exist and the page is active, before the sheet is
    // shown.
    virtual void OnInitDialog() {}
    // Every message of the sheet window passes here first; the default is the sheet's own handling.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam);

private:
    friend class PropertyPage;
    void Bind(HWND sheet);
    void Unbind();
    void PageActivated(const PropertyPage& page);
    static LRESULT CALLBACK SubclassProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                              UINT_PTR id, DWORD_PTR data);

    std::wstring caption_;
    DWORD flags_;
    std::vector<PropertyPage*> pages_;
    HWND hwnd_ = nullptr;
    ErrorReporter errorReporter_ = ShowErrorBox;
    INT_PTR endCode_ = 0;
    bool ending_ = false;
    bool initialised_ = false;
    int activeIndex_ = -1;
};

}  // namespace zs::winui
