# shellcheck shell=bash
# What the measurements under Wine share: the program and probe built, a Wine prefix of their own
# (kept between runs) on a virtual screen, and a fresh program folder. Sourced by bench/measure-*.sh.
# Settings (environment): ZS_MEASURE_SCREEN (default 1920x1080x24), ZS_BUILD_DIR (default
# build/win64, configured with the win64 preset).

# zs_measure_begin WORK: builds, starts the display and Wine for a prefix under WORK (ended at exit);
# sets root, build and probe.
zs_measure_begin() {
  local work="$1"
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  build="${ZS_BUILD_DIR:-$root/build/win64}"
  probe="$build/tools/probe/zsprobe.exe"
  cmake --build "$build" --target Zonescape zsprobe -j 2 >/dev/null
  mkdir -p "$work"
  export ZS_WINEPREFIX="$work/wineprefix" ZS_WINE_REUSE_PREFIX=1
  export ZS_XVFB_SCREEN="${ZS_MEASURE_SCREEN:-1920x1080x24}"
  unset DISPLAY
  # shellcheck source=../scripts/wine-env.sh
  source "$root/scripts/wine-env.sh"
  zs_wine_begin_run
  trap zs_wine_end_run EXIT
}

# zs_measure_program DIR: a fresh program folder with the program and its data files.
zs_measure_program() {
  rm -rf "$1"
  mkdir -p "$1"
  cp "$build/src/app/Zonescape.exe" "$1/"
  cp "$root/data/TimeZone.dat" "$root/data/Location.dat" "$1/"
}

# zs_measure_close PID: closes the program (WM_CLOSE through the probe) and waits up to ten seconds
# for its process PID (the wine process started for it) to end, then ends it.
zs_measure_close() {
  local app="$1"
  wine "$probe" post Zonescape 16 0 0 </dev/null >/dev/null 2>&1 || true
  for _ in $(seq 1 50); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.2
  done
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
}
