#!/usr/bin/env bash
# The window's picture is zonescape-cli's frame of the moment it shows: an hour and a day ahead,
# where only the sign in the bottom-left corner is added, and back at the present. The program's clock
# is not pinned, so its frame time is known only to lie between two readings of the clock; the
# command line draws each second in between, and one of them must be the picture on the screen.
# Both are the same pipeline with the same GDI font, so they agree to the pixel; the colour key
# around the globe shows the black desktop on the screen and magenta in the command line's bitmap.
source "$(dirname "$0")/lib.sh"

[[ -n ${ZS_CLI_EXE:-} && -f $ZS_CLI_EXE ]] || zs_skip "no Windows zonescape-cli in this build"
zs_prepare_program
# Away from the notification area's stand-in at the top left, which would cover the picture.
# Without labels: the window keeps each label where the frame before had it while there is room,
# which the command line, drawing one frame afresh, cannot know; markers and everything else agree.
zs_put_ini <<'INI'
[Orientation]
XOffset=300
YOffset=200
[Markers]
DisplayLocations=0
INI
ini="$(winepath -w "$ZS_PROGRAM_DIR/Zonescape.ini")"
data="$(winepath -w "$ZS_PROGRAM_DIR")"

zs_start_app
IFS=, read -r left top right bottom <<<"$(zs_state_value "$ZS_CAPTION" rect)"
width=$((right - left)) height=$((bottom - top))
# The pointer away from the markers: no information window over the picture.
xdotool mousemove --sync 1000 700

# The sign's corner, left out of the comparison.
readonly MASK="rectangle 0,$((height - 24)) 299,$((height - 1))"

# The white pixels (the label colour) in that corner on the screen: the sign's.
sign_pixels() {
  zs_screenshot "$ZS_LOG_DIR/corner.png"
  convert "$ZS_LOG_DIR/corner.png" -crop "300x24+$left+$((bottom - 24))" +repage -depth 8 -format %c histogram:info:- |
    awk '/#FFFFFF/ { n += $1 } END { print n + 0 }'
}
sign_changed() { (($(sign_pixels) != signed)); }

# matches_cli NAME FIRST LAST OFFSET: the window's picture in the screenshot NAME is the command
# line's frame at one of the seconds FIRST ... LAST plus OFFSET.
matches_cli() {
  local name="$1" first="$2" last="$3" offset="$4" t bmp differing fewest=""
  convert "$ZS_LOG_DIR/$name.png" -crop "${width}x${height}+$left+$top" +repage -fill black -draw "$MASK" \
    "$ZS_LOG_DIR/$name-window.png"
  for ((t = first; t <= last; t++)); do
    bmp="$ZS_LOG_DIR/$name-$t.bmp"
    wine "$ZS_CLI_EXE" render --out "$(winepath -w "$bmp")" --at "$(date -u -d "@$((t + offset))" +%Y-%m-%dT%H:%M:%SZ)" \
      --ini "$ini" --data "$data" </dev/null >"$ZS_LOG_DIR/cli.log" 2>&1 || zs_fail "zonescape-cli failed: $(cat "$ZS_LOG_DIR/cli.log")"
    convert "$bmp" -fill black -opaque "#FF00FF" -draw "$MASK" "$ZS_LOG_DIR/$name-cli.png"
    differing="$(compare -metric AE "$ZS_LOG_DIR/$name-window.png" "$ZS_LOG_DIR/$name-cli.png" null: 2>&1 || true)"
    # Large counts come in the exponent form; anything else (a failed read) counts as all.
    differing="$(printf '%.0f' "$differing" 2>/dev/null || echo $((width * height)))"
    [[ $differing == 0 ]] && return 0
    [[ -z $fewest || $differing -lt $fewest ]] && fewest=$differing
  done
  zs_fail "$name: the window differs from the command line's frames of its seconds in at least $fewest pixels"
}

# An hour ahead, then a day more: the sign comes up, then grows ("+1 h", "+1 d 1 h").
for step in period shift+period; do
  signed="$(sign_pixels)"
  t0=$(date +%s)
  zs_key "$ZS_CAPTION" "$step"
  xdotool mousemove --sync 1000 700
  zs_wait_until 30 "the sign after $step" sign_changed
  zs_screenshot "$ZS_LOG_DIR/$step.png"
  t1=$(date +%s)
  case $step in
    period) offset=3600 ;;
    *) offset=$((3600 + 86400)) ;;
  esac
  matches_cli "$step" "$t0" "$t1" "$offset"
done

# Home: the picture of the present again, as a fresh start would draw it.
no_sign() { (($(sign_pixels) == 0)); }
t0=$(date +%s)
zs_key "$ZS_CAPTION" Home
xdotool mousemove --sync 1000 700
zs_wait_until 30 "the sign gone after Home" no_sign
zs_screenshot "$ZS_LOG_DIR/back.png"
matches_cli back "$t0" "$(date +%s)" 0
zs_close_app
