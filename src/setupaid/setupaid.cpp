// The installer's helper library: start a program from a command line, find a window by caption.
// Every export is stdcall with three pointer-sized arguments, as the installer's plug-in calling
// convention passes them; the leading ones an export does not need are ignored. The .def file exports them without
// decoration. LaunchApp and MyFindWindow keep their first form; the installer itself uses the
// wide forms beside them: a command line outside the code page, and the program's window found
// by its class, since any window (a folder's named after the program) can bear its caption.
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

// The same as LaunchApp for a UTF-16 command line. CreateProcessW may write into the line, so
// it is copied first.
BOOL WINAPI LaunchAppW(DWORD_PTR /*unused*/, DWORD_PTR /*unused*/, LPCWSTR commandLine) {
    if (commandLine == nullptr) {
        return FALSE;
    }
    const auto length = static_cast<size_t>(::lstrlenW(commandLine));
    const HANDLE heap = ::GetProcessHeap();
    auto* const line = static_cast<wchar_t*>(::HeapAlloc(heap, 0, (length + 1) * sizeof(wchar_t)));
    if (line == nullptr) {
        return FALSE;
    }
    ::CopyMemory(line, commandLine, (length + 1) * sizeof(wchar_t));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const BOOL started =
        ::CreateProcessW(nullptr, line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
    ::HeapFree(heap, 0, line);
    if (started) {
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    return started;
}

// The top-level window of a class (the program's main window), or null. A window is only taken
// while the program's instance mutex exists, so a leftover window of the class is not mistaken
// for a running program either.
HWND WINAPI FindProgramWindow(DWORD_PTR /*unused*/, LPCWSTR mutexName, LPCWSTR className) {
    if (mutexName != nullptr && mutexName[0] != L'\0') {
        const HANDLE mutex = ::OpenMutexW(SYNCHRONIZE, FALSE, mutexName);
        if (mutex == nullptr) {
            return nullptr;
        }
        ::CloseHandle(mutex);
    }
    return ::FindWindowW(className, nullptr);
}

}  // extern "C"
