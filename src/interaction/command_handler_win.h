// The main window's commands, from the menu, the accelerator keys and the mouse gestures that
// share them: each asks for an edit of the program's state, or asks the main window for a dialog.
#pragma once

#include <windows.h>

#include <cstdint>

#include "interaction/main_window_host_win.h"
#include "model/program_model.h"

namespace zs {

class CCommandHandler {
public:
    CCommandHandler(MainWindowHost& host, const ProgramModel& model) : host_(host), model_(model) {}

    // False for a command that is not the main window's.
    bool Execute(UINT command);
    // After the system's own handling: maximising shows the largest Earth, restoring brings back
    // the size before.
    void AfterSystemCommand(WPARAM command);
    // Moves the shown moment by seconds (negative: back).
    void StepTime(std::int64_t seconds);

private:
    void ChangeMagnificationBy(double step);
    void Nudge(UINT command);

    MainWindowHost& host_;
    const ProgramModel& model_;
    double savedMagnification_ = -1.0;
};

}  // namespace zs
