// A few threads made once and given the same task at once: the frame's row stages run on every
// core without starting a thread per frame.
#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "render/spin_wait.h"

namespace zs {

class WorkerPool {
public:
    // The threads a frame should use here: one per core, at most kMaxThreads, at least one.
    static int ThreadsForThisMachine();
    static constexpr int kMaxThreads = 8;

    // threads counts the caller, which always takes part: 1 (or less) starts no thread at all.
    // Raises kWorkerThreads when a thread cannot be started (the ones started are ended first).
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int Threads() const { return static_cast<int>(workers_.size()) + 1; }

    // How many of the threads the following Runs use: parts is clamped to 1 ... Threads(), and it is
    // Threads() until set. The workers left out stay parked.
    void UseParts(int parts) { parts_ = std::clamp(parts, 1, Threads()); }
    int Parts() const { return parts_; }

    // Runs task(0) on the caller and task(1) ... task(Parts() - 1) on the workers, and returns
    // when all have. When any of them throws, the first exception caught is thrown here, once
    // every part has ended. Not reentrant: one Run at a time.
    void Run(const std::function<void(int part)>& task);

private:
    void WorkerLoop(int part);
    void Stop();

    // Changed under mutex_; atomic so that waiting threads can spin on them without it.
    std::mutex mutex_;
    SpinSignal started_;
    SpinSignal finished_;
    const std::function<void(int)>* task_ = nullptr;
    std::atomic<unsigned long long> generation_{0};
    std::atomic<int> running_{0};
    // The parts of the task being run (read by the workers under mutex_), and of the next ones.
    std::atomic<int> runParts_{1};
    int parts_ = 1;
    std::atomic<bool> stopping_{false};
    std::exception_ptr failure_;
    std::vector<std::thread> workers_;
};

// A task that one of the parts of a RunParts does beside its own work: whichever claims it first.
class ClaimedOnce {
public:
    // An empty task counts as already claimed.
    explicit ClaimedOnce(const std::function<void()>& task) : task_(task), claimed_(!task) {}
    // Runs the task when no part has claimed it yet; whether this call ran it.
    bool RunIfUnclaimed() {
        if (claimed_.exchange(true)) {
            return false;
        }
        task_();
        return true;
    }

private:
    const std::function<void()>& task_;
    std::atomic<bool> claimed_;
};

// Runs task(0 ... parts - 1) on the pool, or on the caller alone when there is none.
void RunParts(WorkerPool* pool, const std::function<void(int part)>& task);

// How many parts RunParts makes.
inline int PartCount(const WorkerPool* pool) { return pool != nullptr ? pool->Parts() : 1; }

// While it lives, the pool's Runs use at most `parts` of the threads in use before; then again as
// many as before.
class PartsInUse {
public:
    PartsInUse(WorkerPool* pool, int parts) : pool_(pool), before_(pool != nullptr ? pool->Parts() : 1) {
        if (pool_ != nullptr) {
            pool_->UseParts(std::min(parts, before_));
        }
    }
    ~PartsInUse() {
        if (pool_ != nullptr) {
            pool_->UseParts(before_);
        }
    }
    PartsInUse(const PartsInUse&) = delete;
    PartsInUse& operator=(const PartsInUse&) = delete;

private:
    WorkerPool* pool_;
    int before_;
};

}  // namespace zs
