// A plain top-level window for tests of the main window's collaborators, destroyed with the test.
#pragma once

#include <windows.h>

namespace zs::test {

class TestWindow {
public:
    explicit TestWindow(HWND owner = nullptr, DWORD style = WS_POPUP) {
        // The function-local static registers the class once per process; every later TestWindow
        // reuses it.
        static const ATOM registered = [] {
            WNDCLASSEXW windowClass{};
            windowClass.cbSize = sizeof windowClass;
            windowClass.lpfnWndProc = ::DefWindowProcW;
            windowClass.hInstance = ::GetModuleHandleW(nullptr);
            windowClass.lpszClassName = L"ZonescapeCollaboratorTest";
            return ::RegisterClassExW(&windowClass);
        }();
        // The atom is kept only so the registering lambda runs; the cast silences the
        // unused-variable warning.
        static_cast<void>(registered);
        // A non-null owner makes an owned window, as the taskbar-button tests need; if creation
        // fails, hwnd_ stays null.
        hwnd_ = ::CreateWindowExW(0, L"ZonescapeCollaboratorTest", L"test", style, 10, 10, 50, 50, owner, nullptr,
                                  ::GetModuleHandleW(nullptr), nullptr);
    }
    ~TestWindow() { ::DestroyWindow(hwnd_); }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    HWND get() const { return hwnd_; }

private:
    HWND hwnd_ = nullptr;
};

// Reads the extended style bits, for example to test WS_EX_TOPMOST or WS_EX_APPWINDOW.
inline LONG_PTR ExStyle(HWND window) {
    return ::GetWindowLongPtrW(window, GWL_EXSTYLE);
}

}  // namespace zs::test
