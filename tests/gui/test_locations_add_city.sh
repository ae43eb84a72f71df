#!/usr/bin/env bash
# A city added on the Locations page with its zone is on the Earth as soon as the sheet closes with
# OK, is in Location.usr before the program ends, and is still there after a restart. The view is
# fixed on the new city, far out in the South Pacific, so its marker is the one at the centre of the
# globe; the information window there (found through the probe, its text read as its window text)
# names it with its zone's offset and the local time.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/locations_lib.sh"

readonly NEW_ITEM="Testville"

# The information window over the centre of the globe, as text in CENTRE_TEXT (not printed: a
# failure inside a command substitution would end only the subshell and hide its cause).
zs_read_centre_text() {
  local left top right bottom
  IFS=, read -r left top right bottom <<<"$(zs_state_value "$ZS_CAPTION" rect)"
  # Off the Earth (the window's corner), where no information window shows.
  xdotool mousemove --sync $((right - 2)) $((bottom - 2))
  zs_wait_state "$ZS_INFO_WINDOW" 30 visible=0
  zs_hover_marker $(((left + right) / 2)) $(((top + bottom) / 2)) "the new city"
  CENTRE_TEXT="$(zs_state_value "$ZS_INFO_WINDOW" caption)"
  # The city's own line; the lines for travellers (difference, sunrise) follow it.
  CENTRE_TEXT="${CENTRE_TEXT%%\\r\\n*}"
}

# "Testville Pacific (UTC -8:00) HH:MM" at the time of now or of the minute before.
zs_expect_city_text() {
  local text="$1" now before
  now="$(date -u -d '-8 hours' +%H:%M)"
  before="$(date -u -d '-8 hours -1 minute' +%H:%M)"
  [[ "$text" == "Testville Pacific (UTC -8:00) $now" || "$text" == "Testville Pacific (UTC -8:00) $before" ]] ||
    zs_fail "the information window reads '$text', not Testville's time $now"
}

zs_start_fixed_view -50 -120
zs_open_locations_page
# Adding under another country's filter refills the filter, which then offers the new country.
zs_choose_filter "Australia"

zs_fill_city "Testville" "Pacific" "-50" "-120" "UTC-08"
zs_wait_page_value "control.$IDC_LOCATIONS_ZONE_LABEL.text" "Time Zone (UTC -8:00)"
zs_press "$IDC_LOCATIONS_ADD"
# The filter refilled and back on <All>.
zs_wait_page_value "control.$IDC_LOCATIONS_FILTER.text" "<All>"
zs_choose_filter "Pacific"
zs_wait_for_item "$NEW_ITEM"
index="$(zs_list_index "$NEW_ITEM")"
zs_list_ticked "$index" || zs_fail "the new city is not ticked"

# A click on its box unticks it, a second ticks it again. The clicks are input the program handles
# in its own time: wait for the mark.
zs_new_city_ticked() { zs_list_ticked "$index"; }
zs_new_city_unticked() { ! zs_list_ticked "$index"; }
read -r box_x _ item_y <<<"$(zs_list_item_point "$index")"
zs_click "$box_x" "$item_y"
zs_wait_until 20 "the new city unticked by a click on its box" zs_new_city_unticked
zs_click "$box_x" "$item_y"
zs_wait_until 20 "the new city ticked again by a second click" zs_new_city_ticked

zs_close_sheet "$IDOK"

# Written at OK, before the program ends.
grep -qa "Testville" "$ZS_PROGRAM_DIR/Location.usr" || zs_fail "Location.usr does not hold the new city after OK"
zs_read_centre_text
zs_expect_city_text "$CENTRE_TEXT"

zs_close_app
zs_start_app
zs_read_centre_text
zs_expect_city_text "$CENTRE_TEXT"
zs_close_app
grep -qa "Testville" "$ZS_PROGRAM_DIR/Location.usr" || zs_fail "the new city is gone from Location.usr"
