#pragma once
// Stands in for a running first instance of the program, for tests of the second-start hand-over.

namespace zs::probe {

// Holds the instance mutex, shows a top-level window with the program's caption and reports, one
// line each: ready=1 once it waits, every WM_COMMAND as "WM_COMMAND wparam lparam", changes of
// foreground=0/1, and exit=timeout or exit=close. Returns the process exit code: 0, or 3 when the
// mutex is already held by another process or the window cannot be created.
// A window captioned "Zonescape" that logs the commands it gets: with the instance mutex and the
// program's window class, or (foreign) of another class without the mutex, as another program's.
int RunFakeInstance(double seconds, bool foreign);

}  // namespace zs::probe
