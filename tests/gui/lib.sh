# shellcheck shell=bash
# Helpers for the GUI tests. A test sources this file and calls the zs_* functions; the runner
# (run_gui_test.sh) provides the display, the Wine prefix and these variables:
#   ZS_TEST_NAME, ZS_BUILD_DIR, ZS_PROGRAM_DIR (fresh, empty), ZS_APP_EXE, ZS_PROBE_EXE, ZS_DATA_DIR, ZS_INSTALLER_EXE,
#   ZS_GUI_EXPECTED, ZS_GUI_FAILURES, ZS_CLI_EXE (the Windows zonescape-cli, when built).
# Any failed check ends the test; on the way out every process the test started is stopped and, for
# a failure, a screenshot of the screen is kept in ZS_GUI_FAILURES.
# Variables here are read by the test scripts that source this file.
# shellcheck disable=SC2034
set -euo pipefail

readonly ZS_CAPTION="Zonescape"
readonly WM_CLOSE=16 WM_COMMAND=273 WM_KEYDOWN=256 WM_USER=1024
# The system's own button ids (message boxes, dialogs, the sheet's OK and Cancel).
readonly IDOK=1 IDCANCEL=2 IDYES=6
readonly ZS_SKIP=77

# The program's resource numbers under their names in resource.h (ID_SETTINGS, IDC_COLOUR_LAND,
# IDD_ABOUTBOX, ...), read from the header itself so that the tests and the program cannot disagree.
_zs_define_resource_names() {
  local header="$1" name value count=0
  [[ -r "$header" ]] || { echo "[$ZS_TEST_NAME] FAIL: cannot read $header" >&2; exit 1; }
  while read -r name value; do
    declare -gr "$name=$((value))"
    count=$((count + 1))
  done < <(awk '$1 == "#define" && $2 ~ /^ID[A-Z]?_[A-Z0-9_]+$/ && $3 ~ /^(0x[0-9A-Fa-f]+|[0-9]+)$/ { print $2, $3 }' "$header")
  ((count > 0)) || { echo "[$ZS_TEST_NAME] FAIL: no resource names in $header" >&2; exit 1; }
}
_zs_define_resource_names "$(dirname "${BASH_SOURCE[0]}")/../../src/resources/resource.h"

# The program's own window messages under their names in the header that numbers them
# (kNotifyIconMessage, ...), WM_USER plus an offset each.
_zs_define_program_messages() {
  local header="$1" name offset
  [[ -r "$header" ]] || { echo "[$ZS_TEST_NAME] FAIL: cannot read $header" >&2; exit 1; }
  while read -r name offset; do
    declare -gr "$name=$((1024 + offset))"
  done < <(sed -n 's/^inline constexpr UINT \(k[A-Za-z]*Message\) = WM_USER\( + \([0-9]*\)\)\{0,1\};.*/\1 \3/p' "$header" |
    awk '{ print $1, ($2 == "" ? 0 : $2) }')
}
_zs_define_program_messages "$(dirname "${BASH_SOURCE[0]}")/../../src/interaction/program_messages_win.h"

ZS_PIDS=()          # unix pids of every process started here, stopped at exit
ZS_APP_PID=""       # the program started by zs_start_app
ZS_EXIT_CODE=""     # set by zs_wait_exit
ZS_AT_EXIT=()       # commands run at exit once those processes have stopped (unmounting, say)
ZS_LOG_DIR="$(mktemp -d "${TMPDIR:-/tmp}/zs-gui-log.XXXXXX")"
ZS_PROBE_OUT="$ZS_LOG_DIR/probe.out"

zs_log() { printf '[%s] %s\n' "$ZS_TEST_NAME" "$*"; }

# The test's own shell. A check that fails inside a command substitution or a pipeline runs in a
# subshell, where `exit` would end only the subshell and the test would go on with an empty value
# (and fail again, later and misleadingly): the failure ends the test's shell too.
readonly ZS_TEST_SHELL=$$
trap 'exit 1' USR1

zs_fail() {
  printf '[%s] FAIL: %s\n' "$ZS_TEST_NAME" "$*" >&2
  if [[ $BASHPID != "$ZS_TEST_SHELL" ]]; then
    kill -USR1 "$ZS_TEST_SHELL"
  fi
  exit 1
}

zs_skip() {
  zs_log "SKIP: $*"
  exit "$ZS_SKIP"
}

_zs_process_running() {
  local state
  state="$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" || return 1
  [[ -n "$state" && "$state" != Z ]]
}

_zs_stop_pid() {
  local pid="$1" i
  _zs_process_running "$pid" || { wait "$pid" 2>/dev/null || true; return 0; }
  kill -TERM "$pid" 2>/dev/null || true
  for ((i = 0; i < 20; i++)); do
    _zs_process_running "$pid" || break
    sleep 0.1
  done
  _zs_process_running "$pid" && kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
}

zs_screenshot() {
  local path="$1"
  mkdir -p "$(dirname "$path")"
  import -window root "$path" 2>/dev/null
}

_zs_on_exit() {
  local rc=$?
  set +e
  if ((rc != 0 && rc != ZS_SKIP)); then
    local shot="$ZS_GUI_FAILURES/$ZS_TEST_NAME.png"
    if zs_screenshot "$shot"; then
      echo "[$ZS_TEST_NAME] screenshot of the failure: $shot" >&2
    fi
    for log in "$ZS_LOG_DIR"/*.log; do
      [[ -s "$log" ]] && { echo "--- $(basename "$log")" >&2; tail -n 20 "$log" >&2; }
    done
  fi
  local pid
  for pid in "${ZS_PIDS[@]}"; do
    _zs_stop_pid "$pid"
  done
  local command
  for command in "${ZS_AT_EXIT[@]}"; do
    eval "$command"
  done
  rm -rf "$ZS_LOG_DIR"
  exit "$rc"
}
trap _zs_on_exit EXIT

# Starts a Windows program in the background with its output in a log; sets ZS_LAST_PID.
# The output goes to a file, never to our own stdout: Wine's helper processes inherit it and would
# keep a pipe (and ctest) waiting.
zs_wine_start() {
  local log
  log="$ZS_LOG_DIR/$(basename "$1").$RANDOM.log"
  wine "$@" </dev/null >"$log" 2>&1 &
  ZS_LAST_PID=$!
  ZS_LAST_LOG="$log"
  ZS_PIDS+=("$ZS_LAST_PID")
}

# Waits for a process started here to end; sets ZS_EXIT_CODE. Fails after SECONDS (default 30).
zs_wait_exit() {
  local pid="$1" seconds="${2:-30}" i
  for ((i = 0; i < seconds * 10; i++)); do
    _zs_process_running "$pid" || break
    sleep 0.1
  done
  _zs_process_running "$pid" && zs_fail "process $pid still runs after ${seconds}s"
  ZS_EXIT_CODE=0
  wait "$pid" || ZS_EXIT_CODE=$?
}

zs_is_running() { _zs_process_running "$1"; }

# --- probe -----------------------------------------------------------------------------------------

# Runs zsprobe with the arguments; its output is printed and kept in ZS_PROBE_OUT. Returns the
# probe's exit code (0 ok, 1 not found, 2 usage, 3 failed), also kept in ZS_PROBE_RC.
zs_probe() {
  ZS_PROBE_RC=0
  wine "$ZS_PROBE_EXE" "$@" </dev/null >"$ZS_PROBE_OUT" 2>"$ZS_LOG_DIR/probe.err" || ZS_PROBE_RC=$?
  tr -d '\r' <"$ZS_PROBE_OUT"
  return "$ZS_PROBE_RC"
}

# The value of KEY in key=value lines on stdin (empty when absent).
_zs_value_of() {
  awk -v key="$1" 'index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }'
}

# The whole state of the window (the probe asks again while the program is too busy to answer);
# fails, saying why, when there is no such window or no whole state can be had.
zs_state() {
  local window="$1"
  zs_probe state "$window" >/dev/null && { tr -d '\r' <"$ZS_PROBE_OUT"; return 0; }
  ((ZS_PROBE_RC == 1)) && zs_fail "no window '$window'$(_zs_probe_context)"
  zs_fail "cannot read the state of '$window' (probe exit $ZS_PROBE_RC)$(_zs_probe_context)"
}

# The value of KEY in the state of the window; a key the state lacks (no such control, a window of
# another kind) fails the test rather than reading as an empty value.
zs_state_value() {
  local window="$1" key="$2" state
  state="$(zs_state "$window")"
  _zs_has_key "$key" <<<"$state" || zs_fail "window '$window' has no $key"
  _zs_value_of "$key" <<<"$state"
}

# Whether key=value lines on stdin hold KEY.
_zs_has_key() { awk -v key="$1" 'index($0, key "=") == 1 { found = 1; exit } END { exit !found }'; }

# zs_expect_state CAPTION key=value...: every pair must appear in the window's state. For a state
# that an action brings about later, use zs_wait_state.
zs_expect_state() {
  local caption="$1"
  shift
  local state
  state="$(zs_state "$caption")"
  local pair key actual
  for pair in "$@"; do
    key="${pair%%=*}"
    if ! grep -qxF -- "$pair" <<<"$state"; then
      actual="$(_zs_value_of "$key" <<<"$state")"
      zs_fail "window '$caption': expected $pair, found ${actual:-nothing}"
    fi
  done
}

# --- the information window ------------------------------------------------------------------------

readonly ZS_INFO_WINDOW="class:ZonescapeInfoWindow"

# zs_hover_marker X Y WHAT: rests the pointer on the marker expected at X,Y until the information
# window comes up (a row or three either side absorbs the rounding of the globe's size); sets
# ZS_HOVER_POINT to "x,y" where it came up, or fails naming WHAT.
zs_hover_marker() {
  local x="$1" y="$2" what="$3" dy
  for dy in 0 1 -1 2 -2 3 -3; do
    xdotool mousemove --sync "$x" $((y + dy))
    if zs_probe until "$ZS_INFO_WINDOW" 3 visible=1 >/dev/null; then
      ZS_HOVER_POINT="$x,$((y + dy))"
      return 0
    fi
  done
  zs_fail "no information window came up over $what$(_zs_wait_context "$(tr -d '\r' <"$ZS_PROBE_OUT")")"
}

zs_post() { zs_probe post "$@" >/dev/null || zs_fail "cannot post to '$1'$(_zs_probe_context)"; }
# Sends instead: returns once the window has handled the message.
zs_send() { zs_probe send "$@" >/dev/null || zs_fail "cannot send to '$1'$(_zs_probe_context)"; }

# zs_wait_state WINDOW SECONDS key=value...: waits until the window's state holds every pair
# (exists=0: until no such window exists) and fails, naming what it found, when it does not come
# about in time. The probe polls in its own process, so this returns as soon as the state holds.
# WINDOW is a caption, or class:NAME for a window without one (the information window).
zs_wait_state() {
  local window="$1" seconds="$2"
  shift 2
  local rc=0
  zs_probe until "$window" "$seconds" "$@" >/dev/null || rc=$?
  ((rc == 0)) && return 0
  ((rc == 1)) || zs_fail "the probe could not watch '$window' (exit $rc): $(cat "$ZS_LOG_DIR/probe.err")"
  local state pair found=()
  state="$(tr -d '\r' <"$ZS_PROBE_OUT")"
  for pair in "$@"; do
    found+=("${pair%%=*}=$(_zs_value_of "${pair%%=*}" <<<"$state")")
  done
  zs_fail "window '$window': expected $* within ${seconds}s, found ${found[*]}$(_zs_wait_context "$state")"
}

# What else a failed wait should say: whether the window was there at all, and _zs_probe_context.
_zs_wait_context() {
  local state="$1"
  [[ "$(_zs_value_of exists <<<"$state")" == 1 ]] || printf '; no such window'
  _zs_probe_context
}

# What a failed probe call should add: whether the program still runs, and anything the probe
# printed on its error stream (wine's own failures included).
_zs_probe_context() {
  if [[ -n "$ZS_APP_PID" ]] && ! zs_is_running "$ZS_APP_PID"; then
    printf '; the program has ended'
  fi
  if [[ -s "$ZS_LOG_DIR/probe.err" ]]; then
    printf '; probe: %s' "$(tr -d '\r' <"$ZS_LOG_DIR/probe.err" | tr '\n' ' ')"
  fi
}

# zs_wait_until SECONDS WHAT COMMAND...: runs COMMAND until it succeeds, for conditions that the
# window's state does not express (a screenshot, arithmetic on a rectangle); fails with WHAT when
# it has not succeeded in time.
zs_wait_until() {
  local seconds="$1" what="$2"
  shift 2
  local deadline=$((${EPOCHREALTIME//[!0-9]/} + seconds * 1000000))
  until "$@"; do
    ((${EPOCHREALTIME//[!0-9]/} < deadline)) || zs_fail "$what: not so after ${seconds}s"
    sleep 0.1
  done
}

# Starts the probe's stand-in for a running first instance (its window is captioned like the
# program's) for SECONDS and waits until it is ready; sets ZS_FAKE_PID and ZS_FAKE_LOG (what it
# received, one line each).
zs_start_fake_instance() {
  ZS_FAKE_LOG="$ZS_LOG_DIR/fake.out"
  wine "$ZS_PROBE_EXE" fake-instance "$1" </dev/null >"$ZS_FAKE_LOG" 2>&1 &
  ZS_FAKE_PID=$!
  ZS_PIDS+=("$ZS_FAKE_PID")
  zs_wait_until 30 "the stand-in instance starting" grep -q '^ready=1' "$ZS_FAKE_LOG"
}

# Another program's window captioned like ours (of another class, without the instance mutex),
# logging any command it gets to $ZS_FOREIGN_LOG; $ZS_FOREIGN_WINDOW is its handle.
zs_start_foreign_window() {
  ZS_FOREIGN_LOG="$ZS_LOG_DIR/foreign.out"
  wine "$ZS_PROBE_EXE" foreign-window "$1" </dev/null >"$ZS_FOREIGN_LOG" 2>&1 &
  ZS_FOREIGN_PID=$!
  ZS_PIDS+=("$ZS_FOREIGN_PID")
  zs_wait_until 30 "the foreign window opening" grep -q '^ready=1' "$ZS_FOREIGN_LOG"
  ZS_FOREIGN_WINDOW="$(tr -d '\r' <"$ZS_FOREIGN_LOG" | sed -n 's/^hwnd=//p')"
}

zs_close_foreign_window() {
  zs_post "$ZS_FOREIGN_WINDOW" "$WM_CLOSE" 0 0
  zs_wait_exit "$ZS_FOREIGN_PID" 30
  grep -q '^WM_COMMAND' "$ZS_FOREIGN_LOG" && zs_fail "the foreign window was sent a command: $(grep '^WM_COMMAND' "$ZS_FOREIGN_LOG")"
  return 0
}

# --- the program -----------------------------------------------------------------------------------

zs_require_app() {
  [[ -n "$ZS_APP_EXE" && -f "$ZS_APP_EXE" ]] || zs_skip "the program is not built"
}

# Copies the program (as NAME, default Zonescape.exe) and the data files into the program folder.
zs_prepare_program() {
  local name="${1:-Zonescape.exe}"
  zs_require_app
  cp "$ZS_APP_EXE" "$ZS_PROGRAM_DIR/$name"
  if [[ -n "$ZS_DATA_DIR" && -d "$ZS_DATA_DIR" ]]; then
    find "$ZS_DATA_DIR" -maxdepth 1 -name '*.dat' -exec cp {} "$ZS_PROGRAM_DIR/" \;
  fi
}

# The user's own folder in the Wine prefix (%APPDATA%\Zonescape): where the program keeps its settings
# when its own folder cannot take them. Shared by every test of a run, so a test that makes the
# program use it removes it at exit.
zs_fallback_dir() { printf '%s\n' "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Zonescape"; }

# Writes the program's INI file (stdin) before a start, with Windows line ends.
# Writes DIR/Location.usr as a list of the user's own: the installed list with the first city's
# "shown" mark turned over (a list equal to the installed one is never kept as Location.usr).
zs_put_user_locations() {
  local dir="$1" id_length
  cp "$dir/Location.dat" "$dir/Location.usr"
  id_length="$(od -An -tu1 -N1 "$dir/Location.dat" | tr -d ' ')"
  # counted text (one length byte), 16-bit count, then Flags at offset 80 of the first record
  printf '\x01' | dd of="$dir/Location.usr" bs=1 seek=$((1 + id_length + 2 + 80)) conv=notrunc status=none
}

zs_put_ini() {
  local name="${1:-Zonescape.ini}"
  sed 's/\r$//; s/$/\r/' >"$ZS_PROGRAM_DIR/$name"
}

# Started from this shell (not a subshell), so that `wait` can collect the exit code.
_zs_start_in_program_dir() {
  local previous="$PWD"
  cd "$ZS_PROGRAM_DIR"
  zs_wine_start "$ZS_PROGRAM_DIR/$1"
  cd "$previous"
}

# Starts the program from the program folder and waits until its window is visible and settled;
# sets ZS_APP_PID and ZS_SHOWN (the probe's view of the window at the moment it became visible).
zs_start_app() {
  local name="${1:-Zonescape.exe}"
  [[ -f "$ZS_PROGRAM_DIR/$name" ]] || zs_prepare_program "$name"
  _zs_start_in_program_dir "$name"
  ZS_APP_PID="$ZS_LAST_PID"
  ZS_SHOWN=""
  if ! zs_probe wait "$ZS_CAPTION" 30 >/dev/null; then
    zs_is_running "$ZS_APP_PID" || zs_fail "the program ended before showing its window"
    zs_probe list "$ZS_CAPTION" >&2 || true
    zs_fail "no visible window captioned '$ZS_CAPTION' after 30s"
  fi
  ZS_SHOWN="$(tr -d '\r' <"$ZS_PROBE_OUT")"
  grep -qx 'settled=1' <<<"$ZS_SHOWN" || zs_fail "the window did not settle: $ZS_SHOWN"
}

# zs_start_fixed_view LAT LON [LINE...]: starts the program (prepared if need be) with a fresh INI
# that fixes the view on LAT, LON; each LINE goes into the INI after that, in [Orientation] unless
# a LINE opens another section. Sets left, top, right, bottom (the window), cx, cy (its centre, the
# globe's) and radius (half its height).
zs_start_fixed_view() {
  local latitude="$1" longitude="$2"
  shift 2
  printf '%s\n' "[View]" "Latitude=$latitude" "Longitude=$longitude" "[Orientation]" "ViewFrom=0" "$@" | zs_put_ini
  zs_start_app
  IFS=, read -r left top right bottom <<<"$(zs_state_value "$ZS_CAPTION" rect)"
  cx=$(((left + right) / 2)) cy=$(((top + bottom) / 2))
  radius=$(((bottom - top) / 2))
}

# Starts the program (prepared if need be) showing the Mercator map in its framed window, clear of
# Wine's notification area at the top left (it may lie over the caption and the menu bar there).
zs_start_mercator() {
  printf '%s\n' "[Orientation]" "Projection=0" "XOffset=300" "YOffset=200" | zs_put_ini
  zs_start_app
}

# zs_start_app_past_box CAPTION TEXT...: starts the program, which first shows a message box with that
# caption whose texts hold every TEXT; checks them, presses OK and waits for the program's window.
# Sets ZS_APP_PID and ZS_BOX_TEXT (the box's texts, one a line).
zs_start_app_past_box() {
  local caption="$1" text
  shift
  zs_start_app_nowait
  ZS_APP_PID="$ZS_LAST_PID"
  zs_probe wait "$caption" 30 >/dev/null || zs_fail "no message box '$caption' at the start"
  ZS_BOX_TEXT="$(zs_state "$caption")"
  for text in "$@"; do
    grep -qF -- "$text" <<<"$ZS_BOX_TEXT" || zs_fail "the box '$caption' does not say '$text': $ZS_BOX_TEXT"
  done
  zs_probe click "$caption" 1 >/dev/null || zs_fail "cannot press OK in '$caption'"
  zs_wait_state "$caption" 30 exists=0
  zs_probe wait "$ZS_CAPTION" 30 >/dev/null || zs_fail "no window after the box '$caption'"
}

# Starts the program without waiting for a window; sets ZS_LAST_PID.
zs_start_app_nowait() {
  local name="${1:-Zonescape.exe}"
  [[ -f "$ZS_PROGRAM_DIR/$name" ]] || zs_prepare_program "$name"
  _zs_start_in_program_dir "$name"
}

# Closes the program with WM_CLOSE and waits for its process to end (exit code in ZS_EXIT_CODE).
zs_close_app() {
  zs_post "$ZS_CAPTION" "$WM_CLOSE" 0 0
  zs_wait_exit "$ZS_APP_PID" 30
}

# --- input -----------------------------------------------------------------------------------------

# The X window of the visible window with that exact caption.
zs_x_window() {
  local caption="$1" escaped
  escaped="$(printf '%s' "$caption" | sed 's/[][\.*^$+?(){}|]/\\&/g')"
  timeout 10 xdotool search --sync --onlyvisible --name "^$escaped\$" 2>/dev/null | head -n 1
}

# Gives the window the keyboard focus: the X input focus (keys go to the focused X window; there is
# no window manager) and the Windows foreground. The second is asked for through the probe too, since
# the X focus may already sit on the window while Windows has moved the foreground elsewhere (a
# program that hides and shows its window, the notification area appearing), and setting it again
# tells Wine nothing.
zs_focus() {
  local caption="$1" window attempt
  for ((attempt = 0; attempt < 10; attempt++)); do
    window="$(zs_x_window "$caption")"
    if [[ -n "$window" ]] && timeout 10 xdotool windowfocus --sync "$window" 2>/dev/null &&
      zs_probe activate "$caption" >/dev/null; then
      return 0
    fi
    sleep 0.3
  done
  zs_fail "cannot give the keyboard focus to '$caption'"
}

# zs_key CAPTION KEY...: xdotool key names, e.g. Escape, ctrl+Right.
zs_key() {
  local caption="$1"
  shift
  zs_focus "$caption"
  xdotool key --delay 50 "$@"
}

# zs_click X Y [BUTTON]: a real click at screen coordinates.
zs_click() {
  xdotool mousemove --sync "$1" "$2" click "${3:-1}"
}

# --- pixels ----------------------------------------------------------------------------------------

# RRGGBB of each point "X,Y" given of a PNG file, one a line, in one reading of the file.
zs_image_pixels() {
  local image="$1" point format=""
  shift
  for point; do
    format+="%[hex:p{$point}]\n"
  done
  convert "$image" -format "$format" info: 2>/dev/null | cut -c1-6
}

# RRGGBB of pixel X Y of a PNG file.
zs_image_pixel() {
  local image="$1" x="$2" y="$3" hex
  hex="$(convert "$image" -format "%[hex:p{$x,$y}]" info: 2>/dev/null)"
  printf '%s\n' "${hex:0:6}"
}

# RRGGBB of a screen pixel, as Windows sees it.
zs_screen_pixel() {
  [[ $1 =~ ^-?[0-9]+$ && $2 =~ ^-?[0-9]+$ ]] || zs_fail "no pixel at '$1,$2'"
  zs_probe pixel "$1" "$2" >/dev/null || zs_fail "cannot read pixel $1,$2$(_zs_probe_context)"
  tr -d '\r' <"$ZS_PROBE_OUT" | sed -n 's/^pixel=//p'
}

# Whether the screen pixel X Y is RRGGBB: a predicate for zs_wait_until, since a window paints in
# its own time.
zs_screen_pixel_is() { [[ "$(zs_screen_pixel "$1" "$2")" == "$3" ]]; }

# --- settings file ---------------------------------------------------------------------------------

zs_ini_path() { printf '%s\n' "$ZS_PROGRAM_DIR/${1:-Zonescape.ini}"; }

# The value of KEY in SECTION of the INI file (default Zonescape.ini); exit 1 when absent.
zs_ini_value() {
  local section="$1" key="$2" file
  file="$(zs_ini_path "${3:-}")"
  [[ -f "$file" ]] || return 1
  awk -v section="$section" -v key="$key" '
    { sub(/\r$/, "") }
    /^\[.*\]$/ { current = substr($0, 2, length($0) - 2); next }
    current == section && index($0, key "=") == 1 { print substr($0, length(key) + 2); found = 1; exit }
    END { exit found ? 0 : 1 }' "$file"
}

zs_expect_ini() {
  local section="$1" key="$2" expected="$3" file="${4:-}" actual
  actual="$(zs_ini_value "$section" "$key" "$file")" ||
    zs_fail "$(zs_ini_path "$file"): no key $key in [$section]"
  [[ "$actual" == "$expected" ]] || zs_fail "[$section] $key: expected '$expected', found '$actual'"
}

# The INI file must hold exactly the lines of the expected file, in order (line ends and blank lines
# between sections aside).
zs_expect_ini_file() {
  local expected="$1" file
  file="$(zs_ini_path "${2:-}")"
  [[ -f "$file" ]] || zs_fail "no settings file $file"
  local difference
  if ! difference="$(diff <(tr -d '\r' <"$expected" | grep -v '^$') <(tr -d '\r' <"$file" | grep -v '^$'))"; then
    zs_fail "settings file differs from $(basename "$expected") (< expected, > written):
$difference"
  fi
}
