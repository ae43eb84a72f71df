#pragma once
// Messages sent to another process's windows, answered within a time limit.
#include <windows.h>

#include <optional>

namespace zs::probe {

// How long one message may wait for its answer. A busy program on a loaded machine can take
// seconds to get to it; a hung one must not hold the probe for ever. No SMTO_ABORTIFHUNG: Wine
// calls a program hung after five seconds without reading its queue, which a long paint under load
// can reach.
constexpr UINT kAnswerTimeoutMs = 10000;

// SendMessageTimeout; nullopt when the window did not answer in time (or is gone).
std::optional<LRESULT> SendAnswered(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace zs::probe
