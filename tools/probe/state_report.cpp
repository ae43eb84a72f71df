/*
 * Builds the key=value report of one window that state, until, page and page-until print. It
 * covers identity, geometry, styles, layered attributes, window region, menu bar and every
 * descendant control. Facts that plain calls give are always added. Facts that need a message to
 * the window go through Ask, which stops asking after the first unanswered message and notes it in
 * the Report, so a busy window yields an incomplete report rather than empty values. Controls are
 * keyed by their control ID, and list lengths, menu depth and text lengths are capped.
 */
#include "state_report.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "answer.h"
#include "output.h"
#include "text.h"
#include "window_lookup.h"

namespace zs::probe {

namespace {

// Bounds on what one report prints: list boxes can be long and menus can nest.
constexpr LRESULT kMaxListItems = 1000;
// The bar is depth 0, and ReportMenu recurses while depth is below this, so at most five menu
// levels are listed.
constexpr int kMaxMenuDepth = 4;
// Texts longer than this are reported as empty, without the text being asked for.
constexpr LRESULT kMaxTextLength = 8192;

struct RegionDeleter {
  void operator()(HRGN region) const { DeleteObject(region); }
};
using UniqueRegion = std::unique_ptr<std::remove_pointer_t<HRGN>, RegionDeleter>;

// A null handle prints as "0", whatever form Hex gives.
std::string HandleText(const void* handle) {
  return handle == nullptr ? std::string("0") : Hex(reinterpret_cast<std::uintptr_t>(handle));
}

std::string RectText(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

std::string PairText(long a, long b) { return std::to_string(a) + "," + std::to_string(b); }

// A question to a window on behalf of a report. After the first one left unanswered the rest are
// not asked: the report is incomplete anyway, and each would wait out the time limit again.
std::optional<LRESULT> Ask(Report& report, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Once one question went unanswered, every later Ask returns nullopt at once, so callers simply
  // skip their key.
  if (!report.Complete()) {
    return std::nullopt;
  }
  const auto answer = SendAnswered(hwnd, message, wparam, lparam);
  if (!answer) {
    report.NoteUnanswered("window " + HandleText(hwnd) + " (control " + std::to_string(GetDlgCtrlID(hwnd)) +
                          ") did not answer message " + Hex(message, 4));
  }
  return answer;
}

// Text through a length query and a W get message (the A messages return one character in Wine 8);
// nullopt when the window did not answer.
std::optional<std::wstring> AskForText(Report& report, HWND hwnd, UINT length_message, UINT text_message,
                                       WPARAM index) {
  // index goes out as wParam: an item index for list and combo lengths, and 0 for
  // WM_GETTEXTLENGTH, which ignores it.
  const auto length = Ask(report, hwnd, length_message, index, 0);
  if (!length) {
    return std::nullopt;
  }
  // A zero length, a negative error reply such as LB_ERR, or an over-cap length gives an empty
  // text with no second question.
  if (*length <= 0 || *length > kMaxTextLength) {
    return std::wstring();
  }
  // One extra character for the terminator the control writes.
  std::wstring buffer(static_cast<std::size_t>(*length) + 1, L'\0');
  // WM_GETTEXT takes the buffer size in wParam, while LB_GETTEXT and CB_GETLBTEXT take the item
  // index and write into a buffer sized from the length reply.
  const auto copied = Ask(report, hwnd, text_message, text_message == WM_GETTEXT ? buffer.size() : index,
                          reinterpret_cast<LPARAM>(buffer.data()));
  if (!copied) {
    return std::nullopt;
  }
  // The copied count is clamped to the buffer: with length 5 the buffer holds 6 characters and a
  // reply of 5 keeps 5; a negative reply leaves the text empty.
  buffer.resize(*copied < 0 ? 0 : std::min(static_cast<std::size_t>(*copied), buffer.size() - 1));
  return buffer;
}

void ReportGeometry(Report& report, HWND hwnd) {
  RECT window{};
  GetWindowRect(hwnd, &window);
  report.Add("rect", RectText(window));
  report.Add("size", PairText(window.right - window.left, window.bottom - window.top));
  RECT client{};
  GetClientRect(hwnd, &client);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  // The client rectangle in screen terms: the origin comes from ClientToScreen and is extended by
  // the client size. For example, origin 100,50 with a 300x200 client gives 100,50,400,250.
  report.Add("client", RectText({origin.x, origin.y, origin.x + client.right, origin.y + client.bottom}));
  report.Add("client_size", PairText(client.right, client.bottom));
}

void ReportStyles(Report& report, HWND hwnd) {
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
  const auto exstyle = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
  report.Add("visible", IsWindowVisible(hwnd) ? 1 : 0);
  report.Add("iconic", IsIconic(hwnd) ? 1 : 0);
  report.Add("zoomed", IsZoomed(hwnd) ? 1 : 0);
  report.Add("style", Hex(style));
  report.Add("exstyle", Hex(exstyle));
  // WS_CAPTION is two bits (border and dialog frame), and both must be set for a title bar.
  report.Add("caption_bar", (style & WS_CAPTION) == WS_CAPTION ? 1 : 0);
  report.Add("topmost", (exstyle & WS_EX_TOPMOST) != 0 ? 1 : 0);
  report.Add("appwindow", (exstyle & WS_EX_APPWINDOW) != 0 ? 1 : 0);
  report.Add("layered", (exstyle & WS_EX_LAYERED) != 0 ? 1 : 0);
  report.Add("foreground", GetForegroundWindow() == hwnd ? 1 : 0);
  const HWND owner = GetWindow(hwnd, GW_OWNER);
  report.Add("owner", HandleText(owner));
  report.Add("owner_visible", owner != nullptr && IsWindowVisible(owner) ? 1 : 0);
}

void ReportLayeredAttributes(Report& report, HWND hwnd) {
  COLORREF key = 0;
  BYTE alpha = 0;
  DWORD flags = 0;
  // The attributes are read only for layered windows. If the call fails, the result is reported as
  // none, just as for a window that is not layered.
  if ((GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED) == 0 ||
      GetLayeredWindowAttributes(hwnd, &key, &alpha, &flags) == 0) {
    report.Add("layered_attributes", "none");
    return;
  }
  report.Add("layered_attributes", "set");
  // The key as a COLORREF (0xBBGGRR), the form the settings file uses for colours.
  report.Add("layered_key", Hex(key, 6));
  report.Add("layered_alpha", alpha);
  report.Add("layered_flags", Hex(flags, 1));
  report.Add("layered_colorkey", (flags & LWA_COLORKEY) != 0 ? 1 : 0);
}

void ReportRegion(Report& report, HWND hwnd) {
  // GetWindowRgn copies into an existing region, so an empty one is made first. A failed
  // CreateRectRgn is reported like a window without a region.
  const UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
  const int type = region ? GetWindowRgn(hwnd, region.get()) : ERROR;
  if (type == ERROR) {
    report.Add("region", "none");
    return;
  }
  report.Add("region", type == NULLREGION ? "null" : type == SIMPLEREGION ? "simple" : "complex");
  RECT box{};
  GetRgnBox(region.get(), &box);
  report.Add("region_box", RectText(box));
  // A first call with no buffer asks for the size; the second call fills a buffer of that size,
  // whose header holds the rectangle count.
  const DWORD bytes = GetRegionData(region.get(), 0, nullptr);
  if (bytes >= sizeof(RGNDATAHEADER)) {
    std::vector<std::byte> data(bytes);
    auto* header = reinterpret_cast<RGNDATA*>(data.data());
    if (GetRegionData(region.get(), bytes, header) != 0) {
      report.Add("region_rects", header->rdh.nCount);
    }
  }
}

// Keys nest by position: menu.0.3.text is the fourth item of the first submenu, and a submenu's
// item count is the parent item's key plus .count. Items that cannot be read are skipped, which
// leaves a gap in the indices.
void ReportMenu(Report& report, HMENU menu, const std::string& path, int depth) {
  const int count = GetMenuItemCount(menu);
  report.Add(path + ".count", count);
  for (int index = 0; index < count; ++index) {
    wchar_t text[256] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE | MIIM_SUBMENU | MIIM_STRING;
    info.dwTypeData = text;
    // cch is one less than the buffer, so the text stays terminated; longer item texts are cut
    // off.
    info.cch = static_cast<UINT>(std::size(text) - 1);
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(index), TRUE, &info)) {
      continue;
    }
    const std::string item = path + "." + std::to_string(index);
    if ((info.fType & MFT_SEPARATOR) != 0) {
      report.Add(item + ".separator", 1);
      continue;
    }
    const bool checked = (info.fState & MFS_CHECKED) != 0;
    const bool grayed = (info.fState & MFS_GRAYED) != 0;
    report.AddText(item + ".text", text);
    report.Add(item + ".checked", checked ? 1 : 0);
    report.Add(item + ".grayed", grayed ? 1 : 0);
    if ((info.fType & MFT_OWNERDRAW) != 0) {
      report.Add(item + ".ownerdraw", 1);
    }
    // Items with a submenu get no id or command keys. Below the depth cap, their contents are left
    // out.
    if (info.hSubMenu != nullptr) {
      if (depth < kMaxMenuDepth) {
        ReportMenu(report, info.hSubMenu, item, depth + 1);
      }
      continue;
    }
    // Commands are also listed by id, so a test can grep for command.32776.checked=1.
    report.Add(item + ".id", info.wID);
    const std::string command = "command." + std::to_string(info.wID);
    report.AddText(command + ".text", text);
    report.Add(command + ".checked", checked ? 1 : 0);
    report.Add(command + ".grayed", grayed ? 1 : 0);
  }
}

void ReportMenuBar(Report& report, HWND hwnd) {
  // For a child window GetMenu's slot holds the control ID, so no menu is asked for.
  const HMENU menu = (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD) != 0 ? nullptr : GetMenu(hwnd);
  report.Add("menu", HandleText(menu));
  if (menu == nullptr) {
    return;
  }
  // Wine keeps menu contents in the owning process, so another process may see only the handle.
  if (!IsMenu(menu)) {
    report.Add("menu_items", "unreadable");
    return;
  }
  ReportMenu(report, menu, "menu", 0);
}

bool IsCheckableButton(HWND control) {
  // BS_TYPEMASK isolates the button kind; only the six kinds that carry a check state are asked
  // BM_GETCHECK.
  const auto type = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE)) & BS_TYPEMASK;
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
         type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE;
}

struct ListMessages {
  UINT count, selection, length, text;
};

// The count is printed whole, but at most kMaxListItems item texts are asked for. Items whose text
// went unanswered are skipped.
void ReportListItems(Report& report, HWND control, const std::string& key, const ListMessages& messages) {
  const auto count = Ask(report, control, messages.count, 0, 0);
  if (!count || *count < 0) {
    return;
  }
  report.Add(key + ".count", *count);
  if (const auto selection = Ask(report, control, messages.selection, 0, 0)) {
    report.Add(key + ".selection", *selection);
  }
  for (LRESULT index = 0; index < std::min(*count, kMaxListItems); ++index) {
    if (const auto text = AskForText(report, control, messages.length, messages.text, static_cast<WPARAM>(index))) {
      report.AddText(key + ".item." + std::to_string(index), *text);
    }
  }
}

// Each item's data (a check list keeps its mark there) and, in lists of several selections, whether
// it is selected.
void ReportListItemData(Report& report, HWND control, const std::string& key) {
  const auto count = Ask(report, control, LB_GETCOUNT, 0, 0);
  if (!count || *count < 0) {
    return;
  }
  for (LRESULT index = 0; index < std::min(*count, kMaxListItems); ++index) {
    const std::string item = key + ".item." + std::to_string(index);
    if (const auto data = Ask(report, control, LB_GETITEMDATA, static_cast<WPARAM>(index), 0)) {
      // Item data is pointer-sized, so it is widened through ULONG_PTR before it is printed as
      // hex.
      report.Add(item + ".data", Hex(static_cast<unsigned long long>(static_cast<ULONG_PTR>(*data))));
    }
    if (const auto selected = Ask(report, control, LB_GETSEL, static_cast<WPARAM>(index), 0)) {
      // Any positive reply counts as selected; LB_ERR (negative) and 0 both print 0.
      report.Add(item + ".selected", *selected > 0 ? 1 : 0);
    }
  }
}

void ReportControl(Report& report, HWND control) {
  // Controls with the same ID write the same keys, so their lines repeat and Holds matches any of
  // them.
  const std::string key = "control." + std::to_string(GetDlgCtrlID(control));
  const std::wstring class_name = ClassName(control);
  report.Add(key + ".hwnd", HandleText(control));
  report.AddText(key + ".class", class_name);
  if (const auto text = AskForText(report, control, WM_GETTEXTLENGTH, WM_GETTEXT, 0)) {
    report.AddText(key + ".text", *text);
  }
  report.Add(key + ".visible", IsWindowVisible(control) ? 1 : 0);
  report.Add(key + ".enabled", IsWindowEnabled(control) ? 1 : 0);
  RECT r{};
  GetWindowRect(control, &r);
  report.Add(key + ".rect", RectText(r));
  // The midpoint of the control's screen rectangle, for tests that click there.
  report.Add(key + ".center", PairText((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  if (_wcsicmp(class_name.c_str(), L"Button") == 0 && IsCheckableButton(control)) {
    if (const auto check = Ask(report, control, BM_GETCHECK, 0, 0)) {
      report.Add(key + ".check", *check);
    }
  } else if (_wcsicmp(class_name.c_str(), TOOLBARCLASSNAMEW) == 0) {
    // A toolbar's buttons are no windows of their own: their common size stands for them.
    if (const auto size = Ask(report, control, TB_GETBUTTONSIZE, 0, 0)) {
      // TB_GETBUTTONSIZE packs the width into the low word and the height into the high word.
      report.Add(key + ".button_size", PairText(LOWORD(*size), HIWORD(*size)));
    }
  } else if (_wcsicmp(class_name.c_str(), L"ListBox") == 0) {
    ReportListItems(report, control, key, {LB_GETCOUNT, LB_GETCURSEL, LB_GETTEXTLEN, LB_GETTEXT});
    ReportListItemData(report, control, key);
  } else if (_wcsicmp(class_name.c_str(), L"ComboBox") == 0) {
    ReportListItems(report, control, key, {CB_GETCOUNT, CB_GETCURSEL, CB_GETLBTEXTLEN, CB_GETLBTEXT});
  } else if (_wcsicmp(class_name.c_str(), TRACKBAR_CLASSW) == 0) {
    if (const auto position = Ask(report, control, TBM_GETPOS, 0, 0)) {
      report.Add(key + ".pos", *position);
    }
  } else if (_wcsicmp(class_name.c_str(), UPDOWN_CLASSW) == 0) {
    // UDM_GETPOS32 gives the full 32-bit position.
    if (const auto position = Ask(report, control, UDM_GETPOS32, 0, 0)) {
      report.Add(key + ".pos", *position);
    }
  }
}

BOOL CALLBACK ReportEachControl(HWND control, LPARAM context) {
  ReportControl(*reinterpret_cast<Report*>(context), control);
  return TRUE;
}

}  // namespace

// Plain facts come first and message-based ones last, so even an incomplete report carries the
// identity, geometry and styles.
void AddState(Report& report, HWND hwnd) {
  report.Add("hwnd", HandleText(hwnd));
  report.AddText("caption", WindowText(hwnd));
  report.AddText("class", ClassName(hwnd));
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  report.Add("pid", static_cast<long long>(pid));
  ReportGeometry(report, hwnd);
  ReportStyles(report, hwnd);
  ReportLayeredAttributes(report, hwnd);
  ReportRegion(report, hwnd);
  ReportMenuBar(report, hwnd);
  // EnumChildWindows visits every descendant, not only direct children, so controls nested in
  // child windows are reported too.
  EnumChildWindows(hwnd, ReportEachControl, reinterpret_cast<LPARAM>(&report));
}

}  // namespace zs::probe
