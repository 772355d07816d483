#!/bin/sh
# Runs a test command for at most <seconds>. One that takes longer is stopped,
# with every process it started that stayed in its process group, and fails
# with a message saying so: a hang never holds up the run. A command that ends
# within the bound keeps its own exit status, 124 and 137 included.
# tempello_add_test (tests/support/addtest.cmake) sets CTest's TIMEOUT above the
# bound, so that this comes first.
#
#   run_bounded.sh <seconds> <command> [arguments...]
seconds=$1
shift
started=$(date +%s%N)
status=0
timeout --kill-after=10 "$seconds" "$@" || status=$?
# timeout answers 124 (or 137 after the kill) when it stopped the command, but
# a command may end with those statuses itself: only one that ran the whole
# bound was stopped.
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    elapsed_ms=$((($(date +%s%N) - started) / 1000000))
    if [ "$elapsed_ms" -ge $((seconds * 1000)) ]; then
        echo "FAIL: still running after $seconds s, taken as a hang: stopped it and all it started" >&2
        exit 1
    fi
fi
exit "$status"
