// The program's one visible window. It owns everything that lives as long as the program runs and
// draws nothing itself: every update builds a new frame renderer, takes the frame's shape and size,
// and painting copies the frame's bitmap.
#pragma once

#include <windows.h>

#include <array>
#include <memory>

#include "app/owner_window.h"
#include "app/program_paths.h"
#include "infowindow/info_window.h"
#include "render/frame_renderer_win.h"
#include "settings/settings_record.h"
#include "timezones/collections.h"
#include "winui/handles.h"
#include "winui/window.h"

namespace zs {

inline constexpr wchar_t kMainWindowClass[] = L"ZonescapeWindow";

// Private messages.
inline constexpr UINT kNotifyIconMessage = WM_USER + 101;
inline constexpr UINT kFullUpdateMessage = WM_USER + 104;
inline constexpr UINT kFitWindowMessage = WM_USER + 106;

class CZonescapeWindow final : public winui::Window {
public:
    explicit CZonescapeWindow(ProgramPaths paths);
    ~CZonescapeWindow() override;

    static bool RegisterClass(HINSTANCE instance);
    // Creates the window hidden; it shows itself once its first frame exists.
    bool CreateHidden();

    // The accelerator table is translated before any other processing of a message.
    bool TranslateAccelerators(MSG& message) const;

    void UpdateDisplay(bool waitCursor);
    void FitWindowToFrame();
    bool RecreateRenderer();
    int SetTaskbarButton(bool show);
    void ApplyWindowLevel();

    SettingsRecord& Settings() { return settings_; }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnCreate();
    void OnDestroy();
    void OnPaint();
    void OnTimer(UINT_PTR id);
    void OnSysCommand(WPARAM id, LPARAM lParam);
    bool OnCommand(UINT id);
    std::int32_t* DisplayFlagOf(UINT id);
    void OnLeftButtonDown(WPARAM keys, LPARAM point);
    void OnMouseMove(LPARAM point);
    void TurnToCursor(POINT cursor);
    void HoverAt(POINT point);
    void OnLeftButtonUp();
    void OnRightButtonUp(WPARAM keys);
    void OnMouseWheel(WPARAM wParam);
    void OnNotifyIcon(UINT mouseMessage);
    void RecordWindowPosition();
    void NudgeFromKey(UINT id);
    void ApplyFrameShape();
    void SaveState() const;
    void LoadDataFiles();
    void AddNotificationIcon();
    void RemoveNotificationIcon();
    void ReportFatalError(int number);

    using SetLayeredWindowAttributesFunction = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);

    ProgramPaths paths_;
    bool settingsSheetOpen_ = false;
    UINT_PTR timerId_ = 0;
    SettingsRecord settings_;
    CInfoWindow infoWindow_;
    std::unique_ptr<CFrameRenderer> renderer_;
    int frameExtraWidth_ = 0;
    int frameExtraHeight_ = 0;
    int dragState_ = 0;
    POINT pressPoint_{};
    POINT grabPoint_{};
    std::array<HCURSOR, 6> cursors_{};  // arrow, size-all, N-S, NW-SE, NE-SW, W-E
    winui::UniqueRegion rimRegion_;
    double savedMagnification_ = -1.0;
    OwnerWindow owner_;
    SetLayeredWindowAttributesFunction setLayeredWindowAttributes_ = nullptr;
    HACCEL accelerators_ = nullptr;  // a resource: freed with the module
    CLocations locations_;
    CTimeZones timeZones_;
    winui::UniqueMenu menu_;
    bool notificationIconAdded_ = false;
    bool locationsLoaded_ = false;
    // Guards against an update started from a message dispatched while another update runs.
    bool updateInProgress_ = false;
    // The window stays hidden until the first frame exists.
    bool firstFramePending_ = true;
};

}  // namespace zs
