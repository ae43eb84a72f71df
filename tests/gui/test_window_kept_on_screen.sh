#!/usr/bin/env bash
# A saved place off every monitor (one unplugged, the layout changed) brings the window back onto
# the screen, shown there at once; a place that shows the window stays exactly as saved.
source "$(dirname "$0")/lib.sh"

read -r screen_w screen_h <<<"$(xdpyinfo 2>/dev/null | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')"
[[ -n "$screen_w" ]] || { screen_w=1024 screen_h=768; }

# name | projection | saved x y | "kept" or "moved"
cases=(
  "globe on screen|1|200 150|kept"
  "globe partly off the left, its disc showing|1|-90 40|kept"
  "globe far off to the right and below|1|5000 4000|moved"
  "globe far off to the left|1|-100 -100|kept"
  "globe just past the bottom edge|1|100 $((screen_h + 10))|moved"
  "map below the screen|0|50 $((screen_h * 3))|moved"
  "map on screen|0|60 70|kept"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r name projection place outcome <<<"$entry"
  read -r saved_x saved_y <<<"$place"
  zs_log "case: $name"
  rm -f "$(zs_ini_path)"
  printf '[Orientation]\nXOffset=%s\nYOffset=%s\nProjection=%s\n' "$saved_x" "$saved_y" "$projection" | zs_put_ini
  zs_start_app
  shown="$(sed -n 's/^shown_position=//p' <<<"$ZS_SHOWN")"
  IFS=, read -r left top right bottom <<<"$(zs_state_value "$ZS_CAPTION" rect)"
  if [[ $outcome == kept ]]; then
    [[ $shown == "$saved_x,$saved_y" ]] || zs_fail "$name: shown at $shown, not at the saved $saved_x,$saved_y"
    [[ $left,$top == "$saved_x,$saved_y" ]] || zs_fail "$name: at $left,$top, not at the saved $saved_x,$saved_y"
  else
    # Shown already on the screen, and wholly on it (every window here is smaller than the screen).
    IFS=, read -r shown_x shown_y <<<"$shown"
    [[ $shown_x == "$left" && $shown_y == "$top" ]] || zs_fail "$name: shown at $shown, then moved to $left,$top"
    ((left >= 0 && top >= 0 && right <= screen_w && bottom <= screen_h)) ||
      zs_fail "$name: window at $left,$top,$right,$bottom is not wholly on the ${screen_w}x$screen_h screen"
  fi
  zs_close_app
  zs_expect_ini Orientation XOffset "$left"
  zs_expect_ini Orientation YOffset "$top"
done
