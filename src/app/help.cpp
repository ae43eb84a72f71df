#include "app/help.h"

#include "winui/system_library.h"

namespace zs {
namespace {

constexpr UINT kDisplayTableOfContents = 0x0001;  // HH_DISPLAY_TOC
constexpr UINT kHelpContext = 0x000F;             // HH_HELP_CONTEXT
constexpr UINT kCloseAll = 0x0012;                // HH_CLOSE_ALL
using HtmlHelpFunction = HWND(WINAPI*)(HWND, const wchar_t*, UINT, DWORD_PTR);

HtmlHelpFunction LoadHtmlHelp() {
    // Loaded on first use and kept for the rest of the run, as the help window lives in it.
    static const auto htmlHelp = winui::SystemFunction<HtmlHelpFunction>(L"hhctrl.ocx", "HtmlHelpW");
    return htmlHelp;
}

}  // namespace

void ShowHelpContents(HWND owner, const std::filesystem::path& helpFile) {
    if (const HtmlHelpFunction htmlHelp = LoadHtmlHelp()) {
        htmlHelp(owner, helpFile.c_str(), kDisplayTableOfContents, 0);
    }
}

bool ShowHelpTopic(HWND owner, const std::filesystem::path& helpFile, unsigned contextId) {
    if (const HtmlHelpFunction htmlHelp = LoadHtmlHelp()) {
        return htmlHelp(owner, helpFile.c_str(), kHelpContext, contextId) != nullptr;
    }
    return false;
}

void CloseHelpWindows() {
    if (const HtmlHelpFunction htmlHelp = LoadHtmlHelp()) {
        htmlHelp(nullptr, nullptr, kCloseAll, 0);
    }
}

}  // namespace zs
