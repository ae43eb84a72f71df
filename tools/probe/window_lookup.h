#pragma once
// Finding top-level windows by their exact caption, across processes.
#include <windows.h>

#include <string>
#include <vector>

namespace zs::probe {

struct TopLevelWindow {
  HWND hwnd = nullptr;
  bool visible = false;
};

// Every top-level window whose caption is exactly `caption`, in Z order.
std::vector<TopLevelWindow> FindAllByCaption(const std::wstring& caption);

// The window a test means by a caption: the first visible match, else the first hidden one (a
// program may keep hidden helper windows with the same caption). A caption of the form 0x1234 that
// names an existing window selects that window directly.
HWND FindByCaption(const std::wstring& caption);

// Polls until a visible window with the caption exists or the time runs out.
HWND WaitForVisible(const std::wstring& caption, double seconds);

// Polls until the window has stayed visible with the same rectangle for `quiet_ms`, or the time
// runs out; reports whether it settled. A program may hide and show its window again right after
// the first show (changing its taskbar button), which a test must not mistake for its final state.
bool WaitUntilSettled(HWND hwnd, unsigned quiet_ms, double seconds);

std::wstring WindowText(HWND hwnd);
std::wstring ClassName(HWND hwnd);

}  // namespace zs::probe
