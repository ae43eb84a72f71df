# shellcheck shell=bash
# Helpers for the tests of the settings sheet; sourced after lib.sh.
# Variables here are read by the test scripts that source this file.
# shellcheck disable=SC2034

readonly ZS_SHEET="Zonescape Configure"
readonly ID_SETTINGS=32776 PSM_SETCURSEL=1125 BST_CHECKED=1
readonly PAGE_NAMES=(View Colours "Time Display" Locations)

# Opens the sheet with the Settings command and waits for it.
zs_open_sheet() {
  zs_post "$ZS_CAPTION" "$WM_COMMAND" "$ID_SETTINGS" 0
  zs_probe wait "$ZS_SHEET" 20 >/dev/null || zs_fail "the settings sheet did not open"
}

# The state of the sheet's current page (its caption, its controls as control.<id>.<field>).
zs_page_state() {
  zs_probe page "$ZS_SHEET" >/dev/null || zs_fail "the sheet shows no page$(_zs_probe_context)"
  tr -d '\r' <"$ZS_PROBE_OUT"
}

zs_page_value() { zs_page_state | sed -n "s/^$1=//p" | head -n 1; }

# zs_expect_page key=value...: every pair must appear in the current page's state.
zs_expect_page() {
  local state pair key
  state="$(zs_page_state)"
  for pair in "$@"; do
    key="${pair%%=*}"
    grep -qxF -- "$pair" <<<"$state" ||
      zs_fail "page $(sed -n 's/^caption=//p' <<<"$state"): expected $pair, found $(sed -n "s/^$key=//p" <<<"$state" | head -n 1)"
  done
}

# Waits (polling) until the current page's KEY has VALUE; fails after 5 seconds.
zs_wait_page_value() {
  local key="$1" value="$2" i actual=""
  for ((i = 0; i < 50; i++)); do
    actual="$(zs_page_value "$key")"
    [[ "$actual" == "$value" ]] && return 0
    sleep 0.1
  done
  zs_fail "page: $key stayed '$actual', expected '$value'"
}

# Shows page INDEX (0 View, 1 Colours, 2 Time Display, 3 Locations) as a click on its tab would.
zs_show_page() {
  zs_post "$ZS_SHEET" "$PSM_SETCURSEL" "$1" 0
  zs_wait_page_value caption "${PAGE_NAMES[$1]}"
}

zs_set_text() { zs_probe settext "$ZS_SHEET" "$1" "$2" >/dev/null || zs_fail "cannot set the text of $1$(_zs_probe_context)"; }
zs_press() { zs_probe click "${2:-$ZS_SHEET}" "$1" >/dev/null || zs_fail "cannot click $1$(_zs_probe_context)"; }

# zs_choose_colour BUTTON RED GREEN BLUE: presses a swatch's button on the Colours page and gives
# the system colour dialog that colour's numbers and OK.
zs_choose_colour() {
  zs_press "$1"
  zs_probe wait Color 10 >/dev/null || zs_fail "the colour dialog did not open"
  local pair id number
  for pair in "706 $2" "707 $3" "708 $4"; do
    read -r id number <<<"$pair"
    zs_probe settext Color "$id" "$number" >/dev/null || zs_fail "the colour dialog has no field $id"
  done
  zs_press 1 Color
  zs_wait_gone Color
}

# Presses OK, Cancel or E&xit (1, 2, 32801) and waits for the sheet to go.
zs_close_sheet() {
  zs_press "$1"
  zs_wait_gone "$ZS_SHEET"
}

zs_wait_gone() { zs_wait_state "$1" 10 exists=0; }

# Waits for the message box captioned Error and checks its text; then closes it with OK.
zs_expect_error_message() {
  local text="$1" state
  zs_probe wait Error 10 >/dev/null || zs_fail "no message '$text'"
  zs_probe state Error >/dev/null
  state="$(tr -d '\r' <"$ZS_PROBE_OUT")"
  grep -q "^control\.[0-9]*\.text=$(printf '%s' "$text" | sed 's/[][\.*^$]/\\&/g')\$" <<<"$state" ||
    zs_fail "the message reads otherwise: $(grep '\.text=' <<<"$state" | tr '\n' ' ')"
  zs_press 1 Error
  zs_wait_gone Error
}

# Screen centre "X Y" of a control of the current page, and its rectangle "L T R B".
zs_control_rect() { zs_page_value "control.$1.rect" | tr ',' ' '; }
