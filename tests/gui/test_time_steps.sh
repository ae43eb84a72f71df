#!/usr/bin/env bash
# Stepping the shown moment: period and comma move it by an hour, with Shift by a day, with Ctrl by
# 15 minutes, Alt with the wheel by 15 minutes a notch; the information window tells London's time
# at that moment (time_lib.sh); a sign in the frame's bottom-left corner says that the picture is
# not the present; Home and Enter (Update Now) return to the present and the sign goes with the
# next picture. The clock is not pinned: every expected time is worked out from the clock before
# and after the reading (London's own rules from the system's tz data), so a minute that turns in
# between is no failure. With the view fixed on 0 N 0 E no label reaches the bottom-left corner.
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

expect_london 0
no_sign || zs_fail "a sign in the corner at the start: $(sign_pixels) white pixels"

# An hour later: the sign comes up in the corner.
step period
expect_london 3600
expect_sign "an hour ahead"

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
zs_wait_until 10 "the sign gone after Home" no_sign
expect_london 0

# The day back and Enter (Update Now): the present again.
step shift+comma
expect_london -86400
expect_sign "a day back"
step Return
zs_wait_until 10 "the sign gone after Update Now" no_sign
expect_london 0
zs_close_app
[[ $ZS_EXIT_CODE == 0 ]] || zs_fail "the program exited with $ZS_EXIT_CODE"
