// The main window's commands, from the menu, the accelerator keys and the mouse gestures that
// share them: each changes the settings and redraws, or asks the main window for a dialog.
#pragma once

#include <windows.h>

#include <cstdint>

#include "clock/displayed_moment.h"
#include "interaction/main_window_host_win.h"
#include "interaction/window_level_win.h"
#include "render/frame_presenter_win.h"
#include "settings/settings_record.h"

namespace zs {

class CCommandHandler {
public:
    CCommandHandler(MainWindowHost& host, SettingsRecord& settings, DisplayedMoment& moment,
                    CFramePresenter& presenter, const CWindowLevel& windowLevel)
        : host_(host), settings_(settings), moment_(moment), presenter_(presenter), windowLevel_(windowLevel) {}

    // False for a command that is not the main window's.
    bool Execute(UINT command);
    // After the system's own handling: maximising shows the largest Earth, restoring brings back
    // the size before.
    void AfterSystemCommand(WPARAM command);
    // Moves the shown moment by seconds (negative: back) and redraws.
    void StepTime(std::int64_t seconds);

private:
    void ChangeMagnificationBy(double step);
    void Nudge(UINT command);

    MainWindowHost& host_;
    SettingsRecord& settings_;
    DisplayedMoment& moment_;
    CFramePresenter& presenter_;
    const CWindowLevel& windowLevel_;
    double savedMagnification_ = -1.0;
};

}  // namespace zs
