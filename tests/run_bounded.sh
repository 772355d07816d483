#!/bin/sh
# Runs a test command for at most <seconds>. One that takes longer is stopped,
# with every process it started that stayed in its process group, and fails
# with a message saying so: a hang never holds up the run. Give the test a
# CTest TIMEOUT above <seconds> plus ten, so that this comes first.
#
#   run_bounded.sh <seconds> <command> [arguments...]
seconds=$1
shift
status=0
timeout --kill-after=10 "$seconds" "$@" || status=$?
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "FAIL: still running after $seconds s, taken as a hang: stopped it and all it started" >&2
    exit 1
fi
exit "$status"
