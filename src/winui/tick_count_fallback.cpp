// The toolchain's thread library (linked in by the C++ runtime for its locks) calls
// GetTickCount64, which Windows has only since Vista; imported as it is, the program would not
// start on the older Windows it is built for. This file, linked straight into each program, is
// where that call goes instead: to the system's function when it has one, else to GetTickCount.
// The library only measures short waits with it, which GetTickCount's wrap after 49.7 days of
// uptime cannot upset in a program that never waits on a timed lock.
#include <windows.h>

#include "winui/system_library.h"

namespace {

using TickCountFunction = ULONGLONG(WINAPI*)();

ULONGLONG WINAPI TickCount64() {
    static const auto system = zs::winui::SystemFunction<TickCountFunction>(L"kernel32.dll", "GetTickCount64");
    return system != nullptr ? system() : ::GetTickCount();
}

}  // namespace

// The import slot the library's call reads; defined here, the linker makes no import of it.
#if defined(__i386__)
extern "C" const TickCountFunction zsTickCount64Slot __asm__("__imp__GetTickCount64@0");
#else
extern "C" const TickCountFunction zsTickCount64Slot __asm__("__imp_GetTickCount64");
#endif
extern "C" const TickCountFunction zsTickCount64Slot = TickCount64;
