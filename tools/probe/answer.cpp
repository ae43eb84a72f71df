/*
 * Sends with SMTO_NORMAL and the shared limit, and returns nullopt when the call returns zero.
 */
#include "answer.h"

namespace zs::probe {

std::optional<LRESULT> SendAnswered(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  DWORD_PTR result = 0;
  if (SendMessageTimeoutW(hwnd, message, wparam, lparam, SMTO_NORMAL, kAnswerTimeoutMs, &result) == 0) {
    return std::nullopt;
  }
  return static_cast<LRESULT>(result);
}

}  // namespace zs::probe
