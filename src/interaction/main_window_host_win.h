// What the main window's collaborators ask of the main window they serve. The main window
// implements it; the collaborators hold no other collaborator and never reach into its members.
// They read the program's state (ProgramModel) through a const reference and change it only by
// Apply, after which the main window does what the change asks (redraw, save, window level...).
#pragma once

#include <windows.h>

#include "model/edits.h"
#include "render/frame_renderer_win.h"

namespace zs {

// The view centre a frame was drawn at (the sub-solar point while the view follows the sun), where
// nudging and turning start from.
inline ViewCentre DrawnCentre(const CFrameRenderer& frame) {
    return frame.DrawnCentre();
}

class MainWindowHost {
public:
    virtual HWND Window() const = 0;
    // Changes the program's state; the main window then acts on the edit's effects, the one path
    // by which the picture is drawn again.
    virtual void Apply(Edit edit) = 0;

    // The frame on screen, or null before the first usable frame and after a failed update.
    virtual const CFrameRenderer* Frame() const = 0;
    // The ring along the globe's rim where a drag resizes (null for the map).
    virtual HRGN RimRegion() const = 0;
    virtual bool LayeredWindowsAvailable() const = 0;
    // The frame and menu around the map's picture (CFramePresenter::FrameExtra).
    virtual SIZE FrameExtra() const = 0;
    // Translucent while the user moves the globe, so they see where it goes.
    virtual void SetMoving(bool moving) = 0;
    // The window was moved: its place goes into the settings.
    virtual void RecordWindowPlace() = 0;

    // The information window: over a marker (hot in client coordinates), over a point of the
    // Earth (degrees), or away.
    virtual void ShowMarkerInformation(const RECT& hot, int locationIndex) = 0;
    virtual void ShowPointInformation(double latitude, double longitude) = 0;
    virtual void HideInformation() = 0;

    // Opens the settings sheet, or brings the open one forward.
    virtual void OpenSettings() = 0;
    virtual bool SettingsOpen() const = 0;
    // Finds a place by name and adds it to the user's shown locations.
    virtual void AddCity() = 0;
    virtual void ShowAbout() = 0;
    virtual void ShowHelp() = 0;
    virtual void ShowPopupMenu(POINT screenPoint) = 0;

protected:
    ~MainWindowHost() = default;
};

}  // namespace zs
