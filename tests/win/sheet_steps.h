// Drives the settings sheet from inside its modal loop: the steps run from the timer of a
// message-only window that holds them and fires once the sheet is up.
#pragma once

#include <windows.h>

#include <functional>
#include <utility>

namespace zs::test {

class SheetSteps {
public:
    explicit SheetSteps(std::function<void(HWND)> steps) : steps_(std::move(steps)) {
        holder_ = ::CreateWindowExW(0, L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    ::GetModuleHandleW(nullptr), nullptr);
        ::SetWindowLongPtrW(holder_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&steps_));
        ::SetTimer(holder_, 1, 50, &RunSteps);
    }
    ~SheetSteps() { ::DestroyWindow(holder_); }
    SheetSteps(const SheetSteps&) = delete;
    SheetSteps& operator=(const SheetSteps&) = delete;

private:
    static void CALLBACK RunSteps(HWND holder, UINT, UINT_PTR timer, DWORD) {
        const HWND sheet = ::FindWindowW(L"#32770", L"Zonescape Configure");
        auto* steps = reinterpret_cast<std::function<void(HWND)>*>(::GetWindowLongPtrW(holder, GWLP_USERDATA));
        if (sheet == nullptr || steps == nullptr) {
            return;
        }
        ::KillTimer(holder, timer);
        (*steps)(sheet);
    }

    std::function<void(HWND)> steps_;
    HWND holder_ = nullptr;
};

}  // namespace zs::test
