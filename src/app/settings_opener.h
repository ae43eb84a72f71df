// Opens the settings sheet (one at a time) and the Add a City finder, and hands what the user
// accepted back to the main window as an edit. The sheet and its pages work on value copies of
// the settings and the location list, taken from the model when the sheet opens; only the Time
// Display page's clicks reach the model at once.
#pragma once

#include <windows.h>

#include "app/program_paths.h"
#include "clock/displayed_moment.h"
#include "dialogs/configure_sheet_win.h"
#include "interaction/main_window_host_win.h"
#include "model/program_model.h"

namespace zs {

class CSettingsOpener {
public:
    CSettingsOpener(MainWindowHost& host, const ProgramModel& model, const ProgramPaths& paths)
        : host_(host), model_(model), paths_(paths) {}

    bool IsOpen() const { return open_; }
    // Restores a minimised window; brings an open sheet forward, or runs the sheet modally. On OK
    // the pages' values replace the window's settings and list (saved, redrawn, the window level
    // applied); on "E&xit" the program closes in the ordinary way.
    void Open();
    // Runs Add a City and adds the place taken to the user's list (or ticks it when it is there
    // already), then saves and redraws as OK on the sheet does. While the sheet is open it is
    // brought forward instead: its working copy of the list would overwrite the addition.
    void AddCity();

private:
    MainWindowHost& host_;
    const ProgramModel& model_;
    const ProgramPaths& paths_;
    const CConfigurePropertySheet* sheet_ = nullptr;  // the running sheet, owned by Open
    bool open_ = false;
};

}  // namespace zs
