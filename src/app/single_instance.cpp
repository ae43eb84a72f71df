#include "app/single_instance.h"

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

void HandOverToFirstInstance() {
    const HWND window = ::FindWindowW(kMainWindowClass, nullptr);
    if (window == nullptr) {
        return;
    }
    ::SetForegroundWindow(window);
    ::PostMessageW(window, WM_COMMAND, ID_SETTINGS, 0);
}

}  // namespace zs
