#!/usr/bin/env bash
# A minimised window stands at Windows' parking place (-32000, -32000): an update while minimised
# (here the clock-change redraw, which runs the same full update as the minute's) and the save at
# exit keep the place it had before.
source "$(dirname "$0")/lib.sh"

readonly WM_SYSCOMMAND=274 SC_MINIMIZE=61472 WM_TIMECHANGE=30

printf '[Orientation]\nXOffset=200\nYOffset=150\nProjection=1\n' | zs_put_ini
zs_start_app
zs_post "$ZS_CAPTION" "$WM_SYSCOMMAND" "$SC_MINIMIZE" 0
zs_wait_state "$ZS_CAPTION" 10 iconic=1
zs_send "$ZS_CAPTION" "$WM_TIMECHANGE" 0 0
zs_close_app
zs_expect_ini Orientation XOffset 200
zs_expect_ini Orientation YOffset 150
