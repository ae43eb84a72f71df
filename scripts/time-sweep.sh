#!/usr/bin/env bash
# Runs the unit tests again with the clock moved (faketime) to moments spread over the day and the
# year, so a test that holds only while the sun is on one side of the Earth fails every run here
# instead of on some CI run at some hour.
#   scripts/time-sweep.sh native   every native unit test program once per moment
#   scripts/time-sweep.sh wine     the Windows build's in-process tests under Wine, once per moment;
#                                  the caller has started the run (scripts/wine-env.sh)
# Natively the faked clock is the test programs' only. Under Wine the wineserver measures the
# programs' timed waits, so it runs on the same shifted clock: one on the real clock would leave
# every Sleep of a faked program waiting for a moment that lies days away.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

# The sun over Japan at the June solstice, over South America at the March equinox, over Arabia at
# the September equinox, and over the date line in a year's last half minute (New Year's Eve, most
# zones in winter or summer time).
moments=("2026-06-21 03:00:00" "2026-03-20 16:00:00" "2026-09-22 09:00:00" "2026-12-31 23:59:30")

library=""
for candidate in /usr/lib/*/faketime/libfaketimeMT.so.1; do
  if [[ -f "$candidate" ]]; then
    library="$candidate"
    break
  fi
done
if [[ -z "$library" ]]; then
  echo "time-sweep: libfaketime is not installed (Debian package faketime)" >&2
  exit 1
fi

# The clock's shift from now to a moment: a shift, unlike a start time, is the same in every
# process, so a test and the programs it starts read one clock.
shift_to() { local s=$(($(date -u -d "$1 UTC" +%s) - $(date -u +%s))); ((s < 0)) && echo "$s" || echo "+$s"; }

run_native() {
  local programs=()
  mapfile -t programs < <(find build/native/tests/unit -type f -executable -name '*tests' | sort)
  if ((${#programs[@]} == 0)); then
    echo "time-sweep: no native unit test programs under build/native/tests/unit" >&2
    return 1
  fi
  local log moment program failed=0
  log="$(mktemp)"
  for moment in "${moments[@]}"; do
    echo "time-sweep: native unit tests at $moment UTC"
    for program in "${programs[@]}"; do
      # The sanitizers' runtime must otherwise come first among the loaded libraries.
      if ! ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" LD_PRELOAD="$library" \
        FAKETIME="$(shift_to "$moment")" "$program" --gtest_brief=1 >"$log" 2>&1; then
        echo "time-sweep: $program failed at $moment UTC:" >&2
        cat "$log" >&2
        failed=1
      fi
    done
  done
  rm -f "$log"
  return "$failed"
}

run_wine() {
  local moment failed=0
  for moment in "${moments[@]}"; do
    echo "time-sweep: Windows in-process tests at $moment UTC"
    # The first program of the moment starts a server that inherits its clock. The command line's
    # tests (a Wine start each, many of them) run at every moment in the native sweep instead.
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    if ! LD_PRELOAD="$library" FAKETIME="$(shift_to "$moment")" ctest --preset win64 -L 'wine|cli' \
      -E '^cli\.' --output-on-failure; then
      echo "time-sweep: the Windows in-process tests failed at $moment UTC" >&2
      failed=1
    fi
  done
  # Whatever runs next gets a server on the real clock again.
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  return "$failed"
}

case "${1:-}" in
  native) run_native ;;
  wine) run_wine ;;
  *)
    echo "usage: scripts/time-sweep.sh native|wine" >&2
    exit 2
    ;;
esac
