#!/usr/bin/env bash
# What Windows does around the program. Explorer starting again (its registered "TaskbarCreated"
# message, once the taskbar has forgotten every icon) brings the notification icon back. A change
# of the clock or of the time zone (WM_TIMECHANGE) and the resume from sleep redraw within a second
# rather than at the next minute: the redraw takes the information window away, which is how it
# shows from outside.
source "$(dirname "$0")/lib.sh"

readonly TRAY="Wine System Tray" ICON_ID=128
readonly WM_TIMECHANGE=30 WM_POWERBROADCAST=536 PBT_APMRESUMESUSPEND=7 PBT_APMRESUMEAUTOMATIC=18

zs_start_fixed_view 0 0
zs_wait_state "$TRAY" 10 visible=1

zs_probe icon-delete "$ZS_CAPTION" "$ICON_ID" >/dev/null || zs_fail "cannot remove the icon$(_zs_probe_context)"
zs_wait_state "$TRAY" 10 visible=0
zs_probe register TaskbarCreated >/dev/null || zs_fail "no TaskbarCreated message$(_zs_probe_context)"
taskbar_created="$(tr -d '\r' <"$ZS_PROBE_OUT" | _zs_value_of message)"
zs_post "$ZS_CAPTION" "$taskbar_created" 0 0
zs_wait_state "$TRAY" 10 visible=1

london_y=$((cy - radius * 7826 / 10000))
for change in "$WM_TIMECHANGE 0" "$WM_POWERBROADCAST $PBT_APMRESUMEAUTOMATIC" "$WM_POWERBROADCAST $PBT_APMRESUMESUSPEND"; do
  read -r message wparam <<<"$change"
  zs_log "message $message ($wparam)"
  xdotool mousemove --sync $((right - 2)) $((bottom - 2))
  zs_wait_state "$ZS_INFO_WINDOW" 5 visible=0
  zs_hover_marker "$cx" "$london_y" "London"
  zs_post "$ZS_CAPTION" "$message" "$wparam" 0
  zs_wait_state "$ZS_INFO_WINDOW" 1 visible=0
done
zs_close_app
