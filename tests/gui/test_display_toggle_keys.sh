#!/usr/bin/env bash
# Every display-toggle key flips its own setting and no other: the program starts on the default
# settings file, gets the key, is closed with Esc, and the file it writes differs from the one it
# read in exactly that key. A wrong entry in the program's command table shows as a different key,
# a second key, or none.
source "$(dirname "$0")/lib.sh"

# key | section | setting | value after the key | window state that shows the key was handled
cases=(
  "s|View|UseShading|0|"
  "l|View|DisplayDateLine|0|"
  "t|View|DisplayTimeZonesSea|0|"
  "z|View|DisplayTimeZonesLand|0|"
  "e|View|DisplayEquator|0|"
  "h|View|DisplayEarthShadow|1|"
  "m|Markers|DisplayMarkers|0|"
  "n|Markers|DisplayLocations|0|"
  "2|General|TimeFormat|0|"
  "v|Orientation|ViewFrom|0|"
  "p|Orientation|Projection|0|layered=0"
)

# Section.Key=Value, one line per setting, sorted: the settings file in a form `comm` can compare.
settings_lines() {
  awk '{ sub(/\r$/, "") } /^\[.*\]$/ { section = substr($0, 2, length($0) - 2); next }
    /=/ { print section "." $0 }' "$1" | LC_ALL=C sort
}

before="$ZS_LOG_DIR/before.ini"
cp "$ZS_GUI_EXPECTED/default.ini" "$before"
for entry in "${cases[@]}"; do
  IFS='|' read -r key section setting value handled <<<"$entry"
  zs_log "case: key $key"
  rm -f "$(zs_ini_path)" "$ZS_PROGRAM_DIR/Location.usr"
  zs_put_ini <"$before"
  zs_start_app
  zs_key "$ZS_CAPTION" "$key"
  if [[ -n $handled ]]; then
    zs_wait_state "$ZS_CAPTION" 30 visible=1 "$handled"
  fi
  # Keys are handled in the order typed, so Esc comes after the toggle.
  zs_key "$ZS_CAPTION" Escape
  zs_wait_exit "$ZS_APP_PID" 30
  [[ $ZS_EXIT_CODE == 0 ]] || zs_fail "key $key: the program exited with $ZS_EXIT_CODE"
  written="$(settings_lines "$(zs_ini_path)")"
  gone="$(LC_ALL=C comm -23 <(settings_lines "$before") - <<<"$written")"
  came="$(LC_ALL=C comm -13 <(settings_lines "$before") - <<<"$written")"
  [[ $came == "$section.$setting=$value" && $gone == "$section.$setting="* && $gone != *$'\n'* ]] ||
    zs_fail "key $key: expected only $section.$setting to become $value; before: ${gone:-nothing}; after: ${came:-nothing}"
done
