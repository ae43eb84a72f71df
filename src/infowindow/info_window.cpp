#include "infowindow/info_window.h"

#include <algorithm>
#include <utility>

#include "timezones/location_text.h"
#include "timezones/zone_time.h"
#include "winui/dpi.h"
#include "winui/text.h"

namespace zs {
namespace {

constexpr wchar_t kClassName[] = L"ZonescapeInfoWindow";
constexpr UINT_PTR kTimerId = 1000;
constexpr UINT kWaitBeforeShowingMs = 450;
constexpr UINT kCheckWhileShownMs = 50;
constexpr int kCursorOffsetX = 9;
constexpr int kCursorOffsetY = 18;
constexpr int kPadding = 6;
constexpr std::size_t kMaxShownCharacters = 70;

std::wstring ShownText(const std::string& text) {
    return winui::WideFromCp1252(std::string_view(text).substr(0, std::min(text.size(), kMaxShownCharacters)));
}

}  // namespace

CInfoWindow::CInfoWindow()
    : pen_(::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_INFOTEXT))),
      textColour_(::GetSysColor(COLOR_INFOTEXT)) {}

void CInfoWindow::Bind(const SettingsRecord* settings, const CLocations* locations, const CTimeZones* zones) {
    settings_ = settings;
    locations_ = locations;
    zones_ = zones;
}

bool CInfoWindow::Create(HWND owner) {
    owner_ = owner;
    WNDCLASSEXW windowClass{};
    windowClass.style = CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    // A class outlives any one window, so its brush is the system's, not one of ours.
    windowClass.hbrBackground = ::GetSysColorBrush(COLOR_INFOBK);
    windowClass.lpszClassName = kClassName;
    RegisterWindowClass(windowClass);
    return Window::Create(kClassName, L"", WS_POPUP, WS_EX_TOPMOST | WS_EX_TOOLWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr);
}

bool CInfoWindow::SelectLocation(int index) {
    if (locations_ == nullptr || index < 0 || static_cast<std::size_t>(index) >= locations_->Locations.size()) {
        return false;
    }
    currentIndex_ = index;
    const LocationRecord& location = locations_->Locations[static_cast<std::size_t>(index)];
    const TimeZoneRecord* zone = zones_ != nullptr ? ZoneOf(*zones_, location) : nullptr;
    const bool correct = settings_ != nullptr && settings_->CorrectForDST != 0;
    const ZoneOffset offset = zone != nullptr ? ZoneLocalTime(clock_(), *zone, correct).offset : ZoneOffset{};
    offsetMinutes_ = offset.minutes;
    daylight_ = offset.daylight;
    return true;
}

void CInfoWindow::Refresh() {
    if (locations_ == nullptr || settings_ == nullptr || currentIndex_ < 0 ||
        static_cast<std::size_t>(currentIndex_) >= locations_->Locations.size()) {
        return;
    }
    const TimeTextSettings textSettings{settings_->InfoWindowDisplayOptions, settings_->TimeFormat,
                                        settings_->CorrectForDST};
    textMoment_ = clock_();
    std::string text = ComposeInfoText(locations_->Locations[static_cast<std::size_t>(currentIndex_)],
                                       offsetMinutes_, daylight_, textSettings, textMoment_);
    const bool changed = text != text_;
    text_ = std::move(text);
    FollowDpi();
    const SIZE extent = MeasureText();
    size_ = SIZE{extent.cx + Scaled(kPadding), extent.cy + Scaled(kPadding)};
    if (Handle() != nullptr && changed) {
        // The window's own text is what it shows, for screen readers and tools that read windows.
        ::SetWindowTextW(Handle(), ShownText(text_).c_str());
    }
    if (Handle() != nullptr) {
        ::InvalidateRect(Handle(), nullptr, TRUE);
        ::UpdateWindow(Handle());
    }
}

// The stock ANSI variable font is a bitmap font of one size: on a denser screen the system's message
// font stands in for it, as high as the stock font's lines grown by the DPI.
void CInfoWindow::FollowDpi() {
    const int dpi = winui::WindowDpi(owner_);
    if (dpi == dpi_) {
        return;
    }
    dpi_ = dpi;
    font_.reset();
    LOGFONTW message{};
    if (dpi == winui::kStandardDpi || !winui::NonClientFontForDpi(winui::NonClientFont::Message, dpi, message)) {
        return;
    }
    TEXTMETRICW stock{};
    {
        const winui::WindowDc screen(nullptr);
        const winui::ScopedSelect font(screen.get(), ::GetStockObject(ANSI_VAR_FONT));
        ::GetTextMetricsW(screen.get(), &stock);
    }
    if (stock.tmHeight > 0) {
        message.lfHeight = ::MulDiv(stock.tmHeight, dpi, winui::kStandardDpi);  // a cell height
        message.lfWidth = 0;
    }
    font_.reset(::CreateFontIndirectW(&message));
}

HGDIOBJ CInfoWindow::TextFont() const {
    return font_ ? font_.get() : ::GetStockObject(ANSI_VAR_FONT);
}

SIZE CInfoWindow::MeasureText() const {
    const winui::WindowDc screen(nullptr);
    const winui::ScopedSelect font(screen.get(), TextFont());
    const std::wstring shown = text_.empty() ? std::wstring(L"X") : ShownText(text_);
    SIZE extent{};
    ::GetTextExtentPoint32W(screen.get(), shown.c_str(), static_cast<int>(shown.size()), &extent);
    return extent;
}

void CInfoWindow::Hover(const RECT& hot, int index) {
    if (timerRunning_ && !IsVisible() && index == currentIndex_) {
        Arm(kWaitBeforeShowingMs);  // still on the same marker: the wait starts again
        return;
    }
    if (IsVisible() && index == currentIndex_) {
        Arm(kCheckWhileShownMs);
        return;
    }
    Hide();
    hot_ = hot;
    SelectLocation(index);
    Refresh();
    Arm(kWaitBeforeShowingMs);
}

void CInfoWindow::Hide() {
    if (Handle() != nullptr && IsVisible()) {
        ::ShowWindow(Handle(), SW_HIDE);
    }
}

void CInfoWindow::Arm(UINT periodMs) {
    Disarm();
    if (Handle() != nullptr && ::SetTimer(Handle(), kTimerId, periodMs, nullptr) != 0) {
        timerRunning_ = true;
    }
}

void CInfoWindow::Disarm() {
    if (timerRunning_) {
        ::KillTimer(Handle(), kTimerId);
        timerRunning_ = false;
    }
}

void CInfoWindow::Place() {
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    POINT cursor{};
    ::GetCursorPos(&cursor);
    int x = cursor.x + Scaled(kCursorOffsetX);
    if (x + size_.cx > screenWidth) {
        x -= size_.cx;
    }
    int y = cursor.y + Scaled(kCursorOffsetY);
    if (y + size_.cy > screenHeight) {
        y = cursor.y - size_.cy;
    }
    ::SetWindowPos(Handle(), nullptr, x, y, size_.cx, size_.cy, SWP_NOACTIVATE | SWP_NOZORDER);
}

void CInfoWindow::OnTimer() {
    POINT cursor{};
    ::GetCursorPos(&cursor);
    ::ScreenToClient(owner_, &cursor);
    Disarm();
    // Edges included, as the marker hit test counts them.
    const bool onMarker =
        cursor.x >= hot_.left && cursor.x <= hot_.right && cursor.y >= hot_.top && cursor.y <= hot_.bottom;
    if (IsVisible()) {
        if (onMarker) {
            if (clock_() != textMoment_) {
                Refresh();
            }
            Arm(kCheckWhileShownMs);
        } else {
            Hide();
        }
    } else if (onMarker) {
        Place();
        ::ShowWindow(Handle(), SW_SHOWNA);
    }
}

void CInfoWindow::OnPaint() {
    const winui::PaintDc paint(Handle());
    RECT client{};
    ::GetClientRect(Handle(), &client);
    const winui::ScopedDcState state(paint.get());
    const winui::ScopedSelect pen(paint.get(), pen_.get());
    const winui::ScopedSelect brush(paint.get(), ::GetStockObject(NULL_BRUSH));
    const winui::ScopedSelect font(paint.get(), TextFont());
    ::SetTextColor(paint.get(), textColour_);
    ::SetBkColor(paint.get(), ::GetSysColor(COLOR_INFOBK));
    ::SetBkMode(paint.get(), OPAQUE);
    ::Rectangle(paint.get(), client.left, client.top, client.right, client.bottom);
    const std::wstring shown = ShownText(text_);
    ::DrawTextW(paint.get(), shown.c_str(), static_cast<int>(shown.size()), &client,
                DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
}

LRESULT CInfoWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            if (wParam == kTimerId) {
                OnTimer();
            }
            return DefaultProcessing(message, wParam, lParam);
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_SHOWWINDOW: {
            const LRESULT result = DefaultProcessing(message, wParam, lParam);
            if (wParam != 0) {
                Arm(kCheckWhileShownMs);
            } else {
                Disarm();
                currentIndex_ = -1;
            }
            return result;
        }
        default:
            return DefaultProcessing(message, wParam, lParam);
    }
}

}  // namespace zs
