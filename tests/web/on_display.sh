#!/bin/sh
# Runs a command on an X server of its own (WebKit's MiniBrowser has no
# headless mode), and ends the server and its folder whatever happens.
#
#   on_display.sh command [arguments...]
set -eu

work=$(mktemp -d)
. "$(dirname "$0")/../support/xvfb.sh"
finish() {
    stop_xvfb
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM HUP

start_xvfb "$work" 1280x1024x24
status=0
"$@" || status=$?
exit $status
