#!/usr/bin/env bash
# A second start hands over to the running instance and ends without a window of its own; another
# program's window captioned "Zonescape" does not stand in the way.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sheet_lib.sh"

# With the real program running: the second process ends at once and the first stays alone.
zs_start_app
first_pid="$ZS_APP_PID"
zs_start_app_nowait
zs_wait_exit "$ZS_LAST_PID" 30
[[ $ZS_EXIT_CODE == 0 ]] || zs_fail "the second start exited with $ZS_EXIT_CODE"
zs_is_running "$first_pid" || zs_fail "the first instance ended"
zs_probe processes Zonescape.exe >/dev/null || true
grep -qx 'count=1' <(tr -d '\r' <"$ZS_PROBE_OUT") || zs_fail "not exactly one Zonescape process remains"
windows="$(zs_probe list "$ZS_CAPTION" | grep -c '\.visible=1$' || true)"
[[ $windows == 1 ]] || zs_fail "$windows visible windows captioned $ZS_CAPTION, expected 1"

# A window of another program bearing the same caption (a folder named after the program, say),
# above the real one: the second start still opens the real program's settings sheet.
zs_start_foreign_window 120
zs_start_app_nowait
zs_wait_exit "$ZS_LAST_PID" 30
[[ $ZS_EXIT_CODE == 0 ]] || zs_fail "the second start beside a foreign window exited with $ZS_EXIT_CODE"
zs_probe wait "$ZS_SHEET" 30 >/dev/null || zs_fail "the second start did not open the running program's sheet"
zs_close_sheet "$IDCANCEL"
zs_close_foreign_window
zs_close_app

# With the probe's stand-in as the first instance: the second start posts it the Settings command,
# brings it to the front and writes no settings of its own.
rm -f "$(zs_ini_path)"
zs_start_fake_instance 120
fake="$ZS_FAKE_PID" fake_log="$ZS_FAKE_LOG"
zs_start_app_nowait
zs_wait_exit "$ZS_LAST_PID" 30
[[ $ZS_EXIT_CODE == 0 ]] || zs_fail "the hand-over exited with $ZS_EXIT_CODE"
zs_wait_until 30 "a command reaching the running instance" grep -q '^WM_COMMAND' "$fake_log"
zs_wait_until 5 "the running instance reporting the foreground" grep -q '^foreground=1' "$fake_log"
received="$(tr -d '\r' <"$fake_log")"
grep -qx "WM_COMMAND $ID_SETTINGS 0" <<<"$received" || zs_fail "the running instance did not get the Settings command"
[[ "$(grep -c '^WM_COMMAND' <<<"$received")" == 1 ]] || zs_fail "more than one command was posted"
grep -qx 'foreground=1' <<<"$received" || zs_fail "the running instance was not brought to the foreground"
[[ ! -e "$(zs_ini_path)" ]] || zs_fail "the second start wrote a settings file"
zs_post "$ZS_CAPTION" "$WM_CLOSE" 0 0
zs_wait_exit "$fake" 30
