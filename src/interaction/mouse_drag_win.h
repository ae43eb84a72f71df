// The main window's mouse: a left drag moves the window, turns the globe (Ctrl on the disc) or
// resizes it (on the globe's rim, or by the Mercator window's frame); resting on a marker shows the
// information window; the right button opens the menu or switches the view; the wheel turns the
// Earth, or with Alt steps the shown moment; over the globe the cursor tells which of these a press would start.
#pragma once

#include <windows.h>

#include <array>

#include "interaction/main_window_host_win.h"
#include "interaction/resize_band_win.h"
#include "model/program_model.h"
#include "winui/handles.h"

namespace zs {

enum class DragKind {
    None,
    Move,  // the window follows the cursor
    Turn,  // the grabbed surface point follows the cursor
    Resize,  // a rubber band follows the cursor; the window takes it at the release
};

class CMouseDrag {
public:
    CMouseDrag(MainWindowHost& host, const ProgramModel& model) : host_(host), model_(model) {}

    // The system's cursors, and our turn cursor at the cursor size of the window's DPI.
    void LoadCursors(int dpi);
    bool InProgress() const { return drag_ != DragKind::None; }
    DragKind Drag() const { return drag_; }

    void OnLeftButtonDown(WPARAM keys, POINT client);
    void OnMouseMove(POINT client);
    void OnLeftButtonUp();
    void OnRightButtonDown();
    void OnRightButtonUp(WPARAM keys);
    void OnMouseWheel(WPARAM wParam);
    // The release of Alt after Alt with the wheel: true (once) when the wheel stepped the time
    // while Alt was down, so the release does not open the menu.
    bool TakeAltWheelRelease();
    // A press on the Mercator window's sizing border starts our own resize; true when it did (the
    // press then gets no default processing, so the system's sizing never starts).
    bool OnNonClientLeftButtonDown(WPARAM hitTest);
    // WM_SETCURSOR over the globe: true when a cursor was set.
    bool OnSetCursor(WPARAM wParam, LPARAM lParam);
    // Esc, or the capture taken away, during a resize: the band goes and nothing changes. True
    // when a resize was dropped.
    bool CancelResize();

private:
    enum Cursor : std::size_t { kArrow, kSizeAll, kSizeNorthSouth, kSizeNorthWestSouthEast, kSizeNorthEastSouthWest, kSizeWestEast };

    bool StartTurn(POINT client);
    bool StartRimResize(POINT client);
    void FinishResize();
    void MoveWindowTo(POINT client);
    void TurnToCursor(POINT cursor);
    void HoverAt(POINT client);

    bool IsGlobe() const { return model_.Settings().IsGlobe(); }

    MainWindowHost& host_;
    const ProgramModel& model_;
    DragKind drag_ = DragKind::None;
    POINT pressPoint_{};
    POINT grabPoint_{};
    std::array<HCURSOR, 6> cursors_{};
    winui::UniqueCursor turnCursor_;
    CResizeBand band_;
    // Wheel movement with Alt not yet a whole notch (high-resolution wheels send less).
    int timeWheelDelta_ = 0;
    bool altWheelUsed_ = false;
};

}  // namespace zs
