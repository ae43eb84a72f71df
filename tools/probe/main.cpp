// zsprobe: inspects and drives the program's windows from the GUI tests.
#include <windows.h>
#include <shellapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cwchar>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "answer.h"
#include "dialog_control.h"
#include "fake_instance.h"
#include "output.h"
#include "process_resources.h"
#include "state_report.h"
#include "text.h"
#include "update_timing.h"
#include "window_lookup.h"

namespace zs::probe {
namespace {

// Exit codes shared by every command: tests tell "not found" (1) apart from a real failure (3),
// and every argument error returns 2 through Usage.
enum ExitCode : int { kOk = 0, kNotFound = 1, kUsage = 2, kFailed = 3 };

// SECONDS for `wait` when none is given.
constexpr double kDefaultWaitSeconds = 10.0;
// Quiet span handed to WaitUntilSettled; it matches the 0.6s that the usage text promises for
// settled=1.
constexpr unsigned kSettleQuietMs = 600;
// How long Activate polls for the window to become the foreground after asking for it.
constexpr ULONGLONG kActivateWaitMs = 1000;
// Upper bound, one day, for every SECONDS argument. ParseSeconds rejects larger values, so seconds
// * 1000 in DeadlineAfter stays far inside ULONGLONG.
constexpr double kMaxSeconds = 86400.0;
// Pause between looks in every waiting loop, through SleepUntilNextPoll.
constexpr DWORD kPollIntervalMs = 20;
// How long `state` and `page` keep asking a window that leaves a question unanswered, or a sheet
// that shows no page yet; they return as soon as they have a whole report.
constexpr double kReadSeconds = 30.0;

// Printed by Usage whenever a command name, its argument count or an argument's form does not
// match; Run's dispatch has to be kept in step with this text.
constexpr char kUsageText[] =
    "usage: zsprobe COMMAND ...\n"
    "  find CAPTION                      print hwnd= of the window with that exact caption\n"
    "  list CAPTION                      print every top-level window with that caption\n"
    "  state CAPTION                     print the window's state as key=value lines\n"
    "  post CAPTION MSG WPARAM LPARAM    PostMessage (numbers decimal or 0x hexadecimal)\n"
    "  send CAPTION MSG WPARAM LPARAM    SendMessage, print result=\n"
    "  pixel X Y                         print pixel=RRGGBB of the screen\n"
    "  page CAPTION                      the state of a property sheet's current page (its\n"
    "                                    controls: id, class, text, check, enabled, visible, rect)\n"
    "  page-until CAPTION SECONDS KEY=VALUE...  poll the current page's state as `until` does\n"
    "  settext CAPTION ID TEXT           set the text of a control of the dialog (or its page)\n"
    "  click CAPTION ID                  click a button of the dialog (or its page)\n"
    "  pick CAPTION ID ITEM              choose the combo or list item with text ITEM (#N: index\n"
    "                                    N) as a user would; print index=\n"
    "  wait CAPTION [SECONDS]            wait for a visible window with that caption; print its\n"
    "                                    position and layered style as first seen, and\n"
    "                                    settled=1 once it stays visible and unmoved for 0.6s\n"
    "  until CAPTION SECONDS KEY=VALUE... poll the window's state until it holds every pair\n"
    "                                    (exists=0: no such window); print the state reached,\n"
    "                                    or the last one seen when the time runs out (exit 1)\n"
    "`state` and `page` print only whole reports: they ask again while the program leaves a\n"
    "question unanswered (busy) or the sheet shows no page, and fail (exit 3) after 30s.\n"
    "  activate CAPTION                  bring the window to the foreground\n"
    "  processes NAME                    print count= and pid= of running processes NAME\n"
    "  register NAME                     print message= of the registered window message NAME\n"
    "  icon-delete CAPTION ID            remove the window's notification icon ID, as a restart\n"
    "                                    of the taskbar forgets it\n"
    "  resources NAME                    the first process NAME's pid=, gdi=, user=, windows=,\n"
    "                                    handles=, private_kb=, working_set_kb= (-1: not given)\n"
    "  updates CAPTION COUNT [COMMAND]   time COUNT view changes: WM_COMMAND COMMAND (default\n"
    "                                    32809, longitude right) sent, then the window repainted\n"
    "                                    at once; print updates=, median_ms=, min_ms=, p10_ms=,\n"
    "                                    p90_ms=, max_ms=\n"
    "  fake-instance SECONDS             act as a running first instance\n"
    "  foreign-window SECONDS            another program's window captioned Zonescape\n"
    "A CAPTION of the form 0x1234 names a window handle, class:NAME a window class.\n"
    "exit codes: 0 ok, 1 not found, 2 usage, 3 failed\n";

// Every argument error ends here, so all commands give the same text on stderr and exit 2.
int Usage() {
  std::fputs(kUsageText, stderr);
  return kUsage;
}

// Accepts only a string that wcstod consumes completely and whose value lies in (0, kMaxSeconds].
// For example, "abc", "5x", "0", "-1" and "1e9" are all rejected. Written as !(value > 0.0), the
// check also rejects NaN, because every comparison with NaN is false.
std::optional<double> ParseSeconds(const wchar_t* text) {
  wchar_t* end = nullptr;
  const double value = std::wcstod(text, &end);
  if (end == text || *end != L'\0' || !(value > 0.0) || value > kMaxSeconds) {
    return std::nullopt;
  }
  return value;
}

// The same hwnd key that find, wait and List print for handles.
void PrintHandle(HWND hwnd) { PrintValue("hwnd", Hex(reinterpret_cast<std::uintptr_t>(hwnd))); }

// Prints only hwnd= on success; when no window matches, nothing is printed and the exit code is 1.
int Find(const std::wstring& caption) {
  const HWND hwnd = FindNamed(caption);
  if (hwnd == nullptr) {
    return kNotFound;
  }
  PrintHandle(hwnd);
  return kOk;
}

// count= comes first, even when it is 0, followed by three lines per match in the order
// FindAllNamed gives. For example, two matches print window.0.* then window.1.*. The exit code is
// 1 only when nothing matched.
int List(const std::wstring& caption) {
  const auto found = FindAllNamed(caption);
  PrintValue("count", static_cast<long long>(found.size()));
  for (std::size_t i = 0; i < found.size(); ++i) {
    DWORD pid = 0;
    // pid starts at 0, so 0 is printed if the call leaves it unfilled.
    GetWindowThreadProcessId(found[i].hwnd, &pid);
    const std::string key = "window." + std::to_string(i);
    PrintValue(key + ".hwnd", Hex(reinterpret_cast<std::uintptr_t>(found[i].hwnd)));
    PrintValue(key + ".visible", found[i].visible ? 1 : 0);
    PrintValue(key + ".pid", static_cast<long long>(pid));
  }
  return found.empty() ? kNotFound : kOk;
}

void SleepUntilNextPoll() { Sleep(kPollIntervalMs); }

// Absolute deadline on the 64-bit tick count. For example, 2.5 seconds at tick 10000 gives 12500;
// fractions of a millisecond are dropped by the cast.
ULONGLONG DeadlineAfter(double seconds) { return GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000.0); }

// The window's state, asked again while the window leaves a question unanswered (a busy program
// answers late; a report with a gap would read as empty values) until the deadline.
Report WholeState(HWND hwnd, ULONGLONG deadline) {
  // Each round builds a fresh report, so lines from an incomplete attempt never mix into the next
  // one. The loop returns the first complete report. Once the deadline passes or the window is
  // destroyed, it returns the last incomplete one, and the caller sees Complete() false.
  for (;;) {
    Report report;
    AddState(report, hwnd);
    if (report.Complete() || GetTickCount64() >= deadline || !IsWindow(hwnd)) {
      return report;
    }
    SleepUntilNextPoll();
  }
}

// Prints a whole report, or says what was left unanswered.
int PrintWhole(const Report& report) {
  if (!report.Complete()) {
    // For example, after kReadSeconds the line reads "no whole state within 30s: " followed by the
    // first question the report noted as unanswered.
    PrintError("no whole state within " + std::to_string(static_cast<int>(kReadSeconds)) +
               "s: " + report.Unanswered());
    return kFailed;
  }
  report.Print();
  return kOk;
}

// One kReadSeconds deadline covers every retry: exit 1 when no window matches, 3 when it never
// answers whole, 0 with the report printed.
int State(const std::wstring& caption) {
  const HWND hwnd = FindNamed(caption);
  if (hwnd == nullptr) {
    return kNotFound;
  }
  return PrintWhole(WholeState(hwnd, DeadlineAfter(kReadSeconds)));
}

// The state as `until` matches it: exists=1 and the window's state, or exists=0 alone. A partial
// state may be matched: what is missing from it matches nothing.
Report StateForMatching(const std::wstring& caption) {
  // Unlike State, there are no retries here: an incomplete report is matched as it is, and Until's
  // next round asks again.
  Report report;
  const HWND hwnd = FindNamed(caption);
  // Always present, so `until CAPTION 5 exists=0` can wait for a window to go away.
  report.Add("exists", hwnd != nullptr ? 1 : 0);
  if (hwnd != nullptr) {
    AddState(report, hwnd);
  }
  return report;
}

// The sheet's current page as `page-until` matches it: exists= for the sheet, page= whether it
// shows a page, and the page's state.
Report PageForMatching(const std::wstring& caption) {
  Report report;
  const HWND hwnd = FindNamed(caption);
  // CurrentPage is asked only when a sheet was found.
  const HWND page = hwnd != nullptr ? CurrentPage(hwnd) : nullptr;
  report.Add("exists", hwnd != nullptr ? 1 : 0);
  // page=0 lets a test wait until the sheet shows a page before it matches that page's control
  // keys.
  report.Add("page", page != nullptr ? 1 : 0);
  if (page != nullptr) {
    AddState(report, page);
  }
  return report;
}

// Polls in-process, so a test waits no longer than the program takes (no fixed sleeps, and no
// program start per look).
int Until(Report (*read)(const std::wstring&), const std::wstring& caption, double seconds,
          std::span<wchar_t*> pair_args) {
  // Every pair is checked before any polling starts. It must contain '=' and must not begin with
  // it: "x=" passes and matches an empty value, while "x" and "=1" are usage errors.
  std::vector<std::string> pairs;
  for (const wchar_t* arg : pair_args) {
    std::string pair = Utf8FromWide(arg);
    // An empty argument has no '=', so front() is reached only for a non-empty string.
    if (pair.find('=') == std::string::npos || pair.front() == '=') {
      return Usage();
    }
    pairs.push_back(std::move(pair));
  }
  const ULONGLONG deadline = DeadlineAfter(seconds);
  for (;;) {
    // A fresh report each round, from StateForMatching or PageForMatching as Run chose.
    const Report state = read(caption);
    const bool holds =
        std::all_of(pairs.begin(), pairs.end(), [&state](const std::string& pair) { return state.Holds(pair); });
    // The deadline is checked only after a read, so even a very short SECONDS gets one look.
    if (holds || GetTickCount64() >= deadline) {
      // Printed either way: the state reached on success, or the last state seen on a timeout, for
      // diagnosis.
      state.Print();
      if (!holds) {
        PrintError(state.Complete() ? "the state did not come about in time"
                                    : "the state did not come about in time; last asked: " + state.Unanswered());
      }
      // A timeout is exit 1, not 3, as the usage text says.
      return holds ? kOk : kNotFound;
    }
    SleepUntilNextPoll();
  }
}

// The three numbers for PostMessage or SendMessage, already range-checked.
struct MessageArguments {
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
};

// Needs exactly three arguments; PostOrSend gets four from Run and passes the last three. Only the
// message is checked to lie in 0..0xFFFF. wparam and lparam are cast as parsed, so -1 as wparam
// arrives with all bits set, and -1 as lparam arrives as -1.
std::optional<MessageArguments> ParseMessage(std::span<wchar_t*> args) {
  const auto message = ParseNumber(args[0]);
  const auto wparam = ParseNumber(args[1]);
  const auto lparam = ParseNumber(args[2]);
  if (!message || !wparam || !lparam || *message < 0 || *message > 0xFFFF) {
    return std::nullopt;
  }
  return MessageArguments{static_cast<UINT>(*message), static_cast<WPARAM>(*wparam), static_cast<LPARAM>(*lparam)};
}

int PostOrSend(bool send, const std::wstring& caption, std::span<wchar_t*> args) {
  // Parsed before the window is looked up, so a malformed message is a usage error even when no
  // window exists.
  const auto parsed = ParseMessage(args);
  if (!parsed) {
    return Usage();
  }
  const HWND hwnd = FindNamed(caption);
  if (hwnd == nullptr) {
    return kNotFound;
  }
  if (!send) {
    // Success here only means the message was queued; the probe does not wait for the program to
    // act on it.
    return PostMessageW(hwnd, parsed->message, parsed->wparam, parsed->lparam) ? kOk : kFailed;
  }
  // An empty result is reported as unanswered, with exit 3.
  const auto result = SendAnswered(hwnd, parsed->message, parsed->wparam, parsed->lparam);
  if (!result) {
    PrintError("the message was not answered");
    return kFailed;
  }
  PrintValue("result", static_cast<long long>(*result));
  return kOk;
}

int Register(const std::wstring& name) {
  // Every process that registers the same name gets the same number, so a test can learn the
  // program's registered message this way. 0 means the registration failed.
  const UINT message = RegisterWindowMessageW(name.c_str());
  if (message == 0) {
    return kFailed;
  }
  PrintValue("message", static_cast<long long>(message));
  return kOk;
}

int DeleteIcon(const std::wstring& caption, const wchar_t* idText) {
  const auto id = ParseNumber(idText);
  // The ID must fit a UINT before any window is looked up.
  if (!id || *id < 0 || *id > UINT_MAX) {
    return Usage();
  }
  const HWND hwnd = FindNamed(caption);
  if (hwnd == nullptr) {
    return kNotFound;
  }
  // For NIM_DELETE, only cbSize, hWnd and uID are set; all other fields stay zero.
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = hwnd;
  data.uID = static_cast<UINT>(*id);
  return Shell_NotifyIconW(NIM_DELETE, &data) ? kOk : kFailed;
}

// Waits (within the bound) for the sheet, for its page and for a whole report of the page: right
// after the sheet opens or a page is chosen, the page may not be there yet or may be on its way out.
int Page(const std::wstring& caption) {
  // One deadline shared by waiting for the sheet, for its page and for a whole report of the page.
  const ULONGLONG deadline = DeadlineAfter(kReadSeconds);
  for (;;) {
    const HWND hwnd = FindNamed(caption);
    const HWND page = hwnd != nullptr ? CurrentPage(hwnd) : nullptr;
    if (page != nullptr) {
      // If the page is destroyed while it is being asked, WholeState returns early with an
      // incomplete report, and the loop looks up the sheet's current page again.
      const Report report = WholeState(page, deadline);
      if (report.Complete() || GetTickCount64() >= deadline) {
        return PrintWhole(report);
      }
    } else if (GetTickCount64() >= deadline) {
      // Exit 1 either way; the message is printed only when a sheet exists but shows no page.
      if (hwnd == nullptr) {
        return kNotFound;
      }
      PrintError("the window shows no property page");
      return kNotFound;
    }
    SleepUntilNextPoll();
  }
}

// Finds the control ID of the window with the caption; nullptr (and a message) when absent.
HWND ControlOf(const std::wstring& caption, const wchar_t* id_text) {
  // The ID must fit an int before the caption is even looked up. An unparsable ID, a missing
  // window and a missing control all give the same error line and nullptr.
  const auto id = ParseNumber(id_text);
  const HWND hwnd = id && *id >= INT_MIN && *id <= INT_MAX ? FindNamed(caption) : nullptr;
  // *id is read only when hwnd is non-null, which requires id to have parsed.
  const HWND control = hwnd != nullptr ? FindControl(hwnd, static_cast<int>(*id)) : nullptr;
  if (control == nullptr) {
    PrintError("no such control");
  }
  return control;
}

int SetText(const std::wstring& caption, const wchar_t* id, const std::wstring& text) {
  const HWND control = ControlOf(caption, id);
  if (control == nullptr) {
    return kNotFound;
  }
  // Exit 1 when there is no such control, 3 when SetControlText reports failure.
  return SetControlText(control, text) ? kOk : kFailed;
}

int Click(const std::wstring& caption, const wchar_t* id) {
  const HWND control = ControlOf(caption, id);
  if (control == nullptr) {
    return kNotFound;
  }
  return ClickButton(control) ? kOk : kFailed;
}

int Pick(const std::wstring& caption, const wchar_t* id, const std::wstring& item) {
  const HWND control = ControlOf(caption, id);
  if (control == nullptr) {
    return kNotFound;
  }
  // PickItem gives a negative index when no item matches ITEM.
  const int index = PickItem(control, item);
  if (index < 0) {
    PrintError("no such item");
    return kNotFound;
  }
  PrintValue("index", index);
  return kOk;
}

int Pixel(const wchar_t* x_text, const wchar_t* y_text) {
  const auto x = ParseNumber(x_text);
  const auto y = ParseNumber(y_text);
  // Screen coordinates, range-checked to int before the cast.
  if (!x || !y || *x < INT_MIN || *x > INT_MAX || *y < INT_MIN || *y > INT_MAX) {
    return Usage();
  }
  const HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, static_cast<int>(*x), static_cast<int>(*y));
  // The screen DC is released before the result is checked, so no return path keeps it.
  ReleaseDC(nullptr, screen);
  if (colour == CLR_INVALID) {
    PrintError("the point is outside the screen");
    return kFailed;
  }
  char text[8];
  // A COLORREF holds red in its low byte, so the channels are taken one by one to print RRGGBB;
  // pure red (0x0000FF) prints FF0000. Eight characters fit six digits and the terminator.
  std::snprintf(text, sizeof text, "%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
  PrintValue("pixel", text);
  return kOk;
}

// Besides the handle, prints where the window was and whether it was layered at the moment it
// became visible, so a test can tell that a window was shown only once placed and shaped; then
// waits (within the same time limit) until the window has settled.
int Wait(const std::wstring& caption, double seconds) {
  // WaitForVisible spends up to the whole time limit; null means no visible window appeared in
  // time.
  const HWND hwnd = WaitForVisible(caption, seconds);
  if (hwnd == nullptr) {
    return kNotFound;
  }
  RECT rect{};
  // Read right after the window was found visible, before any settling, so a window that was moved
  // after being shown reports its earlier position.
  GetWindowRect(hwnd, &rect);
  const bool layered = (GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
  PrintHandle(hwnd);
  PrintValue("shown_position", std::to_string(rect.left) + "," + std::to_string(rect.top));
  PrintValue("shown_layered", layered ? 1 : 0);
  // The settle wait gets the full SECONDS again, not what remains of it; settled=0 still exits 0.
  PrintValue("settled", WaitUntilSettled(hwnd, kSettleQuietMs, seconds) ? 1 : 0);
  return kOk;
}

// Brings the window to the foreground from this process (Wine lets it), for keyboard input: giving
// an X window the input focus it already has tells Wine nothing.
int Activate(const std::wstring& caption) {
  const HWND hwnd = FindNamed(caption);
  if (hwnd == nullptr) {
    return kNotFound;
  }
  // The result of SetForegroundWindow is not used; the loop below checks the foreground directly.
  SetForegroundWindow(hwnd);
  const ULONGLONG deadline = GetTickCount64() + kActivateWaitMs;
  while (GetForegroundWindow() != hwnd && GetTickCount64() < deadline) {
    Sleep(20);
  }
  // Checked once more after the loop, so a change that lands exactly at the deadline still counts.
  const bool foreground = GetForegroundWindow() == hwnd;
  PrintValue("foreground", foreground ? 1 : 0);
  return foreground ? kOk : kFailed;
}

// The ids of the running processes whose file is NAME, or nullopt when no snapshot can be taken.
std::optional<std::vector<DWORD>> ProcessIds(const std::wstring& name) {
  // The deleter closes the snapshot on every return path.
  struct SnapshotCloser {
    void operator()(HANDLE h) const { CloseHandle(h); }
  };
  const std::unique_ptr<std::remove_pointer_t<HANDLE>, SnapshotCloser> snapshot(
      CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  // Failure here is INVALID_HANDLE_VALUE, not null, hence this comparison rather than a null test.
  if (snapshot.get() == INVALID_HANDLE_VALUE) {
    return std::nullopt;
  }
  PROCESSENTRY32W entry{};
  // dwSize must be set before Process32FirstW, or the walk fails at once.
  entry.dwSize = sizeof entry;
  std::vector<DWORD> ids;
  for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry)) {
    // A case-insensitive compare with the bare file name, so NAME carries the extension but no
    // path.
    if (_wcsicmp(entry.szExeFile, name.c_str()) == 0) {
      ids.push_back(entry.th32ProcessID);
    }
  }
  return ids;
}

// Prints pid= lines first and count= last. When nothing matches, it prints count=0 and exits 1.
int Processes(const std::wstring& name) {
  const auto ids = ProcessIds(name);
  if (!ids) {
    return kFailed;
  }
  for (const DWORD id : *ids) {
    PrintValue("pid", static_cast<long long>(id));
  }
  PrintValue("count", static_cast<long long>(ids->size()));
  return ids->empty() ? kNotFound : kOk;
}

int Resources(const std::wstring& name) {
  const auto ids = ProcessIds(name);
  if (!ids) {
    return kFailed;
  }
  if (ids->empty()) {
    return kNotFound;
  }
  // Only the first matching process in snapshot order is measured.
  PrintValue("pid", static_cast<long long>(ids->front()));
  return PrintProcessResources(ids->front()) ? kOk : kFailed;
}

constexpr long long kMaxUpdates = 100000;
constexpr long long kLongitudeRight = 32809;

int Updates(const std::wstring& caption, std::span<wchar_t*> args) {
  const auto count = ParseNumber(args[0]);
  // COMMAND is optional; when it is missing, the default from the usage text applies.
  const auto command = args.size() > 1 ? ParseNumber(args[1]) : std::optional<long long>(kLongitudeRight);
  // COMMAND must fit 16 bits, the low word of WM_COMMAND's wParam; the cap on COUNT also lets the
  // later int cast hold.
  if (!count || *count < 1 || *count > kMaxUpdates || !command || *command < 0 || *command > 0xFFFF) {
    return Usage();
  }
  const HWND hwnd = FindNamed(caption);
  if (hwnd == nullptr) {
    return kNotFound;
  }
  return TimeUpdates(hwnd, static_cast<int>(*count), static_cast<WPARAM>(*command)) ? kOk : kFailed;
}

// Dispatches on the command name and an exact argument count. A known command with the wrong count
// falls through to Usage, just as an unknown one does.
int Run(std::span<wchar_t*> args) {
  if (args.empty()) {
    return Usage();
  }
  const std::wstring command = args[0];
  const auto rest = args.subspan(1);
  if (command == L"find" && rest.size() == 1) {
    return Find(rest[0]);
  }
  if (command == L"list" && rest.size() == 1) {
    return List(rest[0]);
  }
  if (command == L"state" && rest.size() == 1) {
    return State(rest[0]);
  }
  if ((command == L"post" || command == L"send") && rest.size() == 4) {
    return PostOrSend(command == L"send", rest[0], rest.subspan(1));
  }
  if (command == L"page" && rest.size() == 1) {
    return Page(rest[0]);
  }
  if (command == L"settext" && rest.size() == 3) {
    return SetText(rest[0], rest[1], rest[2]);
  }
  if (command == L"click" && rest.size() == 2) {
    return Click(rest[0], rest[1]);
  }
  if (command == L"pick" && rest.size() == 3) {
    return Pick(rest[0], rest[1], rest[2]);
  }
  if (command == L"pixel" && rest.size() == 2) {
    return Pixel(rest[0], rest[1]);
  }
  if (command == L"wait" && (rest.size() == 1 || rest.size() == 2)) {
    // Only `wait` has an optional SECONDS.
    const auto seconds = rest.size() == 2 ? ParseSeconds(rest[1]) : std::optional(kDefaultWaitSeconds);
    return seconds ? Wait(rest[0], *seconds) : Usage();
  }
  if (command == L"until" && rest.size() >= 3) {
    const auto seconds = ParseSeconds(rest[1]);
    // until and page-until need at least one KEY=VALUE after SECONDS.
    return seconds ? Until(StateForMatching, rest[0], *seconds, rest.subspan(2)) : Usage();
  }
  if (command == L"page-until" && rest.size() >= 3) {
    const auto seconds = ParseSeconds(rest[1]);
    return seconds ? Until(PageForMatching, rest[0], *seconds, rest.subspan(2)) : Usage();
  }
  if (command == L"activate" && rest.size() == 1) {
    return Activate(rest[0]);
  }
  if (command == L"processes" && rest.size() == 1) {
    return Processes(rest[0]);
  }
  if (command == L"register" && rest.size() == 1) {
    return Register(rest[0]);
  }
  if (command == L"icon-delete" && rest.size() == 2) {
    return DeleteIcon(rest[0], rest[1]);
  }
  if (command == L"resources" && rest.size() == 1) {
    return Resources(rest[0]);
  }
  if (command == L"updates" && (rest.size() == 2 || rest.size() == 3)) {
    return Updates(rest[0], rest.subspan(1));
  }
  if (command == L"fake-instance" && rest.size() == 1) {
    const auto seconds = ParseSeconds(rest[0]);
    // false: the fake holds the instance mutex, unlike foreign-window below.
    return seconds ? RunFakeInstance(*seconds, false) : Usage();
  }
  if (command == L"foreign-window" && rest.size() == 1) {
    const auto seconds = ParseSeconds(rest[0]);
    return seconds ? RunFakeInstance(*seconds, true) : Usage();
  }
  return Usage();
}

}  // namespace
}  // namespace zs::probe

// wmain receives argv as UTF-16, so captions and texts keep non-ASCII characters; argv[0], the
// probe itself, is dropped before dispatch.
int wmain(int argc, wchar_t** argv) {
  if (argc < 1) {
    return zs::probe::kUsage;
  }
  // Any std::exception thrown while running becomes exit 3 with its message rather than an abort.
  try {
    return zs::probe::Run(std::span<wchar_t*>(argv + 1, static_cast<std::size_t>(argc - 1)));
  } catch (const std::exception& error) {
    zs::probe::PrintError(error.what());
    return zs::probe::kFailed;
  }
}
