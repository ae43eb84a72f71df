#!/usr/bin/env bash
# On screens of 96, 144 and 192 DPI (Wine reads the DPI from the prefix's registry) the room for
# labels around the globe and the information window's text grow with the DPI, the information
# window keeps its offsets from the cursor in the same measure, and the globe keeps its size (its
# share of the screen). Judged by window rectangles through the probe, not by pixels.
source "$(dirname "$0")/lib.sh"

readonly GLOBE=253  # 33 per cent of the 768-pixel screen side

set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}
# Whatever happens, the tests after this one see a 96-DPI screen again.
trap 'rc=$?; set_dpi 96; (exit $rc); _zs_on_exit' EXIT

zs_prepare_program
declare -A margin_x margin_y info_height
for dpi in 96 144 192; do
  zs_log "at $dpi DPI"
  set_dpi "$dpi"
  # The city's own line alone: one line's height is what the font's DPI decides, where several
  # lines add up each one's rounding.
  zs_start_fixed_view 0 0 "[General]" "TimeAnywhere=0" "DifferenceFromHere=0" "SunriseSunset=0"
  margin_x[$dpi]=$(((right - left - GLOBE) / 2))
  margin_y[$dpi]=$(((bottom - top - GLOBE) / 2))

  # London (51.5 N) lies straight above the centre of the globe seen from 0 N 0 E.
  xdotool mousemove --sync $((right - 2)) $((bottom - 2))
  zs_hover_marker "$cx" $((cy - (GLOBE / 2) * 7826 / 10000)) "London at $dpi DPI"
  IFS=, read -r x y <<<"$ZS_HOVER_POINT"
  IFS=, read -r info_left info_top _ info_bottom <<<"$(zs_state_value "$ZS_INFO_WINDOW" rect)"
  info_height[$dpi]=$((info_bottom - info_top))
  # 9 and 18 pixels at 96 DPI, rounded to the nearest pixel.
  [[ $info_left == $((x + (9 * dpi + 48) / 96)) && $info_top == $((y + (18 * dpi + 48) / 96)) ]] ||
    zs_fail "at $dpi DPI the information window is at $info_left,$info_top beside the cursor at $x,$y"
  xdotool mousemove --sync $((right - 2)) $((bottom - 2))
  # Told that its monitor's DPI changed, the window redraws for the DPI it is on, where it is.
  zs_send "$ZS_CAPTION" $((0x02E0)) $((dpi << 16 | dpi)) 0
  [[ "$(zs_state_value "$ZS_CAPTION" rect)" == "$left,$top,$right,$bottom" ]] ||
    zs_fail "at $dpi DPI the window moved or changed its size on WM_DPICHANGED"
  zs_close_app
  zs_expect_ini Orientation Magnification 33.000000
done

zs_log "label room x: ${margin_x[96]} ${margin_x[144]} ${margin_x[192]}; y: ${margin_y[96]} ${margin_y[144]} ${margin_y[192]}"
zs_log "information window height: ${info_height[96]} ${info_height[144]} ${info_height[192]}"
within() {  # within VALUE EXPECTED TOLERANCE
  local d=$(($1 - $2))
  ((d < 0)) && d=$((-d))
  ((d <= $3))
}
((margin_x[96] > 0 && margin_y[96] > 0)) || zs_fail "no room for labels at 96 DPI"
# 24 average character widths and half a line of the label font: the font's own rounding aside
# (one pixel of average width is 24 pixels of room).
within "${margin_x[192]}" $((2 * margin_x[96])) 30 || zs_fail "label room across does not double at 192 DPI"
within "${margin_x[144]}" $((3 * margin_x[96] / 2)) 30 || zs_fail "label room across does not grow by half at 144 DPI"
within "${margin_y[192]}" $((2 * margin_y[96])) 2 || zs_fail "label room down does not double at 192 DPI"
within "${info_height[192]}" $((2 * info_height[96])) 2 || zs_fail "the information window's text does not double at 192 DPI"
within "${info_height[144]}" $((3 * info_height[96] / 2)) 2 || zs_fail "the information window's text does not grow by half at 144 DPI"
