// Waiting between the frame's threads: spin a little before sleeping. The thread waited for is
// usually microseconds from done, while waking a thread that sleeps costs far more on a machine
// whose other processors idle (under virtualisation, tens of microseconds to milliseconds).
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zs {

// Counted in rounds rather than by a clock, so a stopped or faked clock cannot make it endless:
// some hundreds of microseconds on current processors.
constexpr int kSpinRounds = 1 << 13;

inline void SpinPause() {
#if defined(__i386__) || defined(__x86_64__)
    __builtin_ia32_pause();
#endif
}

// The longest burst of pauses between two looks at the state; from there on a spinning thread
// also yields its core between looks, so that on a busy machine it does not hold off the thread it
// waits for.
constexpr int kLongestPauseBurst = 64;

// Spins until done() or about `rounds` pauses have passed, looking less often as it goes on;
// whether done().
template <typename Done>
bool SpinUntil(Done done, int rounds) {
    int burst = 1;
    for (int spent = 0; spent < rounds; spent += burst) {
        if (done()) {
            return true;
        }
        for (int k = 0; k < burst; ++k) {
            SpinPause();
        }
        if (burst < kLongestPauseBurst) {
            burst *= 2;
        } else {
            std::this_thread::yield();
        }
    }
    return done();
}

// A condition variable for a state kept in atomics: a waiter spins on the state first and sleeps
// only when it stays unchanged; a notifier wakes the sleepers, if there are any, after changing it.
class SpinSignal {
public:
    // Returns with lock held and done() true. done() reads only atomics, since it is also called
    // without the lock while spinning.
    template <typename Done>
    void Wait(std::unique_lock<std::mutex>& lock, Done done, int rounds = kSpinRounds) {
        if (done()) {
            return;
        }
        lock.unlock();
        SpinUntil(done, rounds);
        lock.lock();
        if (done()) {
            return;
        }
        // Counted before the last look at the state: a notifier that changes the state after that
        // look sees the sleeper and takes the lock before waking it.
        sleepers_.fetch_add(1);
        changed_.wait(lock, done);
        sleepers_.fetch_sub(1);
    }

    // Call after changing the state (an atomic store, seq_cst) with mutex not held.
    void NotifyAll(std::mutex& mutex) {
        if (sleepers_.load() > 0) {
            { const std::lock_guard lock(mutex); }
            changed_.notify_all();
        }
    }

private:
    std::condition_variable changed_;
    std::atomic<int> sleepers_{0};
};

}  // namespace zs
