#pragma once

#include <windows.h>

namespace zs::winui {

// Sets (or moves) the window's timer id to fire after delayMs. Where Windows has coalescable
// timers (Windows 8 and later, looked up at run time), the system may delay it by up to
// toleranceMs to wake together with others; elsewhere it is an ordinary timer. Returns the id, or
// 0 when no timer could be set.
UINT_PTR SetWakeupTimer(HWND window, UINT_PTR id, UINT delayMs, ULONG toleranceMs);

}  // namespace zs::winui
