#!/bin/sh
# Runs a test script up to three times while it reports with status 3 that its
# synthetic input could not drive the program through the steps; any other
# status, pass or fail, stands as it is.
for attempt in 1 2 3; do
    "$@"
    status=$?
    [ "$status" -ne 3 ] && exit "$status"
    echo "attempt $attempt could not drive the program; trying again" >&2
done
exit 1
