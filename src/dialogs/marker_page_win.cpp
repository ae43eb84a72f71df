/*
 * Runs the Time Display page, whose check boxes are tied to TimeDisplayChoices fields through
 * kChecks. A click on a box in the handled range reads every box into choices, stores them into
 * previewSettings_, passes them to changed_ and recomposes the preview. The preview text comes
 * from previewSettings_, the moment shownMoment_ returns and the computer's zone, and CInfoLook
 * sizes and paints it in an owner-drawn label. While the page is active, a one-second timer keeps
 * the preview current; leaving the page or destroying the window stops it.
 */
#include "dialogs/marker_page_win.h"

#include <algorithm>

#include "clock/civil_time.h"
#include "dialogs/check_bindings_win.h"
#include "dialogs/time_preview.h"
#include "infowindow/hover_text.h"
#include "resources/resource.h"
#include "timezones/computer_zone.h"
#include "winui/controls.h"
#include "winui/dpi.h"
#include "winui/handles.h"
#include "winui/text.h"

namespace zs {
namespace {

// Each entry pairs a check box ID with the choices member it shows; ShowChecks and ReadChecks walk
// the same table in opposite directions.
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
    // The timer is stopped first so timer_ only ever names the one started here; a zero return
    // from SetTimer leaves the preview updating only on clicks.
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
        here_ ? std::optional<ZoneClock>(ClockOfZone(*here_, previewSettings_.CorrectForDST != 0)) : std::nullopt;
    preview_ = ShownInfoText(JoinLines(dialogs::ComposePreviewLines(previewSettings_, shownMoment_(), here)));
    // The label's own text too, for anything that reads the window rather than its picture.
    winui::SetText(Item(IDC_TIME_PREVIEW), preview_);
    SizePreview();
    ::InvalidateRect(Item(IDC_TIME_PREVIEW), nullptr, TRUE);
}

void CMarkerPage::SizePreview() {
    // The information window's look at this page's DPI, so that the preview is the window's picture.
    look_.FollowDpi(winui::WindowDpi(Handle()));
    const HWND label = Item(IDC_TIME_PREVIEW);
    const SIZE wanted = look_.SizeFor(preview_);
    RECT client{};
    ::GetClientRect(label, &client);
    // The label is resized only when its client size differs, and SWP_NOMOVE keeps its position.
    if (client.right != wanted.cx || client.bottom != wanted.cy) {
        ::SetWindowPos(label, nullptr, 0, 0, wanted.cx, wanted.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CMarkerPage::DrawPreview(const DRAWITEMSTRUCT& item) const {
    look_.Paint(item.hDC, item.rcItem, preview_);
}

void CMarkerPage::EnableTimeOptions() const {
    const bool time = winui::IsChecked(Item(IDC_TIME_TIME));
    // Day, 24-hour and seconds apply only to the time, so they are enabled only while the time box
    // is ticked.
    for (const int id : {IDC_TIME_DAY, IDC_TIME_24_HOUR, IDC_TIME_SECONDS}) {
        winui::Enable(Item(id), time);
    }
}

bool CMarkerPage::OnCommand(WORD id, WORD notification, HWND /*control*/) {
    // Only IDs numerically between IDC_TIME_LOCATION and IDC_TIME_SUN are handled, so which boxes
    // count depends on the resource numbering.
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
    // Only the time box changes which options are enabled.
    if (id == IDC_TIME_TIME) {
        EnableTimeOptions();
    }
    return true;
}

INT_PTR CMarkerPage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            // Timer messages for another ID, or those arriving after StopTimer, are ignored.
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
            // Stops the timer while the window handle is still valid for KillTimer.
            StopTimer();
            return FALSE;
        default:
            return PropertyPage::HandleMessage(message, wParam, lParam);
    }
}

}  // namespace zs
