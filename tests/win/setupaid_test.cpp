/*
 * Loads setupaid.dll and checks its four exports through function pointers looked up by name.
 * LaunchApp and MyFindWindow take two pointer-sized values and a narrow string; LaunchAppW and
 * FindProgramWindow take one value and two wide strings. SetUp loads the library and resolves
 * every pointer before each test, and TearDown frees it again. Each test creates its own windows,
 * mutex or copied program, so every result can be compared with a known handle or with zero.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Export = DWORD_PTR(WINAPI*)(DWORD_PTR, DWORD_PTR, const char*);
using WideExport = DWORD_PTR(WINAPI*)(DWORD_PTR, const wchar_t*, const wchar_t*);

class SetupAid : public ::testing::Test {
protected:
    // A fatal ASSERT here returns from SetUp, and gtest then skips the test body, so no test calls
    // through a null pointer.
    void SetUp() override {
        library_ = ::LoadLibraryW(L"setupaid.dll");
        ASSERT_NE(library_, nullptr);
        launch_ = Lookup("LaunchApp");
        find_ = Lookup("MyFindWindow");
        // GetProcAddress yields a FARPROC; going through void* lets it be cast to the wide
        // signature, which Lookup does not cover.
        launchWide_ = reinterpret_cast<WideExport>(reinterpret_cast<void*>(::GetProcAddress(library_, "LaunchAppW")));
        findProgram_ =
            reinterpret_cast<WideExport>(reinterpret_cast<void*>(::GetProcAddress(library_, "FindProgramWindow")));
        ASSERT_NE(launch_, nullptr);
        ASSERT_NE(find_, nullptr);
        ASSERT_NE(launchWide_, nullptr);
        ASSERT_NE(findProgram_, nullptr);
    }
    // TearDown also runs when SetUp failed, and the null check covers a failed LoadLibraryW.
    void TearDown() override {
        if (library_ != nullptr) {
            ::FreeLibrary(library_);
        }
    }
    // Casts only to the narrow signature; the two wide exports are cast inline in SetUp.
    Export Lookup(const char* name) const {
        return reinterpret_cast<Export>(reinterpret_cast<void*>(::GetProcAddress(library_, name)));
    }

    HMODULE library_ = nullptr;
    Export launch_ = nullptr;
    Export find_ = nullptr;
    WideExport launchWide_ = nullptr;
    WideExport findProgram_ = nullptr;
};

TEST_F(SetupAid, FindsATopLevelWindowByItsCaptionWhateverTheFirstArguments) {
    const HWND window = ::CreateWindowExW(0, L"STATIC", L"Setup aid test window", WS_POPUP, 0, 0, 10, 10, nullptr,
                                          nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    // The export returns the window handle as a DWORD_PTR, so it is cast back before comparing it
    // with the created window.
    EXPECT_EQ(reinterpret_cast<HWND>(find_(0, 0, "Setup aid test window")), window);
    // Nonzero, arbitrary first arguments must give the same window, so only the caption decides
    // the result.
    EXPECT_EQ(reinterpret_cast<HWND>(find_(0xDEADBEEF, 12345, "Setup aid test window")), window);
    // A caption that no window has gives zero.
    EXPECT_EQ(find_(0, 0, "No window has this caption"), 0u);
    ::DestroyWindow(window);
}

TEST_F(SetupAid, LaunchesAProgramFromACommandLine) {
    char commandLine[] = "cmd.exe /c exit 0";
    // cmd.exe is found through the normal search; any nonzero result counts as a successful start.
    EXPECT_NE(launch_(7, 8, commandLine), 0u);
    char missing[] = "no-such-program-here.exe";
    // A program that cannot be started gives zero.
    EXPECT_EQ(launch_(0, 0, missing), 0u);
}

TEST_F(SetupAid, FindsTheProgramsWindowByItsClassOnlyWhileItsMutexExists) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"ZsSetupAidTestClass";
    ASSERT_NE(::RegisterClassExW(&windowClass), 0);
    // Another program's window with the same caption comes first: it must not be taken.
    const HWND foreign = ::CreateWindowExW(0, L"STATIC", L"Zs setup aid program", WS_POPUP, 0, 0, 10, 10, nullptr,
                                           nullptr, ::GetModuleHandleW(nullptr), nullptr);
    // Same caption as the foreign STATIC window but created after it, so a search by caption alone
    // would meet the wrong window first.
    const HWND program = ::CreateWindowExW(0, L"ZsSetupAidTestClass", L"Zs setup aid program", WS_POPUP, 0, 0, 10,
                                           10, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(foreign, nullptr);
    ASSERT_NE(program, nullptr);
    // The window already exists, yet without the named mutex the export must report no program.
    EXPECT_EQ(findProgram_(0, L"ZsSetupAidTestMutex", L"ZsSetupAidTestClass"), 0u) << "no mutex, no program";
    // TRUE makes this thread the initial owner; the mutex exists until the handle is closed below.
    const HANDLE mutex = ::CreateMutexW(nullptr, TRUE, L"ZsSetupAidTestMutex");
    ASSERT_NE(mutex, nullptr);
    // With the mutex present, the window of the matching class is returned, not the earlier
    // foreign one.
    EXPECT_EQ(reinterpret_cast<HWND>(findProgram_(0, L"ZsSetupAidTestMutex", L"ZsSetupAidTestClass")), program);
    // The mutex alone is not enough: no window of the given class still gives zero.
    EXPECT_EQ(findProgram_(0, L"ZsSetupAidTestMutex", L"ZsNoSuchClass"), 0u);
    ::ReleaseMutex(mutex);
    ::CloseHandle(mutex);
    ::DestroyWindow(program);
    ::DestroyWindow(foreign);
    ::UnregisterClassW(L"ZsSetupAidTestClass", ::GetModuleHandleW(nullptr));
}

TEST_F(SetupAid, LaunchesAProgramFromAWideCommandLineOutsideTheCodePage) {
    wchar_t system[MAX_PATH] = {};
    ASSERT_GT(::GetSystemDirectoryW(system, MAX_PATH), 0u);
    // The temporary folder's name is built from wide-character escapes, so the program path cannot
    // be passed in the narrow form.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / L"zs-Programy-\u0141\u00F3d\u017A";
    std::filesystem::create_directories(folder);
    const std::filesystem::path program = folder / L"cmd.exe";
    // overwrite_existing lets a rerun replace a copy left behind earlier instead of throwing.
    std::filesystem::copy_file(std::filesystem::path(system) / L"cmd.exe", program,
                               std::filesystem::copy_options::overwrite_existing);
    // The path is quoted so that spaces in the temporary directory do not split the program name.
    const std::wstring commandLine = L"\"" + program.wstring() + L"\" /c exit 0";
    EXPECT_NE(launchWide_(0, nullptr, commandLine.c_str()), 0u);
    const std::wstring missing = L"\"" + (folder / L"no-such-program.exe").wstring() + L"\"";
    EXPECT_EQ(launchWide_(0, nullptr, missing.c_str()), 0u);
    // A null command line gives zero.
    EXPECT_EQ(launchWide_(0, nullptr, nullptr), 0u);
    // The error_code overload keeps a failed cleanup from throwing and failing the test.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace
