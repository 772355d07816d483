#!/bin/sh
# The real program on an Xvfb display and a session bus of its own, read over
# AT-SPI (the accessibility bus starts on that session bus and ends with it).
#
#   read_with_atspi.sh <tempello> <work dir>
# Exits as read_corrected_age.py does: 3 when the keys did not drive it.
here=$(dirname "$0")
. "$here/../support/xvfb.sh"
mkdir -p "$2"
work=$(mktemp -d "$2/run.XXXXXX")
start_xvfb "$work" 1280x800x24
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
status=0
HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    dbus-run-session -- /usr/bin/python3 "$here/read_corrected_age.py" "$1" 2>&1 || status=$?
stop_xvfb
rm -rf "$work"
exit "$status"
