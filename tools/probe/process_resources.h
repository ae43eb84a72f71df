#pragma once
// What a process holds, for the soak run: its GDI and USER object counts as Windows reports them,
// its windows counted one by one (the count Wine gives where GetGuiResources says nothing), its
// kernel handles and its memory.
#include <windows.h>

namespace zs::probe {

// Prints gdi=, user= (GetGuiResources), windows= (top-level windows of the process and all their
// descendants), handles= (GetProcessHandleCount) and private_kb=, working_set_kb=
// (GetProcessMemoryInfo); a count the system cannot give is printed as -1. Returns false when the
// process cannot be opened.
bool PrintProcessResources(DWORD pid);

}  // namespace zs::probe
