#!/usr/bin/env bash
# How long the settings sheet takes to open on the Locations page, and to close on OK, with a long
# list of the user's own locations (the readers' limit is 100,000), in the real program under Wine.
#   bench/measure-locations-page.sh [COUNT] [REPEATS]   (default 100000 locations, 3 repeats)
# Settings as for the other measurements (measure_lib.sh). The markers and their labels are off, so
# the figures are the sheet's own, not the main window's drawing of the list. Prints open_ms and
# close_ms per repeat: from the Settings command to the sheet standing with its list filled, and from
# OK to the sheet gone (the settings saved; the unchanged list is not rewritten). Each figure holds
# the start of two or three probe processes under Wine: the run with a list of 10 gives that part.
set -euo pipefail
count="${1:-100000}"
repeats="${2:-3}"
source "$(dirname "$0")/measure_lib.sh"
work="$(cd "$(dirname "$0")/.." && pwd)/build/measure"
zs_measure_begin "$work"
program="$work/program-locations"
zs_measure_program "$program"
python3 - "$count" "$program/Location.usr" <<'PY'
import struct, sys
count, path = int(sys.argv[1]), sys.argv[2]
ident = b"measured list"
out = bytearray([len(ident)]) + ident
out += struct.pack("<HI", 0xFFFF, count) if count >= 0xFFFF else struct.pack("<H", count)
for i in range(count):
    country = b"Country %03d" % (i % 200)
    name = b"City %06d" % ((i * 7919) % count)  # not in order: the list sorts them
    out += country.ljust(32, b"\0") + name.ljust(32, b"\0")
    out += struct.pack("<ddIi", (i % 170) - 85.0, (i % 350) - 175.0, 1, i % 100)
open(path, "wb").write(out)
PY
printf '[General]\r\nActivePage=3\r\n[Markers]\r\nDisplayMarkers=0\r\nDisplayLocations=0\r\n' >"$program/Zonescape.ini"
(cd "$program" && wine Zonescape.exe </dev/null >"$program/wine.log" 2>&1) &
app=$!
wine "$probe" wait Zonescape 60 </dev/null >/dev/null 2>&1
now_ms() { echo $((${EPOCHREALTIME//[!0-9]/} / 1000)); }
sheet="Zonescape Configure"
echo "locations=$count"
for repeat in $(seq 1 "$repeats"); do
  start=$(now_ms)
  wine "$probe" post Zonescape 273 "$(awk '/define ID_SETTINGS /{print $3}' "$root/src/resources/resource.h")" 0 \
    </dev/null >/dev/null 2>&1
  # The sheet stands, and a message sent to it returns once its first page (the list filled in
  # that page's start) is made and it waits for input.
  wine "$probe" until "$sheet" 120 exists=1 </dev/null >/dev/null 2>&1
  wine "$probe" send "$sheet" 0 0 0 </dev/null >/dev/null 2>&1
  opened=$(now_ms)
  wine "$probe" click "$sheet" 1 </dev/null >/dev/null 2>&1
  wine "$probe" until "$sheet" 120 exists=0 </dev/null >/dev/null 2>&1
  closed=$(now_ms)
  echo "repeat=$repeat open_ms=$((opened - start)) close_ms=$((closed - opened))"
done
zs_measure_close "$app"
