/*
 * Builds and runs the Configure property sheet: the constructor fills the view, colour, time
 * display and location pages from the settings and adds them in that order. Run shows the sheet at
 * the stored page, and Outcome hands back every page's values only after OK, with the page active
 * when the sheet closed. OnInitDialog adds system-menu entries, an Exit button and a toolbar with
 * Help and About, growing the sheet to make room; later DPI changes rescale the toolbar pictures
 * and redo that room.
 */
#include "dialogs/configure_sheet_win.h"

#include <commctrl.h>

#include <string>

#include "about/about_dialog.h"
#include "resources/resource.h"
#include "winui/dpi.h"
#include "winui/pictures.h"

namespace zs {
namespace {

// Added to a page's dialog template id to give its help topic.
constexpr unsigned kHelpTopicBase = 0x20000;
// System-menu ids are multiples of 16 because the low four bits of a WM_SYSCOMMAND id are masked
// off in HandleMessage.
constexpr UINT kSystemAbout = 16;
constexpr UINT kSystemHelp = 32;
// One picture's size in the toolbar strip at scale 1.
constexpr int kToolbarImageWidth = 16;
constexpr int kToolbarImageHeight = 15;

std::wstring LoadResourceString(UINT id) {
    const wchar_t* text = nullptr;
    // With a zero length the call returns a read-only pointer into the resource itself.
    const int length = ::LoadStringW(::GetModuleHandleW(nullptr), id, reinterpret_cast<LPWSTR>(&text), 0);
    // Exactly length characters are copied from that pointer; a missing string gives an empty
    // text.
    return length > 0 && text != nullptr ? std::wstring(text, static_cast<std::size_t>(length)) : std::wstring();
}

// The window's rectangle in screen pixels; all zero if the call fails.
RECT PixelRect(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

}  // namespace

// viewPage_ receives picker_.get(), so picker_ must be declared before viewPage_ for the bitmap to
// be loaded by then; link.changed moves into markerPage_.
CConfigurePropertySheet::CConfigurePropertySheet(const SettingsRecord& settings, const CLocations& locations,
                                                 const CTimeZones& zones,
                                                 const std::filesystem::path& dataDirectory, SheetHelp& help,
                                                 TimeDisplayLink link)
    : PropertySheet(LoadResourceString(IDS_CONFIGURE_CAPTION), PSH_NOAPPLYNOW),
      locations_(locations),
      zones_(zones),
      storedPage_(settings.ActivePage),
      help_(help),
      picker_(static_cast<HBITMAP>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_LOCATION_PICKER),
                                                IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS))),
      viewPage_(locations.Locations, picker_.get()),
      markerPage_(settings, link.shownMoment, std::move(link.changed)),
      locationPage_(zones, dataDirectory, link.shownMoment) {
    // Pages take indexes 0 to 3 in the order added, which the stored active page refers to.
    viewPage_.values = dialogs::ViewValues::From(settings);
    AddPage(viewPage_);
    colourPage_.values = dialogs::ColourValues::From(settings);
    AddPage(colourPage_);
    markerPage_.choices = dialogs::TimeDisplayChoices::From(settings);
    AddPage(markerPage_);
    locationPage_.values = dialogs::LocationValues::From(settings, locations.Locations);
    AddPage(locationPage_);
}

INT_PTR CConfigurePropertySheet::Run(HWND owner) {
    return DoModal(owner, FirstPage());
}

// accepted stays empty for Cancel, Exit or any other result; activePage_ is reported either way.
dialogs::SheetOutcome CConfigurePropertySheet::Outcome(INT_PTR result) const {
    dialogs::SheetOutcome outcome;
    if (result == IDOK) {
        outcome.accepted =
            dialogs::SheetValues{viewPage_.values, colourPage_.values, markerPage_.choices, locationPage_.values};
    }
    outcome.activePage = activePage_;
    return outcome;
}

int CConfigurePropertySheet::FirstPage() const {
    // Only a stored index above 0 and below PageCount is used: with four pages, 2 opens the time
    // display page, while 0, 7, a negative or no stored value open kViewPage.
    const int page = storedPage_.value_or(kViewPage);
    return page > 0 && static_cast<std::size_t>(page) < PageCount() ? page : kViewPage;
}

unsigned CConfigurePropertySheet::HelpTopic(int pageIndex) const {
    // 0 means no topic, for an index outside the pages such as a negative ActiveIndex.
    if (pageIndex < 0 || static_cast<std::size_t>(pageIndex) >= PageCount()) {
        return 0;
    }
    return kHelpTopicBase + static_cast<unsigned>(Page(static_cast<std::size_t>(pageIndex)).TemplateId());
}

void CConfigurePropertySheet::OnInitDialog() {
    const auto icon = reinterpret_cast<LPARAM>(::LoadIconW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME)));
    ::SendMessageW(Handle(), WM_SETICON, ICON_BIG, icon);
    ::SendMessageW(Handle(), WM_SETICON, ICON_SMALL, icon);
    // The toolbar grows the sheet, so centring comes after it and uses the final size.
    AddSystemMenuItems();
    AddExitButton();
    AddToolbar();
    // Centred on the desktop.
    const RECT sheet = PixelRect(Handle());
    const RECT desktop = PixelRect(::GetDesktopWindow());
    // E.g. a 1920-pixel desktop at left 0 and a 600-pixel sheet give x = (1920 - 600) / 2 = 660.
    const int x = desktop.left + ((desktop.right - desktop.left) - (sheet.right - sheet.left)) / 2;
    const int y = desktop.top + ((desktop.bottom - desktop.top) - (sheet.bottom - sheet.top)) / 2;
    ::SetWindowPos(Handle(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CConfigurePropertySheet::AddSystemMenuItems() const {
    const HMENU menu = ::GetSystemMenu(Handle(), FALSE);
    // Without a system menu the sheet simply gets no About or Help entries there.
    if (menu == nullptr) {
        return;
    }
    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu, MF_STRING, kSystemAbout, L"&About Zonescape...");
    ::AppendMenuW(menu, MF_STRING, kSystemHelp, L"&Help...");
}

void CConfigurePropertySheet::AddExitButton() const {
    const HWND ok = ::GetDlgItem(Handle(), IDOK);
    const HWND cancel = ::GetDlgItem(Handle(), IDCANCEL);
    if (ok == nullptr || cancel == nullptr) {
        return;
    }
    // One button pitch to the left of OK.
    RECT rect = PixelRect(ok);
    // OK lies left of Cancel, so pitch is negative and moves the copy of OK's rectangle one button
    // to the left: OK at 400 and Cancel at 480 put Exit at 320.
    const int pitch = rect.left - PixelRect(cancel).left;
    ::OffsetRect(&rect, pitch, 0);
    ::MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&rect), 2);
    const HWND exit = ::CreateWindowExW(0, L"Button", L"E&xit", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                                        rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, Handle(),
                                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(ID_SHEET_EXIT)),
                                        ::GetModuleHandleW(nullptr), nullptr);
    if (exit == nullptr) {
        return;
    }
    // The sheet's font, so the new button matches the others.
    const auto font = static_cast<WPARAM>(::SendMessageW(Handle(), WM_GETFONT, 0, 0));
    ::SendMessageW(exit, WM_SETFONT, font, FALSE);
    // In the tab order just before OK, never first: a focused push button takes Enter, and Enter
    // must not end the program.
    const HWND beforeOk = ::GetWindow(ok, GW_HWNDPREV);
    ::SetWindowPos(exit, beforeOk != nullptr ? beforeOk : HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CConfigurePropertySheet::AddToolbar() {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    toolbar_ = ::CreateWindowExW(0, TOOLBARCLASSNAMEW, nullptr,
                                 WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS | TBSTYLE_FLAT | CCS_TOP | CCS_NODIVIDER,
                                 0, 0, 0, 0, Handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_SHEET_TOOLBAR)),
                                 instance, nullptr);
    if (toolbar_ == nullptr) {
        return;
    }
    ::SendMessageW(toolbar_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    // The bar's buttons for pictures at their own size; a denser screen multiplies both.
    ::SendMessageW(toolbar_, TB_SETBITMAPSIZE, 0, MAKELPARAM(kToolbarImageWidth, kToolbarImageHeight));
    // The bitmap size was set to one picture first, so this records the button size for scale 1,
    // which SetToolbarPictures multiplies.
    const auto buttonSize = static_cast<DWORD>(::SendMessageW(toolbar_, TB_GETBUTTONSIZE, 0, 0));
    toolbarButton_ = SIZE{LOWORD(buttonSize), HIWORD(buttonSize)};
    // Grey becomes the face colour, which the image list then leaves transparent.
    toolbarStrip_.reset(static_cast<HBITMAP>(::LoadImageW(instance, MAKEINTRESOURCEW(IDB_SHEET_TOOLBAR), IMAGE_BITMAP, 0,
                                                          0, LR_LOADMAP3DCOLORS)));
    SetToolbarPictures(winui::WindowDpi(Handle()));
    // Picture 0 is Help Topics and 1 is About; their command ids also pick the tooltip strings in
    // OnToolTip.
    TBBUTTON buttons[2]{};
    buttons[0].iBitmap = 0;
    buttons[0].idCommand = ID_HELP_TOPICS;
    buttons[1].iBitmap = 1;
    buttons[1].idCommand = ID_APP_ABOUT_SHEET;
    for (TBBUTTON& button : buttons) {
        button.fsState = TBSTATE_ENABLED;
        button.fsStyle = BTNS_BUTTON;
    }
    ::SendMessageW(toolbar_, TB_ADDBUTTONSW, std::size(buttons), reinterpret_cast<LPARAM>(buttons));
    ::SendMessageW(toolbar_, TB_AUTOSIZE, 0, 0);
    // TB_AUTOSIZE has given the bar its height, which MakeRoomForToolbar now makes room for.
    MakeRoomForToolbar();
}

void CConfigurePropertySheet::SetToolbarPictures(int dpi) {
    // Sizes are always multiplied from the scale-1 values, so repeated DPI changes do not
    // compound.
    const int scale = winui::PictureScaleForDpi(dpi);
    winui::UniqueImageList pictures = winui::ScaledImageList(
        toolbarStrip_.get(), SIZE{kToolbarImageWidth, kToolbarImageHeight}, scale, ::GetSysColor(COLOR_BTNFACE));
    ::SendMessageW(toolbar_, TB_SETBITMAPSIZE, 0, MAKELPARAM(kToolbarImageWidth * scale, kToolbarImageHeight * scale));
    ::SendMessageW(toolbar_, TB_SETBUTTONSIZE, 0, MAKELPARAM(toolbarButton_.cx * scale, toolbarButton_.cy * scale));
    // The bar does not own its image list: the old one goes only once the new one is in place.
    ::SendMessageW(toolbar_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(pictures.get()));
    toolbarPictures_ = std::move(pictures);
}

// toolbarRoom_ holds the height already made room for, so only the difference moves anything: with
// 26 done, a bar now 48 high moves every other child 22 down and adds 22 to the sheet, and a
// smaller bar gives a negative grown that moves them up.
void CConfigurePropertySheet::MakeRoomForToolbar() {
    // Everything else moves down by as much as the bar grew and the sheet grows by as much.
    const int height = PixelRect(toolbar_).bottom - PixelRect(toolbar_).top;
    const int grown = height - toolbarRoom_;
    toolbarRoom_ = height;
    if (grown == 0) {
        return;
    }
    // Children move with SWP_NOREDRAW, and the whole sheet is repainted once at the end.
    for (HWND child = ::GetWindow(Handle(), GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (child == toolbar_) {
            continue;
        }
        RECT rect = PixelRect(child);
        ::MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&rect), 2);
        ::SetWindowPos(child, nullptr, rect.left, rect.top + grown, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
    const RECT sheet = PixelRect(Handle());
    ::SetWindowPos(Handle(), nullptr, 0, 0, sheet.right - sheet.left, sheet.bottom - sheet.top + grown,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::SendMessageW(toolbar_, TB_AUTOSIZE, 0, 0);
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

// A null toolbar_ is left alone; the view page's picker picture follows the DPI regardless.
void CConfigurePropertySheet::OnDpiChanged(int dpi) {
    if (toolbar_ != nullptr) {
        SetToolbarPictures(dpi);
        ::SendMessageW(toolbar_, TB_AUTOSIZE, 0, 0);
        MakeRoomForToolbar();
    }
    viewPage_.ShowPickerPicture(dpi);
}

void CConfigurePropertySheet::ShowAbout() const {
    // The About box runs modally over the sheet with the locations and zones the sheet was given.
    CAboutDialog about(locations_, zones_);
    about.DoModal(Handle());
}

bool CConfigurePropertySheet::OnCommand(WORD id) {
    switch (id) {
        // kExitResult is not IDOK, so Outcome returns no values for it.
        case ID_SHEET_EXIT:
            EndWith(kExitResult);
            return true;
        case ID_HELP_TOPICS:
            help_.ShowContents(Handle());
            return true;
        case ID_APP_ABOUT_SHEET:
            ShowAbout();
            return true;
        // Other ids fall through to the sheet's own handling in HandleMessage.
        default:
            return false;
    }
}

bool CConfigurePropertySheet::OnToolTip(NMHDR& header) const {
    if (header.code != TTN_GETDISPINFOW) {
        return false;
    }
    // Tooltip notifications carry the fuller NMTTDISPINFOW, whose idFrom is the toolbar button's
    // command id.
    auto& info = reinterpret_cast<NMTTDISPINFOW&>(header);
    const auto id = static_cast<UINT>(header.idFrom);
    if (id != ID_HELP_TOPICS && id != ID_APP_ABOUT_SHEET) {
        return false;
    }
    info.hinst = ::GetModuleHandleW(nullptr);
    // The tooltip text is the string resource with the same id as the command.
    info.lpszText = MAKEINTRESOURCEW(id);
    return true;
}

LRESULT CConfigurePropertySheet::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (OnCommand(LOWORD(wParam))) {
                return 0;
            }
            break;
        case WM_SYSCOMMAND:
            // The system uses the low four bits of the id, so they are masked off before
            // comparing.
            if ((wParam & 0xFFF0) == kSystemAbout) {
                ShowAbout();
                return 0;
            }
            if ((wParam & 0xFFF0) == kSystemHelp) {
                help_.ShowContents(Handle());
                return 0;
            }
            break;
        case WM_DESTROY:
            // Every way the sheet closes (OK, Cancel, Esc, its close box, E&xit) passes here. The
            // page is saved with the rest of the settings.
            if (const int page = ActiveIndex(); page >= 0) {
                // A negative ActiveIndex keeps the value activePage_ already had.
                activePage_ = page;
            }
            break;
        case WM_DPICHANGED: {
            // The sheet itself moves as the system moves it; only the pictures are ours to redraw.
            const LRESULT result = PropertySheet::HandleMessage(message, wParam, lParam);
            // HIWORD of wParam is the new vertical DPI.
            OnDpiChanged(HIWORD(wParam));
            return result;
        }
        case WM_HELP:
            if (const unsigned topic = HelpTopic(ActiveIndex()); topic != 0) {
                help_.ShowTopic(Handle(), topic);
            }
            // TRUE even without a topic, so the request never goes on to the base sheet as well.
            return TRUE;
        case WM_NOTIFY:
            // Other notifications go on to the base sheet.
            if (OnToolTip(*reinterpret_cast<NMHDR*>(lParam))) {
                return 0;
            }
            break;
        default:
            break;
    }
    return PropertySheet::HandleMessage(message, wParam, lParam);
}

}  // namespace zs
