#!/usr/bin/env bash
# The settings sheet's results: Cancel leaves the settings as they were (the Time Display choices
# excepted), OK copies the pages back and redraws at once, "E&xit" ends the program without copying
# anything; the sheet reopens on the page last active, and a second Settings command brings the
# open sheet forward instead of opening another.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sheet_lib.sh"

# The INI file as sorted "Section.Key=Value" lines, so that files written in another order compare.
ini_entries() {
  tr -d '\r' <"$1" | awk '/^\[.*\]$/ { section = substr($0, 2, length($0) - 2); next }
    /=/ { print section "." $0 }' | sort
}

# --- Cancel after edits on every page -------------------------------------------------------------
zs_start_app
zs_open_sheet
zs_set_text "$IDC_VIEW_SHADE_EDIT" 30
zs_press "$IDC_VIEW_DATE_LINE"
zs_press "$IDC_VIEW_MERCATOR"
zs_show_page 1
zs_press "$IDC_COLOUR_DEFAULTS"
zs_wait_page_value "control.$IDC_COLOUR_LAND.enabled" 1
# A colour chosen in the colour dialog: pure red water.
zs_choose_colour "$IDC_COLOUR_WATER" 255 0 0
zs_show_page 2
zs_press "$IDC_TIME_BIAS"
zs_wait_page_value "control.$IDC_TIME_BIAS.check" 0
zs_close_sheet "$IDCANCEL"
zs_close_app
expected="$ZS_LOG_DIR/expected.entries"
{
  ini_entries "$ZS_GUI_EXPECTED/default.ini" | sed 's/^General\.InfoWindowDisplayOptions=255$/General.InfoWindowDisplayOptions=13/'
  echo General.ActivePage=2
} | sort >"$expected"
if ! difference="$(diff "$expected" <(ini_entries "$(zs_ini_path)"))"; then
  zs_fail "Cancel changed the settings (< expected, > written):
$difference"
fi

# --- the sheet reopens on the page last active; a second Settings command opens no second sheet ---
zs_start_app
zs_open_sheet
zs_expect_page "caption=Time Display"
zs_post "$ZS_CAPTION" "$WM_COMMAND" "$ID_SETTINGS" 0
zs_start_app_nowait
zs_wait_exit "$ZS_LAST_PID" 30
# The program's posted messages are handled in the order posted: once a page switch posted after
# both Settings commands is done, so are they.
zs_show_page 0
sheets="$(zs_probe list "$ZS_SHEET" | grep -c '\.visible=1$' || true)"
[[ $sheets == 1 ]] || zs_fail "$sheets settings sheets are open"
zs_wait_state "$ZS_SHEET" 30 foreground=1

# --- OK: the night shade follows the day shade, the information bits lose what has no box, and the
# projection is on screen at once (the window changes once the sheet has gone) ---
zs_set_text "$IDC_VIEW_SHADE_EDIT" 30
zs_press "$IDC_VIEW_MERCATOR"
zs_wait_page_value "control.$IDC_VIEW_MERCATOR.check" 1
zs_expect_state "$ZS_CAPTION" layered=1
zs_close_sheet "$IDOK"
zs_wait_state "$ZS_CAPTION" 30 layered=0 caption_bar=1
zs_close_app
zs_expect_ini View DayShadePercentage 30.000000
zs_expect_ini View NightShadePercentage 70.000000
zs_expect_ini General InfoWindowDisplayOptions 13
zs_expect_ini Orientation Projection 0
zs_expect_ini General ActivePage 0

# All four information boxes ticked store 15, even over 255.
zs_put_ini <<'INI'
[General]
InfoWindowDisplayOptions=255
INI
zs_start_app
zs_open_sheet
zs_close_sheet "$IDOK"
zs_close_app
zs_expect_ini General InfoWindowDisplayOptions 15

# --- E&xit: the program ends, nothing is copied back, the sheet does not come again ---
zs_start_app
zs_open_sheet
zs_set_text "$IDC_VIEW_SHADE_EDIT" 55
zs_press "$ID_SHEET_EXIT"
zs_wait_exit "$ZS_APP_PID" 30
zs_probe find "$ZS_SHEET" >/dev/null && zs_fail "the sheet is still open after E&xit"
zs_expect_ini View DayShadePercentage 85.000000
