# shellcheck shell=bash
# Helpers for the tests of the shown moment, sourced after lib.sh: the program started with the
# view fixed on 0 N 0 E, where London lies straight above the centre of the globe, and the
# information window over London telling its name and its day and time ("London Tue 10:45"). The
# window stands clear of Wine's notification area at the top left, so the pointer can reach both.

# Starts the program; sets left, top, right, bottom, width (the window), cx, cy, radius (the globe).
zs_start_london_view() {
  # Only the markers answer the hover: the time anywhere else would answer beside London too.
  zs_start_fixed_view 0 0 XOffset=300 YOffset=200 "[General]" InfoWindowDisplayOptions=9 TimeFormat=3 \
    TimeAnywhere=0 DifferenceFromHere=0 SunriseSunset=0
  width=$((right - left))
}

# Shows the information window over London, waiting up to SECONDS (default 5) for the updates
# before it. London's marker is found once (a row or two either side absorbs the rounding of the
# globe's size); afterwards the pointer leaves and comes back to show the window again.
london=""
show_london() {
  local seconds="${1:-5}" x y
  xdotool mousemove --sync "$cx" "$cy"
  zs_wait_state "$ZS_INFO_WINDOW" "$seconds" visible=0
  if [[ -n $london ]]; then
    IFS=, read -r x y <<<"$london"
    xdotool mousemove --sync "$x" "$y"
    zs_probe until "$ZS_INFO_WINDOW" "$seconds" visible=1 >/dev/null ||
      zs_fail "no information window over London at $london"
    return
  fi
  zs_hover_marker "$cx" $((cy - radius * 7826 / 10000)) "London"
  london="$ZS_HOVER_POINT"
}

# London's day and time OFFSET seconds from now, by the system's tz data.
london_at() { TZ=Europe/London date -d "@$(($(date +%s) + $1))" '+%a %H:%M'; }

# expect_london OFFSET [SECONDS]: the information window tells London's time OFFSET seconds from
# now. The clock is read before and after, so a minute that turns in between is no failure. Sets
# LONDON_TEXT to what the window reads.
expect_london() {
  local before after
  before="London $(london_at "$1")"
  show_london "${2:-5}"
  LONDON_TEXT="$(zs_state_value "$ZS_INFO_WINDOW" caption)"
  after="London $(london_at "$1")"
  [[ $LONDON_TEXT == "$before" || $LONDON_TEXT == "$after" ]] ||
    zs_fail "at $1 s from now the information window reads '$LONDON_TEXT', not '$before'"
}
