// Functions that only some Windows versions have, looked up at run time so that the program still
// starts without them. Their DLLs are loaded from the system folder alone: a bare name would also
// search the program's own folder and the current one first, where a planted file of the same name
// would be run in our place.
#pragma once

#include <windows.h>

namespace zs::winui {

// A DLL of the system folder (name without a path, e.g. L"shcore.dll"), kept loaded for the rest
// of the run; nullptr when the system has none of that name.
HMODULE LoadSystemLibrary(const wchar_t* name);

// An exported function of a system DLL, or nullptr where the DLL or the function is absent. Each
// call loads and looks up again: callers keep the answer (a function-local static const).
template <typename Function>
Function SystemFunction(const wchar_t* libraryName, const char* functionName) {
    const HMODULE library = LoadSystemLibrary(libraryName);
    if (library == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(library, functionName)));
}

// SetLayeredWindowAttributes (Windows 2000 and later): null where layered windows do not exist.
using SetLayeredWindowAttributesFunction = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
SetLayeredWindowAttributesFunction LayeredWindowAttributes();

}  // namespace zs::winui
