/*
 * Tests the Window base class through two subclasses. RecordingWindow records every message,
 * answers WM_APP with 42 and throws on kThrowMessage; LoggingWindow adds each message to a shared
 * log, and its destructor adds a final mark. The class is registered once for the suite, with only
 * the instance and class name set here. The tests check that the object is bound by WM_NCCREATE
 * and forwards messages, that Destroy clears its handle and calls OnFinalMessage, that destroying
 * the object destroys the window, and that a throwing handler is reported while the message gets
 * default processing.
 */
#include "winui/window.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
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
            // The exception leaves HandleMessage and is caught by the base class, which reports it
            // through the error reporter.
            throw std::runtime_error("handler failed");
        }
        return DefaultProcessing(message, wParam, lParam);
    }
    void OnFinalMessage() override { finalMessage = true; }
};

class WindowTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so every test's Create finds the class already
    // registered.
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
    // WM_NCCREATE is the first message recorded, so the object is bound before CreateWindowEx
    // returns.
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

// Every message the window saw, and a mark where its derived part was destroyed.
constexpr UINT kDerivedGone = 0xFFFFFFFF;

class LoggingWindow final : public Window {
public:
    explicit LoggingWindow(std::vector<UINT>& log) : log_(log) {}
    // C++ runs this body before the base destructor destroys the window, so any destruction
    // message the base forwarded to HandleMessage would be logged after this mark.
    ~LoggingWindow() override { log_.push_back(kDerivedGone); }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        log_.push_back(message);
        return DefaultProcessing(message, wParam, lParam);
    }

private:
    std::vector<UINT>& log_;
};

TEST_F(WindowTest, NoMessageReachesAnObjectWhoseDerivedPartIsGone) {
    std::vector<UINT> log;
    HWND hwnd = nullptr;
    {
        LoggingWindow window(log);
        ASSERT_TRUE(window.Create(kClass, L"test", WS_POPUP, 0, 0, 0, 10, 10, nullptr, nullptr));
        hwnd = window.Handle();
    }
    EXPECT_FALSE(::IsWindow(hwnd));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), kDerivedGone) << "a message of the destruction reached the destroyed object";
}

TEST_F(WindowTest, AFailingHandlerIsReportedAndTheMessageGetsDefaultProcessing) {
    RecordingWindow window;
    std::vector<std::wstring> reports;
    window.SetErrorReporter([&reports](HWND, std::wstring_view text, std::wstring_view caption) {
        reports.push_back(std::wstring(caption) + L": " + std::wstring(text));
    });
    ASSERT_TRUE(window.Create(kClass, L"test", WS_POPUP, 0, 0, 0, 10, 10, nullptr, nullptr));
    // After the report, default processing answers the message, and the result is 0.
    EXPECT_EQ(::SendMessageW(window.Handle(), kThrowMessage, 0, 0), 0);
    // The caption "Error" is joined with the exception's what() text.
    EXPECT_EQ(reports, std::vector<std::wstring>{L"Error: handler failed"});
    // The window lives on and keeps answering.
    EXPECT_EQ(::SendMessageW(window.Handle(), WM_APP, 0, 0), 42);
}

}  // namespace
}  // namespace zs::winui
