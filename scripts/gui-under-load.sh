#!/usr/bin/env bash
# Runs the GUI tests several times while busy loops keep the processors loaded beside them: a test
# that reads the program's windows before Windows has finished an action (a page switch, a dialog
# opening, a redraw) fails here first. Reports each run's passes, failures and time, and each
# failure with its screenshot. Not part of scripts/test: it takes several full GUI runs.
#   scripts/gui-under-load.sh [RUNS] [LOOPS]
# RUNS defaults to 3, LOOPS (busy loops) to the number of processors. The Windows build must be
# there already (cmake --preset win64 && cmake --build --preset win64); ZS_BUILD_DIR names another
# build folder, ZS_GUI_TESTS a regular expression that picks some tests (ctest -R; the run's own
# fixtures always come along). Screenshots of each run's failures are kept in
# <build>/gui-under-load/run-N/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZS_BUILD_DIR:-$root/build/win64}"
runs="${1:-3}"
loops="${2:-$(nproc)}"
[[ $runs =~ ^[1-9][0-9]*$ && $loops =~ ^[0-9]+$ ]] || { echo "usage: $0 [RUNS] [LOOPS]" >&2; exit 2; }
[[ -f "$build/CTestTestfile.cmake" ]] || { echo "no build in $build: build the win64 preset first" >&2; exit 2; }

load_pids=()
stop_load() {
  local pid
  for pid in "${load_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${load_pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
}
trap stop_load EXIT
for ((i = 0; i < loops; i++)); do
  bash -c 'while :; do :; done' &
  load_pids+=($!)
done
echo "gui-under-load: $runs runs of the GUI tests beside $loops busy loops (load now $(cut -d' ' -f1 /proc/loadavg))"

out="$build/gui-under-load"
rm -rf "$out"
mkdir -p "$out"
summary=()
failed_runs=0
for ((run = 1; run <= runs; run++)); do
  log="$out/run-$run.log"
  mkdir -p "$out/run-$run"
  start=$SECONDS
  rc=0
  ctest --test-dir "$build" -L gui ${ZS_GUI_TESTS:+-R "$ZS_GUI_TESTS"} -j 1 --output-on-failure >"$log" 2>&1 || rc=$?
  seconds=$((SECONDS - start))
  # "95% tests passed, 2 tests failed out of 40"
  counts="$(sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\)$/\1 \2/p' "$log" | tail -n 1)"
  read -r failures total <<<"${counts:-? ?}"
  skipped="$(grep -c '\*\*\*Skipped\| Not Run' "$log" || true)"
  summary+=("run $run: $((total - failures)) of $total passed, $failures failed ($skipped skipped), ${seconds}s, ctest exit $rc")
  echo "${summary[-1]}"
  ((rc == 0)) || failed_runs=$((failed_runs + 1))
  # "  12 - gui_test_settings_colours_time (Failed)" and the like, after "The following tests FAILED:".
  while read -r name; do
    shot="$build/gui-failures/${name#gui_}.png"
    if [[ -f $shot ]]; then
      cp "$shot" "$out/run-$run/"
      echo "  FAILED $name: screenshot $out/run-$run/${name#gui_}.png"
    else
      echo "  FAILED $name: no screenshot"
    fi
    grep -h "^\[${name#gui_}\] FAIL:" "$log" | sed 's/^/    /' || true
  done < <(sed -n '/^The following tests FAILED:/,$ s/^[[:space:]]*[0-9]* - \(gui_[A-Za-z0-9_]*\) .*/\1/p' "$log")
done

echo "gui-under-load: summary (logs in $out)"
printf '  %s\n' "${summary[@]}"
((failed_runs == 0))
