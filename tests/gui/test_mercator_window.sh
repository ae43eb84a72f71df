#!/usr/bin/env bash
# The Mercator map is an ordinary framed window: caption, menu bar, no colour key.
source "$(dirname "$0")/lib.sh"

zs_prepare_program
zs_put_ini <<'INI'
[Orientation]
Projection=0
INI
zs_start_app
zs_expect_state "$ZS_CAPTION" visible=1 caption_bar=1 layered=0 layered_attributes=none region=none
[[ "$(zs_state_value "$ZS_CAPTION" menu)" != 0 ]] || zs_fail "the Mercator window has no menu bar"
zs_close_app
zs_expect_ini Orientation Projection 0
