#!/usr/bin/env bash
# Over a point of the Earth without a marker the information window tells that place: its zone with
# the offset and local time, its coordinates, the difference from this computer's zone and the
# sun's times, each as the options choose. The view is fixed on central Australia with the markers
# off, so the centre of the globe is such a point whatever the hour; the expected time is worked
# out from the clock around the reading, and nothing depends on the fonts.
source "$(dirname "$0")/lib.sh"

# The window's text, one line per line (the probe shows its "\r\n" escaped).
info_lines() {
  local text
  text="$(zs_state_value "$ZS_INFO_WINDOW" caption)"
  mapfile -t lines <<<"${text//\\r\\n/$'\n'}"
}

rest_on_centre() {
  xdotool mousemove --sync $((cx + 1)) "$cy"
  xdotool mousemove --sync "$cx" "$cy"
}

# Alice Springs' neighbourhood: Australia/Darwin, UTC+9:30 all year.
zs_start_fixed_view -23.7 133.87 "[Markers]" "DisplayMarkers=0"
before="$(date -u -d '+570 min' +%H:%M)"
rest_on_centre
zs_wait_state "$ZS_INFO_WINDOW" 5 visible=1
info_lines
after="$(date -u -d '+570 min' +%H:%M)"
((${#lines[@]} == 4)) || zs_fail "the window shows ${#lines[@]} lines: ${lines[*]}"
[[ ${lines[0]} == "Australia/Darwin (UTC +9:30) $before" || ${lines[0]} == "Australia/Darwin (UTC +9:30) $after" ]] ||
  zs_fail "the first line reads '${lines[0]}', not Darwin's zone at $before"
[[ ${lines[1]} =~ ^2[34]\.[0-9]{2}°\ S,\ 13[34]\.[0-9]{2}°\ E$ ]] || zs_fail "the coordinates read '${lines[1]}'"
[[ ${lines[2]} =~ ^([0-9]+\ h( [0-9]+\ min)?|[0-9]+\ min)\ (ahead|behind)(,\ .*)?$|^same\ time$ ]] ||
  zs_fail "the difference reads '${lines[2]}'"
[[ ${lines[3]} =~ ^Sunrise\ [0-9]{2}:[0-9]{2},\ sunset\ [0-9]{2}:[0-9]{2}$ ]] || zs_fail "the sun's line reads '${lines[3]}'"
# Leaving the Earth takes it away.
xdotool mousemove --sync $((right - 2)) $((bottom - 2))
zs_wait_state "$ZS_INFO_WINDOW" 5 visible=0
zs_close_app

# Without the two travellers' lines: the zone and the coordinates only.
zs_start_fixed_view -23.7 133.87 "[Markers]" "DisplayMarkers=0" "[General]" "DifferenceFromHere=0" "SunriseSunset=0"
rest_on_centre
zs_wait_state "$ZS_INFO_WINDOW" 5 visible=1
info_lines
((${#lines[@]} == 2)) || zs_fail "with both lines off the window shows ${#lines[@]} lines: ${lines[*]}"
[[ ${lines[0]} == "Australia/Darwin (UTC +9:30) "* ]] || zs_fail "the first line reads '${lines[0]}'"
zs_close_app

# Without the time anywhere: nothing comes up over a point without a marker. Only time passing can
# show that it stays away: well past the rest that brings it up.
zs_start_fixed_view -23.7 133.87 "[Markers]" "DisplayMarkers=0" "[General]" "TimeAnywhere=0"
rest_on_centre
sleep 1.5
zs_expect_state "$ZS_INFO_WINDOW" visible=0
zs_close_app
