#include "fake_instance.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "output.h"
#include "text.h"

namespace zs::probe {

namespace {

constexpr wchar_t kMutexName[] = L"ZonescapeMutex";
constexpr wchar_t kCaption[] = L"Zonescape";
// The stand-in registers the program's own window class, which a second start and the installer
// look for; the foreign window a class of its own under the same caption.
constexpr wchar_t kClassName[] = L"ZonescapeWindow";
constexpr wchar_t kForeignClassName[] = L"ZsProbeForeignWindow";
constexpr UINT_PTR kForegroundTimer = 1;
constexpr UINT_PTR kLifetimeTimer = 2;
constexpr UINT kForegroundPollMs = 50;

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

// Releases the mutex before the handle is closed, as the program's own instance object does.
struct OwnedMutex {
  UniqueHandle handle;
  OwnedMutex(const OwnedMutex&) = delete;
  OwnedMutex& operator=(const OwnedMutex&) = delete;
  explicit OwnedMutex(HANDLE h) : handle(h) {}
  ~OwnedMutex() {
    if (handle) {
      ReleaseMutex(handle.get());
    }
  }
};

struct FakeWindowState {
  bool foreground = false;
};

void ReportForeground(HWND hwnd, FakeWindowState& state) {
  const bool now = GetForegroundWindow() == hwnd;
  if (now != state.foreground) {
    state.foreground = now;
    PrintValue("foreground", now ? 1 : 0);
  }
}

LRESULT CALLBACK FakeWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* state = reinterpret_cast<FakeWindowState*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (message) {
    case WM_COMMAND:
      PrintLine("WM_COMMAND " + std::to_string(wparam) + " " + std::to_string(static_cast<long long>(lparam)));
      return 0;
    case WM_TIMER:
      if (wparam == kForegroundTimer && state != nullptr) {
        ReportForeground(hwnd, *state);
      } else if (wparam == kLifetimeTimer) {
        PrintValue("exit", "timeout");
        DestroyWindow(hwnd);
      }
      return 0;
    case WM_CLOSE:
      PrintValue("exit", "close");
      DestroyWindow(hwnd);
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      PostQuitMessage(0);
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

int RunFakeInstance(double seconds, bool foreign) {
  // A foreign window (another program's, captioned "Zonescape") holds no mutex.
  OwnedMutex mutex(foreign ? nullptr : CreateMutexW(nullptr, TRUE, kMutexName));
  if (!foreign && (!mutex.handle || GetLastError() == ERROR_ALREADY_EXISTS)) {
    PrintError("the instance mutex is already held by another process");
    return 3;
  }
  const wchar_t* const class_name = foreign ? kForeignClassName : kClassName;
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = FakeWindowProc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  window_class.lpszClassName = class_name;
  if (RegisterClassExW(&window_class) == 0) {
    PrintError("cannot register the window class");
    return 3;
  }
  FakeWindowState state;
  // Placed away from the top-left corner, where the real program's window would be.
  const HWND hwnd = CreateWindowExW(0, class_name, kCaption, WS_OVERLAPPEDWINDOW, 600, 400, 240, 120,
                                    nullptr, nullptr, instance, &state);
  if (hwnd == nullptr) {
    PrintError("cannot create the window");
    return 3;
  }
  // Not activated, so that a hand-over that brings it to the front shows as foreground=1.
  ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  UpdateWindow(hwnd);
  PrintValue("hwnd", Hex(reinterpret_cast<std::uintptr_t>(hwnd)));
  PrintValue("foreground", GetForegroundWindow() == hwnd ? 1 : 0);
  state.foreground = GetForegroundWindow() == hwnd;
  SetTimer(hwnd, kForegroundTimer, kForegroundPollMs, nullptr);
  SetTimer(hwnd, kLifetimeTimer, static_cast<UINT>(seconds * 1000.0), nullptr);
  PrintValue("ready", 1);
  MSG msg{};
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

}  // namespace zs::probe
