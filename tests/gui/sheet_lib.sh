# shellcheck shell=bash
# Helpers for the tests of the settings sheet; sourced after lib.sh.
# Variables here are read by the test scripts that source this file.
# shellcheck disable=SC2034

readonly ZS_SHEET="Zonescape Configure"
readonly PSM_SETCURSEL=1125 BST_CHECKED=1
# The system colour dialog's number fields (dlgs.h).
readonly COLOR_RED=706 COLOR_GREEN=707 COLOR_BLUE=708
readonly PAGE_NAMES=(View Colours "Time Display" Locations)
# Every read of the sheet waits this long at most for the state it needs: the sheet opening, a page
# coming up, a posted click handled. Windows completes all of them in its own time, later still on a
# busy machine; the waits end as soon as the state is there.
readonly ZS_SHEET_SECONDS=20

# Opens the sheet with the Settings command and waits until it shows a page.
zs_open_sheet() {
  zs_post "$ZS_CAPTION" "$WM_COMMAND" "$ID_SETTINGS" 0
  zs_probe wait "$ZS_SHEET" "$ZS_SHEET_SECONDS" >/dev/null || zs_fail "the settings sheet did not open"
  _zs_wait_page "showing a page" page=1
}

# The whole state of the sheet's current page (its caption, its controls as
# control.<id>.<field>). The probe waits for a page and asks again while the program is busy.
zs_page_state() {
  zs_probe page "$ZS_SHEET" >/dev/null || zs_fail "cannot read the sheet's page (probe exit $ZS_PROBE_RC)$(_zs_probe_context)"
  tr -d '\r' <"$ZS_PROBE_OUT"
}

# The value of KEY on the current page; a key the page lacks fails the test (a control of another
# page, or the page not yet switched), never reads as empty.
zs_page_value() {
  local key="$1" state
  state="$(zs_page_state)"
  _zs_has_key "$key" <<<"$state" ||
    zs_fail "page '$(_zs_value_of caption <<<"$state")' has no $key"
  _zs_value_of "$key" <<<"$state"
}

# _zs_wait_page WHAT key=value...: waits until the current page's state holds every pair; fails,
# naming WHAT and what was found, when it does not come about in time.
_zs_wait_page() {
  local what="$1"
  shift
  local rc=0
  zs_probe page-until "$ZS_SHEET" "$ZS_SHEET_SECONDS" "$@" >/dev/null || rc=$?
  ((rc == 0)) && return 0
  ((rc == 1)) || zs_fail "the probe could not watch the sheet's page (exit $rc)$(_zs_probe_context)"
  local state pair key found=()
  state="$(tr -d '\r' <"$ZS_PROBE_OUT")"
  for pair in "$@"; do
    key="${pair%%=*}"
    found+=("$key=$(_zs_value_of "$key" <<<"$state")")
  done
  zs_fail "sheet $what: expected $* within ${ZS_SHEET_SECONDS}s, found ${found[*]} on page '$(_zs_value_of caption <<<"$state")'$(_zs_probe_context)"
}

# zs_expect_page key=value...: the current page comes to hold every pair (a click or a typed value
# is handled in the program's own time).
zs_expect_page() { _zs_wait_page "page" "$@"; }

# Waits until the current page's KEY has VALUE.
zs_wait_page_value() { _zs_wait_page "page" "$1=$2"; }

# Shows page INDEX (0 View, 1 Colours, 2 Time Display, 3 Locations) as a click on its tab would,
# and waits until it is the current page.
zs_show_page() {
  zs_post "$ZS_SHEET" "$PSM_SETCURSEL" "$1" 0
  _zs_wait_page "switching to ${PAGE_NAMES[$1]}" "caption=${PAGE_NAMES[$1]}"
}

zs_set_text() { zs_probe settext "$ZS_SHEET" "$1" "$2" >/dev/null || zs_fail "cannot set the text of $1$(_zs_probe_context)"; }
zs_press() { zs_probe click "${2:-$ZS_SHEET}" "$1" >/dev/null || zs_fail "cannot click $1$(_zs_probe_context)"; }

# zs_choose_colour BUTTON RED GREEN BLUE: presses a swatch's button on the Colours page and gives
# the system colour dialog that colour's numbers and OK.
zs_choose_colour() {
  zs_press "$1"
  zs_probe wait Color 30 >/dev/null || zs_fail "the colour dialog did not open"
  local pair id number
  for pair in "$COLOR_RED $2" "$COLOR_GREEN $3" "$COLOR_BLUE $4"; do
    read -r id number <<<"$pair"
    zs_probe settext Color "$id" "$number" >/dev/null || zs_fail "the colour dialog has no field $id"
  done
  zs_press "$IDOK" Color
  zs_wait_gone Color
}

# Presses OK, Cancel or E&xit (IDOK, IDCANCEL, ID_SHEET_EXIT) and waits for the sheet to go.
zs_close_sheet() {
  zs_press "$1"
  zs_wait_gone "$ZS_SHEET"
}

zs_wait_gone() { zs_wait_state "$1" 30 exists=0; }

# Waits for the message box captioned Error and checks its text; then closes it with OK.
zs_expect_error_message() {
  local text="$1" state
  zs_probe wait Error 30 >/dev/null || zs_fail "no message '$text'"
  state="$(zs_state Error)"
  grep -q "^control\.[0-9]*\.text=$(printf '%s' "$text" | sed 's/[][\.*^$]/\\&/g')\$" <<<"$state" ||
    zs_fail "the message reads otherwise: $(grep '\.text=' <<<"$state" | tr '\n' ' ')"
  zs_press "$IDOK" Error
  zs_wait_gone Error
}

# The rectangle "L T R B" of a control of the current page.
zs_control_rect() { zs_page_value "control.$1.rect" | tr ',' ' '; }
