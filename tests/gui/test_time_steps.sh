#!/usr/bin/env bash
# Stepping the shown moment: period and comma move it by an hour, with Shift by a day, with Ctrl by
# 15 minutes, Alt with the wheel by 15 minutes a notch; the information window tells London's time
# at that moment (time_lib.sh); a sign in the frame's bottom-left corner says that the picture is
# not the present; Home and Enter (Update Now) return to the present and the sign goes with the
# next picture. The clock is not pinned: every expected time is worked out from the clock before
# and after the reading (London's own rules from the system's tz data), so a minute that turns in
# between is no failure. With the view fixed on 0 N 0 E no label reaches the bottom-left corner.
# The notification icon's tool tip tells the moment too, and only the program's name at the present.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/time_lib.sh"

zs_start_london_view

# The white pixels (the label colour) in the bottom-left corner where the sign goes: as wide as the
# window allows, up to 300 pixels. Nothing else there is white: the desktop shows through around
# the globe, and the globe's own pixels there change with the sun's position from second to second.
corner_width=$((width < 300 ? width : 300))
sign_pixels() {
  local shot="$ZS_LOG_DIR/corner.png"
  zs_screenshot "$shot"
  convert "$shot" -crop "${corner_width}x24+$left+$((bottom - 24))" +repage -depth 8 -format %c histogram:info:- |
    awk '/#FFFFFF/ { n += $1 } END { print n + 0 }'
}
no_sign() { (($(sign_pixels) == 0)); }
expect_sign() {
  local count
  count="$(sign_pixels)"
  ((count > 50)) || zs_fail "no sign in the bottom-left corner $1 ($count white pixels)"
}

step() {
  zs_key "$ZS_CAPTION" "$@"
}

# The notification icon's tool tip: Wine shows the icon in a window of its own at the top left,
# where the pointer can rest on it. A tip as wide as the sign while another moment is shown, a
# short one at the present (the program's name: an icon is never nameless to a screen reader).
readonly TRAY="Wine System Tray" TOOL_TIP="class:tooltips_class32"
# Rests the pointer on the icon: it moves there, and one pixel on at every try, since the tip
# follows the moves the tray window passes on to it.
tray_wiggle=0
tool_tip_shown() {
  local l t
  IFS=, read -r l t _ _ <<<"$(zs_state_value "$TRAY" client)"
  tray_wiggle=$((1 - tray_wiggle))
  xdotool mousemove --sync $((l + 12 + tray_wiggle)) $((t + 10))
  zs_probe until "$TOOL_TIP" 1 visible=1 >/dev/null
}
leave_tray() { xdotool mousemove --sync "$cx" "$cy"; }
expect_tool_tip() {
  local tip_width
  zs_probe find "$TRAY" >/dev/null || { zs_log "no '$TRAY' window: the tool tip is not checked"; return 0; }
  leave_tray
  zs_wait_until 30 "the notification icon's tool tip" tool_tip_shown
  IFS=, read -r tip_width _ <<<"$(zs_state_value "$TOOL_TIP" size)"
  ((tip_width > 150)) || zs_fail "the notification icon's tool tip is only $tip_width pixels wide"
  leave_tray
}
expect_name_tool_tip() {
  local tip_width
  zs_probe find "$TRAY" >/dev/null || return 0
  leave_tray
  zs_wait_until 30 "the notification icon's tool tip at the present" tool_tip_shown
  IFS=, read -r tip_width _ <<<"$(zs_state_value "$TOOL_TIP" size)"
  ((tip_width <= 150)) || zs_fail "the notification icon's tool tip at the present is $tip_width pixels wide, more than the name"
  leave_tray
}

expect_london 0
no_sign || zs_fail "a sign in the corner at the start: $(sign_pixels) white pixels"

# An hour later: the sign comes up in the corner.
step period
expect_london 3600
expect_sign "an hour ahead"
expect_tool_tip

# A day later, then back an hour and 15 minutes, then 15 minutes on: a day ahead.
step shift+period
expect_london $((3600 + 86400))
step comma ctrl+comma
expect_london $((86400 - 900))
step ctrl+period
expect_london 86400

# Alt with the wheel: two notches forward, one back.
zs_focus "$ZS_CAPTION"
xdotool mousemove --sync "$cx" "$cy" keydown alt click 4 click 4 click 5 keyup alt
expect_london $((86400 + 900))

# Home: the present, and the sign is gone with the next picture.
step Home
zs_wait_until 30 "the sign gone after Home" no_sign
expect_london 0

# The day back and Enter (Update Now): the present again.
step shift+comma
expect_london -86400
expect_sign "a day back"
step Return
zs_wait_until 30 "the sign gone after Update Now" no_sign
expect_london 0
expect_name_tool_tip
zs_close_app
[[ $ZS_EXIT_CODE == 0 ]] || zs_fail "the program exited with $ZS_EXIT_CODE"
