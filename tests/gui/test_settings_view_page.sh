#!/usr/bin/env bash
# The View page: each slider and its edit follow one another (the slider moved by keys and dragged
# with the mouse), and the up-down arrows step by the half the cursor is in.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sheet_lib.sh"

zs_start_app
zs_open_sheet
zs_expect_page caption=View "control.$IDC_VIEW_SHADE_EDIT.text=85" "control.$IDC_VIEW_SHADE_SLIDER.pos=85" \
  "control.$IDC_VIEW_MAGNIFICATION_EDIT.text=33.000" "control.$IDC_VIEW_MAGNIFICATION_SLIDER.pos=33" \
  "control.$IDC_VIEW_LATITUDE.text=-34.930" "control.$IDC_VIEW_LONGITUDE.text=138.580" \
  "control.$IDC_VIEW_FROM_SUN.check=1" "control.$IDC_VIEW_FROM_FIXED.check=0" "control.$IDC_VIEW_ORTHOGRAPHIC.check=1" \
  "control.$IDC_VIEW_MERCATOR.check=0" "control.$IDC_VIEW_SHADING.check=1"

# The shade slider moved with the keyboard writes its position into the edit.
read -r left top right bottom <<<"$(zs_control_rect "$IDC_VIEW_SHADE_SLIDER")"
zs_click $(((left + right) / 2)) $(((top + bottom) / 2))
xdotool key --delay 20 Home $(printf 'Right %.0s' {1..40})
zs_wait_page_value "control.$IDC_VIEW_SHADE_SLIDER.pos" 40
zs_expect_page "control.$IDC_VIEW_SHADE_EDIT.text=40"

# Dragged with the mouse from its lowest position to the far end, it writes each position it passes.
zs_click $(((left + right) / 2)) $(((top + bottom) / 2))
xdotool key Home
zs_wait_page_value "control.$IDC_VIEW_SHADE_SLIDER.pos" 0
xdotool mousemove --sync $((left + 9)) $(((top + bottom) / 2)) mousedown 1
for x in $((left + 40)) $(((left + right) / 2)) $((right + 20)); do
  xdotool mousemove --sync "$x" $(((top + bottom) / 2))
done
zs_wait_page_value "control.$IDC_VIEW_SHADE_EDIT.text" 100
xdotool mouseup 1
zs_wait_page_value "control.$IDC_VIEW_SHADE_SLIDER.pos" 100

# Typing into the edit moves the slider.
read -r left top right bottom <<<"$(zs_control_rect "$IDC_VIEW_SHADE_EDIT")"
zs_click $(((left + right) / 2)) $(((top + bottom) / 2))
xdotool key --delay 20 End shift+Home BackSpace
xdotool type --delay 50 75
zs_wait_page_value "control.$IDC_VIEW_SHADE_SLIDER.pos" 75

# The up-down arrows: edit | arrows | slider | text before | half clicked | text after | slider after.
magnification="$IDC_VIEW_MAGNIFICATION_EDIT $IDC_VIEW_MAGNIFICATION_ARROWS $IDC_VIEW_MAGNIFICATION_SLIDER"
shade="$IDC_VIEW_SHADE_EDIT $IDC_VIEW_SHADE_ARROWS $IDC_VIEW_SHADE_SLIDER"
arrow_cases=(
  "$magnification 33.000 upper 38.00 38"
  "$magnification 98.00 upper 100.00 100"
  "$magnification 3.00 lower 0.00 0"
  "$shade 85 upper 87 87"
  "$shade 100 upper 100 100"
  "$shade 1 lower 0 0"
)
for case in "${arrow_cases[@]}"; do
  read -r edit arrows slider_id before half after slider <<<"$case"
  zs_set_text "$edit" "$before"
  read -r left top right bottom <<<"$(zs_control_rect "$arrows")"
  if [[ $half == upper ]]; then y=$((top + 3)); else y=$((bottom - 4)); fi
  zs_click $(((left + right) / 2)) "$y"
  zs_expect_page "control.$edit.text=$after" "control.$slider_id.pos=$slider"
done

zs_close_sheet "$IDCANCEL"
zs_close_app
