/*
 * Sums milliseconds per named stage and prints them as one line, with the stages in the order they
 * were first added.
 */
#include "render/stage_times.h"

#include <cstdio>
#include <cstring>

namespace zs {

void StageTimes::Add(const char* stage, double milliseconds) {
    for (auto& entry : entries_) {
        // Names compare by content, not by pointer, so equal names from separate literals share
        // one entry.
        if (std::strcmp(entry.first, stage) == 0) {
            entry.second += milliseconds;
            return;
        }
    }
    entries_.emplace_back(stage, milliseconds);
}

std::string StageTimes::Line() const {
    std::string line;
    for (const auto& [stage, milliseconds] : entries_) {
        char text[96];
        std::snprintf(text, sizeof text, "%s%s=%.3f", line.empty() ? "" : " ", stage, milliseconds);
        line.append(text);
    }
    return line;
}

}  // namespace zs
