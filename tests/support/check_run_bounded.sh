#!/bin/sh
# Checks run_bounded.sh itself: a hung command whose child holds the output
# pipe is stopped within the bound, fails with status 1 and its message, and
# leaves no process of its own behind; a command that ends in time keeps its
# exit status, even one that says 124 or 137.
#
#   check_run_bounded.sh <work dir>
set -eu

here=$(cd "$(dirname "$0")" && pwd)
work=$1
rm -rf "$work"
mkdir -p "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

running() {
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1)
    [ -n "$state" ] && [ "$state" != Z ]
}

# A hang: a child in the background that holds the output pipe, the command
# itself asleep. Output goes to a file, so that a child left behind cannot
# hold this script up.
status=0
timeout 60 sh "$here/run_bounded.sh" 2 sh -c "sleep 600 & echo \$! >'$work/child'; sleep 600" \
    >"$work/out" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "a hang ended with status $status, not 1: $(cat "$work/out")"
grep -q "FAIL: still running after 2 s" "$work/out" || fail "a hang was not reported: $(cat "$work/out")"
child=$(cat "$work/child")
tries=0
while running "$child"; do
    tries=$((tries + 1))
    [ $tries -gt 50 ] && {
        kill -KILL "$child" 2>/dev/null
        fail "the hung command's child (pid $child) was still running 5 s after the bound"
    }
    sleep 0.1
done

# Statuses of commands that end in time stand as they are, with no word of a hang.
for code in 0 3 124 137; do
    status=0
    sh "$here/run_bounded.sh" 30 sh -c "exit $code" >"$work/out" 2>&1 || status=$?
    [ "$status" -eq "$code" ] || fail "a command that exits $code ended with status $status: $(cat "$work/out")"
    ! grep -q "still running" "$work/out" || fail "a command that exits $code at once was reported as a hang"
done

echo "run_bounded.sh stops a hang with status 1 and all it started; it keeps the statuses 0, 3, 124 and 137 of commands that end in time."
