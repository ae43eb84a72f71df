#pragma once
// Stands in for a running first instance of the program, for tests of the second-start hand-over.

namespace zs::probe {

// Holds the instance mutex, shows a top-level window with the program's caption and reports, one
// line each: ready=1 once it waits, every WM_COMMAND as "WM_COMMAND wparam lparam", changes of
// foreground=0/1, and exit=timeout or exit=close. Returns the process exit code: 0, or 3 when the
// mutex is already held by another process or the window cannot be created.
int RunFakeInstance(double seconds);

}  // namespace zs::probe
