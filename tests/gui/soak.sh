#!/usr/bin/env bash
# Soak run: the program for a compressed week (ZS_SOAK_DAYS days, default 7), the shown moment
# stepped an hour at a time through its own command, the view turned there and back, and in
# between the popup menu, the hover window, resizes, the Mercator map, and the settings sheet
# closed with OK and with Cancel (once with a city added on the Locations page). Every six hours,
# with the program quiet, it samples the process: its resident memory (VmRSS of the Wine process)
# and, through the probe, GetGuiResources' GDI and USER counts, the windows it owns counted one by
# one and its kernel handles. After the first day (the warm-up) no sample may exceed the warm-up's
# highest by more than the bounds below. The samples go to ZS_SOAK_CSV (default:
# $ZS_GUI_FAILURES/../soak/soak.csv).
#
# Run by scripts/soak (a week, or DAYS); test_soak_short.sh runs a short form in the test command.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/locations_lib.sh"

# STEP hours at a time (1, 2, 3 or 6, so a step ends on each sixth hour), each followed by TURNS
# turns of the view to the right and as many back.
readonly DAYS="${ZS_SOAK_DAYS:-7}" TURNS="${ZS_SOAK_TURNS:-8}" STEP="${ZS_SOAK_STEP_HOURS:-1}"
# Growth allowed past the warm-up: memory in KB; objects and handles in number.
readonly BOUND_RSS_KB="${ZS_SOAK_BOUND_RSS_KB:-4096}" BOUND_OBJECTS=2 BOUND_HANDLES=4
readonly SAMPLE_KEYS=(rss_kb gdi user windows handles)
readonly CSV="${ZS_SOAK_CSV:-$(dirname "$ZS_GUI_FAILURES")/soak/soak.csv}"

command_batch() {  # COUNT COMMAND: sent one after another, each repainted at once
  zs_probe updates "$ZS_CAPTION" "$1" "$2" >/dev/null || zs_fail "command $2 not handled$(_zs_probe_context)"
}

sample() {  # HOUR: one line of the CSV
  local hour="$1" rss resources
  rss="$(awk '/^VmRSS:/ { print $2 }' "/proc/$ZS_APP_PID/status")"
  zs_probe resources Zonescape.exe >/dev/null || zs_fail "no resources of the program$(_zs_probe_context)"
  resources="$(tr -d '\r' <"$ZS_PROBE_OUT")"
  printf '%s,%s' "$hour" "$rss" >>"$CSV"
  local key
  for key in "${SAMPLE_KEYS[@]:1}"; do
    printf ',%s' "$(_zs_value_of "$key" <<<"$resources")" >>"$CSV"
  done
  printf '\n' >>"$CSV"
}

popup_menu() {
  zs_click "$cx" $((cy + (hour % 12) - 6)) 3  # a new point each time, so --sync returns
  zs_wait_state "class:#32768" 10 visible=1
  xdotool key Escape
  zs_wait_state "class:#32768" 10 exists=0
}

hover() {
  zs_hover_marker "$cx" $((cy - radius * 7826 / 10000)) "London"
  xdotool mousemove --sync $((right - 2)) $((bottom - 2))
  zs_wait_state "$ZS_INFO_WINDOW" 5 visible=0
}

# Zooming keeps the globe's centre and the window on its monitor: a globe grown past the screen's
# edge comes back elsewhere, so where it stands is read again.
resize() {
  command_batch 1 "$ID_MAGNIFY_UP"
  command_batch 1 "$ID_MAGNIFY_DOWN"
  IFS=, read -r left top right bottom <<<"$(zs_state_value "$ZS_CAPTION" rect)"
  cx=$(((left + right) / 2)) cy=$(((top + bottom) / 2))
  radius=$(((bottom - top) / 2))
}

mercator_and_back() {
  command_batch 1 "$ID_VIEW_TYPE"
  zs_wait_state "$ZS_CAPTION" 10 layered=0
  command_batch 1 "$ID_VIEW_TYPE"
  zs_wait_state "$ZS_CAPTION" 10 layered=1
}

sheet_ok_and_cancel() {
  zs_open_locations_page
  zs_close_sheet "$IDOK"
  zs_open_locations_page
  zs_fill_city "Soakville $1" "Nowhere" "10" "20" "UTC"
  zs_press "$IDC_LOCATIONS_ADD"
  zs_close_sheet "$IDCANCEL"
}

# Pass: every sample after the warm-up within its bound of the warm-up's highest.
judge() {
  awk -F, -v warm="$1" -v brss="$BOUND_RSS_KB" -v bobj="$BOUND_OBJECTS" -v bh="$BOUND_HANDLES" '
    NR == 1 { for (i = 2; i <= NF; i++) name[i] = $i; next }
    {
      for (i = 2; i <= NF; i++) {
        if ($i == -1) continue
        if ($1 < warm) { if (!(i in top) || $i > top[i]) top[i] = $i; continue }
        if (!(i in last) || $i > most[i]) most[i] = $i
        last[i] = $i
      }
    }
    END {
      bad = 0
      for (i in top) {
        bound = name[i] == "rss_kb" ? brss : name[i] == "handles" ? bh : bobj
        printf "%s: warm-up highest %d, after it highest %d, last %d (bound +%d)\n", name[i], top[i], most[i], last[i], bound
        if (most[i] > top[i] + bound) bad = 1
      }
      exit bad
    }' "$CSV"
}

zs_start_fixed_view 0 0
mkdir -p "$(dirname "$CSV")"
echo "hour,rss_kb,gdi,user,windows,handles" >"$CSV"
hour=0
sample 0
for ((day = 1; day <= DAYS; day++)); do
  # First in the day, so the warm-up holds the first opening of each window.
  mercator_and_back
  sheet_ok_and_cancel "$day"
  for ((h = 0; h < 24; h += STEP)); do
    command_batch "$STEP" "$ID_TIME_LATER_HOUR"
    command_batch "$TURNS" "$ID_LONGITUDE_RIGHT"
    command_batch "$TURNS" "$ID_LONGITUDE_LEFT"
    hour=$((hour + STEP))
    if ((hour % 6 == 0)); then
      popup_menu
      hover
      resize
      sample "$hour"
    fi
  done
  command_batch 1 "$ID_UPDATE_NOW"
  ((day % 7 == 0)) && command_batch 1 "$ID_TIME_NOW"
done
zs_log "$((hour + hour / STEP * 2 * TURNS)) stepped updates over $DAYS days; samples in $CSV"
judge 24 || zs_fail "the program grew past the warm-up (samples in $CSV)"
zs_close_app
