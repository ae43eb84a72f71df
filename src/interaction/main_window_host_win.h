// What the interaction handlers ask of the main window they serve. The main window implements it;
// the handlers never reach into its members.
#pragma once

#include <windows.h>

namespace zs {

class MainWindowHost {
public:
    virtual HWND Window() const = 0;
    // Rebuilds the picture (the one path by which it changes).
    virtual void UpdateDisplay(bool waitCursor) = 0;
    // Opens the settings sheet, or brings the open one forward.
    virtual void OpenSettings() = 0;
    virtual bool SettingsOpen() const = 0;
    // Finds a place by name and adds it to the user's shown locations.
    virtual void AddCity() = 0;
    virtual void ShowAbout() = 0;
    virtual void ShowHelp() = 0;
    virtual void ShowPopupMenu(POINT screenPoint) = 0;
    // Writes the settings and the user's locations now; locationsChanged: the user handed back a
    // list of their own, to be kept even where the list at start-up did not load.
    virtual void SaveUserData(bool locationsChanged) = 0;

protected:
    ~MainWindowHost() = default;
};

}  // namespace zs
