# shellcheck shell=bash
# Helpers for the tests of the settings sheet's Locations page, sourced after lib.sh.
readonly SHEET="Zonescape Configure"
readonly PSM_SETCURSEL=$((WM_USER + 101)) ID_SETTINGS=32776
readonly LB_GETTOPINDEX=$((0x018E)) LB_GETITEMHEIGHT=$((0x01A1))
readonly LOCATIONS_FILTER=1042 LOCATIONS_LIST=1064 LOCATIONS_CITY=1058 LOCATIONS_COUNTRY=1059 LOCATIONS_LATITUDE=1061
readonly LOCATIONS_LONGITUDE=1060 LOCATIONS_ZONE=1062 LOCATIONS_ADD=1054 LOCATIONS_DELETE=5
readonly LOCATIONS_REVERT=1065 SHEET_OK=1 SHEET_CANCEL=2 MESSAGE_YES=6

# Opens the settings sheet on the Locations page.
zs_open_locations_page() {
  zs_post "$ZS_CAPTION" "$WM_COMMAND" "$ID_SETTINGS" 0
  zs_probe wait "$SHEET" 20 >/dev/null || zs_fail "the settings sheet did not open"
  zs_send "$SHEET" "$PSM_SETCURSEL" 3 0
  [[ "$(zs_page_value "control.$LOCATIONS_LIST.class")" == ListBox ]] || zs_fail "the Locations page is not on show"
}

# Shows only the records of COUNTRY (reading a list of hundreds of items through the probe is slow).
zs_choose_filter() {
  zs_probe pick "$SHEET" "$LOCATIONS_FILTER" "$1" >/dev/null || zs_fail "no country '$1' in the filter"
  zs_wait_until 10 "the filter showing '$1'" zs_filter_is "$1"
}

zs_filter_is() { [[ "$(zs_page_value "control.$LOCATIONS_FILTER.text")" == "$1" ]]; }

# The value of KEY in the state of the sheet's current page.
zs_page_value() {
  zs_probe page "$SHEET" >/dev/null || zs_fail "cannot read the settings sheet's page"
  tr -d '\r' <"$ZS_PROBE_OUT" | _zs_value_of "$1"
}

# The index of the list item that reads TEXT exactly; fails when there is none.
zs_list_index() {
  zs_probe page "$SHEET" >/dev/null || zs_fail "cannot read the settings sheet's page"
  local index
  index="$(tr -d '\r' <"$ZS_PROBE_OUT" | awk -v text="$1" -v prefix="control.$LOCATIONS_LIST.item." '
    index($0, prefix) == 1 {
      rest = substr($0, length(prefix) + 1); n = index(rest, "=")
      if (substr(rest, 1, n - 1) ~ /^[0-9]+$/ && substr(rest, n + 1) == text) { print substr(rest, 1, n - 1); exit }
    }')"
  [[ -n "$index" ]] || zs_fail "no item '$1' in the location list"
  printf '%s\n' "$index"
}

# Whether the list holds an item that reads TEXT exactly.
zs_list_has() {
  local texts
  texts="$(zs_list_texts)"
  grep -qxF -- "$1" <<<"$texts"
}

zs_list_lacks() { ! zs_list_has "$1"; }

# Waits until the list holds the item TEXT, or with "gone" no longer holds it: buttons are pressed
# by posted clicks, which the program handles in its own time.
zs_wait_for_item() {
  if [[ "${2:-}" == "gone" ]]; then
    zs_wait_until 10 "item '$1' gone from the location list" zs_list_lacks "$1"
  else
    zs_wait_until 10 "item '$1' in the location list" zs_list_has "$1"
  fi
}

# Whether the list item at INDEX is ticked (its mark travels in bit 31 of its item data).
zs_list_ticked() {
  local data
  data="$(zs_page_value "control.$LOCATIONS_LIST.item.$1.data")"
  [[ -n "$data" ]] || zs_fail "no item data for list item $1"
  (((data & 0x80000000) != 0))
}

# The list items' texts, one a line.
zs_list_texts() {
  zs_probe page "$SHEET" >/dev/null || zs_fail "cannot read the settings sheet's page"
  tr -d '\r' <"$ZS_PROBE_OUT" | sed -n "s/^control\.$LOCATIONS_LIST\.item\.[0-9]*=//p"
}

# The index of the list's first item in view.
zs_list_top_index() {
  local hwnd
  hwnd="$(zs_page_value "control.$LOCATIONS_LIST.hwnd")"
  zs_probe send "$hwnd" "$LB_GETTOPINDEX" 0 0 >/dev/null || zs_fail "cannot ask the list for its top item"
  tr -d '\r' <"$ZS_PROBE_OUT" | _zs_value_of result
}

# Screen coordinates of the list item at INDEX, which must be in view: "x_of_box x_of_text y".
zs_list_item_point() {
  local index="$1" hwnd left top top_index height
  top_index="$(zs_list_top_index)"
  hwnd="$(zs_page_value "control.$LOCATIONS_LIST.hwnd")"
  IFS=, read -r left top _ _ <<<"$(tr -d '\r' <"$ZS_PROBE_OUT" | _zs_value_of "control.$LOCATIONS_LIST.rect")"
  zs_probe send "$hwnd" "$LB_GETITEMHEIGHT" 0 0 >/dev/null || zs_fail "cannot ask the list for its item height"
  height="$(tr -d '\r' <"$ZS_PROBE_OUT" | _zs_value_of result)"
  # One pixel of border; the box starts two pixels in.
  printf '%s %s %s\n' $((left + 1 + 2 + 6)) $((left + 60)) $((top + 1 + (index - top_index) * height + height / 2))
}

# Types a field of the page.
zs_set_field() { zs_probe settext "$SHEET" "$1" "$2" >/dev/null || zs_fail "cannot type into control $1"; }

# zs_fill_city CITY COUNTRY LATITUDE LONGITUDE ZONE: types a city's fields and picks its zone.
zs_fill_city() {
  zs_set_field "$LOCATIONS_CITY" "$1"
  zs_set_field "$LOCATIONS_COUNTRY" "$2"
  zs_set_field "$LOCATIONS_LATITUDE" "$3"
  zs_set_field "$LOCATIONS_LONGITUDE" "$4"
  zs_probe pick "$SHEET" "$LOCATIONS_ZONE" "$5" >/dev/null || zs_fail "no zone $5 to choose"
}

# Answers the message box captioned CAPTION with the button ID.
zs_answer_box() {
  zs_probe wait "$1" 10 >/dev/null || zs_fail "no message box '$1'"
  zs_probe click "$1" "$2" >/dev/null || zs_fail "cannot press button $2 of '$1'"
  zs_wait_state "$1" 10 exists=0
}
