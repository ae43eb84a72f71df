#include "winui/window.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace zs::winui {
namespace {

constexpr wchar_t kClass[] = L"ZonescapeTestWindow";
constexpr UINT kThrowMessage = WM_APP + 1;

class RecordingWindow final : public Window {
public:
    std::vector<UINT> seen;
    bool finalMessage = false;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        seen.push_back(message);
        if (message == WM_APP) {
            return 42;
        }
        if (message == kThrowMessage) {
            throw std::runtime_error("handler failed");
        }
        return DefaultProcessing(message, wParam, lParam);
    }
    void OnFinalMessage() override { finalMessage = true; }
};

class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WNDCLASSEXW windowClass{};
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClass;
        Window::RegisterWindowClass(windowClass);
    }
};

TEST_F(WindowTest, BindsAtCreationForwardsAndLetsGoAtDestruction) {
    RecordingWindow window;
    ASSERT_TRUE(window.Create(kClass, L"test", WS_POPUP, 0, 0, 0, 10, 10, nullptr, nullptr));
    const HWND hwnd = window.Handle();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(window.seen.front(), static_cast<UINT>(WM_NCCREATE));
    EXPECT_EQ(::SendMessageW(hwnd, WM_APP, 0, 0), 42);
    window.Destroy();
    EXPECT_EQ(window.Handle(), nullptr);
    EXPECT_TRUE(window.finalMessage);
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(::GetWindowLongPtrW(hwnd, GWLP_USERDATA), 0);
}

TEST_F(WindowTest, DestroyingTheObjectDestroysItsWindow) {
    HWND hwnd = nullptr;
    {
        RecordingWindow window;
        ASSERT_TRUE(window.Create(kClass, L"test", WS_POPUP, 0, 0, 0, 10, 10, nullptr, nullptr));
        hwnd = window.Handle();
    }
    EXPECT_FALSE(::IsWindow(hwnd));
}

}  // namespace
}  // namespace zs::winui
