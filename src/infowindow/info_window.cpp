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

// Each line cut to what the window shows; lines apart by "\r\n" as in the window's own text.
std::wstring ShownText(const std::string& text) {
    std::wstring shown;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find("\r\n", start);
        const std::string_view line = std::string_view(text).substr(start, end == std::string::npos ? end : end - start);
        shown += winui::WideFromCp1252(line.substr(0, std::min(line.size(), kMaxShownCharacters)));
        if (end == std::string::npos) {
            return shown;
        }
        shown += L"\r\n";
        start = end + 2;
    }
}

}  // namespace

CInfoWindow::CInfoWindow()
    : pen_(::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_INFOTEXT))),
      textColour_(::GetSysColor(COLOR_INFOTEXT)) {}

void CInfoWindow::Bind(const SettingsRecord& settings, const CLocations& locations, const CTimeZones& zones,
                       MomentSource shownMoment) {
    settings_ = &settings;
    locations_ = &locations;
    zones_ = &zones;
    clock_ = std::move(shownMoment);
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
    return true;
}

std::optional<ZoneClock> CInfoWindow::HereClock() const {
    if (!here_ || settings_ == nullptr) {
        return std::nullopt;
    }
    return ZoneClock{&*here_, 0, settings_->CorrectForDST != 0};
}

std::vector<std::string> CInfoWindow::ComposeLines() const {
    static const CTimeZones kNoZones;
    const CTimeZones& zones = zones_ != nullptr ? *zones_ : kNoZones;
    const UtcSeconds now = clock_();
    if (currentIndex_ == kPointIndex) {
        const ZoneAtPoint answer = zoneLookup_ ? zoneLookup_(pointLatitude_, pointLongitude_) : ZoneAt(pointLatitude_, pointLongitude_);
        return PointLines(PointZoneOf(answer, pointLongitude_, zones, *settings_), pointLatitude_, pointLongitude_,
                          HereClock(), PlaceTextSettingsOf(*settings_), now);
    }
    const LocationRecord& location = locations_->Locations[static_cast<std::size_t>(currentIndex_)];
    return LocationLines(location, LocationClock(location, zones, *settings_), HereClock(),
                         PlaceTextSettingsOf(*settings_), now);
}

void CInfoWindow::Refresh() {
    const bool onLocation = locations_ != nullptr && currentIndex_ >= 0 &&
                            static_cast<std::size_t>(currentIndex_) < locations_->Locations.size();
    if (settings_ == nullptr || (!onLocation && currentIndex_ != kPointIndex)) {
        return;
    }
    textMoment_ = clock_();
    std::string text = JoinLines(ComposeLines());
    const bool changed = text != text_;
    text_ = std::move(text);
    const int dpiBefore = dpi_;
    FollowDpi();
    if (!changed && dpi_ == dpiBefore) {
        return;  // nothing to repaint: no flicker while the text stands
    }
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
    RECT extent{};
    ::DrawTextW(screen.get(), shown.c_str(), static_cast<int>(shown.size()), &extent, DT_CALCRECT | DT_NOPREFIX);
    return SIZE{extent.right - extent.left, extent.bottom - extent.top};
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

void CInfoWindow::HoverPoint(double latitude, double longitude) {
    const bool onPoint = currentIndex_ == kPointIndex;
    pointLatitude_ = latitude;
    pointLongitude_ = longitude;
    if (onPoint && timerRunning_ && !IsVisible()) {
        Arm(kWaitBeforeShowingMs);  // still moving: the wait starts again
        return;
    }
    if (onPoint && IsVisible()) {
        // Shown and still over the Earth: it follows the cursor; the text changes in place.
        Refresh();
        Place();
        Arm(kCheckWhileShownMs);
        return;
    }
    Hide();
    currentIndex_ = kPointIndex;
    text_.clear();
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
    // Edges included, as the marker hit test counts them. A point holds while the cursor is on the
    // Earth (without a test, while it is in the main window).
    RECT client{};
    ::GetClientRect(owner_, &client);
    const bool inOwner = cursor.x >= client.left && cursor.x < client.right && cursor.y >= client.top &&
                         cursor.y < client.bottom;
    const bool onMarker =
        currentIndex_ == kPointIndex
            ? inOwner && (!onEarth_ || onEarth_(cursor))
            : cursor.x >= hot_.left && cursor.x <= hot_.right && cursor.y >= hot_.top && cursor.y <= hot_.bottom;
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
        if (currentIndex_ == kPointIndex) {
            Refresh();  // the point's text is composed only once the mouse rests
        }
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
    // Several lines, each centred, the block in the middle.
    RECT block{};
    ::DrawTextW(paint.get(), shown.c_str(), static_cast<int>(shown.size()), &block, DT_CALCRECT | DT_NOPREFIX);
    RECT area = client;
    area.top += ((client.bottom - client.top) - (block.bottom - block.top)) / 2;
    ::DrawTextW(paint.get(), shown.c_str(), static_cast<int>(shown.size()), &area, DT_CENTER | DT_NOPREFIX);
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
