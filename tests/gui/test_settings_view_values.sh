#!/usr/bin/env bash
# The View page's number checks: a bad number or one out of range keeps the sheet on the page
# with its message, whether the page is left or OK is pressed; good ones let it go.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sheet_lib.sh"

zs_start_app
zs_open_sheet
# Bad values keep the sheet on the page: control | text | message ("" when accepted).
zs_set_text "$IDC_VIEW_SHADE_EDIT" 85
zs_set_text "$IDC_VIEW_MAGNIFICATION_EDIT" 33.000
zs_set_text "$IDC_VIEW_LATITUDE" -34.930
zs_set_text "$IDC_VIEW_LONGITUDE" 138.580
value_cases=(
  "$IDC_VIEW_MAGNIFICATION_EDIT|150|Please enter a number between 0 and 100."
  "$IDC_VIEW_SHADE_EDIT|101|Please enter a number between 0 and 100."
  "$IDC_VIEW_LATITUDE|-181|Please enter a number between -180 and 180."
  "$IDC_VIEW_LATITUDE||Please enter a number."
  "$IDC_VIEW_LATITUDE|12abc|Please enter a number."
  "$IDC_VIEW_LATITUDE|120|"
  "$IDC_VIEW_LONGITUDE|500|"
)
for case in "${value_cases[@]}"; do
  IFS='|' read -r id text message <<<"$case"
  before="$(zs_page_value "control.$id.text")"
  zs_set_text "$id" "$text"
  [[ $id == "$IDC_VIEW_MAGNIFICATION_EDIT" && $text == 150 ]] &&
    zs_wait_page_value "control.$IDC_VIEW_MAGNIFICATION_SLIDER.pos" 100
  zs_post "$ZS_SHEET" "$PSM_SETCURSEL" 1 0
  if [[ -n $message ]]; then
    zs_expect_error_message "$message"
    zs_expect_page caption=View
    zs_set_text "$id" "$before"
  else
    zs_wait_page_value caption Colours
    zs_show_page 0
  fi
done

# OK reports an out-of-range magnification too, and the sheet stays open on the page.
zs_set_text "$IDC_VIEW_MAGNIFICATION_EDIT" 150
zs_press "$IDOK"
zs_expect_error_message "Please enter a number between 0 and 100."
zs_expect_page caption=View
zs_set_text "$IDC_VIEW_MAGNIFICATION_EDIT" 33.000

zs_close_sheet "$IDCANCEL"
zs_close_app
