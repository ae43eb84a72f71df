// The main window's mouse: a left drag moves the window or, with Ctrl on the disc, turns the
// globe; resting on a marker shows the information window; the right button opens the menu or
// switches the view; the wheel turns the Earth.
#pragma once

#include <windows.h>

#include <array>

#include "infowindow/info_window.h"
#include "interaction/command_handler_win.h"
#include "interaction/main_window_host_win.h"
#include "render/frame_presenter_win.h"
#include "settings/settings_record.h"

namespace zs {

enum class DragKind {
    None,
    Move,  // the window follows the cursor
    Turn,  // the grabbed surface point follows the cursor
};

class CMouseDrag {
public:
    CMouseDrag(MainWindowHost& host, SettingsRecord& settings, CFramePresenter& presenter, CInfoWindow& infoWindow,
               CCommandHandler& commands)
        : host_(host), settings_(settings), presenter_(presenter), infoWindow_(infoWindow), commands_(commands) {}

    void LoadCursors();
    bool InProgress() const { return drag_ != DragKind::None; }
    DragKind Drag() const { return drag_; }

    void OnLeftButtonDown(WPARAM keys, POINT client);
    void OnMouseMove(POINT client);
    void OnLeftButtonUp();
    void OnRightButtonDown();
    void OnRightButtonUp(WPARAM keys);
    void OnMouseWheel(WPARAM wParam);

private:
    enum Cursor : std::size_t { kArrow, kSizeAll, kSizeNorthSouth, kSizeNorthWestSouthEast, kSizeNorthEastSouthWest, kSizeWestEast };

    bool StartTurn(POINT client);
    void MoveWindowTo(POINT client);
    void TurnToCursor(POINT cursor);
    void HoverAt(POINT client);

    MainWindowHost& host_;
    SettingsRecord& settings_;
    CFramePresenter& presenter_;
    CInfoWindow& infoWindow_;
    CCommandHandler& commands_;
    DragKind drag_ = DragKind::None;
    POINT pressPoint_{};
    POINT grabPoint_{};
    std::array<HCURSOR, 6> cursors_{};
};

}  // namespace zs
