/*
 * StaticProcedure binds the object to its window through GWLP_USERDATA at WM_NCCREATE. Dispatch
 * runs HandleMessage under GuardedCall and falls back to DefWindowProcW when it gets no result. At
 * WM_NCDESTROY the object is unbound, then OnFinalMessage is called.
 */
#include "winui/window.h"

#include <exception>

#include "winui/text.h"

namespace zs::winui {

Window::~Window() {
    if (hwnd_ != nullptr) {
        // The derived part is gone: the messages of the destruction go to the default procedure.
        const HWND window = hwnd_;
        Unbind();
        ::DestroyWindow(window);
    }
}

// With the user data cleared, StaticProcedure finds no object and sends later messages to
// DefWindowProcW.
void Window::Unbind() {
    ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    hwnd_ = nullptr;
}

bool Window::RegisterWindowClass(WNDCLASSEXW windowClass) {
    windowClass.cbSize = sizeof windowClass;
    // Create depends on this procedure: the this it passes as the creation parameter is read back
    // at WM_NCCREATE.
    windowClass.lpfnWndProc = &Window::StaticProcedure;
    return ::RegisterClassExW(&windowClass) != 0;
}

bool Window::Create(const wchar_t* className, const wchar_t* title, DWORD style, DWORD exStyle, int x, int y,
                    int width, int height, HWND parent, HMENU menu) {
    // hwnd_ is already set inside this call, at WM_NCCREATE.
    const HWND created = ::CreateWindowExW(exStyle, className, title, style, x, y, width, height, parent, menu,
                                           ::GetModuleHandleW(nullptr), this);
    return created != nullptr;
}

void Window::Destroy() {
    if (hwnd_ != nullptr) {
        ::DestroyWindow(hwnd_);
    }
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefaultProcessing(message, wParam, lParam);
}

LRESULT Window::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT Window::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    // With no result, as when the handler failed, the message gets the default handling.
    if (const auto result = GuardedCall(errorReporter_, hwnd_, [&] { return HandleMessage(message, wParam, lParam); })) {
        return *result;
    }
    return ::DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Window::StaticProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* self = nullptr;
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        self = static_cast<Window*>(create->lpCreateParams);
        self->hwnd_ = hwnd;
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<Window*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    }
    // Messages before WM_NCCREATE and after Unbind find no object.
    if (self == nullptr) {
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    }
    const LRESULT result = self->Dispatch(message, wParam, lParam);
    // The handle check skips an object that is already unbound; self is not touched after
    // OnFinalMessage.
    if (message == WM_NCDESTROY && self->hwnd_ == hwnd) {
        self->Unbind();
        self->OnFinalMessage();
    }
    return result;
}

}  // namespace zs::winui
