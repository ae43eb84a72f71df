#!/usr/bin/env bash
# The settings file takes the program file's own name: Globe.exe keeps Globe.ini beside itself.
source "$(dirname "$0")/lib.sh"

zs_start_app Globe.exe
zs_close_app
[[ -f "$(zs_ini_path Globe.ini)" ]] || zs_fail "Globe.exe wrote no Globe.ini"
[[ ! -e "$(zs_ini_path Zonescape.ini)" ]] || zs_fail "Globe.exe wrote Zonescape.ini"
zs_expect_ini_file "$ZS_GUI_EXPECTED/default.ini" Globe.ini
