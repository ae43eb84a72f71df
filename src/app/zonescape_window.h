// The program's one visible window. It owns everything that lives as long as the program runs and
// routes each message to the collaborator that owns the behaviour: the frame presenter (the
// picture, its shape and size), the command handler, the mouse, the notification icon, the window
// level, the settings opener, the information window, the icon menu and the hidden owner window.
#pragma once

#include <windows.h>

#include "access/globe_accessible_win.h"
#include "app/owner_window.h"
#include "app/program_paths.h"
#include "app/user_data_saver.h"
#include "app/settings_opener.h"
#include "app/single_instance.h"
#include "clock/displayed_moment.h"
#include "iconmenu/icon_menu_win.h"
#include "infowindow/info_window.h"
#include "interaction/command_handler_win.h"
#include "interaction/main_window_host_win.h"
#include "interaction/mouse_drag_win.h"
#include "interaction/notification_icon_win.h"
#include "interaction/program_messages_win.h"
#include "interaction/window_level_win.h"
#include "render/frame_presenter_win.h"
#include "settings/settings_record.h"
#include "timezones/collections.h"
#include "winui/handles.h"
#include "winui/window.h"

namespace zs {

class CZonescapeWindow final : public winui::Window, private MainWindowHost {
public:
    explicit CZonescapeWindow(ProgramPaths paths);
    ~CZonescapeWindow() override;

    static bool RegisterClass(HINSTANCE instance);
    // Creates the window hidden; it shows itself once its first frame exists.
    bool CreateHidden();

    // The accelerator table is translated before any other processing of a message. Esc during a
    // resize drops the resize instead.
    bool TranslateAccelerators(MSG& message);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnCreate();
    void OnDestroy();
    void OnTimer(UINT_PTR id);
    // The next tick: each second while something holds the minute's redraw back or a failed update
    // waits to be tried again, else just past the start of the next minute.
    void ScheduleTick(bool soon);
    // The computer's clock or time zone changed, or it woke from sleep: redraw now, not at the tick.
    void OnClockChanged();
    void LoadDataFiles();
    void SaveState(CUserDataSaver::Tell tell);
    LRESULT RouteMouse(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT RouteMenu(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnAltKey(UINT message, LPARAM lParam);
    void BuildMenu();
    void KeepReachable();
    void RevertToMercator();

    // MainWindowHost
    HWND Window() const override { return Handle(); }
    void UpdateDisplay(bool waitCursor) override;
    void OpenSettings() override { settingsOpener_.Open(); }
    bool SettingsOpen() const override { return settingsOpener_.IsOpen(); }
    void AddCity() override { settingsOpener_.AddCity(); }
    void ShowAbout() override;
    void ShowHelp() override;
    void ShowPopupMenu(POINT screenPoint) override;
    void SaveUserData(bool locationsChanged) override;

    ProgramPaths paths_;
    CUserDataSaver saver_{paths_};
    SettingsRecord settings_;
    SettingsLoadReport settingsReport_;  // told once the window exists
    CTimeZones timeZones_;
    CLocations locations_;
    bool locationsLoaded_ = false;
    CInfoWindow infoWindow_;
    // The moment shown: the present unless the user stepped away from it; never saved.
    DisplayedMoment moment_;
    CFramePresenter presenter_{settings_, locations_, timeZones_};
    CWindowLevel windowLevel_;
    CCommandHandler commands_{*this, settings_, moment_, presenter_, windowLevel_};
    CMouseDrag mouse_{*this, settings_, presenter_, infoWindow_, commands_};
    CNotificationIcon notificationIcon_{*this};
    CSettingsOpener settingsOpener_{*this, settings_, locations_, timeZones_, paths_, windowLevel_, &moment_};
    OwnerWindow owner_;
    IconMenu iconMenu_{::GetModuleHandleW(nullptr)};
    HMENU menu_ = nullptr;  // the icon menu's bar, the window's menu: destroyed with the window
    HACCEL accelerators_ = nullptr;  // a resource: freed with the module
    UINT_PTR timerId_ = 0;
    // Sent to every top-level window when Explorer starts (again): the icon is to be added anew.
    UINT taskbarCreatedMessage_ = ::RegisterWindowMessageW(L"TaskbarCreated");
    // What a screen reader is told of the globe: the shown places of the last frame.
    GlobeAccessibility accessibility_;
    void UpdateAccessibleList();
};

}  // namespace zs
