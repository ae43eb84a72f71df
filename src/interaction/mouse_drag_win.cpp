/*
 * Turns mouse input on the main window into one drag at a time, or into hovering. A left press
 * starts a turn (Ctrl on the globe's disc), a globe rim resize, or a window move, and captures the
 * mouse. Moves then go to that drag, or without one to marker and point information, and the
 * release ends it. band_ carries a resize's outline from StartGlobe or StartMercator to Finish,
 * after which FinishResize places the window and applies a new magnification. The map is resized
 * from its non-client border instead. The wheel steps time with Alt and nudges the view otherwise,
 * and all changes to program state go through host_.Apply.
 */
#include "interaction/mouse_drag_win.h"

#include <windowsx.h>

#include "clock/displayed_moment.h"
#include "geo/angles.h"
#include "geo/projection.h"
#include "model/navigation.h"
#include "interaction/resize_geometry.h"
#include "render/marker_hit_test.h"
#include "resources/resource.h"
#include "winui/dpi.h"

namespace zs {

void CMouseDrag::LoadCursors(int dpi) {
    // System cursors are shared and need no freeing; only the turn cursor, loaded from the
    // program's resources, is owned by turnCursor_.
    cursors_ = {::LoadCursorW(nullptr, IDC_ARROW),  ::LoadCursorW(nullptr, IDC_SIZEALL),
                ::LoadCursorW(nullptr, IDC_SIZENS), ::LoadCursorW(nullptr, IDC_SIZENWSE),
                ::LoadCursorW(nullptr, IDC_SIZENESW), ::LoadCursorW(nullptr, IDC_SIZEWE)};
    // Drawn at 32 by 32 for 96 DPI; the system stretches it to the size asked.
    turnCursor_.reset(static_cast<HCURSOR>(
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDC_CURSOR_TURN), IMAGE_CURSOR,
                     winui::SystemMetricForDpi(SM_CXCURSOR, dpi), winui::SystemMetricForDpi(SM_CYCURSOR, dpi), 0)));
}

void CMouseDrag::OnLeftButtonDown(WPARAM keys, POINT client) {
    // A second press during a drag is ignored, so the drag keeps its start point.
    if (InProgress()) {
        return;
    }
    // Move is the fallback; the checks below may turn it into Turn or Resize.
    drag_ = DragKind::Move;
    pressPoint_ = client;
    host_.HideInformation();
    ::SetCapture(host_.Window());
    if ((keys & MK_CONTROL) != 0 && (keys & MK_SHIFT) == 0) {
        // Ctrl on the disc turns the globe; anywhere else it moves the window, plainly.
        if (StartTurn(client)) {
            drag_ = DragKind::Turn;
        }
        return;
    }
    if (StartRimResize(client)) {
        drag_ = DragKind::Resize;
        return;
    }
    host_.SetMoving(true);
    ::SetCursor(cursors_[kSizeAll]);
}

bool CMouseDrag::StartTurn(POINT client) {
    const CFrameRenderer* frame = host_.Frame();
    // A point off the disc gives no latitude and longitude, so a Ctrl-press there starts no turn.
    if (!IsGlobe() || frame == nullptr || !ScreenToLatLong(client.x, client.y, frame->Geometry(), frame->Rotation())) {
        return false;
    }
    // The view is fixed at the centre just drawn, so while it follows the sun the turn starts from
    // the picture on screen.
    host_.Apply(edits::FixView{DrawnCentre(*frame)});
    grabPoint_ = client;
    return true;
}

void CMouseDrag::OnMouseMove(POINT client) {
    switch (drag_) {
        case DragKind::None:
            HoverAt(client);
            return;
        case DragKind::Move:
            host_.HideInformation();
            MoveWindowTo(client);
            return;
        case DragKind::Turn:
            host_.HideInformation();
            TurnToCursor(client);
            return;
        case DragKind::Resize: {
            // The band works in screen coordinates, as StartRimResize hands it.
            POINT cursor = client;
            ::ClientToScreen(host_.Window(), &cursor);
            band_.Follow(cursor);
            return;
        }
    }
}

void CMouseDrag::MoveWindowTo(POINT client) {
    const HWND window = host_.Window();
    // A burst of moves is handled once: the window jumps to the latest position.
    MSG queued{};
    // Another move still queued will bring this method back with a later point, so this one is
    // skipped.
    if (::PeekMessageW(&queued, window, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_NOREMOVE)) {
        return;
    }
    RECT rect{};
    ::GetWindowRect(window, &rect);
    ::SetWindowPos(window, nullptr, rect.left + client.x - pressPoint_.x, rect.top + client.y - pressPoint_.y, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    host_.RecordWindowPlace();
}

void CMouseDrag::TurnToCursor(POINT cursor) {
    if (cursor.x == grabPoint_.x && cursor.y == grabPoint_.y) {
        return;
    }
    const CFrameRenderer* frame = host_.Frame();
    const PixelPoint grab{static_cast<double>(grabPoint_.x), static_cast<double>(grabPoint_.y)};
    const PixelPoint now{static_cast<double>(cursor.x), static_cast<double>(cursor.y)};
    if (frame != nullptr) {
        host_.Apply(edits::TurnView{frame->Geometry(), frame->Rotation(), grab, now});
    }
    // Advanced even without a frame, so each TurnView turns only by the step since the last move.
    grabPoint_ = cursor;
}

void CMouseDrag::HoverAt(POINT client) {
    const CFrameRenderer* frame = host_.Frame();
    // Markers come before the open Earth: over a marker its location is shown, whatever lies
    // below.
    const MarkerHit* hit = frame != nullptr ? MarkerHitAt(frame->MarkerHits(), client.x, client.y) : nullptr;
    if (hit != nullptr) {
        host_.ShowMarkerInformation(RECT{hit->left, hit->top, hit->right, hit->bottom}, hit->locationIndex);
        return;
    }
    const std::optional<LatLong> point =
        frame != nullptr && model_.Settings().TimeAnywhere != 0 ? frame->LatLongAt(client) : std::nullopt;
    if (!point) {
        host_.HideInformation();
        return;
    }
    // The frame's coordinates are radians; the information window takes degrees.
    host_.ShowPointInformation(point->latitude * kRadiansToDegrees, point->longitude * kRadiansToDegrees);
}

void CMouseDrag::OnLeftButtonUp() {
    if (!InProgress()) {
        return;
    }
    if (drag_ == DragKind::Move) {
        host_.SetMoving(false);
    }
    if (drag_ == DragKind::Resize) {
        // FinishResize releases capture and clears drag_ itself.
        FinishResize();
        return;
    }
    ::SetCursor(cursors_[kArrow]);
    drag_ = DragKind::None;
    ::ReleaseCapture();
}

bool CMouseDrag::StartRimResize(POINT client) {
    const CFrameRenderer* frame = host_.Frame();
    const HRGN rim = host_.RimRegion();
    if (!IsGlobe() || frame == nullptr || rim == nullptr || !::PtInRegion(rim, client.x, client.y)) {
        return false;
    }
    const HWND window = host_.Window();
    POINT origin{};
    ::ClientToScreen(window, &origin);
    const RECT picture = frame->PictureRect();
    // The picture rectangle moved by the client origin's screen position, so disc and press point
    // share the band's screen coordinates.
    const PixelRect disc{picture.left + origin.x, picture.top + origin.y, picture.right + origin.x,
                        picture.bottom + origin.y};
    // A layered window hides what is drawn on the screen under it: the band goes into its frame too.
    const HDC frameDc = host_.LayeredWindowsAvailable() ? frame->DeviceContext() : nullptr;
    band_.StartGlobe(window, disc, POINT{client.x + origin.x, client.y + origin.y}, frameDc, origin);
    return true;
}

bool CMouseDrag::OnNonClientLeftButtonDown(WPARAM hitTest) {
    const auto zone = GripZoneFromHitTest(static_cast<int>(hitTest));
    // Only the map resizes from its border; false leaves the non-client press to the system.
    if (IsGlobe() || InProgress() || !zone) {
        return false;
    }
    drag_ = DragKind::Resize;
    host_.HideInformation();
    ::SetCapture(host_.Window());
    band_.StartMercator(host_.Window(), *zone);
    return true;
}

void CMouseDrag::FinishResize() {
    const bool globe = band_.IsGlobe();
    // Finish ends the band and gives its last rectangle; the kind is read before it.
    const PixelRect band = band_.Finish();
    drag_ = DragKind::None;
    ::ReleaseCapture();
    const CFrameRenderer* frame = host_.Frame();
    // With no frame there is no picture to compare against: the drag ends with no move and no new
    // magnification.
    if (frame == nullptr) {
        return;
    }
    const HWND window = host_.Window();
    const RECT picture = frame->PictureRect();
    if (globe) {
        // The disc's top-left lands on the band's; the window has the label margins around it.
        ::SetWindowPos(window, nullptr, band.left - picture.left, band.top - picture.top, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The globe's magnification follows the band's height against the disc's drawn height.
        host_.Apply(edits::SetMagnification{
            MagnificationForGlobeBand(model_.Settings().Magnification, band.Height(), picture.bottom - picture.top)});
    } else {
        ::SetWindowPos(window, nullptr, band.left, band.top, band.Width(), band.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        // The map's follows the band's width, less the frame and menu around the picture, against
        // the picture's width.
        host_.Apply(edits::SetMagnification{MagnificationForMercatorBand(
            model_.Settings().Magnification, band.Width(), host_.FrameExtra().cx, picture.right - picture.left)});
    }
}

bool CMouseDrag::CancelResize() {
    if (drag_ != DragKind::Resize) {
        return false;
    }
    const bool globe = band_.IsGlobe();
    band_.Finish();
    drag_ = DragKind::None;
    ::ReleaseCapture();
    // For the globe the whole client is invalidated, without erasing, so it is painted again once
    // the band is gone.
    if (globe) {
        ::InvalidateRect(host_.Window(), nullptr, FALSE);
    }
    return true;
}

bool CMouseDrag::OnSetCursor(WPARAM wParam, LPARAM lParam) {
    const HWND window = host_.Window();
    const CFrameRenderer* frame = host_.Frame();
    // False lets the system pick the cursor: on the map, over another window or outside the client
    // area.
    if (!IsGlobe() || reinterpret_cast<HWND>(wParam) != window || LOWORD(lParam) != HTCLIENT ||
        frame == nullptr) {
        return false;
    }
    POINT cursor{};
    ::GetCursorPos(&cursor);
    ::ScreenToClient(window, &cursor);
    // A negative key state means Ctrl is down now.
    if (::GetKeyState(VK_CONTROL) < 0) {
        // Where a Ctrl-press would turn the globe.
        const bool onDisc = ScreenToLatLong(cursor.x, cursor.y, frame->Geometry(), frame->Rotation()).has_value();
        ::SetCursor(onDisc && turnCursor_ ? turnCursor_.get() : cursors_[kArrow]);
        return true;
    }
    const HRGN rim = host_.RimRegion();
    // On the rim the sizing arrow follows where on the disc's edge the cursor is.
    if (rim != nullptr && ::PtInRegion(rim, cursor.x, cursor.y)) {
        const RECT picture = frame->PictureRect();
        const PixelRect disc{picture.left, picture.top, picture.right, picture.bottom};
        switch (SizeCursorForRimPoint(disc, cursor.x, cursor.y)) {
            case SizeCursor::kNorthSouth: ::SetCursor(cursors_[kSizeNorthSouth]); break;
            case SizeCursor::kWestEast: ::SetCursor(cursors_[kSizeWestEast]); break;
            case SizeCursor::kNorthWestSouthEast: ::SetCursor(cursors_[kSizeNorthWestSouthEast]); break;
            case SizeCursor::kNorthEastSouthWest: ::SetCursor(cursors_[kSizeNorthEastSouthWest]); break;
        }
        return true;
    }
    ::SetCursor(cursors_[kArrow]);
    return true;
}

void CMouseDrag::OnRightButtonDown() {
    host_.HideInformation();
}

void CMouseDrag::OnRightButtonUp(WPARAM keys) {
    const bool shift = (keys & MK_SHIFT) != 0;
    const bool control = (keys & MK_CONTROL) != 0;
    // Both keys together have no meaning, so only a beep answers.
    if (shift && control) {
        ::MessageBeep(MB_ICONERROR);
    } else if (shift) {
        host_.Apply(edits::FlipSetting{ID_VIEW_FROM});
    } else if (control) {
        host_.Apply(edits::FlipSetting{ID_VIEW_TYPE});
    } else {
        POINT cursor{};
        ::GetCursorPos(&cursor);
        host_.ShowPopupMenu(cursor);
    }
}

void CMouseDrag::OnMouseWheel(WPARAM wParam) {
    // Alt down, so the wheel steps time rather than the view.
    if (::GetKeyState(VK_MENU) < 0) {
        // 15 minutes a notch, later when turned forward.
        altWheelUsed_ = true;
        timeWheelDelta_ += GET_WHEEL_DELTA_WPARAM(wParam);
        // Part notches build up across messages: three deltas of 40 make 120, one notch. Division
        // truncates toward zero, so the remainder keeps its sign and backward turns count the same
        // way.
        const int notches = timeWheelDelta_ / WHEEL_DELTA;
        timeWheelDelta_ -= notches * WHEEL_DELTA;
        if (notches != 0) {
            host_.Apply(edits::StepMoment{notches * kQuarterHourStep});
        }
        return;
    }
    const WORD keys = GET_KEYSTATE_WPARAM(wParam);
    if ((keys & MK_CONTROL) != 0) {
        ::MessageBeep(MB_ICONERROR);
        return;
    }
    const CFrameRenderer* frame = host_.Frame();
    if (frame == nullptr) {
        return;
    }
    // 5 degrees a notch of 120.
    const double step = GET_WHEEL_DELTA_WPARAM(wParam) / 24.0;
    const bool shift = (keys & MK_SHIFT) != 0;
    host_.Apply(edits::NudgeView{DrawnCentre(*frame), shift ? step : 0.0, shift ? 0.0 : step});
}

// Whether the Alt wheel was used since the last call, cleared on each call.
bool CMouseDrag::TakeAltWheelRelease() {
    const bool used = altWheelUsed_;
    altWheelUsed_ = false;
    return used;
}

}  // namespace zs
