// The program's one visible window. It owns everything that lives as long as the program runs: the
// program's state (ProgramModel) and nine collaborators, and routes each message to the one that
// owns the behaviour: the frame presenter (the picture, its shape and size), the command handler,
// the mouse, the icon menu, the notification icon, the window level, the settings opener, the
// information window and the hidden owner window. The collaborators read the model and ask for
// edits through MainWindowHost; the window applies each edit and acts on its effects in one place
// (ActOn), the only way to a redraw.
#pragma once

#include <windows.h>

#include "access/globe_accessible_win.h"
#include "app/frame_presenter_win.h"
#include "app/owner_window.h"
#include "app/program_paths.h"
#include "app/user_data_saver.h"
#include "app/settings_opener.h"
#include "app/single_instance.h"
#include "iconmenu/icon_menu_win.h"
#include "infowindow/info_window.h"
#include "interaction/command_handler_win.h"
#include "interaction/main_window_host_win.h"
#include "interaction/mouse_drag_win.h"
#include "interaction/notification_icon_win.h"
#include "interaction/program_messages_win.h"
#include "interaction/window_level_win.h"
#include "model/program_model.h"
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
    // What an edit (or an event of the system) asks of the window, done in one place.
    void ActOn(const Effects& effects);
    void UpdateDisplay(bool waitCursor);
    void RefreshTip();
    void SaveState(CUserDataSaver::Tell tell);
    LRESULT RouteMouse(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT RouteMenu(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnAltKey(UINT message, LPARAM lParam);
    LRESULT OnContextMenu(WPARAM wParam, LPARAM lParam);
    void OnDpiChanged(const RECT& suggested);
    void BuildMenu();
    void KeepReachable();
    void RevertToMercator();

    // MainWindowHost
    HWND Window() const override { return Handle(); }
    void Apply(Edit edit) override { ActOn(model_.Apply(std::move(edit))); }
    const CFrameRenderer* Frame() const override { return presenter_.Frame(); }
    HRGN RimRegion() const override { return presenter_.RimRegion(); }
    bool LayeredWindowsAvailable() const override { return presenter_.LayeredWindowsAvailable(); }
    SIZE FrameExtra() const override { return presenter_.FrameExtra(); }
    void SetMoving(bool moving) override { presenter_.SetMoving(moving); }
    void RecordWindowPlace() override { presenter_.RecordWindowPlace(); }
    void ShowMarkerInformation(const RECT& hot, int locationIndex) override { infoWindow_.Hover(hot, locationIndex); }
    void ShowPointInformation(double latitude, double longitude) override {
        infoWindow_.HoverPoint(latitude, longitude);
    }
    void HideInformation() override { infoWindow_.Hide(); }
    void OpenSettings() override { settingsOpener_.Open(); }
    bool SettingsOpen() const override { return settingsOpener_.IsOpen(); }
    void AddCity() override { settingsOpener_.AddCity(); }
    void ShowAbout() override;
    void ShowHelp() override;
    void ShowPopupMenu(POINT screenPoint) override;

    ProgramPaths paths_;
    CUserDataSaver saver_{paths_};
    // The settings, the locations, the zones and the moment shown; only ActOn's edits change them.
    ProgramModel model_;
    SettingsLoadReport settingsReport_;  // told once the window exists
    CInfoWindow infoWindow_;
    CFramePresenter presenter_{model_, *this};
    CWindowLevel windowLevel_;
    CCommandHandler commands_{*this, model_};
    CMouseDrag mouse_{*this, model_};
    CNotificationIcon notificationIcon_{*this};
    CSettingsOpener settingsOpener_{*this, model_, paths_};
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
