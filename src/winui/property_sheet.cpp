/*
 * Runs a modal property sheet of pages, each page an object with its own dialog template. DoModal
 * makes one page handle per added page, each carrying the page's pointer. At the first page's
 * WM_INITDIALOG the sheet window is bound to the sheet object through a comctl subclass. Pages
 * turn sheet notifications into virtual calls and report an accepted activation back to the sheet.
 * The sheet then records the active index and runs its own OnInitDialog once, after the start
 * page. EndWith presses Cancel but makes DoModal return its own code, and Unbind removes the
 * subclass when the run ends.
 */
#include "winui/property_sheet.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "winui/text.h"

namespace zs::winui {
namespace {

// Together with the procedure's address, this id names the subclass in Bind, Unbind and
// SubclassProcedure.
constexpr UINT_PTR kSubclassId = 1;

}  // namespace

// --- pages ---------------------------------------------------------------------------------------

INT_PTR PropertyPage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            return OnInitDialog();
        case WM_COMMAND:
            return OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)) ? TRUE : FALSE;
        case WM_NOTIFY:
            // For WM_NOTIFY, lParam points to the notification header.
            return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
        default:
            return FALSE;
    }
}

BOOL PropertyPage::OnInitDialog() {
    LoadControls();
    return TRUE;
}

bool PropertyPage::OnSetActive() {
    // The controls were filled when the page was made; later returns fill them again.
    if (activatedBefore_) {
        LoadControls();
    }
    activatedBefore_ = true;
    return true;
}

INT_PTR PropertyPage::OnNotify(const NMHDR& header) {
    // Only notifications from the sheet, the page's parent, are handled here; notifications from
    // the page's own controls get FALSE.
    if (header.hwndFrom != ::GetParent(hwnd_)) {
        return FALSE;
    }
    switch (header.code) {
        case PSN_SETACTIVE:
            // A result of 0 accepts the activation and -1 refuses it. Returning TRUE makes the
            // sheet read the result from DWLP_MSGRESULT.
            SetMessageResult(OnSetActive() ? 0 : -1);
            return TRUE;
        case PSN_KILLACTIVE:
            // FALSE lets the page be left; TRUE keeps it active, for example after a bad value.
            SetMessageResult(OnKillActive() ? FALSE : TRUE);
            return TRUE;
        case PSN_APPLY:
            // PSNRET_INVALID_NOCHANGEPAGE keeps the sheet open on this page.
            SetMessageResult(OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE);
            return TRUE;
        case PSN_RESET:
            OnReset();
            return TRUE;
        case PSN_HELP:
            OnHelp();
            return TRUE;
        default:
            return FALSE;
    }
}

// A dialog procedure passes a notification's result through DWLP_MSGRESULT, not through its return
// value.
void PropertyPage::SetMessageResult(LRESULT result) const { ::SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, result); }

void PropertyPage::SetModified() const {
    // Does nothing before the page window exists; otherwise the sheet enables its Apply button.
    if (hwnd_ != nullptr) {
        ::SendMessageW(::GetParent(hwnd_), PSM_CHANGED, reinterpret_cast<WPARAM>(hwnd_), 0);
    }
}

void PropertyPage::ReportBadValue(int controlId, const std::wstring& message, const wchar_t* caption,
                                  UINT icon) const {
    // The box is owned by the sheet when the page has a parent, so it is modal to the whole sheet.
    const HWND owner = ::GetParent(hwnd_) != nullptr ? ::GetParent(hwnd_) : hwnd_;
    ::MessageBoxW(owner, message.c_str(), caption, MB_OK | icon);
    if (const HWND control = Item(controlId)) {
        ::SetFocus(control);
        // Sixteen characters are enough for "Edit"; a longer class name is truncated and never
        // matches.
        wchar_t className[16] = {};
        ::GetClassNameW(control, className, static_cast<int>(std::size(className)));
        // The whole text of an edit control is selected so the user can type over the bad value.
        if (::lstrcmpiW(className, L"Edit") == 0) {
            ::SendMessageW(control, EM_SETSEL, 0, -1);
        }
    }
}

INT_PTR PropertyPage::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    return GuardedCall(errorReporter_, hwnd_, [&] { return HandleMessage(message, wParam, lParam); }).value_or(FALSE);
}

INT_PTR CALLBACK PropertyPage::StaticProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    PropertyPage* self = nullptr;
    if (message == WM_INITDIALOG) {
        // A page's WM_INITDIALOG carries its PROPSHEETPAGEW, whose lParam holds the page pointer
        // that DoModal put there.
        const auto* description = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
        self = reinterpret_cast<PropertyPage*>(description->lParam);
        self->hwnd_ = hwnd;
        ::SetWindowLongPtrW(hwnd, DWLP_USER, description->lParam);
        // The first page created binds the sheet; hwnd_ is null again after each run, so each run
        // binds once.
        if (self->sheet_ != nullptr && self->sheet_->hwnd_ == nullptr) {
            self->sheet_->Bind(::GetParent(hwnd));
        }
    } else {
        self = reinterpret_cast<PropertyPage*>(::GetWindowLongPtrW(hwnd, DWLP_USER));
    }
    if (self == nullptr) {
        return FALSE;
    }
    const INT_PTR result = self->Dispatch(message, wParam, lParam);
    if (message == WM_NOTIFY && self->sheet_ != nullptr) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // Only an activation that OnNotify accepted, with result 0 in DWLP_MSGRESULT, is passed
        // on; a refused page does not become the active index.
        if (header->code == PSN_SETACTIVE && header->hwndFrom == ::GetParent(hwnd) &&
            ::GetWindowLongPtrW(hwnd, DWLP_MSGRESULT) == 0) {
            self->sheet_->PageActivated(*self);
        }
    }
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(hwnd, DWLP_USER, 0);
        // Clearing DWLP_USER and hwnd_ means no later message reaches the page, and SetModified
        // then does nothing.
        self->hwnd_ = nullptr;
    }
    return result;
}

// --- the sheet -----------------------------------------------------------------------------------

PropertySheet::PropertySheet(std::wstring caption, DWORD flags) : caption_(std::move(caption)), flags_(flags) {}

// Removes the subclass if the sheet window is still bound when the object goes.
PropertySheet::~PropertySheet() { Unbind(); }

void PropertySheet::AddPage(PropertyPage& page) {
    // The sheet keeps only a pointer, so the page must outlive every DoModal that uses it.
    page.sheet_ = this;
    pages_.push_back(&page);
}

INT_PTR PropertySheet::DoModal(HWND owner, int startPage) {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    std::vector<HPROPSHEETPAGE> handles;
    for (PropertyPage* page : pages_) {
        PROPSHEETPAGEW description{};
        description.dwSize = sizeof description;
        description.dwFlags = PSP_DEFAULT;
        description.hInstance = instance;
        description.pszTemplate = MAKEINTRESOURCEW(page->templateId_);
        description.pfnDlgProc = &PropertyPage::StaticProcedure;
        description.lParam = reinterpret_cast<LPARAM>(page);
        // Reset for each run, so the first activation of each run does not reload controls.
        page->activatedBefore_ = false;
        const HPROPSHEETPAGE handle = ::CreatePropertySheetPageW(&description);
        if (handle == nullptr) {
            // If any page fails, the handles already made are destroyed and the sheet is not
            // shown.
            for (const HPROPSHEETPAGE made : handles) {
                ::DestroyPropertySheetPage(made);
            }
            return -1;
        }
        handles.push_back(handle);
    }
    PROPSHEETHEADERW header{};
    header.dwSize = sizeof header;
    header.dwFlags = flags_;
    header.hwndParent = owner;
    header.hInstance = instance;
    header.pszCaption = caption_.c_str();
    header.nPages = static_cast<UINT>(handles.size());
    // A start page outside 0..count-1 falls back to the first page.
    header.nStartPage = startPage >= 0 && static_cast<std::size_t>(startPage) < handles.size()
                            ? static_cast<UINT>(startPage)
                            : 0;
    header.phpage = handles.data();
    // The state of each run starts fresh, so a sheet can be shown again.
    endCode_ = 0;
    ending_ = false;
    initialised_ = false;
    activeIndex_ = -1;
    const INT_PTR result = ::PropertySheetW(&header);
    // The subclass is usually already removed at WM_NCDESTROY, which leaves hwnd_ null and makes
    // this call do nothing.
    Unbind();
    if (result < 0) {
        return -1;
    }
    if (ending_) {
        return endCode_;
    }
    // A positive result means changes were applied and gives IDOK; 0 gives IDCANCEL.
    return result > 0 ? IDOK : IDCANCEL;
}

int PropertySheet::ActiveIndex() const { return hwnd_ != nullptr ? activeIndex_ : -1; }

void PropertySheet::PageActivated(const PropertyPage& page) {
    // A page not added to this sheet is ignored.
    const auto found = std::find(pages_.begin(), pages_.end(), &page);
    if (found == pages_.end()) {
        return;
    }
    activeIndex_ = static_cast<int>(found - pages_.begin());
    if (!initialised_) {
        // The sheet's own initialisation follows that of its start page, which it may rely on.
        initialised_ = true;
        // The sheet's handler runs guarded as well; the lambda returns true only because
        // GuardedCall needs a result type.
        GuardedCall(errorReporter_, hwnd_, [this] {
            OnInitDialog();
            return true;
        });
    }
}

bool PropertySheet::SetActivePage(int index) {
    // Fails when the sheet is not shown or refuses the change; a refusal gives 0.
    return hwnd_ != nullptr && ::SendMessageW(hwnd_, PSM_SETCURSEL, static_cast<WPARAM>(index), 0) != 0;
}

void PropertySheet::EndWith(INT_PTR code) {
    if (hwnd_ == nullptr) {
        return;
    }
    // ending_ is set before the press so that DoModal returns code and not IDCANCEL; the pages see
    // an ordinary cancel.
    ending_ = true;
    endCode_ = code;
    ::SendMessageW(hwnd_, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
}

LRESULT PropertySheet::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Derived sheets override this and pass the messages they do not handle to DefaultProcessing.
    return DefaultProcessing(message, wParam, lParam);
}

LRESULT PropertySheet::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
    // DefSubclassProc passes the message on to the sheet window's own procedure.
    return ::DefSubclassProc(hwnd_, message, wParam, lParam);
}

void PropertySheet::Bind(HWND sheet) {
    hwnd_ = sheet;
    ::SetWindowSubclass(sheet, &PropertySheet::SubclassProcedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void PropertySheet::Unbind() {
    if (hwnd_ != nullptr) {
        ::RemoveWindowSubclass(hwnd_, &PropertySheet::SubclassProcedure, kSubclassId);
        hwnd_ = nullptr;
    }
}

LRESULT CALLBACK PropertySheet::SubclassProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                                  UINT_PTR /*id*/, DWORD_PTR data) {
    // data is the sheet pointer given to SetWindowSubclass in Bind.
    auto* self = reinterpret_cast<PropertySheet*>(data);
    const LRESULT result =
        GuardedCall(self->errorReporter_, hwnd, [&] { return self->HandleMessage(message, wParam, lParam); })
            .value_or(0);
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(hwnd, &PropertySheet::SubclassProcedure, kSubclassId);
        self->hwnd_ = nullptr;
    }
    return result;
}

}  // namespace zs::winui
