# shellcheck shell=bash
# Wine and X display for running the Windows build here. Source it, then:
#   zs_wine_begin_run   display + fresh prefix + a wineserver kept for the whole run
#   zs_wine_end_run     stop what the run started (wineserver -k, Xvfb)
# or, piecewise: zs_wine_ensure_display, zs_wine_ensure_prefix, zs_wine_stop.
# Every function is idempotent. Settings (environment):
#   ZS_WINEPREFIX        the prefix (default: build/win64/wineprefix in the repository)
#   ZS_WINE_REUSE_PREFIX=1  keep an existing ready prefix instead of making a fresh one per run
#   ZS_XVFB_SCREEN       size of a virtual display started here (default 1024x768x24)
# A run started by an outer shell (the test command) is reused by inner calls (ctest's fixtures):
# they neither recreate the prefix nor stop anything.

ZS_WINE_ENV_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

_zs_wine_log() { printf 'wine-env: %s\n' "$*" >&2; }

# Prefix path, exported with the settings every wine call here wants.
_zs_wine_select_prefix() {
  export WINEPREFIX="${ZS_WINEPREFIX:-$ZS_WINE_ENV_ROOT/build/win64/wineprefix}"
  export ZS_WINEPREFIX="$WINEPREFIX"
  export WINEDEBUG="${WINEDEBUG:--all}"
  export WINEARCH=win64
  ZS_WINE_STATE="$WINEPREFIX.run"
}

_zs_display_usable() {
  [[ -n "${1:-}" ]] || return 1
  if command -v xdpyinfo >/dev/null 2>&1; then
    timeout 5 xdpyinfo -display "$1" >/dev/null 2>&1
  else
    DISPLAY="$1" timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1
  fi
}

# Callers may run under `set -e`: the helpers here succeed unless something really failed.
_zs_state_get() {
  if [[ -f "$ZS_WINE_STATE" ]]; then
    sed -n "s/^$1=//p" "$ZS_WINE_STATE" | tail -n 1
  fi
}

_zs_state_set() {
  mkdir -p "$(dirname "$ZS_WINE_STATE")"
  { grep -v "^$1=" "$ZS_WINE_STATE" 2>/dev/null; printf '%s=%s\n' "$1" "$2"; } >"$ZS_WINE_STATE.tmp"
  mv "$ZS_WINE_STATE.tmp" "$ZS_WINE_STATE"
}

# (a) A usable X display in DISPLAY: the current one, the one this run already started, or a new
# Xvfb (ZS_XVFB_SCREEN, default 1024x768x24) on a display number that Xvfb picks free itself
# (-displayfd: no race).
# Under a lock, so that two callers at once share one Xvfb.
zs_wine_ensure_display() {
  _zs_wine_select_prefix
  _zs_display_usable "${DISPLAY:-}" && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  local lock rc=0
  exec {lock}>"$WINEPREFIX.display.lock"
  if flock -w 60 "$lock"; then
    _zs_wine_ensure_display_locked "$lock" || rc=$?
  else
    _zs_wine_log "timed out waiting for $WINEPREFIX.display.lock"
    rc=1
  fi
  exec {lock}>&-
  return "$rc"
}

_zs_wine_ensure_display_locked() {
  local lock="$1" recorded
  recorded="$(_zs_state_get DISPLAY)"
  if _zs_display_usable "$recorded"; then
    export DISPLAY="$recorded"
    return 0
  fi
  command -v Xvfb >/dev/null 2>&1 || { _zs_wine_log "Xvfb is not installed"; return 1; }
  local numfile="$WINEPREFIX.displayfd"
  : >"$numfile"
  # The lock's descriptor is closed for Xvfb, which outlives this call.
  Xvfb -displayfd 3 -screen 0 "${ZS_XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset \
    3>"$numfile" </dev/null >"$WINEPREFIX.xvfb.log" 2>&1 {lock}>&- &
  local pid=$!
  disown "$pid" 2>/dev/null || true
  local i
  for ((i = 0; i < 100; i++)); do
    [[ -s "$numfile" ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  local number
  number="$(tr -dc '0-9' <"$numfile")"
  rm -f "$numfile"
  if [[ -z "$number" ]] || ! _zs_display_usable ":$number"; then
    _zs_wine_log "Xvfb did not start (see $WINEPREFIX.xvfb.log)"
    kill "$pid" 2>/dev/null
    return 1
  fi
  export DISPLAY=":$number"
  export ZS_XVFB_PID="$pid"
  _zs_state_set DISPLAY "$DISPLAY"
  _zs_state_set XVFB_PID "$pid"
}

_zs_wine_create_prefix() {
  local log="$WINEPREFIX.create.log"
  # A server left over from an earlier run must not watch the prefix being replaced.
  wineserver -k </dev/null >/dev/null 2>&1 9>&- || true
  rm -rf "$WINEPREFIX"
  # mscoree/mshtml off: no offer to install Mono or Gecko (no network here anyway).
  if ! WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i </dev/null >"$log" 2>&1 9>&-; then
    _zs_wine_log "wineboot failed (see $log)"
    return 1
  fi
  # Xvfb has no window manager: Wine draws the frames of captioned windows itself, and windows are
  # unmanaged, since hiding a managed window waits 2 s for a withdrawal that no manager confirms.
  {
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
    # A crashing test ends at once instead of starting the debugger, which would hold it.
    wine reg add 'HKCU\Software\Wine\DllOverrides' /v winedbg.exe /d '' /f
    # Let the server write the registry to disk before the prefix is marked ready.
    wineserver -w
  } </dev/null >>"$log" 2>&1 9>&-
  touch "$WINEPREFIX/.zs-ready"
}

# (b) A ready prefix in WINEPREFIX, created once under a lock however many tests ask at once.
# Wine's processes get the lock's descriptor (9) closed: a lasting wineserver must not hold it.
# With "fresh" as argument an existing prefix is replaced (the start of a run).
zs_wine_ensure_prefix() {
  _zs_wine_select_prefix
  local fresh="${1:-}"
  if [[ -z "$fresh" && -f "$WINEPREFIX/.zs-ready" ]]; then
    return 0
  fi
  command -v wineboot >/dev/null 2>&1 || { _zs_wine_log "wine is not installed"; return 1; }
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock -w 600 9 || { _zs_wine_log "timed out waiting for $WINEPREFIX.lock"; exit 1; }
    if [[ -n "$fresh" || ! -f "$WINEPREFIX/.zs-ready" ]]; then
      _zs_wine_create_prefix || exit 1
    fi
  ) 9>"$WINEPREFIX.lock"
}

# Keeps one wineserver for the whole run, so each program starts warm (no 3 s cold start).
zs_wine_keep_server() {
  _zs_wine_select_prefix
  # Fails when a server already runs for the prefix, which serves as well.
  wineserver -p </dev/null >/dev/null 2>&1 || true
  # Start Wine's background services now, detached from our output: started by the first test
  # instead, they would inherit ctest's output pipe and keep it open, and ctest would wait forever.
  wine cmd.exe /c exit </dev/null >/dev/null 2>&1 9>&- || true
}

zs_wine_begin_run() {
  _zs_wine_select_prefix
  if [[ -n "${ZS_WINE_RUN_OWNER:-}" && -f "$WINEPREFIX/.zs-ready" ]]; then
    # An outer shell owns this run: use its display and prefix.
    zs_wine_ensure_display
    return
  fi
  zs_wine_ensure_display || return 1
  if [[ "${ZS_WINE_REUSE_PREFIX:-0}" == 1 ]]; then
    zs_wine_ensure_prefix || return 1
  else
    zs_wine_ensure_prefix fresh || return 1
  fi
  zs_wine_keep_server
  export ZS_WINE_RUN_OWNER=$$
}

# (c) Stops what the run started. In a shell whose run an outer shell owns, does nothing.
zs_wine_end_run() {
  _zs_wine_select_prefix
  if [[ -n "${ZS_WINE_RUN_OWNER:-}" && "$ZS_WINE_RUN_OWNER" != "$$" ]]; then
    return 0
  fi
  wineserver -k </dev/null >/dev/null 2>&1 || true
  local pid
  pid="${ZS_XVFB_PID:-$(_zs_state_get XVFB_PID)}"
  # Only an Xvfb: a pid left in the state by a crashed run may since belong to another program.
  if [[ -n "$pid" && "$(cat "/proc/$pid/comm" 2>/dev/null)" == Xvfb ]]; then
    kill "$pid" 2>/dev/null || true
    local i
    for ((i = 0; i < 50; i++)); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  rm -f "$ZS_WINE_STATE"
  unset ZS_XVFB_PID ZS_WINE_RUN_OWNER
}

# Stops only the Xvfb this shell started (for the run command, which keeps no run state).
zs_wine_stop() {
  _zs_wine_select_prefix
  if [[ -n "${ZS_XVFB_PID:-}" ]]; then
    wineserver -k </dev/null >/dev/null 2>&1 || true
    if [[ "$(cat "/proc/$ZS_XVFB_PID/comm" 2>/dev/null)" == Xvfb ]]; then
      kill "$ZS_XVFB_PID" 2>/dev/null || true
    fi
    if [[ "$(_zs_state_get XVFB_PID)" == "$ZS_XVFB_PID" ]]; then
      rm -f "$ZS_WINE_STATE"
    fi
    unset ZS_XVFB_PID
  fi
}
