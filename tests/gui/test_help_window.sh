#!/usr/bin/env bash
# The Help command and F1 open the help file beside the program in the HTML Help window, at its
# table of contents (the window bears the help file's title); F1 pressed in the settings sheet opens
# it too (at the page's topic; which topic is checked in-process).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/sheet_lib.sh"

zs_require_app
help_file="$(dirname "$ZS_APP_EXE")/Zonescape.chm"
[[ -f $help_file ]] || zs_skip "the help file is not built"
zs_prepare_program
cp "$help_file" "$ZS_PROGRAM_DIR/"
readonly HELP_CAPTION="Zonescape Help"

close_help() {
  zs_post "$HELP_CAPTION" "$WM_CLOSE" 0 0
  zs_wait_state "$HELP_CAPTION" 30 exists=0
}

zs_start_app
zs_post "$ZS_CAPTION" "$WM_COMMAND" "$ID_HELP_TOPICS" 0
zs_probe wait "$HELP_CAPTION" 30 >/dev/null || zs_fail "the Help command opened no help window"
close_help

zs_key "$ZS_CAPTION" F1
zs_probe wait "$HELP_CAPTION" 30 >/dev/null || zs_fail "F1 opened no help window"
close_help

zs_open_sheet
zs_key "$ZS_SHEET" F1
zs_probe wait "$HELP_CAPTION" 30 >/dev/null || zs_fail "F1 in the settings sheet opened no help window"
close_help
zs_close_sheet "$IDCANCEL"
zs_close_app
