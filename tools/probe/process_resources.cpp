/*
 * Prints what one process holds: its GUI object counts, a count of its windows, its kernel handle
 * count and its memory use. The window count passes a WindowCount, carrying the pid and a running
 * total, through LPARAM. EnumWindows and a separate walk of message-only windows share one
 * callback. That callback keeps the windows whose owning process id matches and adds each one's
 * descendants through EnumChildWindows.
 */
#include "process_resources.h"

#include <psapi.h>

#include <memory>
#include <type_traits>

#include "output.h"

namespace zs::probe {
namespace {

struct HandleCloser {
  void operator()(HANDLE h) const { CloseHandle(h); }
};
using ProcessHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

struct WindowCount {
  DWORD pid = 0;
  long long windows = 0;
};

BOOL CALLBACK CountChild(HWND, LPARAM data) {
  ++reinterpret_cast<WindowCount*>(data)->windows;
  return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND hwnd, LPARAM data) {
  auto* count = reinterpret_cast<WindowCount*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(hwnd, &owner);
  if (owner == count->pid) {
    ++count->windows;
    EnumChildWindows(hwnd, CountChild, data);  // every descendant, not only the children
  }
  return TRUE;
}

// Message-only windows are not top-level windows to EnumWindows: walk them apart.
void CountMessageOnly(WindowCount& count) {
  for (HWND hwnd = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); hwnd != nullptr;
       hwnd = FindWindowExW(HWND_MESSAGE, hwnd, nullptr, nullptr)) {
    CountTopLevel(hwnd, reinterpret_cast<LPARAM>(&count));
  }
}

}  // namespace

bool PrintProcessResources(DWORD pid) {
  const ProcessHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid));
  if (!process) {
    PrintError("cannot open the process");
    return false;
  }
  const DWORD gdi = GetGuiResources(process.get(), GR_GDIOBJECTS);
  // GetLastError is read right after the first call, before the second call can overwrite it. A
  // zero count together with ERROR_CALL_NOT_IMPLEMENTED means the system keeps no such counts, and
  // then both gdi and user print -1.
  const DWORD gdiError = gdi == 0 ? GetLastError() : ERROR_SUCCESS;
  const DWORD user = GetGuiResources(process.get(), GR_USEROBJECTS);
  PrintValue("gdi", gdiError == ERROR_CALL_NOT_IMPLEMENTED ? -1LL : static_cast<long long>(gdi));
  PrintValue("user", gdiError == ERROR_CALL_NOT_IMPLEMENTED ? -1LL : static_cast<long long>(user));

  WindowCount windows{pid, 0};
  EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&windows));
  CountMessageOnly(windows);
  PrintValue("windows", windows.windows);

  DWORD handles = 0;
  // -1 when the handle count cannot be read.
  PrintValue("handles", GetProcessHandleCount(process.get(), &handles) ? static_cast<long long>(handles) : -1LL);

  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof memory;
  // The larger EX structure goes through the base-type pointer with its own size, so PrivateUsage
  // is filled in as well. Byte values are divided down to whole kilobytes.
  if (GetProcessMemoryInfo(process.get(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory)) {
    PrintValue("private_kb", static_cast<long long>(memory.PrivateUsage / 1024));
    PrintValue("working_set_kb", static_cast<long long>(memory.WorkingSetSize / 1024));
  } else {
    PrintValue("private_kb", -1LL);
    PrintValue("working_set_kb", -1LL);
  }
  // True once the process could be opened, even if some values were printed as -1.
  return true;
}

}  // namespace zs::probe
