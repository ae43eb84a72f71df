/*
 * Finds dialog controls and drives them with messages. Every message that needs an answer goes
 * through SendAnswered, while clicks and selection notices are posted. Combo and list boxes share
 * one path by swapping message sets.
 */
#include "dialog_control.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>

#include "answer.h"
#include "text.h"
#include "window_lookup.h"

namespace zs::probe {
namespace {

// An item longer than kMaxItemLength is read as empty, and only the first kMaxItems items are
// compared.
constexpr LRESULT kMaxItems = 5000;
constexpr LRESULT kMaxItemLength = 4096;

struct Search {
  int id;
  HWND found;
};

// Returning FALSE ends the walk at the first control with the id.
BOOL CALLBACK MatchId(HWND control, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  if (GetDlgCtrlID(control) == search->id) {
    search->found = control;
    return FALSE;
  }
  return TRUE;
}

struct ListMessages {
  UINT count, length, text, select, notification;
};

// Allocates one more than the reported length for the terminator, then cuts the text to the count
// copied, or to empty if a message fails.
std::wstring ItemText(HWND control, const ListMessages& messages, LRESULT index) {
  const auto length = SendAnswered(control, messages.length, static_cast<WPARAM>(index), 0);
  if (!length || *length < 0 || *length > kMaxItemLength) {
    return {};
  }
  std::wstring text(static_cast<std::size_t>(*length) + 1, L'\0');
  const auto copied = SendAnswered(control, messages.text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied && *copied >= 0 ? static_cast<std::size_t>(*copied) : 0);
  return text;
}

}  // namespace

HWND CurrentPage(HWND dialog) {
  wchar_t name[64] = {};
  GetClassNameW(dialog, name, 64);
  // Property sheets are dialogs (#32770); other windows are not asked.
  if (lstrcmpW(name, L"#32770") != 0) {
    return nullptr;
  }
  const auto page = SendAnswered(dialog, PSM_GETCURRENTPAGEHWND, 0, 0);
  const HWND hwnd = page ? reinterpret_cast<HWND>(*page) : nullptr;
  // Only a live, direct child of the sheet counts as its page.
  return hwnd != nullptr && IsWindow(hwnd) && GetParent(hwnd) == dialog ? hwnd : nullptr;
}

// GetDlgItem sees only direct children, so the walk below finds controls nested deeper.
HWND FindControl(HWND dialog, int id) {
  if (const HWND page = CurrentPage(dialog)) {
    if (const HWND control = GetDlgItem(page, id)) {
      return control;
    }
  }
  if (const HWND control = GetDlgItem(dialog, id)) {
    return control;
  }
  Search search{id, nullptr};
  EnumChildWindows(dialog, MatchId, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool SetControlText(HWND control, const std::wstring& text) {
  return SendAnswered(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())).has_value();
}

bool ClickButton(HWND control) { return PostMessageW(control, BM_CLICK, 0, 0) != 0; }

int PickItem(HWND control, const std::wstring& item) {
  const std::wstring class_name = ClassName(control);
  const bool combo = lstrcmpiW(class_name.c_str(), L"ComboBox") == 0;
  if (!combo && lstrcmpiW(class_name.c_str(), L"ListBox") != 0) {
    return -1;
  }
  const ListMessages messages = combo ? ListMessages{CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_SETCURSEL, CBN_SELCHANGE}
                                      : ListMessages{LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, LB_SETCURSEL, LBN_SELCHANGE};
  const auto count = SendAnswered(control, messages.count, 0, 0);
  if (!count || *count <= 0) {
    return -1;
  }
  LRESULT chosen = -1;
  // "#N" picks by index only when N is below the count; a lone "#" is matched as text, and text
  // matching stops at the first equal item.
  if (item.size() > 1 && item[0] == L'#') {
    const auto number = ParseNumber(item.substr(1));
    if (number && *number >= 0 && *number < *count) {
      chosen = static_cast<LRESULT>(*number);
    }
  } else {
    for (LRESULT index = 0; index < std::min(*count, kMaxItems) && chosen < 0; ++index) {
      if (ItemText(control, messages, index) == item) {
        chosen = index;
      }
    }
  }
  if (chosen < 0 || !SendAnswered(control, messages.select, static_cast<WPARAM>(chosen), 0)) {
    return -1;
  }
  // The control id goes in the low word, the notification code in the high word, and the control
  // itself as lParam.
  const auto id = static_cast<WORD>(GetDlgCtrlID(control));
  PostMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(id, messages.notification), reinterpret_cast<LPARAM>(control));
  return static_cast<int>(chosen);
}

}  // namespace zs::probe
