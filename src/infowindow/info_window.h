// The tooltip-like window with one line about the location under the mouse: it comes up 450 ms
// after the last move on a marker, is checked every 50 ms while up, and goes as soon as the cursor
// leaves the marker.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "clock/civil_time.h"
#include "settings/settings_record.h"
#include "timezones/collections.h"
#include "winui/handles.h"
#include "winui/window.h"

namespace zs {

class CInfoWindow final : public winui::Window {
public:
    CInfoWindow();

    void Bind(const SettingsRecord* settings, const CLocations* locations, const CTimeZones* zones);
    // The moment the text tells (the main window's shown moment); the present unless set.
    void SetClock(std::function<UtcSeconds()> clock) { clock_ = std::move(clock); }
    // A hidden popup owned by the main window.
    bool Create(HWND owner);

    // False, and nothing changed, for an index outside the location list.
    bool SelectLocation(int index);
    // Composes the text anew (the time advances) and repaints. While shown the window does so itself
    // at every new second, so the main window's timer need not tick each second for it.
    void Refresh();
    // The mouse moved over the marker at hot (main window client coordinates) of location index.
    void Hover(const RECT& hot, int index);
    void Hide();
    bool IsVisible() const { return Handle() != nullptr && ::IsWindowVisible(Handle()) != 0; }
    const std::string& Text() const { return text_; }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Arm(UINT periodMs);
    void Disarm();
    void Place();
    void OnTimer();
    void OnPaint();
    SIZE MeasureText() const;
    // The font and sizes follow the DPI of the main window's monitor.
    void FollowDpi();
    HGDIOBJ TextFont() const;
    int Scaled(int pixels) const { return ::MulDiv(pixels, dpi_, 96); }

    const SettingsRecord* settings_ = nullptr;
    const CLocations* locations_ = nullptr;
    const CTimeZones* zones_ = nullptr;
    std::function<UtcSeconds()> clock_ = CurrentUtc;
    HWND owner_ = nullptr;
    int currentIndex_ = -1;
    std::int64_t offsetMinutes_ = 0;
    bool daylight_ = false;
    RECT hot_{};
    SIZE size_{};
    bool timerRunning_ = false;
    std::string text_;  // Windows-1252
    UtcSeconds textMoment_ = 0;  // the second the text tells
    winui::UniquePen pen_;
    int dpi_ = 96;
    winui::UniqueFont font_;  // none at 96 DPI: the stock ANSI variable font
    COLORREF textColour_ = 0;
};

}  // namespace zs
