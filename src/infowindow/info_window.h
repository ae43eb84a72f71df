// The tooltip-like window about the place under the mouse: a marker's location, or any other point
// of the Earth (its zone, time and coordinates), each with the difference from here and the sun's
// times when chosen. It comes up 450 ms after the last move, is checked every 50 ms while up, and
// goes as soon as the cursor leaves the marker, or the Earth. Over open Earth it follows the cursor
// without going away, its text changing in place.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "clock/civil_time.h"
#include "clock/displayed_moment.h"
#include "infowindow/hover_text.h"
#include "infowindow/info_look_win.h"
#include "settings/settings_record.h"
#include "timezones/collections.h"
#include "winui/handles.h"
#include "winui/window.h"

namespace zs {

class CInfoWindow final : public winui::Window {
public:
    CInfoWindow();

    // What the text tells: the program's settings, locations and zones (which outlive the window),
    // at the moment shownMoment gives. Nothing is shown before.
    void Bind(const SettingsRecord& settings, const CLocations& locations, const CTimeZones& zones,
              MomentSource shownMoment);
    // Whether a client point of the main window lies on the Earth: while a point is shown the
    // window goes as soon as the cursor leaves the Earth, also where no mouse move tells the main
    // window (the transparent corners of the globe pass the mouse to the window below).
    void SetEarthTest(std::function<bool(POINT)> onEarth) { onEarth_ = std::move(onEarth); }
    // The computer's own zone, for the difference from here; none leaves that line out.
    void SetHere(std::optional<TimeZoneRecord> here) { here_ = std::move(here); }
    // A hidden popup owned by the main window.
    bool Create(HWND owner);

    // False, and nothing changed, for an index outside the location list.
    bool SelectLocation(int index);
    // Composes the text anew (the time advances) and repaints. While shown the window does so itself
    // at every new second, so the main window's timer need not tick each second for it.
    void Refresh();
    // The mouse moved over the marker at hot (main window client coordinates) of location index.
    void Hover(const RECT& hot, int index);
    // The mouse moved over a point of the Earth (degrees) with no marker.
    void HoverPoint(double latitude, double longitude);
    void Hide();
    bool IsVisible() const { return Handle() != nullptr && ::IsWindowVisible(Handle()) != 0; }
    const std::string& Text() const { return text_; }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr int kPointIndex = -2;  // currentIndex_ while a point is shown

    std::vector<std::string> ComposeLines() const;
    std::optional<ZoneClock> HereClock() const;
    void Arm(UINT periodMs);
    void Disarm();
    void Place();
    void OnTimer();
    void OnPaint();

    const SettingsRecord* settings_ = nullptr;
    const CLocations* locations_ = nullptr;
    const CTimeZones* zones_ = nullptr;
    MomentSource clock_;
    HWND owner_ = nullptr;
    int currentIndex_ = -1;
    std::function<bool(POINT)> onEarth_;
    std::optional<TimeZoneRecord> here_;
    double pointLatitude_ = 0;   // degrees, while a point is shown
    double pointLongitude_ = 0;
    RECT hot_{};
    SIZE size_{};
    bool timerRunning_ = false;
    std::string text_;  // Windows-1252
    UtcSeconds textMoment_ = 0;  // the second the text tells
    CInfoLook look_;
};

}  // namespace zs
