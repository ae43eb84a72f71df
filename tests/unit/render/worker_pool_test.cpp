// The frame's worker threads: every part runs once per task, on threads of its own, and a
// numbered error in any of them reaches the caller.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "geo/error.h"
#include "render/worker_pool.h"

namespace zs {
namespace {

TEST(WorkerPool, RunsEachPartOnceOnItsOwnThreadAndTheCallerTakesPartZero) {
    for (const int threads : {1, 2, 3, 8}) {
        WorkerPool pool(threads);
        ASSERT_EQ(pool.Threads(), threads);
        // The same pool for many tasks: it is made once, not per frame.
        for (int run = 0; run < 50; ++run) {
            std::vector<int> counts(static_cast<std::size_t>(threads));
            std::mutex mutex;
            std::set<std::thread::id> ids;
            std::thread::id partZero;
            pool.Run([&](int part) {
                const std::lock_guard lock(mutex);
                ++counts.at(static_cast<std::size_t>(part));
                ids.insert(std::this_thread::get_id());
                if (part == 0) {
                    partZero = std::this_thread::get_id();
                }
            });
            EXPECT_EQ(counts, std::vector<int>(static_cast<std::size_t>(threads), 1)) << threads;
            EXPECT_EQ(ids.size(), static_cast<std::size_t>(threads));
            EXPECT_EQ(partZero, std::this_thread::get_id());
        }
    }
}

TEST(WorkerPool, ThreadCountsOutsideOneToEightAreClamped) {
    EXPECT_EQ(WorkerPool(0).Threads(), 1);
    EXPECT_EQ(WorkerPool(-3).Threads(), 1);
    EXPECT_EQ(WorkerPool(20).Threads(), WorkerPool::kMaxThreads);
    const int machine = WorkerPool::ThreadsForThisMachine();
    EXPECT_GE(machine, 1);
    EXPECT_LE(machine, WorkerPool::kMaxThreads);
}

TEST(WorkerPool, AWorkersNumberedErrorReachesTheCallerOnceEveryPartHasEnded) {
    struct Case {
        int failingPart;
        int threads;
    };
    for (const Case c : {Case{0, 1}, Case{0, 3}, Case{2, 3}, Case{1, 2}}) {
        WorkerPool pool(c.threads);
        std::atomic<int> ended{0};
        try {
            pool.Run([&](int part) {
                if (part == c.failingPart) {
                    ++ended;
                    RaiseError(ErrorNumber::kOddRowIntersections);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                ++ended;
            });
            FAIL() << "no error from part " << c.failingPart;
        } catch (const CZonescapeException& e) {
            EXPECT_EQ(e.Number(), 15);
            EXPECT_EQ(ended.load(), c.threads);
        }
        // The pool still works after a failed task.
        std::atomic<int> parts{0};
        pool.Run([&](int) { ++parts; });
        EXPECT_EQ(parts.load(), c.threads);
    }
}

TEST(WorkerPool, AnyOtherExceptionOfAWorkerIsPassedOnAsItIs) {
    WorkerPool pool(2);
    EXPECT_THROW(pool.Run([](int part) {
        if (part == 1) {
            throw std::length_error("worker");
        }
    }),
                 std::length_error);
}

TEST(WorkerPool, WithoutAPoolTheCallerRunsTheOnlyPart) {
    int calls = 0;
    RunParts(nullptr, [&](int part) {
        EXPECT_EQ(part, 0);
        ++calls;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(PartCount(nullptr), 1);
}

}  // namespace
}  // namespace zs
