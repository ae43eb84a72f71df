#!/usr/bin/env bash
# How often the idle program wakes: the program under Wine, left alone on a virtual screen with the
# view fixed (nothing on screen moves but the minute), and its threads' voluntary context switches
# (Linux counts one each time a thread sleeps and is woken again; /proc/PID/task/*/status) summed
# over SECONDS. Printed per minute, with the same count for Wine's own Notepad left idle: Wine's
# threads wake too, whatever the program does.
#   bench/measure-wakeups.sh [SECONDS] [EXE]    (default 180 s, the build's Zonescape.exe)
# Settings as for bench/measure-updates.sh (measure_lib.sh).
set -euo pipefail
seconds="${1:-180}"
source "$(dirname "$0")/measure_lib.sh"
work="$(cd "$(dirname "$0")/.." && pwd)/build/measure"
zs_measure_begin "$work"
exe="${2:-$build/src/app/Zonescape.exe}"

# The sum of voluntary context switches of every thread of process PID.
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches:/ { n += $2 } END { print n + 0 }'
}

# wakeups_per_minute PID: the count over the measured time, per minute.
wakeups_per_minute() {
  local before after
  before="$(switches "$1")"
  sleep "$seconds"
  after="$(switches "$1")"
  awk -v d=$((after - before)) -v s="$seconds" 'BEGIN { printf "%.1f\n", d * 60 / s }'
}

program="$work/program-wakeups"
zs_measure_program "$program"
cp "$exe" "$program/Zonescape.exe"
printf '[Orientation]\r\nViewFrom=0\r\n' >"$program/Zonescape.ini"
(cd "$program" && exec wine Zonescape.exe </dev/null >"$program/wine.log" 2>&1) &
app=$!
wine "$probe" wait Zonescape 60 </dev/null >/dev/null 2>&1
sleep 5  # past the first frame
echo "exe=$exe seconds=$seconds"
echo "program_wakeups_per_minute=$(wakeups_per_minute "$app")"
zs_measure_close "$app"

# The same count for a Wine program that only waits for input: what Wine itself costs.
(exec wine notepad.exe </dev/null >/dev/null 2>&1) &
idle=$!
sleep 5
echo "idle_wine_program_wakeups_per_minute=$(wakeups_per_minute "$idle")"
kill "$idle" 2>/dev/null || true
wait "$idle" 2>/dev/null || true
