#!/usr/bin/env bash
# How much processor time the program takes while it shows the globe and nothing happens: starts
# it under Wine on a virtual screen, waits SECONDS (default 600) and prints the processor time its
# process used (user and system, from /proc) as a share of one core.
#   bench/measure-idle.sh [SECONDS]
# ZS_BUILD_DIR as for measure-updates.sh (default build/win64).
set -euo pipefail
seconds="${1:-600}"
source "$(dirname "$0")/measure_lib.sh"
work="$(cd "$(dirname "$0")/.." && pwd)/build/measure-idle"
zs_measure_begin "$work"

program="$work/program"
zs_measure_program "$program"
(cd "$program" && wine Zonescape.exe </dev/null >"$program/wine.log" 2>&1) &
wine "$probe" wait Zonescape 60 </dev/null >/dev/null 2>&1
sleep 5  # the start-up's own work is not idling
pid=""
for candidate in $(pgrep -f 'Zonescape.exe' || true); do
  # Ours, not another run's: the process of this prefix.
  if [[ "$(cat "/proc/$candidate/comm" 2>/dev/null)" == Zonescape.exe ]] &&
    tr '\0' '\n' <"/proc/$candidate/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
    pid="$candidate"
    break
  fi
done
[[ -n "$pid" ]] || { echo "the program's process was not found" >&2; exit 1; }
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz="$(getconf CLK_TCK)"
before="$(ticks)"
sleep "$seconds"
after="$(ticks)"
wine "$probe" post Zonescape 16 0 0 </dev/null >/dev/null 2>&1 || true
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "seconds=%d\ncpu_seconds=%.2f\nshare_of_one_core_percent=%.3f\n", s, t / hz, 100 * t / hz / s }'
