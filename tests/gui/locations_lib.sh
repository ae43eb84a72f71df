# shellcheck shell=bash
# Helpers for the tests of the settings sheet's Locations page, sourced after lib.sh.
source "$(dirname "${BASH_SOURCE[0]}")/sheet_lib.sh"

readonly LB_GETTOPINDEX=$((0x018E)) LB_GETITEMHEIGHT=$((0x01A1))

# Opens the settings sheet on the Locations page.
zs_open_locations_page() {
  zs_open_sheet
  zs_show_page 3
}

# Shows only the records of COUNTRY (reading a list of hundreds of items through the probe is slow).
zs_choose_filter() {
  zs_probe pick "$ZS_SHEET" "$IDC_LOCATIONS_FILTER" "$1" >/dev/null || zs_fail "no country '$1' in the filter"
  zs_wait_page_value "control.$IDC_LOCATIONS_FILTER.text" "$1"
}

# The index of the list item that reads TEXT exactly; fails when there is none.
zs_list_index() {
  local index
  index="$(zs_page_state | awk -v text="$1" -v prefix="control.$IDC_LOCATIONS_LIST.item." '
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
    zs_wait_until 30 "item '$1' gone from the location list" zs_list_lacks "$1"
  else
    zs_wait_until 30 "item '$1' in the location list" zs_list_has "$1"
  fi
}

# Whether the list item at INDEX is ticked (its mark travels in bit 31 of its item data).
zs_list_ticked() {
  local data
  data="$(zs_page_value "control.$IDC_LOCATIONS_LIST.item.$1.data")"
  (((data & 0x80000000) != 0))
}

# The list items' texts, one a line.
zs_list_texts() {
  local state
  state="$(zs_page_state)"
  _zs_has_key "control.$IDC_LOCATIONS_LIST.count" <<<"$state" || zs_fail "the Locations page is not on show"
  sed -n "s/^control\.$IDC_LOCATIONS_LIST\.item\.[0-9]*=//p" <<<"$state"
}

# The answer of the location list to MESSAGE (no parameters).
_zs_ask_list() {
  local hwnd
  hwnd="$(zs_page_value "control.$IDC_LOCATIONS_LIST.hwnd")"
  zs_probe send "$hwnd" "$1" 0 0 >/dev/null || zs_fail "the location list did not answer message $1$(_zs_probe_context)"
  _zs_value_of result <"$ZS_PROBE_OUT" | tr -d '\r'
}

# The index of the list's first item in view.
zs_list_top_index() { _zs_ask_list "$LB_GETTOPINDEX"; }

# Screen coordinates of the list item at INDEX, which must be in view: "x_of_box x_of_text y".
zs_list_item_point() {
  local index="$1" left top top_index height
  top_index="$(zs_list_top_index)"
  height="$(_zs_ask_list "$LB_GETITEMHEIGHT")"
  IFS=, read -r left top _ _ <<<"$(zs_page_value "control.$IDC_LOCATIONS_LIST.rect")"
  # One pixel of border; the box starts two pixels in.
  printf '%s %s %s\n' $((left + 1 + 2 + 6)) $((left + 60)) $((top + 1 + (index - top_index) * height + height / 2))
}

# zs_fill_city CITY COUNTRY LATITUDE LONGITUDE ZONE: types a city's fields and picks its zone.
zs_fill_city() {
  zs_set_text "$IDC_LOCATIONS_CITY" "$1"
  zs_set_text "$IDC_LOCATIONS_COUNTRY" "$2"
  zs_set_text "$IDC_LOCATIONS_LATITUDE" "$3"
  zs_set_text "$IDC_LOCATIONS_LONGITUDE" "$4"
  zs_probe pick "$ZS_SHEET" "$IDC_LOCATIONS_ZONE" "$5" >/dev/null || zs_fail "no zone $5 to choose"
}

# Answers the message box captioned CAPTION with the button ID.
zs_answer_box() {
  zs_probe wait "$1" 30 >/dev/null || zs_fail "no message box '$1'"
  zs_press "$2" "$1"
  zs_wait_state "$1" 30 exists=0
}
