#!/usr/bin/env bash
# Resting the mouse on a marker brings up the information window 9 px right of and 18 px below the
# cursor; with the time anywhere off, moving onto empty map takes it away. London is shown by default; with the view fixed on
# 0 N 0 E it lies straight above the centre of the globe. The information window is watched through
# the probe (its class, visibility and rectangle), never through pixels: which pixels the labels
# around London cover depends on the fonts and on the times shown.
source "$(dirname "$0")/lib.sh"

zs_start_fixed_view 0 0 "[General]" "TimeAnywhere=0"
xdotool mousemove --sync $((right - 2)) $((bottom - 2))
zs_expect_state "$ZS_INFO_WINDOW" visible=0

# London: 51.5 N, 0.12 W; the window comes up after a rest of under half a second.
zs_hover_marker "$cx" $((cy - radius * 7826 / 10000)) "London"
IFS=, read -r x y <<<"$ZS_HOVER_POINT"
IFS=, read -r info_left info_top _ _ <<<"$(zs_state_value "$ZS_INFO_WINDOW" rect)"
[[ $info_left == $((x + 9)) && $info_top == $((y + 18)) ]] ||
  zs_fail "the information window is at $info_left,$info_top, not $((x + 9)),$((y + 18)) beside the cursor at $x,$y"

# Onto empty map at the centre (0 N 0 E, the Gulf of Guinea): it goes.
xdotool mousemove --sync "$cx" "$cy"
zs_wait_state "$ZS_INFO_WINDOW" 30 visible=0
zs_close_app
