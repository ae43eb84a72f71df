#include "app/single_instance.h"

#include "app/user_data_saver.h"
#include "resources/resource.h"

namespace zs {

InstanceLock::InstanceLock() : mutex_(::CreateMutexW(nullptr, FALSE, kInstanceMutexName)) {
    if (mutex_) {
        const DWORD wait = ::WaitForSingleObject(mutex_.get(), 0);
        // An abandoned mutex (a first instance that died) is ours now, as if it had been free.
        acquired_ = wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;
    }
}

InstanceLock::~InstanceLock() {
    if (acquired_) {
        ::ReleaseMutex(mutex_.get());
    }
}

bool HandOverToFirstInstance() {
    // The first instance may be starting still: its window comes a moment after its lock.
    HWND window = nullptr;
    for (int tries = 0; tries < kHandOverTries && window == nullptr; ++tries) {
        if (tries > 0) {
            ::Sleep(kHandOverWaitMs);
        }
        window = ::FindWindowW(kMainWindowClass, nullptr);
    }
    if (window == nullptr) {
        ::MessageBoxW(nullptr,
                      L"Zonescape is already running, but its window cannot be found.\n\n"
                      L"If no Zonescape is running, another program holds its lock; restarting Windows frees it.",
                      kUserDataNoticeCaption, MB_OK | MB_ICONWARNING);
        return false;
    }
    ::SetForegroundWindow(window);
    ::PostMessageW(window, WM_COMMAND, ID_SETTINGS, 0);
    return true;
}

}  // namespace zs
