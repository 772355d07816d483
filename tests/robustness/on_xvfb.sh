#!/bin/sh
# Runs a program on a private Xvfb display, with a home folder of its own and
# no session bus (DBUS_SESSION_BUS_ADDRESS points nowhere, so nothing starts a
# bus daemon), and ends the display and the folder whatever happens. The
# program is stopped after 100 seconds.
#
#   on_xvfb.sh program [arguments...]
set -eu

work=$(mktemp -d)
xvfb_pid=
finish() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM HUP

command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb not found: install xvfb" >&2; exit 1; }
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 </dev/null &
xvfb_pid=$!
tries=0
while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ]; then
        echo "Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done

mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
status=0
env DISPLAY=":$(cat "$work/display")" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent" QT_QPA_PLATFORM=xcb \
    timeout -k 5 100 "$@" || status=$?
exit $status
