// The installer's helper library: start a program from a command line, find a window by caption.
// Both exports are stdcall with three 32-bit arguments, the first two unused, as the installer's
// plug-in calling convention passes them. The .def file exports them without decoration.
#include <windows.h>

extern "C" {

BOOL WINAPI LaunchApp(DWORD_PTR /*unused*/, DWORD_PTR /*unused*/, LPSTR commandLine) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const BOOL started = ::CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                          &startup, &process);
    if (started) {
        // The new program runs on its own; holding its handles would only leak them.
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    return started;
}

HWND WINAPI MyFindWindow(DWORD_PTR /*unused*/, DWORD_PTR /*unused*/, LPCSTR caption) {
    return ::FindWindowA(nullptr, caption);
}

}  // extern "C"
