#include "render/worker_pool.h"

#include <algorithm>
#include <system_error>

#include "geo/error.h"

namespace zs {
namespace {

// About a millisecond: longer than the serial steps between the tasks of one frame.
constexpr int kRoundsBetweenTasks = 4 * kSpinRounds;

}  // namespace

int WorkerPool::ThreadsForThisMachine() {
    // 0 means the library cannot tell: then one thread, as on a single core.
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(static_cast<int>(std::min(cores, 64u)), 1, kMaxThreads);
}

WorkerPool::WorkerPool(int threads) {
    const int workers = std::clamp(threads, 1, kMaxThreads) - 1;
    try {
        workers_.reserve(static_cast<std::size_t>(workers));
        for (int part = 1; part <= workers; ++part) {
            workers_.emplace_back([this, part] { WorkerLoop(part); });
        }
    } catch (const std::exception&) {
        // std::system_error from the thread, std::bad_alloc from the list.
        Stop();
        RaiseError(ErrorNumber::kWorkerThreads);
    }
    parts_ = Threads();
}

WorkerPool::~WorkerPool() { Stop(); }

void WorkerPool::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    started_.NotifyAll(mutex_);
    for (std::thread& worker : workers_) {
        worker.join();
    }
    workers_.clear();
}

void WorkerPool::Run(const std::function<void(int)>& task) {
    if (parts_ <= 1) {
        task(0);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        task_ = &task;
        runParts_ = parts_;
        running_ = parts_ - 1;
        failure_ = nullptr;
        ++generation_;
    }
    started_.NotifyAll(mutex_);
    std::exception_ptr own;
    try {
        task(0);
    } catch (...) {
        own = std::current_exception();
    }
    std::unique_lock lock(mutex_);
    finished_.Wait(lock, [this] { return running_ == 0; });
    task_ = nullptr;
    const std::exception_ptr failure = own != nullptr ? own : failure_;
    failure_ = nullptr;
    lock.unlock();
    if (failure != nullptr) {
        std::rethrow_exception(failure);
    }
}

void WorkerPool::WorkerLoop(int part) {
    unsigned long long seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        // A frame runs a few tasks close together: a worker that spins a while after one is there
        // for the next without being woken. A worker that a task does not use is not given it.
        started_.Wait(lock, [&] { return stopping_ || (generation_ != seen && part < runParts_); },
                      kRoundsBetweenTasks);
        if (stopping_) {
            return;
        }
        seen = generation_;
        const std::function<void(int)>& task = *task_;
        lock.unlock();
        std::exception_ptr failure;
        try {
            task(part);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure != nullptr && failure_ == nullptr) {
            failure_ = failure;
        }
        if (--running_ == 0) {
            lock.unlock();
            finished_.NotifyAll(mutex_);
            lock.lock();
        }
    }
}

void RunParts(WorkerPool* pool, const std::function<void(int)>& task) {
    if (pool != nullptr) {
        pool->Run(task);
    } else {
        task(0);
    }
}

}  // namespace zs
