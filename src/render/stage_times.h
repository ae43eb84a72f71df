// Wall-clock times of the stages of one update, kept only when someone measures the program:
// without a StageTimes to fill, every mark is one test of a null pointer.
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace zs {

class StageTimes {
public:
    // Adds to the stage's time when the stage is already there (stages met once per row).
    void Add(const char* stage, double milliseconds);
    // "stage=ms stage=ms ...", in the order the stages were first met.
    std::string Line() const;
    const std::vector<std::pair<const char*, double>>& Entries() const { return entries_; }

private:
    std::vector<std::pair<const char*, double>> entries_;
};

// Marks the end of one stage after another: each mark charges the time since the last one.
class StageClock {
public:
    explicit StageClock(StageTimes* times) : times_(times) {
        if (times_ != nullptr) {
            last_ = Clock::now();
        }
    }
    void Mark(const char* stage) {
        if (times_ != nullptr) {
            const Clock::time_point now = Clock::now();
            times_->Add(stage, std::chrono::duration<double, std::milli>(now - last_).count());
            last_ = now;
        }
    }

    // The next mark charges only the time from here.
    void Restart() {
        if (times_ != nullptr) {
            last_ = Clock::now();
        }
    }

private:
    using Clock = std::chrono::steady_clock;
    StageTimes* times_;
    Clock::time_point last_{};
};

}  // namespace zs
