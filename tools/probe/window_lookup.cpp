/*
 * Finds top-level windows by exact caption, by class name after a class: prefix, or by a 0x
 * handle. EnumWindows hands each window to a callback that fills a Search record. FindNamed
 * prefers a visible match over a hidden one. The two wait functions poll every 20 ms until a
 * GetTickCount64 deadline: one waits for a visible match, the other for a window whose rectangle
 * stops changing.
 */
#include "window_lookup.h"

#include <cwchar>
#include <string_view>

#include "text.h"

namespace zs::probe {

namespace {

constexpr std::wstring_view kClassPrefix = L"class:";

// Carries the name, with any prefix removed, and the match kind into the EnumWindows callback
// through its LPARAM, and collects matches in enumeration order.
struct Search {
  std::wstring text;
  bool by_class = false;
  std::vector<TopLevelWindow> found;
};

bool Matches(const Search& search, HWND hwnd) {
  // Class names compare without regard to case, as Windows registers them.
  return search.by_class ? _wcsicmp(ClassName(hwnd).c_str(), search.text.c_str()) == 0
                         : WindowText(hwnd) == search.text;
}

BOOL CALLBACK CollectMatching(HWND hwnd, LPARAM context) {
  auto& search = *reinterpret_cast<Search*>(context);
  if (Matches(search, hwnd)) {
    search.found.push_back({hwnd, IsWindowVisible(hwnd) != FALSE});
  }
  // Returning TRUE keeps the enumeration going, so every match is collected.
  return TRUE;
}

}  // namespace

std::wstring WindowText(HWND hwnd) {
  // GetWindowTextW reads a top-level caption without sending a message, so a hung program cannot
  // block the probe here.
  wchar_t buffer[512] = {};
  // Captions longer than 511 characters come back truncated, and a zero or failing length gives an
  // empty string.
  const int length = GetWindowTextW(hwnd, buffer, static_cast<int>(std::size(buffer)));
  return std::wstring(buffer, static_cast<std::size_t>(length > 0 ? length : 0));
}

std::wstring ClassName(HWND hwnd) {
  wchar_t buffer[256] = {};
  const int length = GetClassNameW(hwnd, buffer, static_cast<int>(std::size(buffer)));
  return std::wstring(buffer, static_cast<std::size_t>(length > 0 ? length : 0));
}

std::vector<TopLevelWindow> FindAllNamed(const std::wstring& name) {
  Search search;
  // "class:Edit" compares "Edit" against class names. Any other name must equal the caption
  // exactly, case included.
  if (name.starts_with(kClassPrefix)) {
    search.text = name.substr(kClassPrefix.size());
    search.by_class = true;
  } else {
    search.text = name;
  }
  EnumWindows(CollectMatching, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindNamed(const std::wstring& name) {
  // Only a name beginning with 0x is tried as a handle. If it does not parse or names no window,
  // it falls through to caption matching.
  if (name.size() > 2 && name[0] == L'0' && (name[1] == L'x' || name[1] == L'X')) {
    if (const auto value = ParseNumber(name)) {
      const auto hwnd = reinterpret_cast<HWND>(static_cast<std::intptr_t>(*value));
      if (IsWindow(hwnd)) {
        return hwnd;
      }
    }
  }
  const auto found = FindAllNamed(name);
  for (const auto& window : found) {
    if (window.visible) {
      return window.hwnd;
    }
  }
  return found.empty() ? nullptr : found.front().hwnd;
}

HWND WaitForVisible(const std::wstring& name, double seconds) {
  // Even with seconds of 0, the windows are searched once before giving up.
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000.0);
  for (;;) {
    for (const auto& window : FindAllNamed(name)) {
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
  // last starts as an empty rectangle, so the first visible sample with a nonempty rectangle
  // starts the quiet period.
  ULONGLONG stable_since = 0;
  for (;;) {
    const ULONGLONG now = GetTickCount64();
    RECT rect{};
    const bool visible = IsWindow(hwnd) && IsWindowVisible(hwnd) && GetWindowRect(hwnd, &rect);
    // A hidden, destroyed or moved window restarts the quiet period. With quiet_ms of 500, for
    // example, the rectangle must read the same on every 20 ms sample for 500 ms.
    if (!visible || !EqualRect(&rect, &last)) {
      stable_since = now;
      last = rect;
    } else if (now - stable_since >= quiet_ms) {
      return true;
    }
    // A destroyed window ends the wait at once with false, as does reaching the deadline.
    if (now >= deadline || !IsWindow(hwnd)) {
      return false;
    }
    Sleep(20);
  }
}

}  // namespace zs::probe
