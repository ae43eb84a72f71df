/*
 * Fills the About box from three sources: strings read from the program file's version resource,
 * the ID texts of the loaded location and zone data plus the head of the gazetteer file, and a
 * picture whose corner colour shows the dialog behind it. The constructor builds the picture and
 * its mask once, before any window exists; OnInitDialog then fills the text controls, and
 * ShowVersion calls ShowContact first so the home-page link is attached before its suffix is set.
 * HandleMessage and OnCommand route colour, cursor and click messages to whichever link LinkOf
 * finds, and owner-draw messages to DrawPicture.
 */
#include "about/about_dialog.h"

#include <string>
#include <vector>

#include "places/gazetteer.h"
#include "resources/resource.h"
#include "winui/module_path.h"
#include "winui/text.h"

namespace zs {
namespace {

// The version strings live in the English (Australia), Unicode block of the version resource.
constexpr wchar_t kStringBlock[] = L"\\StringFileInfo\\0c0904b0\\";
// The home-page link's suffix is cut to this many characters by substr(0, kMaxSuffix).
constexpr std::size_t kMaxSuffix = 99;

// The program file's version resource, or nothing when it has none.
std::vector<std::byte> ReadVersionBlock() {
    const std::filesystem::path program = winui::ModuleFilePath();
    DWORD ignored = 0;
    // A size of 0 means the file has no version resource or could not be read; the empty block
    // then makes every QueryVersionString call return an empty string.
    const DWORD size = ::GetFileVersionInfoSizeW(program.c_str(), &ignored);
    if (size == 0) {
        return {};
    }
    std::vector<std::byte> block(size);
    if (!::GetFileVersionInfoW(program.c_str(), 0, size, block.data())) {
        return {};
    }
    return block;
}

// Builds the query path from the block and the name, e.g.
// "\\StringFileInfo\\0c0904b0\\FileVersion", and copies the value up to its terminating null; an
// empty block, a missing value or a zero length all give an empty string.
std::wstring QueryVersionString(const std::vector<std::byte>& block, const wchar_t* name) {
    if (block.empty()) {
        return {};
    }
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(kStringBlock) + name;
    if (!::VerQueryValueW(block.data(), path.c_str(), &value, &length) || value == nullptr || length == 0) {
        return {};
    }
    return std::wstring(static_cast<const wchar_t*>(value));
}

}  // namespace

// If the bitmap fails to load or cannot be measured, picture_ or mask_ stays empty and DrawPicture
// later draws nothing.
CAboutDialog::CAboutDialog(const CLocations& locations, const CTimeZones& zones)
    : Dialog(IDD_ABOUTBOX), locations_(locations), zones_(zones) {
    picture_.reset(::LoadBitmapW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_ABOUT)));
    BITMAP info{};
    if (!picture_ || ::GetObjectW(picture_.get(), sizeof info, &info) == 0) {
        return;
    }
    pictureSize_ = SIZE{info.bmWidth, info.bmHeight};
    // The mask: white where the picture has its corner colour. The picture itself gets black there,
    // so painting is mask AND, picture OR.
    const winui::UniqueMemoryDc imageDc(::CreateCompatibleDC(nullptr));
    const winui::UniqueMemoryDc maskDc(::CreateCompatibleDC(nullptr));
    // A monochrome (1 bit per pixel) bitmap the size of the picture, filled by the first BitBlt
    // below.
    mask_.reset(::CreateBitmap(info.bmWidth, info.bmHeight, 1, 1, nullptr));
    if (!imageDc || !maskDc || !mask_) {
        return;
    }
    const winui::ScopedSelect image(imageDc.get(), picture_.get());
    const winui::ScopedSelect mask(maskDc.get(), mask_.get());
    // The top-left pixel decides the transparent colour for the whole picture.
    const COLORREF transparent = ::GetPixel(imageDc.get(), 0, 0);
    // GDI rules do the work: copying colour to monochrome gives 1 where a pixel equals the
    // background colour, and copying monochrome back to colour gives text colour (white) for 0 and
    // background colour (black) for 1, so the SRCAND blacks out only the transparent pixels.
    const winui::ScopedDcState imageState(imageDc.get());
    ::SetBkColor(imageDc.get(), transparent);
    ::BitBlt(maskDc.get(), 0, 0, info.bmWidth, info.bmHeight, imageDc.get(), 0, 0, SRCCOPY);
    ::SetTextColor(imageDc.get(), RGB(255, 255, 255));
    ::SetBkColor(imageDc.get(), RGB(0, 0, 0));
    ::BitBlt(imageDc.get(), 0, 0, info.bmWidth, info.bmHeight, maskDc.get(), 0, 0, SRCAND);
}

BOOL CAboutDialog::OnInitDialog() {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    // The same icon is used for both the big and the small slot.
    const auto icon = reinterpret_cast<LPARAM>(::LoadIconW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME)));
    ::SendMessageW(Handle(), WM_SETICON, ICON_BIG, icon);
    ::SendMessageW(Handle(), WM_SETICON, ICON_SMALL, icon);
    ShowVersion();
    // A data file whole and plausible but not the one installed with this program is named so.
    constexpr std::string_view kOtherRelease = ", not this program's release";
    // For example "Location data file ID [X], not this program's release" when FromOtherRelease is
    // set, and "Location data file ID [X]" otherwise.
    const std::string locationsLine = "Location data file ID [" + locations_.DataFileId + "]" +
                                      std::string(locations_.FromOtherRelease ? kOtherRelease : "");
    const std::string zonesLine = "Time zone data file ID [" + zones_.DataFileId + "]" +
                                  std::string(zones_.FromOtherRelease ? kOtherRelease : "");
    ::SetWindowTextW(Item(IDC_ABOUT_LOCATIONS), winui::WideFromCp1252(locationsLine).c_str());
    ::SetWindowTextW(Item(IDC_ABOUT_TIMEZONES), winui::WideFromCp1252(zonesLine).c_str());
    // The places are loaded only when the finder first needs them: their line reads the file's head.
    const auto placesId = LoadGazetteerId(winui::ModuleFilePath().parent_path() / "Gazetteer.dat");
    // When the gazetteer's head cannot be read, the brackets hold the message instead of an ID.
    const std::string placesLine = "Place data file ID [" + placesId.value_or("Place list missing or damaged") + "]";
    ::SetWindowTextW(Item(IDC_ABOUT_PLACES), winui::WideFromCp1252(placesLine).c_str());
    // TRUE lets the dialog manager give focus to its default control.
    return TRUE;
}

// Reads the version resource once and answers every field from that one block.
void CAboutDialog::ShowVersion() {
    const std::vector<std::byte> block = ReadVersionBlock();
    ShowContact(QueryVersionString(block, L"ContactEMail"), QueryVersionString(block, L"HomePage"));
    const std::wstring name = QueryVersionString(block, L"InternalName");
    // The version line and the link suffix are set only when both InternalName and FileVersion
    // exist; otherwise the control keeps the text it has from the dialog resource.
    if (!name.empty()) {
        std::wstring line = name + L" Version ";
        const std::wstring version = QueryVersionString(block, L"FileVersion");
        if (!version.empty()) {
            line += version;
            ::SetWindowTextW(Item(IDC_ABOUT_VERSION), line.c_str());
            // The suffix is L"/?About" followed by the version line, e.g. "/?AboutName Version V",
            // and is cut to 99 characters.
            homePage_.SetSuffix((L"/?About" + line).substr(0, kMaxSuffix));
        }
    }
    const std::wstring copyright = QueryVersionString(block, L"LegalCopyright");
    if (!copyright.empty()) {
        ::SetWindowTextW(Item(IDC_ABOUT_COPYRIGHT), copyright.c_str());
    }
}

// The home page is shown without its scheme; the link puts it back. A line without its value is
// hidden, and with neither the group goes and the box closes up over it.
void CAboutDialog::ShowContact(const std::wstring& mail, const std::wstring& homePage) {
    // Hides a caption and its link together so no label is left without its value.
    const auto hideLine = [this](int label, int link) {
        ::ShowWindow(Item(label), SW_HIDE);
        ::ShowWindow(Item(link), SW_HIDE);
    };
    if (mail.empty()) {
        hideLine(IDC_ABOUT_EMAIL_LABEL, IDC_ABOUT_EMAIL);
    } else {
        mail_.Attach(Item(IDC_ABOUT_EMAIL), CStaticLink::Kind::Mail);
        ::SetWindowTextW(mail_.Handle(), mail.c_str());
    }
    if (homePage.empty()) {
        hideLine(IDC_ABOUT_HOMEPAGE_LABEL, IDC_ABOUT_HOMEPAGE);
    } else {
        const std::size_t scheme = homePage.find(L"://");
        const bool secure = homePage.starts_with(L"https://");
        homePage_.Attach(Item(IDC_ABOUT_HOMEPAGE), secure ? CStaticLink::Kind::SecureWeb : CStaticLink::Kind::Web);
        ::SetWindowTextW(homePage_.Handle(),
                         homePage.substr(scheme == std::wstring::npos ? 0 : scheme + 3).c_str());
    }
    if (!mail.empty() || !homePage.empty()) {
        return;
    }
    const HWND group = Item(IDC_ABOUT_CONTACT_GROUP);
    RECT groupRect{};
    RECT above{};
    RECT window{};
    ::GetWindowRect(group, &groupRect);
    // The box ends as far below the data files' group as it ended below the contact group.
    ::GetWindowRect(Item(IDC_ABOUT_DATA_GROUP), &above);
    ::GetWindowRect(Handle(), &window);
    ::ShowWindow(group, SW_HIDE);
    // GetWindowRect gives screen coordinates, so if the contact group ends at y 400 and the data
    // group at y 300, the window loses 100 pixels of height while keeping its width and position.
    const int lost = groupRect.bottom - above.bottom;
    ::SetWindowPos(Handle(), nullptr, 0, 0, window.right - window.left, window.bottom - window.top - lost,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A null control never matches, even when a link has no window handle.
CStaticLink* CAboutDialog::LinkOf(HWND control) {
    if (control != nullptr && control == mail_.Handle()) {
        return &mail_;
    }
    if (control != nullptr && control == homePage_.Handle()) {
        return &homePage_;
    }
    return nullptr;
}

bool CAboutDialog::OnCommand(WORD id, WORD notification, HWND control) {
    // Only a click on one of the two link statics is handled here; every other command goes to the
    // base dialog.
    if (notification == STN_CLICKED) {
        if (CStaticLink* link = LinkOf(control)) {
            link->OnClicked();
            return true;
        }
    }
    return Dialog::OnCommand(id, notification, control);
}

// Draws at the item's top-left corner at the bitmap's own size, with no scaling to rcItem.
void CAboutDialog::DrawPicture(const DRAWITEMSTRUCT& item) const {
    if (!picture_ || !mask_) {
        return;
    }
    const winui::UniqueMemoryDc imageDc(::CreateCompatibleDC(item.hDC));
    const winui::UniqueMemoryDc maskDc(::CreateCompatibleDC(item.hDC));
    const winui::ScopedSelect image(imageDc.get(), picture_.get());
    const winui::ScopedSelect mask(maskDc.get(), mask_.get());
    // Mask bits 1 keep the dialog's background (white AND), 0 clear it (black AND).
    const winui::ScopedDcState state(item.hDC);
    ::SetTextColor(item.hDC, RGB(0, 0, 0));
    ::SetBkColor(item.hDC, RGB(255, 255, 255));
    const POINT origin{item.rcItem.left, item.rcItem.top};
    ::BitBlt(item.hDC, origin.x, origin.y, pictureSize_.cx, pictureSize_.cy, maskDc.get(), 0, 0, SRCAND);
    ::BitBlt(item.hDC, origin.x, origin.y, pictureSize_.cx, pictureSize_.cy, imageDc.get(), 0, 0, SRCPAINT);
}

INT_PTR CAboutDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CTLCOLORSTATIC:
            if (CStaticLink* link = LinkOf(reinterpret_cast<HWND>(lParam))) {
                return reinterpret_cast<INT_PTR>(link->OnControlColour(reinterpret_cast<HDC>(wParam)));
            }
            // FALSE leaves the default colours for every static that is not a link.
            return FALSE;
        case WM_SETCURSOR:
            // A dialog procedure returns a message's result through DWLP_MSGRESULT; the TRUE
            // returned only marks the message as handled.
            if (LinkOf(reinterpret_cast<HWND>(wParam)) != nullptr && CStaticLink::OnSetCursor()) {
                ::SetWindowLongPtrW(Handle(), DWLP_MSGRESULT, TRUE);
                return TRUE;
            }
            return FALSE;
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            // Only the picture control is owner-drawn here; other items fall through as not
            // handled.
            if (item->CtlID == IDC_ABOUT_PICTURE) {
                DrawPicture(*item);
                return TRUE;
            }
            return FALSE;
        }
        default:
            return Dialog::HandleMessage(message, wParam, lParam);
    }
}

}  // namespace zs
