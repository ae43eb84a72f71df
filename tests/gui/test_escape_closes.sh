#!/usr/bin/env bash
# Esc from the keyboard closes the program, which writes its settings on the way out.
source "$(dirname "$0")/lib.sh"

zs_start_app
zs_key "$ZS_CAPTION" Escape
zs_wait_exit "$ZS_APP_PID" 30
[[ $ZS_EXIT_CODE == 0 ]] || zs_fail "the program exited with $ZS_EXIT_CODE"
zs_expect_ini_file "$ZS_GUI_EXPECTED/default.ini"
