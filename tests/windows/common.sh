# Shared by the scripts that run the Windows build under Wine: a display of
# their own and the end of every process they started.
#   . common.sh   (with $work set to the script's own work folder)

wine_sh=$(cd "$(dirname "$0")/../../packaging/windows" && pwd)/wine.sh
xvfb_pid=

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Ends Wine in the script's prefix and the X server, whatever happened.
finish() {
    sh "$wine_sh" stop "$work/wine"
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}

# start_xvfb: an X server on a free display number, in TEMPELLO_WINE_DISPLAY
# for wine.sh and in DISPLAY for xdotool.
start_xvfb() {
    command -v Xvfb >/dev/null 2>&1 || fail "Xvfb is missing: install the Debian package xvfb"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    tries=0
    while [ ! -s "$work/display" ]; do
        tries=$((tries + 1))
        [ $tries -gt 100 ] && fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    DISPLAY=:$(cat "$work/display")
    TEMPELLO_WINE_DISPLAY=$DISPLAY
    export DISPLAY TEMPELLO_WINE_DISPLAY
}
