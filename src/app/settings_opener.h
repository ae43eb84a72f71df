// Opens the settings sheet over the main window's live settings (one sheet at a time; the sheet
// copies them into its pages and back only on OK, the Time Display page writes at each click) and
// the Add a City finder, and applies what the user accepted in one place.
#pragma once

#include <windows.h>

#include "app/program_paths.h"
#include "clock/displayed_moment.h"
#include "dialogs/configure_sheet_win.h"
#include "interaction/main_window_host_win.h"
#include "interaction/window_level_win.h"
#include "settings/settings_record.h"
#include "timezones/collections.h"

namespace zs {

// How the sheet ended.
enum class SheetResult {
    Cancelled,
    Accepted,  // OK: the settings handed back replace the window's
    Exit,      // the sheet's button that abandons every change and ends the program
};

class CSettingsOpener {
public:
    // moment: the one the picture shows (the sheet's Locations page tells offsets at it); none,
    // the present.
    CSettingsOpener(MainWindowHost& host, SettingsRecord& settings, CLocations& locations, const CTimeZones& zones,
                    const ProgramPaths& paths, const CWindowLevel& windowLevel,
                    const DisplayedMoment* moment = nullptr)
        : host_(host), settings_(settings), locations_(locations), zones_(zones), paths_(paths),
          windowLevel_(windowLevel), moment_(moment) {}

    bool IsOpen() const { return open_; }
    // Restores a minimised window; brings an open sheet forward, or runs the sheet modally.
    void Open();
    // Runs Add a City and adds the place taken to the user's list (or ticks it when it is there
    // already), then saves and redraws as OK on the sheet does. While the sheet is open it is
    // brought forward instead: its working copy of the list would overwrite the addition.
    void AddCity();

private:
    SheetResult RunSheet();
    void ApplyAccepted(bool locationsChanged);

    MainWindowHost& host_;
    SettingsRecord& settings_;
    CLocations& locations_;
    const CTimeZones& zones_;
    const ProgramPaths& paths_;
    const CWindowLevel& windowLevel_;
    const DisplayedMoment* moment_;
    const CConfigurePropertySheet* sheet_ = nullptr;  // the running sheet, owned by RunSheet
    bool open_ = false;
};

}  // namespace zs
