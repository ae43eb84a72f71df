#!/usr/bin/env bash
# The Mercator map is an ordinary framed window: caption, menu bar, no colour key.
source "$(dirname "$0")/lib.sh"

zs_start_mercator
zs_expect_state "$ZS_CAPTION" visible=1 caption_bar=1 layered=0 layered_attributes=none region=none
state="$(tr -d '\r' <"$ZS_PROBE_OUT")"
[[ "$(sed -n 's/^menu=//p' <<<"$state")" != 0 ]] || zs_fail "the Mercator window has no menu"
# Caption and menu bar take room above the client area.
IFS=, read -r _ window_top _ _ <<<"$(sed -n 's/^rect=//p' <<<"$state")"
IFS=, read -r _ client_top _ _ <<<"$(sed -n 's/^client=//p' <<<"$state")"
((client_top - window_top >= 30)) || zs_fail "no caption and menu bar above the map: $window_top / $client_top"
zs_close_app
zs_expect_ini Orientation Projection 0
