#!/usr/bin/env bash
# Runs one GUI test script with a display, a Wine prefix and a fresh program folder, or begins or
# ends the run that the tests share (ctest calls these as fixtures).
#   run_gui_test.sh --build-dir DIR --begin-run | --end-run
#   run_gui_test.sh --build-dir DIR --probe EXE [--app EXE] [--cli EXE] [--data DIR] [--installer EXE] TEST.sh
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build_dir="" app="" cli="" probe="" data="" installer="" action="test" test_script=""
while (($#)); do
  case "$1" in
    --build-dir) build_dir="$2"; shift 2 ;;
    --app) app="$2"; shift 2 ;;
    --probe) probe="$2"; shift 2 ;;
    --data) data="$2"; shift 2 ;;
    --installer) installer="$2"; shift 2 ;;
    --cli) cli="$2"; shift 2 ;;
    --begin-run) action="begin"; shift ;;
    --end-run) action="end"; shift ;;
    -*) echo "run_gui_test.sh: unknown option $1" >&2; exit 2 ;;
    *) test_script="$1"; shift ;;
  esac
done
[[ -n "$build_dir" ]] || { echo "run_gui_test.sh: --build-dir is required" >&2; exit 2; }
build_dir="$(cd "$build_dir" && pwd)"

export ZS_WINEPREFIX="${ZS_WINEPREFIX:-$build_dir/wineprefix}"
# shellcheck source=../../scripts/wine-env.sh
source "$here/../../scripts/wine-env.sh"

case "$action" in
  # A start that fails halfway stops what it began (ctest runs the cleanup fixture too).
  begin) zs_wine_begin_run || { zs_wine_end_run; exit 1; }; exit 0 ;;
  end) zs_wine_end_run; exit 0 ;;
esac

[[ -f "$test_script" && -n "$probe" ]] || { echo "run_gui_test.sh: a test script and --probe are required" >&2; exit 2; }
zs_wine_ensure_display || exit 1
zs_wine_ensure_prefix || exit 1

name="$(basename "$test_script" .sh)"
program_dir="$(mktemp -d "${TMPDIR:-/tmp}/zs-gui-$name.XXXXXX")"
export ZS_TEST_NAME="$name"
export ZS_BUILD_DIR="$build_dir"
export ZS_PROGRAM_DIR="$program_dir"
export ZS_APP_EXE="$app"
export ZS_PROBE_EXE="$probe"
export ZS_DATA_DIR="$data"
export ZS_INSTALLER_EXE="$installer"
export ZS_CLI_EXE="$cli"
export ZS_GUI_EXPECTED="$here/expected"
export ZS_GUI_FAILURES="$build_dir/gui-failures"

# A screenshot left by an earlier failure of this test would mislead.
rm -f "$ZS_GUI_FAILURES/$name.png"
bash "$test_script"
rc=$?
if ((rc == 0 || rc == 77)); then
  rm -rf "$program_dir"
else
  echo "program folder kept: $program_dir"
fi
exit "$rc"
