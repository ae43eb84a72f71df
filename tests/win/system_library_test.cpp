/*
 * Checks LoadSystemLibrary and SystemFunction. Named libraries must load from the folder
 * GetSystemDirectoryW reports, and absent libraries or functions must give null. A file of the
 * same name placed beside the test executable must not be loaded, while an ordinary LoadLibraryExW
 * search does find it.
 */
#include "winui/system_library.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "winui/module_path.h"

namespace zs::winui {
namespace {

// Returns an empty path when GetSystemDirectoryW fails (0) or reports a size of MAX_PATH or more,
// meaning the buffer was too small.
std::filesystem::path SystemFolder() {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::filesystem::path(folder) : std::filesystem::path();
}

TEST(SystemLibrary, TheOptionalLibrariesComeFromTheSystemFolder) {
    const std::filesystem::path system = SystemFolder();
    ASSERT_FALSE(system.empty());
    for (const wchar_t* name : {L"user32.dll", L"uxtheme.dll", L"hhctrl.ocx"}) {
        const HMODULE library = LoadSystemLibrary(name);
        ASSERT_NE(library, nullptr) << std::filesystem::path(name).string();
        const std::filesystem::path file = ModuleFilePath(library);
        // equivalent compares the files' identity, so differences of case or spelling between the
        // two paths do not matter.
        EXPECT_TRUE(std::filesystem::equivalent(file.parent_path(), system)) << file.string();
    }
    EXPECT_NE(SystemFunction<FARPROC>(L"hhctrl.ocx", "HtmlHelpW"), nullptr);
    EXPECT_NE(LayeredWindowAttributes(), nullptr);
}

TEST(SystemLibrary, AbsentLibrariesAndFunctionsAreNull) {
    EXPECT_EQ(LoadSystemLibrary(L"zs-no-such-library.dll"), nullptr);
    EXPECT_EQ(SystemFunction<FARPROC>(L"zs-no-such-library.dll", "Anything"), nullptr);
    EXPECT_EQ(SystemFunction<FARPROC>(L"user32.dll", "ZsNoSuchFunction"), nullptr);
}

TEST(SystemLibrary, AFileOfTheNameBesideTheProgramIsNotLoaded) {
    // The build puts the installer's library beside this test: a search by bare name finds it
    // there, the system folder does not have it.
    const std::filesystem::path beside = ModuleFilePath().parent_path() / L"setupaid.dll";
    ASSERT_TRUE(std::filesystem::exists(beside)) << beside.string();
    EXPECT_EQ(LoadSystemLibrary(L"setupaid.dll"), nullptr);
    // Flags of 0 use the standard search order, which includes the program's own folder; finding
    // the file here shows LoadSystemLibrary excluded it.
    const HMODULE searched = ::LoadLibraryExW(L"setupaid.dll", nullptr, 0);
    EXPECT_NE(searched, nullptr);
    if (searched != nullptr) {
        ::FreeLibrary(searched);
    }
}

}  // namespace
}  // namespace zs::winui
