#!/usr/bin/env bash
# The view keys: arrows wrap the fixed view around instead of stopping, Page Up stops at 100 %,
# P switches to the framed Mercator window; the settings file keeps what the keys did.
source "$(dirname "$0")/lib.sh"

zs_prepare_program
zs_put_ini <<'INI'
[View]
Latitude=178
Longitude=180
[Orientation]
Magnification=95
ViewFrom=0
INI
zs_start_app
size="$(zs_state_value "$ZS_CAPTION" size)"
zs_key "$ZS_CAPTION" Up Right Prior Prior
# Page Up grows the globe: once the window is larger, the keys before it have been handled too.
size_changed() { [[ "$(zs_state_value "$ZS_CAPTION" size)" != "$size" ]]; }
zs_wait_until 30 "the globe grown by Page Up" size_changed
zs_key "$ZS_CAPTION" p
zs_wait_state "$ZS_CAPTION" 30 visible=1 layered=0
zs_close_app
[[ $ZS_EXIT_CODE == 0 ]] || zs_fail "the program exited with $ZS_EXIT_CODE"
zs_expect_ini View Latitude -177.000000
zs_expect_ini View Longitude -175.000000
zs_expect_ini Orientation Magnification 100.000000
zs_expect_ini Orientation Projection 0
