// The window base: one static window procedure binds the object at WM_NCCREATE and forwards every
// message to the virtual HandleMessage. No exception crosses the procedure: it is reported through
// the window's error reporter.
//
// The base destructor unbinds the object before it destroys a window that still exists, so no
// message reaches a half-destroyed object; a derived class that handles WM_DESTROY or
// WM_NCDESTROY calls Destroy() in its own destructor.
#pragma once

#include <windows.h>

#include <utility>

#include "winui/error_report.h"

namespace zs::winui {

class Window {
public:
    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND Handle() const { return hwnd_; }

    // Registers a class whose procedure is ours; the other fields come from the caller.
    static bool RegisterWindowClass(WNDCLASSEXW windowClass);

    bool Create(const wchar_t* className, const wchar_t* title, DWORD style, DWORD exStyle, int x, int y,
                int width, int height, HWND parent, HMENU menu);
    void Destroy();

    void SetErrorReporter(ErrorReporter reporter) { errorReporter_ = std::move(reporter); }

protected:
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam);
    // Called after WM_NCDESTROY, when the handle is gone.
    virtual void OnFinalMessage() {}

private:
    static LRESULT CALLBACK StaticProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    void Unbind();

    HWND hwnd_ = nullptr;
    ErrorReporter errorReporter_ = ShowErrorBox;
};

}  // namespace zs::winui
