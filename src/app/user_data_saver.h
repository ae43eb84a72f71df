// Saves the settings and the user's own locations, and never silently: a folder that cannot take
// them (read-only, protected, full) sends them to the user's own folder, said once; a save that
// fails everywhere is reported naming the file, the folder and the reason.
#pragma once

#include <windows.h>

#include "app/program_paths.h"
#include "settings/settings_record.h"
#include "timezones/collections.h"

namespace zs {

// Not the main window's caption: a second start looks for that one.
inline constexpr wchar_t kUserDataNoticeCaption[] = L"Zonescape Settings";

class CUserDataSaver {
public:
    explicit CUserDataSaver(ProgramPaths& paths) : paths_(paths) {}

    enum class Tell { User, Nobody };  // Nobody: Windows is ending the session, no box may wait

    // Saves the settings and, when locations is given, the user's list. On a move to the fallback
    // folder paths is changed for the rest of the run. Returns false when something was not saved.
    bool Save(HWND owner, const SettingsRecord& settings, const CLocations* locations, Tell tell);

private:
    ProgramPaths& paths_;
};

}  // namespace zs
