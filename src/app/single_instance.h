// The named mutex that keeps the program to one running instance. It is tried without waiting, so
// a second start never blocks, even while the first shows a modal dialog.
#pragma once

#include <windows.h>

#include "winui/handles.h"

namespace zs {

inline constexpr wchar_t kInstanceMutexName[] = L"ZonescapeMutex";
inline constexpr wchar_t kMainWindowCaption[] = L"Zonescape";
// The main window's class: what a second start (and the installer) looks for, since any window,
// a folder's among them, can bear the caption.
inline constexpr wchar_t kMainWindowClass[] = L"ZonescapeWindow";

class InstanceLock {
public:
    InstanceLock();
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True in the first instance, which holds the mutex until it ends.
    bool IsFirstInstance() const { return acquired_; }

private:
    winui::UniqueKernelHandle mutex_;
    bool acquired_ = false;
};

// What a second start does instead of opening a window: bring the running program's main window
// (found by its class) forward and ask it for its settings. When no window of ours answers within a
// few seconds (the lock is held by a program that is not ours, or by one that hangs) the user is
// told so; returns false then.
bool HandOverToFirstInstance();
inline constexpr int kHandOverTries = 30;
inline constexpr DWORD kHandOverWaitMs = 100;

}  // namespace zs
