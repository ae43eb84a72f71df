/*
 * Runs a modal dialog from a resource template and sends its messages to an object. DoModal passes
 * the object's pointer as the creation parameter. StaticProcedure stores it in DWLP_USER at
 * WM_INITDIALOG and looks it up for every later message. Each message reaches the virtual
 * HandleMessage through GuardedCall, and the binding is cleared at WM_NCDESTROY.
 */
#include "winui/dialog.h"

#include <exception>

#include "winui/text.h"

namespace zs::winui {

INT_PTR Dialog::DoModal(HWND owner) {
    return ::DialogBoxParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId_), owner,
                             &Dialog::StaticProcedure, reinterpret_cast<LPARAM>(this));
}

INT_PTR Dialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            return OnInitDialog();
        case WM_COMMAND:
            // The low word of wParam is the command id, the high word is the notification code,
            // and lParam is the sending control.
            return OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)) ? TRUE : FALSE;
        default:
            return FALSE;
    }
}

bool Dialog::OnCommand(WORD id, WORD /*notification*/, HWND /*control*/) {
    if (id == IDOK || id == IDCANCEL) {
        ::EndDialog(hwnd_, id);
        return true;
    }
    return false;
}

INT_PTR CALLBACK Dialog::StaticProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Dialog* self = nullptr;
    // Messages that arrive before WM_INITDIALOG find DWLP_USER still zero and get FALSE, meaning
    // they are not handled.
    if (message == WM_INITDIALOG) {
        self = reinterpret_cast<Dialog*>(lParam);
        self->hwnd_ = hwnd;
        ::SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    } else {
        self = reinterpret_cast<Dialog*>(::GetWindowLongPtrW(hwnd, DWLP_USER));
    }
    if (self == nullptr) {
        return FALSE;
    }
    // If the handler throws, the failure is reported and FALSE is returned, so the dialog manager
    // does its default processing.
    const INT_PTR result =
        GuardedCall(self->errorReporter_, hwnd, [&] { return self->HandleMessage(message, wParam, lParam); })
            .value_or(FALSE);
    // The stored pointer is cleared so that no message after destruction reaches the object, and
    // Handle() returns null afterwards.
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(hwnd, DWLP_USER, 0);
        self->hwnd_ = nullptr;
    }
    return result;
}

}  // namespace zs::winui
