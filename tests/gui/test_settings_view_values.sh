#!/usr/bin/env bash
# The View page's number checks: a bad number or one out of range keeps the sheet on the page
# with its message, whether the page is left or OK is pressed; good ones let it go.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sheet_lib.sh"

zs_start_app
zs_open_sheet
# Bad values keep the sheet on the page: control | text | message ("" when accepted).
zs_set_text 1037 85
zs_set_text 1013 33.000
zs_set_text 1079 -34.930
zs_set_text 1077 138.580
value_cases=(
  "1013|150|Please enter a number between 0 and 100."
  "1037|101|Please enter a number between 0 and 100."
  "1079|-181|Please enter a number between -180 and 180."
  "1079||Please enter a number."
  "1079|12abc|Please enter a number."
  "1079|120|"
  "1077|500|"
)
for case in "${value_cases[@]}"; do
  IFS='|' read -r id text message <<<"$case"
  before="$(zs_page_value "control.$id.text")"
  zs_set_text "$id" "$text"
  [[ $id == 1013 && $text == 150 ]] && zs_wait_page_value control.1080.pos 100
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
zs_set_text 1013 150
zs_press 1
zs_expect_error_message "Please enter a number between 0 and 100."
zs_expect_page caption=View
zs_set_text 1013 33.000

zs_close_sheet 2
zs_close_app
