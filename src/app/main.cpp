// Start-up: one running instance; a second start hands over to it and ends without a window.
#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>

#include <memory>

#include "app/program_paths.h"
#include "app/single_instance.h"
#include "app/zonescape_window.h"
#include "winui/module_path.h"

namespace {

int RunMessageLoop(zs::CZonescapeWindow& window) {
    MSG message{};
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window.TranslateAccelerators(message)) {
            continue;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

// %APPDATA%\Zonescape: the fall-back folders of copies whose own folder cannot take the settings.
std::filesystem::path UserFallbackRoot() {
    wchar_t appData[MAX_PATH] = {};
    if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData))) {
        return {};
    }
    return std::filesystem::path(appData) / L"Zonescape";
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // Held until the program ends, after the main window has saved its state.
    const zs::InstanceLock lock;
    if (!lock.IsFirstInstance()) {
        zs::HandOverToFirstInstance();
        return 0;
    }
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);

    const zs::ProgramPaths paths = zs::ProgramPaths::FromProgramFile(zs::winui::ModuleFilePath(), UserFallbackRoot());
    // A save ended halfway (the computer switched off) may have left a new file beside an old one.
    zs::RemoveLeftoversOfSaving(paths);
    zs::CZonescapeWindow::RegisterClass(instance);
    const auto window = std::make_unique<zs::CZonescapeWindow>(paths);
    if (!window->CreateHidden()) {
        return 0;
    }
    return RunMessageLoop(*window);
}
