# Shared by the scripts that run the Windows build under Wine: a display of
# their own and the end of every process they started. Source it with $work
# set to the script's own work folder and $support to this folder.

wine_sh=$(cd "$support/../../packaging/windows" && pwd)/wine.sh
. "$support/xvfb.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Ends Wine in the script's prefix and the X server, whatever happened.
finish() {
    sh "$wine_sh" stop "$work/wine"
    stop_xvfb
}

# start_xvfb_for_wine: an X server of the script's own, in
# TEMPELLO_WINE_DISPLAY for wine.sh and in DISPLAY for xdotool.
start_xvfb_for_wine() {
    start_xvfb "$work" 1280x1024x24
    TEMPELLO_WINE_DISPLAY=$DISPLAY
    export TEMPELLO_WINE_DISPLAY
}
