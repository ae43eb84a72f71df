/*
 * Sets a window timer through SetCoalescableTimer when the system exports it, else through
 * SetTimer; the lookup runs once and is kept in a static.
 */
#include "winui/timer.h"

#include "winui/system_library.h"

namespace zs::winui {

UINT_PTR SetWakeupTimer(HWND window, UINT_PTR id, UINT delayMs, ULONG toleranceMs) {
    using SetCoalescableTimerFunction = UINT_PTR(WINAPI*)(HWND, UINT_PTR, UINT, TIMERPROC, ULONG);
    static const auto setCoalescable =
        SystemFunction<SetCoalescableTimerFunction>(L"user32.dll", "SetCoalescableTimer");
    if (setCoalescable != nullptr) {
        // A zero from the coalescable call falls back to an ordinary timer.
        if (const UINT_PTR set = setCoalescable(window, id, delayMs, nullptr, toleranceMs); set != 0) {
            return set;
        }
    }
    return ::SetTimer(window, id, delayMs, nullptr);
}

}  // namespace zs::winui
