#pragma once
// Finding top-level windows across processes by what a test names them: the exact caption, a
// handle (0x1234), or the window class (class:NAME) for windows without a caption, such as popups.
#include <windows.h>

#include <string>
#include <vector>

namespace zs::probe {

struct TopLevelWindow {
  HWND hwnd = nullptr;
  bool visible = false;
};

// Every top-level window that `name` matches (caption, or class:NAME), in Z order.
std::vector<TopLevelWindow> FindAllNamed(const std::wstring& name);

// The window a test means by a name: the first visible match, else the first hidden one (a program
// may keep hidden helper windows with the same caption). A name of the form 0x1234 that names an
// existing window selects that window directly.
HWND FindNamed(const std::wstring& name);

// Polls until a visible window with the name exists or the time runs out.
HWND WaitForVisible(const std::wstring& name, double seconds);

// Polls until the window has stayed visible with the same rectangle for `quiet_ms`, or the time
// runs out; reports whether it settled. A program may hide and show its window again right after
// the first show (changing its taskbar button), which a test must not mistake for its final state.
bool WaitUntilSettled(HWND hwnd, unsigned quiet_ms, double seconds);

std::wstring WindowText(HWND hwnd);
std::wstring ClassName(HWND hwnd);

}  // namespace zs::probe
