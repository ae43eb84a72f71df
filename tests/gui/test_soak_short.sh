#!/usr/bin/env bash
# The soak run's short form for the test command: two compressed days, the second judged against
# the first. The week-long run is scripts/soak.
export ZS_SOAK_DAYS="${ZS_SOAK_DAYS:-2}" ZS_SOAK_TURNS="${ZS_SOAK_TURNS:-2}" ZS_SOAK_STEP_HOURS="${ZS_SOAK_STEP_HOURS:-3}"
source "$(dirname "$0")/soak.sh"
