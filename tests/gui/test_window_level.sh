#!/usr/bin/env bash
# The three window-level commands, with and without AlwaysDisplayTaskbarButton: only "Always on
# Top" makes the window topmost; the taskbar button (WS_EX_APPWINDOW on the main window) shows
# exactly when the level is normal or the button is asked for always; the level is kept in the
# settings file. Each case starts at another level, so a command that does nothing shows. The
# command is sent, not posted: the state is read once the window has handled it.
source "$(dirname "$0")/lib.sh"

readonly TOP=0 BOTTOM=1 NORMAL=2
# command | level it sets | AlwaysDisplayTaskbarButton | level at start
cases=(
  "$ID_LEVEL_TOP|$TOP|0|$BOTTOM"
  "$ID_LEVEL_BOTTOM|$BOTTOM|0|$NORMAL"
  "$ID_LEVEL_NORMAL|$NORMAL|0|$TOP"
  "$ID_LEVEL_TOP|$TOP|1|$BOTTOM"
  "$ID_LEVEL_BOTTOM|$BOTTOM|1|$NORMAL"
  "$ID_LEVEL_NORMAL|$NORMAL|1|$TOP"
)

# The window state a level gives: topmost and the taskbar button.
level_state() {
  local level="$1" always_button="$2"
  printf 'topmost=%d appwindow=%d\n' $((level == TOP)) $((level == NORMAL || always_button == 1))
}

for entry in "${cases[@]}"; do
  IFS='|' read -r command level always_button start <<<"$entry"
  zs_log "case: command $command, AlwaysDisplayTaskbarButton=$always_button, from level $start"
  rm -f "$(zs_ini_path)" "$ZS_PROGRAM_DIR/Location.usr"
  zs_put_ini <<INI
[View]
AlwaysDisplayTaskbarButton=$always_button
[General]
WindowLevel=$start
INI
  zs_start_app
  read -r -a start_state <<<"$(level_state "$start" "$always_button")"
  zs_wait_state "$ZS_CAPTION" 30 visible=1 "${start_state[@]}"
  zs_send "$ZS_CAPTION" "$WM_COMMAND" "$command" 0
  read -r -a expected <<<"$(level_state "$level" "$always_button")"
  zs_wait_state "$ZS_CAPTION" 30 visible=1 "${expected[@]}"
  zs_close_app
  [[ $ZS_EXIT_CODE == 0 ]] || zs_fail "the program exited with $ZS_EXIT_CODE"
  zs_expect_ini General WindowLevel "$level"
  zs_expect_ini View AlwaysDisplayTaskbarButton "$always_button"
done
