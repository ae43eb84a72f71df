// The main window's collaborators around a plain test window, with a stand-in for the main window
// that applies their edits to a model of its own and records what they ask of it.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/frame_presenter_win.h"
#include "interaction/command_handler_win.h"
#include "interaction/main_window_host_win.h"
#include "interaction/window_level_win.h"
#include "model/program_model.h"
#include "test_window.h"

namespace zs::test {

class FakeHost final : public MainWindowHost {
public:
    FakeHost(HWND window, ProgramModel& model) : window_(window), model_(model) {}
    HWND Window() const override { return window_; }
    // As the main window acts on the effects, in its order; the window level is not recorded.
    void Apply(Edit edit) override {
        const Effects effects = model_.Apply(std::move(edit));
        if (effects.save) {
            calls += "save ";
        }
        if (effects.redraw == Redraw::WithWaitCursor || effects.redraw == Redraw::Queued) {
            calls += "update ";
        } else if (effects.redraw == Redraw::WithoutWaitCursor) {
            calls += "update-no-cursor ";
        }
    }
    const CFrameRenderer* Frame() const override { return presenter != nullptr ? presenter->Frame() : nullptr; }
    HRGN RimRegion() const override { return presenter != nullptr ? presenter->RimRegion() : nullptr; }
    bool LayeredWindowsAvailable() const override {
        return presenter != nullptr && presenter->LayeredWindowsAvailable();
    }
    SIZE FrameExtra() const override { return presenter != nullptr ? presenter->FrameExtra() : SIZE{}; }
    void SetMoving(bool) override {}
    void RecordWindowPlace() override {
        if (presenter != nullptr) {
            presenter->RecordWindowPlace();
        }
    }
    void ShowMarkerInformation(const RECT&, int) override {}
    void ShowPointInformation(double, double) override {}
    void HideInformation() override {}
    void OpenSettings() override { calls += "settings "; }
    bool SettingsOpen() const override { return false; }
    void AddCity() override { calls += "add-city "; }
    void ShowAbout() override { calls += "about "; }
    void ShowHelp() override { calls += "help "; }
    void ShowPopupMenu(POINT) override { calls += "menu "; }

    std::string calls;
    // The frame the parts see, as the main window's presenter would show it.
    CFramePresenter* presenter = nullptr;

private:
    HWND window_;
    ProgramModel& model_;
};

class MainWindowPartsTest : public ::testing::Test {
protected:
    explicit MainWindowPartsTest(DWORD style = WS_POPUP,
                                 const SettingsRecord& start = SettingsRecord::Defaults())
        : window(nullptr, style) {
        model.Apply(edits::LoadSettings{start});
        windowLevel.Attach(window.get(), false);
        host.presenter = &presenter;
    }

    // Marks a key down or up in this thread's keyboard state, which the parts read with GetKeyState.
    static void SetKeyDown(int key, bool down) {
        BYTE keys[256]{};
        ::GetKeyboardState(keys);
        keys[key] = down ? 0x80 : 0;
        ::SetKeyboardState(keys);
    }

    TestWindow window;
    ProgramModel model;
    FakeHost host{window.get(), model};
    const SettingsRecord& settings = model.Settings();
    const DisplayedMoment& moment = model.Moment();
    CFramePresenter presenter{model, host};
    CWindowLevel windowLevel;
    CCommandHandler handler{host, model};
};

}  // namespace zs::test
