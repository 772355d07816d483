#!/bin/sh
# Runs a program on a private Xvfb display, with a home folder of its own and
# no session bus (DBUS_SESSION_BUS_ADDRESS points nowhere, so nothing starts a
# bus daemon), and ends the display and the folder whatever happens. The
# program is stopped after 100 seconds.
#
#   on_xvfb.sh program [arguments...]
set -eu

work=$(mktemp -d)
. "$(dirname "$0")/xvfb.sh"
finish() {
    stop_xvfb
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM HUP

start_xvfb "$work" 1280x1024x24

mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
status=0
env HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent" QT_QPA_PLATFORM=xcb \
    timeout -k 5 100 "$@" || status=$?
exit $status
