#include "window_lookup.h"

#include "text.h"

namespace zs::probe {

namespace {

struct Search {
  const std::wstring* caption;
  std::vector<TopLevelWindow> found;
};

BOOL CALLBACK CollectMatching(HWND hwnd, LPARAM context) {
  auto& search = *reinterpret_cast<Search*>(context);
  if (WindowText(hwnd) == *search.caption) {
    search.found.push_back({hwnd, IsWindowVisible(hwnd) != FALSE});
  }
  return TRUE;
}

}  // namespace

std::wstring WindowText(HWND hwnd) {
  // GetWindowTextW reads a top-level caption without sending a message, so a hung program cannot
  // block the probe here.
  wchar_t buffer[512] = {};
  const int length = GetWindowTextW(hwnd, buffer, static_cast<int>(std::size(buffer)));
  return std::wstring(buffer, static_cast<std::size_t>(length > 0 ? length : 0));
}

std::wstring ClassName(HWND hwnd) {
  wchar_t buffer[256] = {};
  const int length = GetClassNameW(hwnd, buffer, static_cast<int>(std::size(buffer)));
  return std::wstring(buffer, static_cast<std::size_t>(length > 0 ? length : 0));
}

std::vector<TopLevelWindow> FindAllByCaption(const std::wstring& caption) {
  Search search{&caption, {}};
  EnumWindows(CollectMatching, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindByCaption(const std::wstring& caption) {
  if (caption.size() > 2 && caption[0] == L'0' && (caption[1] == L'x' || caption[1] == L'X')) {
    if (const auto value = ParseNumber(caption)) {
      const auto hwnd = reinterpret_cast<HWND>(static_cast<std::intptr_t>(*value));
      if (IsWindow(hwnd)) {
        return hwnd;
      }
    }
  }
  const auto found = FindAllByCaption(caption);
  for (const auto& window : found) {
    if (window.visible) {
      return window.hwnd;
    }
  }
  return found.empty() ? nullptr : found.front().hwnd;
}

HWND WaitForVisible(const std::wstring& caption, double seconds) {
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000.0);
  for (;;) {
    for (const auto& window : FindAllByCaption(caption)) {
      if (window.visible) {
        return window.hwnd;
      }
    }
    if (GetTickCount64() >= deadline) {
      return nullptr;
    }
    Sleep(20);
  }
}

bool WaitUntilSettled(HWND hwnd, unsigned quiet_ms, double seconds) {
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000.0);
  RECT last{};
  ULONGLONG stable_since = 0;
  for (;;) {
    const ULONGLONG now = GetTickCount64();
    RECT rect{};
    const bool visible = IsWindow(hwnd) && IsWindowVisible(hwnd) && GetWindowRect(hwnd, &rect);
    if (!visible || !EqualRect(&rect, &last)) {
      stable_since = now;
      last = rect;
    } else if (now - stable_since >= quiet_ms) {
      return true;
    }
    if (now >= deadline || !IsWindow(hwnd)) {
      return false;
    }
    Sleep(20);
  }
}

}  // namespace zs::probe
