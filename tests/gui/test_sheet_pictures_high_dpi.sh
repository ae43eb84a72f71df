#!/usr/bin/env bash
# On a 192-DPI screen the settings sheet's toolbar buttons and the picture on the View page's
# location picker are twice their 96-DPI size (pictures drawn pixel for pixel at twice their size).
# The toolbar is judged by the button size it reports through the probe; the picture (another
# process cannot read the button's bitmap) by the box of its drawn pixels inside the button on the
# screen, which no font changes.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sheet_lib.sh"

# The width,height of what is drawn inside the picker button: its face inset past the 3-D edges,
# trimmed of the face colour.
picker_picture_size() {
  local left top right bottom shot="$ZS_LOG_DIR/picker.png"
  IFS=, read -r left top right bottom <<<"$(zs_page_value "control.$IDC_VIEW_PICKER.rect")"
  [[ -n $bottom ]] || zs_fail "the View page has no picker button"
  zs_screenshot "$shot"
  convert "$shot" -crop "$((right - left - 8))x$((bottom - top - 8))+$((left + 4))+$((top + 4))" +repage \
    -trim -format '%w,%h' info: 2>/dev/null
}

set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}
# Whatever happens, the tests after this one see a 96-DPI screen again.
trap 'rc=$?; set_dpi 96; (exit $rc); _zs_on_exit' EXIT

zs_prepare_program
declare -A button picture
for dpi in 96 192; do
  zs_log "at $dpi DPI"
  set_dpi "$dpi"
  zs_start_app
  zs_open_sheet
  zs_show_page 0
  button[$dpi]="$(zs_state_value "$ZS_SHEET" "control.$IDC_SHEET_TOOLBAR.button_size")"
  # The button paints in its own time once the page shows: look until its picture has the size
  # expected.
  expected_picture=$([[ $dpi == 96 ]] && echo 16,15 || echo 32,30)
  picture_drawn() {
    picture[$dpi]="$(picker_picture_size)"
    [[ ${picture[$dpi]} == "$expected_picture" ]]
  }
  zs_wait_until 30 "the picker's picture $expected_picture at $dpi DPI" picture_drawn
  [[ -n ${button[$dpi]} ]] || zs_fail "at $dpi DPI the sheet's toolbar reports no button size"
  [[ -n ${picture[$dpi]} ]] || zs_fail "at $dpi DPI the picker button shows no picture"
  zs_close_sheet "$IDCANCEL"
  zs_close_app
done

zs_log "toolbar buttons: ${button[96]} and ${button[192]}; picker picture: ${picture[96]} and ${picture[192]}"
IFS=, read -r w96 h96 <<<"${button[96]}"
IFS=, read -r w192 h192 <<<"${button[192]}"
((w192 == 2 * w96 && h192 == 2 * h96)) || zs_fail "the toolbar's buttons are ${button[192]} at 192 DPI, ${button[96]} at 96"
[[ ${picture[96]} == "16,15" ]] || zs_fail "the picker's picture is ${picture[96]} at 96 DPI, not as drawn"
[[ ${picture[192]} == "32,30" ]] || zs_fail "the picker's picture is ${picture[192]} at 192 DPI, not twice as drawn"
