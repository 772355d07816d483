# An X server of a test's own, for the scripts that run a program on a real
# display. Source it, then:
#   start_xvfb <work dir> <screen>   e.g. 1280x1024x24: starts Xvfb on a free
#                                    display, sets DISPLAY and xvfb_pid; fails
#                                    the script when it does not come up
#   stop_xvfb                        ends it, if it runs
# Its output goes to <work dir>/xvfb.log, never to the test runner's pipe.

xvfb_pid=

start_xvfb() {
    command -v Xvfb >/dev/null 2>&1 || { echo "FAIL: Xvfb is missing: install the Debian package xvfb" >&2; exit 1; }
    rm -f "$1/display"
    Xvfb -displayfd 3 -screen 0 "$2" -nolisten tcp 3>"$1/display" >"$1/xvfb.log" 2>&1 </dev/null &
    xvfb_pid=$!
    xvfb_tries=0
    while [ ! -s "$1/display" ]; do
        xvfb_tries=$((xvfb_tries + 1))
        if [ $xvfb_tries -gt 100 ]; then
            echo "FAIL: Xvfb did not start: $(cat "$1/xvfb.log")" >&2
            exit 1
        fi
        sleep 0.1
    done
    DISPLAY=:$(cat "$1/display")
    export DISPLAY
}

stop_xvfb() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    fi
}
