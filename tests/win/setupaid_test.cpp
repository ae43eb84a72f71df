#include <windows.h>

#include <gtest/gtest.h>


namespace {

using Export = DWORD_PTR(WINAPI*)(DWORD_PTR, DWORD_PTR, const char*);

class SetupAid : public ::testing::Test {
protected:
    void SetUp() override {
        library_ = ::LoadLibraryW(L"setupaid.dll");
        ASSERT_NE(library_, nullptr);
        launch_ = Lookup("LaunchApp");
        find_ = Lookup("MyFindWindow");
        ASSERT_NE(launch_, nullptr);
        ASSERT_NE(find_, nullptr);
    }
    void TearDown() override {
        if (library_ != nullptr) {
            ::FreeLibrary(library_);
        }
    }
    Export Lookup(const char* name) const {
        return reinterpret_cast<Export>(reinterpret_cast<void*>(::GetProcAddress(library_, name)));
    }

    HMODULE library_ = nullptr;
    Export launch_ = nullptr;
    Export find_ = nullptr;
};

TEST_F(SetupAid, FindsATopLevelWindowByItsCaptionWhateverTheFirstArguments) {
    const HWND window = ::CreateWindowExW(0, L"STATIC", L"Setup aid test window", WS_POPUP, 0, 0, 10, 10, nullptr,
                                          nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(reinterpret_cast<HWND>(find_(0, 0, "Setup aid test window")), window);
    EXPECT_EQ(reinterpret_cast<HWND>(find_(0xDEADBEEF, 12345, "Setup aid test window")), window);
    EXPECT_EQ(find_(0, 0, "No window has this caption"), 0u);
    ::DestroyWindow(window);
}

TEST_F(SetupAid, LaunchesAProgramFromACommandLine) {
    char commandLine[] = "cmd.exe /c exit 0";
    EXPECT_NE(launch_(7, 8, commandLine), 0u);
    char missing[] = "no-such-program-here.exe";
    EXPECT_EQ(launch_(0, 0, missing), 0u);
}

}  // namespace
