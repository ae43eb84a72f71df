/*
 * Times how long a window takes to carry out a WM_COMMAND and repaint. Each round sends the
 * command synchronously and then forces the paint it caused; the warm-up rounds are untimed, and
 * the rest are timed with the performance counter and printed as sorted-order statistics in
 * milliseconds.
 */
#include "update_timing.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "output.h"

namespace zs::probe {
namespace {

constexpr UINT kAnswerTimeoutMs = 30000;
constexpr int kWarmUpdates = 2;

// One update: the command, then the paint it caused, both answered before this returns.
bool Update(HWND hwnd, WPARAM command) {
  DWORD_PTR result = 0;
  // SendMessageTimeoutW returns 0 when the window does not answer within kAnswerTimeoutMs or the
  // send fails, so a hung program ends the run instead of blocking it.
  if (SendMessageTimeoutW(hwnd, WM_COMMAND, command, 0, SMTO_NORMAL, kAnswerTimeoutMs, &result) == 0) {
    return false;
  }
  // RDW_UPDATENOW delivers WM_PAINT at once if the window has an invalid region, which puts the
  // paint the command caused inside the timed span.
  return RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW) != FALSE;
}

std::string Milliseconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// The value at fraction q of the sorted times, the nearest rank.
double Quantile(const std::vector<double>& sorted, double q) {
  const auto last = static_cast<double>(sorted.size() - 1);
  // Adding 0.5 before truncation rounds to the nearest index: with 10 times, q = 0.9 gives 8.6, so
  // index 8, and q = 0.5 gives 5.0, so index 5.
  return sorted[static_cast<std::size_t>(q * last + 0.5)];
}

}  // namespace

bool TimeUpdates(HWND hwnd, int count, WPARAM command) {
  for (int i = 0; i < kWarmUpdates; ++i) {
    if (!Update(hwnd, command)) {
      PrintError("the window did not answer");
      return false;
    }
  }
  LARGE_INTEGER frequency{};
  QueryPerformanceFrequency(&frequency);
  std::vector<double> times;
  times.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    LARGE_INTEGER start{};
    LARGE_INTEGER end{};
    QueryPerformanceCounter(&start);
    const bool answered = Update(hwnd, command);
    QueryPerformanceCounter(&end);
    if (!answered) {
      PrintError("the window did not answer");
      return false;
    }
    // Counter ticks times 1000, divided by ticks per second, gives milliseconds.
    times.push_back(static_cast<double>(end.QuadPart - start.QuadPart) * 1000.0 /
                    static_cast<double>(frequency.QuadPart));
  }
  // Sorting makes front and back the minimum and maximum and lets Quantile pick values by rank.
  std::sort(times.begin(), times.end());
  PrintValue("updates", static_cast<long long>(times.size()));
  PrintValue("median_ms", Milliseconds(Quantile(times, 0.5)));
  PrintValue("min_ms", Milliseconds(times.front()));
  PrintValue("p10_ms", Milliseconds(Quantile(times, 0.1)));
  PrintValue("p90_ms", Milliseconds(Quantile(times, 0.9)));
  PrintValue("max_ms", Milliseconds(times.back()));
  return true;
}

}  // namespace zs::probe
