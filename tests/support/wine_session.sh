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

# drive_wine_program <pid> <log>: points tests/support/xdriver.sh at a
# Tempello.exe that Wine runs on the script's display. Wine names each X
# window's class after the program, and activates a window as Windows does.
drive_wine_program() {
    xdriver_windows="--classname tempello.exe"
    xdriver_pid=$1
    xdriver_log=$2
    xdriver_tenths=300
    xdriver_focus=activate
}

# start_then_quit <program.exe> <log>: runs an installed Tempello.exe on the
# script's display as far as its calculator window (the splash, a key press
# that hands over) and quits it with Ctrl+Q, which must end it with status 0.
# Needs tests/support/xdriver.sh sourced.
start_then_quit() {
    sh "$wine_sh" run "$work/wine" "$1" >"$2" 2>&1 &
    wine_program_pid=$!
    drive_wine_program "$wine_program_pid" "$2"
    wait_until "the splash of $1" '[ "$(count_visible)" -eq 1 ]'
    wine_splash=$(visible)
    expect "the size of the first window, the splash" 388x202 "$(size_of "$wine_splash")"
    focus "$wine_splash"
    xdotool key space
    wait_until "the calculator window" '[ "$(count_visible)" -eq 1 ] && [ "$(visible)" != "$wine_splash" ]'
    wine_main=$(visible)
    quit_with_ctrl_q "$wine_main" 200
}

# uninstall_entries: one line "<version>|<publisher>|<icon>" for each entry
# named Tempello in the 64-bit list of installed programs, read from the
# registry file (current once Wine has ended).
uninstall_entries() {
    awk '
function value(line) {
    sub(/^"[^"]*"=(str\([0-9]\):)?"/, "", line)
    sub(/"$/, "", line)
    gsub(/\\\\/, "\\", line)
    return line
}
function flush() {
    if (name == "Tempello")
        print version "|" publisher "|" icon
    name = version = publisher = icon = ""
}
/^\[/ {
    flush()
    listed = ($0 ~ /^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\/)
    next
}
listed && /^"DisplayName"=/ { name = value($0) }
listed && /^"DisplayVersion"=/ { version = value($0) }
listed && /^"Publisher"=/ { publisher = value($0) }
listed && /^"DisplayIcon"=/ { icon = value($0) }
END { flush() }' "$work/wine/prefix/system.reg"
}
