#include "dialogs/marker_page_win.h"

#include <algorithm>

#include "clock/civil_time.h"
#include "dialogs/check_bindings_win.h"
#include "dialogs/time_preview.h"
#include "resources/resource.h"
#include "timezones/computer_zone.h"
#include "winui/controls.h"
#include "winui/handles.h"
#include "winui/text.h"

namespace zs {
namespace {

constexpr std::size_t kMaxPreviewChars = 70;
constexpr int kPreviewPadding = 6;

constexpr CheckBinding<dialogs::TimeDisplayChoices> kChecks[] = {
    {IDC_TIME_BIAS, &dialogs::TimeDisplayChoices::timeBias},
    {IDC_TIME_COUNTRY, &dialogs::TimeDisplayChoices::country},
    {IDC_TIME_LOCATION, &dialogs::TimeDisplayChoices::location},
    {IDC_TIME_SECONDS, &dialogs::TimeDisplayChoices::seconds},
    {IDC_TIME_TIME, &dialogs::TimeDisplayChoices::time},
    {IDC_TIME_24_HOUR, &dialogs::TimeDisplayChoices::hour24},
    {IDC_TIME_DST, &dialogs::TimeDisplayChoices::correctForDst},
    {IDC_TIME_DAY, &dialogs::TimeDisplayChoices::day},
    {IDC_TIME_ANYWHERE, &dialogs::TimeDisplayChoices::timeAnywhere},
    {IDC_TIME_DIFFERENCE, &dialogs::TimeDisplayChoices::differenceFromHere},
    {IDC_TIME_SUN, &dialogs::TimeDisplayChoices::sunriseSunset},
};

}  // namespace

CMarkerPage::CMarkerPage(const SettingsRecord& settings, MomentSource shownMoment, ChoicesChanged changed)
    : PropertyPage(IDD_TIME_DISPLAY_PAGE),
      previewSettings_(settings),
      shownMoment_(std::move(shownMoment)),
      changed_(std::move(changed)),
      here_(ComputerTimeZone()) {}

BOOL CMarkerPage::OnInitDialog() {
    const BOOL result = PropertyPage::OnInitDialog();
    RefreshPreview();
    EnableTimeOptions();
    return result;
}

void CMarkerPage::LoadControls() {
    ShowChecks<dialogs::TimeDisplayChoices>(Handle(), kChecks, choices);
}

bool CMarkerPage::SaveControls() {
    ReadChecks<dialogs::TimeDisplayChoices>(Handle(), kChecks, choices);
    return true;
}

bool CMarkerPage::OnSetActive() {
    RefreshPreview();
    StopTimer();
    timer_ = ::SetTimer(Handle(), kRefreshTimerId, kRefreshMs, nullptr);
    return PropertyPage::OnSetActive();
}

bool CMarkerPage::OnKillActive() {
    StopTimer();
    return PropertyPage::OnKillActive();
}

void CMarkerPage::StopTimer() {
    if (timer_ != 0) {
        ::KillTimer(Handle(), timer_);
        timer_ = 0;
    }
}

void CMarkerPage::RefreshPreview() {
    // Composed with this page's choices since its last click; the offset follows the daylight box
    // as it stands now, the times the moment the program shows.
    const std::optional<ZoneClock> here =
        here_ ? std::optional<ZoneClock>(ZoneClock{&*here_, 0, previewSettings_.CorrectForDST != 0}) : std::nullopt;
    preview_.clear();
    for (const std::string& line : dialogs::ComposePreviewLines(previewSettings_, shownMoment_(), here)) {
        if (!preview_.empty()) {
            preview_ += L"\r\n";
        }
        preview_ += winui::WideFromCp1252(std::string_view(line).substr(0, std::min(line.size(), kMaxPreviewChars)));
    }
    // The label's own text too, for anything that reads the window rather than its picture.
    winui::SetText(Item(IDC_TIME_PREVIEW), preview_);
    SizePreview();
    ::InvalidateRect(Item(IDC_TIME_PREVIEW), nullptr, TRUE);
}

void CMarkerPage::SizePreview() const {
    const HWND label = Item(IDC_TIME_PREVIEW);
    const winui::WindowDc dc(label);
    const winui::ScopedSelect font(dc.get(), ::GetStockObject(ANSI_VAR_FONT));
    const std::wstring measured = preview_.empty() ? std::wstring(L"X") : preview_;
    RECT extent{};
    ::DrawTextW(dc.get(), measured.c_str(), static_cast<int>(measured.size()), &extent, DT_CALCRECT | DT_NOPREFIX);
    const SIZE wanted{extent.right + kPreviewPadding, extent.bottom + kPreviewPadding};
    RECT client{};
    ::GetClientRect(label, &client);
    if (client.right != wanted.cx || client.bottom != wanted.cy) {
        ::SetWindowPos(label, nullptr, 0, 0, wanted.cx, wanted.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CMarkerPage::DrawPreview(const DRAWITEMSTRUCT& item) const {
    const winui::UniquePen pen(::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_INFOTEXT)));
    const winui::UniqueBrush brush(::CreateSolidBrush(::GetSysColor(COLOR_INFOBK)));
    const winui::ScopedSelect selectPen(item.hDC, pen.get());
    const winui::ScopedSelect selectBrush(item.hDC, brush.get());
    const COLORREF previousText = ::SetTextColor(item.hDC, ::GetSysColor(COLOR_INFOTEXT));
    ::Rectangle(item.hDC, item.rcItem.left, item.rcItem.top, item.rcItem.right, item.rcItem.bottom);
    const winui::ScopedSelect font(item.hDC, ::GetStockObject(ANSI_VAR_FONT));
    const int previousMode = ::SetBkMode(item.hDC, TRANSPARENT);
    // Several lines, centred each and as a block.
    RECT text = item.rcItem;
    RECT block{};
    ::DrawTextW(item.hDC, preview_.c_str(), static_cast<int>(preview_.size()), &block, DT_CALCRECT | DT_NOPREFIX);
    text.top += ((item.rcItem.bottom - item.rcItem.top) - (block.bottom - block.top)) / 2;
    ::DrawTextW(item.hDC, preview_.c_str(), static_cast<int>(preview_.size()), &text, DT_CENTER | DT_NOPREFIX);
    ::SetBkMode(item.hDC, previousMode);
    ::SetTextColor(item.hDC, previousText);
}

void CMarkerPage::EnableTimeOptions() const {
    const bool time = winui::IsChecked(Item(IDC_TIME_TIME));
    for (const int id : {IDC_TIME_DAY, IDC_TIME_24_HOUR, IDC_TIME_SECONDS}) {
        winui::Enable(Item(id), time);
    }
}

bool CMarkerPage::OnCommand(WORD id, WORD notification, HWND /*control*/) {
    if (id < IDC_TIME_LOCATION || id > IDC_TIME_SUN || notification != BN_CLICKED) {
        return false;
    }
    if (!SaveControls()) {
        return true;
    }
    choices.StoreInto(previewSettings_);
    if (changed_) {
        changed_(choices);
    }
    RefreshPreview();
    if (id == IDC_TIME_TIME) {
        EnableTimeOptions();
    }
    return true;
}

INT_PTR CMarkerPage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            if (timer_ != 0 && wParam == timer_) {
                RefreshPreview();
            }
            return TRUE;
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item->CtlID == IDC_TIME_PREVIEW) {
                DrawPreview(*item);
                return TRUE;
            }
            return FALSE;
        }
        case WM_DESTROY:
            StopTimer();
            return FALSE;
        default:
            return PropertyPage::HandleMessage(message, wParam, lParam);
    }
}

}  // namespace zs
