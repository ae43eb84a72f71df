#!/usr/bin/env bash
# The View page: each slider and its edit follow one another (the slider moved by keys and dragged
# with the mouse), and the up-down arrows step by the half the cursor is in.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sheet_lib.sh"

zs_start_app
zs_open_sheet
zs_expect_page caption=View control.1037.text=85 control.1044.pos=85 control.1013.text=33.000 \
  control.1080.pos=33 control.1079.text=-34.930 control.1077.text=138.580 control.1041.check=1 \
  control.1042.check=0 control.1032.check=1 control.1039.check=0 control.1023.check=1

# The shade slider moved with the keyboard writes its position into the edit.
read -r left top right bottom <<<"$(zs_control_rect 1044)"
zs_click $(((left + right) / 2)) $(((top + bottom) / 2))
xdotool key --delay 20 Home $(printf 'Right %.0s' {1..40})
zs_wait_page_value control.1044.pos 40
zs_expect_page control.1037.text=40

# Dragged with the mouse from its lowest position to the far end, it writes each position it passes.
zs_click $(((left + right) / 2)) $(((top + bottom) / 2))
xdotool key Home
zs_wait_page_value control.1044.pos 0
xdotool mousemove --sync $((left + 9)) $(((top + bottom) / 2)) mousedown 1
for x in $((left + 40)) $(((left + right) / 2)) $((right + 20)); do
  xdotool mousemove --sync "$x" $(((top + bottom) / 2))
done
zs_wait_page_value control.1037.text 100
xdotool mouseup 1
zs_wait_page_value control.1044.pos 100

# Typing into the edit moves the slider.
read -r left top right bottom <<<"$(zs_control_rect 1037)"
zs_click $(((left + right) / 2)) $(((top + bottom) / 2))
xdotool key --delay 20 End shift+Home BackSpace
xdotool type --delay 50 75
zs_wait_page_value control.1044.pos 75

# The up-down arrows: edit | arrows | text before | half clicked | text after | slider after.
arrow_cases=(
  "1013 1014 33.000 upper 38.00 38"
  "1013 1014 98.00 upper 100.00 100"
  "1013 1014 3.00 lower 0.00 0"
  "1037 1038 85 upper 87 87"
  "1037 1038 100 upper 100 100"
  "1037 1038 1 lower 0 0"
)
for case in "${arrow_cases[@]}"; do
  read -r edit arrows before half after slider <<<"$case"
  zs_set_text "$edit" "$before"
  read -r left top right bottom <<<"$(zs_control_rect "$arrows")"
  if [[ $half == upper ]]; then y=$((top + 3)); else y=$((bottom - 4)); fi
  zs_click $(((left + right) / 2)) "$y"
  zs_wait_page_value "control.$edit.text" "$after"
  [[ $edit == 1013 ]] && zs_wait_page_value control.1080.pos "$slider"
  [[ $edit == 1037 ]] && zs_wait_page_value control.1044.pos "$slider"
done

zs_close_sheet 2
zs_close_app
