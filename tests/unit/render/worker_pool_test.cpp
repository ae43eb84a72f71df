// The frame's worker threads: every part runs once per task, on threads of its own, and a
// numbered error in any of them reaches the caller.
#include <gtest/gtest.h>

#include <algorithm>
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

// A frame that is worth fewer threads uses fewer, changing back and forth between tasks; the
// workers left out are not given the task.
TEST(WorkerPool, ATaskRunsOnTheNumberOfPartsInUse) {
    WorkerPool pool(5);
    for (const int parts : {3, 1, 5, 2, 9, 0}) {
        const PartsInUse inUse(&pool, parts);
        const int expected = std::clamp(parts, 1, 5);
        EXPECT_EQ(PartCount(&pool), expected);
        std::vector<std::atomic<int>> counts(5);
        RunParts(&pool, [&](int part) { ++counts.at(static_cast<std::size_t>(part)); });
        for (int part = 0; part < 5; ++part) {
            EXPECT_EQ(counts[static_cast<std::size_t>(part)].load(), part < expected ? 1 : 0) << parts << ", " << part;
        }
    }
    EXPECT_EQ(pool.Parts(), 5) << "every thread again once no task limits them";
    // A limit within a limit takes the smaller.
    const PartsInUse outer(&pool, 2);
    const PartsInUse inner(&pool, 4);
    EXPECT_EQ(pool.Parts(), 2);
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
