#!/bin/sh
# Runs the real program under strace on its own Xvfb display and drives it
# from outside with xdotool, as a person would: the splash, a key press that
# hands over, a refused entry and its message box, a calculation, the About
# window again from the Edit menu, and Ctrl+Q. Then reads the trace:
#   - no file is opened for writing, created, renamed, removed or linked
#     outside /tmp and the runtime folder (the home folder counts as outside,
#     wherever it lies),
#   - each of the nine pictures is read exactly once (at scale 2 its "@2x"
#     twin instead, and the plain file not at all), and
#   - the session bus: with a bus of the test's own the program talks to it;
#     with none (and dbus-launch installed, as on many desktops) it starts
#     no bus and no other program.
# The home folder is new and empty, as on a first start: caches that a first
# start writes there (fontconfig, Mesa, Qt) show up as side effects.
#
#   no_side_effects.sh <program> <scale 1|2> <bus: own|none> <work dir>
set -eu

program=$1
scale=$2
bus=$3
work=$4

case "$bus" in
own) tools="Xvfb xdotool strace dbus-daemon" ;;
none) tools="Xvfb xdotool strace" ;;
*) echo "bus must be own or none, not $bus" >&2; exit 2 ;;
esac
for tool in $tools; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool not found (see TEST_PACKAGES in dev.sh)" >&2
        exit 1
    fi
done

rm -rf "$work"
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
home=$(cd "$work/home" && pwd -P)
runtime=$(cd "$work/runtime" && pwd -P)
trace=$work/trace
. "$(dirname "$0")/../support/xvfb.sh"
program_pid=
bus_pid=

# Every process this script starts is ended here: the program (with strace
# and anything it started) and the test's own bus by process group, Xvfb by
# pid, and a bus that D-Bus may have launched for the program, which leaves
# its group, by the pid it wrote into the home folder.
finish() {
    [ -n "$program_pid" ] && kill -KILL "-$program_pid" 2>/dev/null || true
    [ -n "$bus_pid" ] && kill -KILL "-$bus_pid" 2>/dev/null || true
    stop_xvfb
    kill_launched_buses
}
kill_launched_buses() {
    for file in "$home"/.dbus/session-bus/*; do
        [ -f "$file" ] || continue
        pid=$(sed -n 's/^DBUS_SESSION_BUS_PID=//p' "$file")
        [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null || true
    done
}
trap finish EXIT
# A runner that gives up on the test stops it with a signal: clean up then too.
trap 'echo "FAIL: stopped by a signal" >&2; exit 1' HUP INT TERM

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The synthetic keys did not get the program through its steps (a window
# system hiccup, not a finding): status 3, which the runner retries.
undriven() {
    echo "COULD NOT DRIVE: $*" >&2
    exit 3
}

# --- a session bus of our own, or none --------------------------------------
unset DBUS_SESSION_BUS_ADDRESS
if [ "$bus" = own ]; then
    bus_socket=$work/bus
    setsid dbus-daemon --session --nofork --nopidfile --address="unix:path=$bus_socket" \
        >"$work/bus.log" 2>&1 </dev/null &
    bus_pid=$!
    tries=0
    while [ ! -S "$bus_socket" ]; do
        tries=$((tries + 1))
        [ $tries -gt 100 ] && fail "dbus-daemon did not start: $(cat "$work/bus.log")"
        sleep 0.1
    done
    DBUS_SESSION_BUS_ADDRESS=unix:path=$bus_socket
    export DBUS_SESSION_BUS_ADDRESS
elif command -v dbus-launch >/dev/null 2>&1; then
    echo "no session bus; dbus-launch is installed and must not be used"
else
    echo "no session bus; dbus-launch is not installed (dbus-x11), so its use is not put to the test"
fi

# --- a display of our own ---------------------------------------------------
start_xvfb "$work" 1600x1200x24

# --- helpers -----------------------------------------------------------------
visible() {
    xdotool search --onlyvisible --class tempello 2>/dev/null | sort || true
}

count_visible() {
    visible | grep -c . || true
}

# Whether a process runs: an ended child that the shell has not yet reaped is
# a zombie, which kill -0 would still find.
running() {
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1)
    [ -n "$state" ] && [ "$state" != Z ]
}

# wait_until <description> <shell condition>
wait_until() {
    tries=0
    until eval "$2"; do
        running "$program_pid" || fail "the program ended while waiting for $1: $(cat "$work/program.log")"
        tries=$((tries + 1))
        [ $tries -gt 200 ] && undriven "timed out waiting for $1 (visible windows: $(visible | tr '\n' ' '))"
        sleep 0.1
    done
}

size_of() {
    xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: //p'
}

# Without a window manager nobody gives the keyboard back to a window when
# another one goes away; do what the window manager would.
focus() {
    xdotool windowfocus --sync "$1"
}

# press_until <window> <key> <description> <shell condition>: a window that has
# just been mapped may not yet take keys, so the key is sent again until the
# condition holds.
press_until() {
    presses=0
    until eval "$4"; do
        presses=$((presses + 1))
        [ $presses -gt 20 ] && undriven "timed out waiting for $3 (visible windows: $(visible | tr '\n' ' '))"
        focus "$1"
        xdotool key "$2"
        wait_until_quietly "$4" 10
    done
}

# wait_until_quietly <shell condition> <tenths of a second>
wait_until_quietly() {
    quiet=0
    until eval "$1" || [ $quiet -ge "$2" ]; do
        quiet=$((quiet + 1))
        sleep 0.1
    done
}

# --- the run ---------------------------------------------------------------------
# In a process group of its own, so that it ends with all it started.
(
    cd "$home"
    exec setsid env -u XDG_CACHE_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
        HOME="$home" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" \
        strace -f -y -qq -o "$trace" \
        -e trace=open,openat,openat2,creat,rename,renameat,renameat2,unlink,unlinkat,rmdir,mkdir,mkdirat,link,linkat,symlink,symlinkat,truncate,chmod,fchmodat,chown,fchownat,utimensat,mknod,mknodat,execve,connect \
        "$program"
) >"$work/program.log" 2>&1 </dev/null &
program_pid=$!

wait_until "the splash" '[ "$(count_visible)" -eq 1 ]'
splash=$(visible)
expected_splash="$((388 * scale))x$((202 * scale))"
[ "$(size_of "$splash")" = "$expected_splash" ] || fail "first window is $(size_of "$splash"), not the splash"

focus "$splash"
xdotool key space
wait_until "the calculator window" '[ "$(count_visible)" -eq 1 ] && [ "$(visible)" != "$splash" ]'
main=$(visible)
# As a person would, look at the window before typing: the window system may
# still be moving the keyboard focus over from the splash.
sleep 1

# A birth month of 13 is refused with a message box.
focus "$main"
xdotool type 2010
xdotool key Tab
xdotool type 13
xdotool key Tab
xdotool type 15
# Whatever of the entry arrived, Enter in a field calculates and the month
# (13, or empty if lost) is refused; Enter itself is sent again if it was lost.
press_until "$main" Return "the message box" '[ "$(count_visible)" -eq 2 ]'
box=$(visible | grep -v "^$main\$")
press_until "$box" Return "the message box to close" '[ "$(visible)" = "$main" ]'

# The refused month is selected; 5 replaces it and Enter calculates.
focus "$main"
xdotool type 5
xdotool key Return

# Edit > About Tempello from the keyboard: Alt, Right to Edit, Down opens it
# on its first enabled item, Undo (the 5 just typed); Up wraps round to About
# Tempello, the last.
xdotool key alt
xdotool key Right
xdotool key Down
wait_until "the Edit menu" '[ "$(count_visible)" -eq 2 ]'
xdotool key Up
xdotool key Return
wait_until "the About window" '[ "$(count_visible)" -eq 2 ] && visible | grep -qx "$splash"'
press_until "$splash" space "the About window to hide" '[ "$(visible)" = "$main" ]'

focus "$main"
xdotool key ctrl+q
# strace waits for every process it follows, so a process the program leaves
# behind keeps this from ending: give it a while, then call it a failure.
tries=0
while running "$program_pid"; do
    tries=$((tries + 1))
    [ $tries -gt 300 ] && fail "the program, or a process it started, was still running 30 s after Ctrl+Q"
    sleep 0.1
done
status=0
wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/program.log")"

# --- the session bus ---------------------------------------------------------------
if [ "$bus" = own ]; then
    grep -qF "sun_path=\"$bus_socket\"" "$trace" ||
        fail "the program never connected to the session bus at $bus_socket"
else
    launched=$(grep -E 'execve\(' "$trace" | grep -vF "execve(\"$program\"" || true)
    [ -z "$launched" ] || fail "with no session bus the program started other programs:
$launched"
    [ ! -e "$home/.dbus" ] || fail "with no session bus the program launched one: $(ls -R "$home/.dbus")"
fi

# --- the trace -------------------------------------------------------------------
# strace -y prints each path argument as given and the folder of a relative
# one (AT_FDCWD</home/dir>). A relative path lies under the working folder,
# which is the home folder here.
awk -v home="$home" -v runtime="$runtime" '
function absolute(path, line,    dir) {
    if (substr(path, 1, 1) == "/")
        return path
    dir = home
    if (match(line, /\(AT_FDCWD<[^>]*>/))
        dir = substr(line, RSTART + 10, RLENGTH - 11)
    else if (match(line, /\([0-9]+<[^>]*>/)) {
        dir = substr(line, RSTART + 1, RLENGTH - 2)
        sub(/^[0-9]+</, "", dir)
    }
    return dir "/" path
}
function allowed(path) {
    if (path == home || index(path, home "/") == 1)
        return 0
    if (path == runtime || index(path, runtime "/") == 1)
        return 1
    if (path == "/tmp" || index(path, "/tmp/") == 1)
        return 1
    return path == "/dev/null"
}
{
    call = $2
    sub(/\(.*/, "", call)
    if (call ~ /^(open|openat|openat2)$/) {
        if ($0 !~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND/)
            next
    } else if (call !~ /^(creat|rename|renameat2?|unlink|unlinkat|rmdir|mkdir|mkdirat|link|linkat|symlink|symlinkat|truncate|chmod|fchmodat|chown|fchownat|utimensat|mknod|mknodat)$/) {
        next # a resumed call, a signal, an exit
    }
    rest = $0
    # absolute() runs match() too: take this match out of rest first.
    while (match(rest, /"[^"]*"/)) {
        quoted = substr(rest, RSTART + 1, RLENGTH - 2)
        rest = substr(rest, RSTART + RLENGTH)
        if (!allowed(absolute(quoted, $0))) {
            print "  " $0
            break
        }
    }
}' "$trace" >"$work/writes"

if [ -s "$work/writes" ]; then
    echo "Files written outside /tmp and the runtime folder:" >&2
    head -n 50 "$work/writes" >&2
    fail "the program left traces on the machine (full trace: $trace)"
fi

pictures="Tempello DOT DOB Age Year Month day Tempello2 Icon64"
problems=
for name in $pictures; do
    if [ "$scale" -eq 2 ]; then
        wanted="$name@2x.png"
        unwanted="$name.png"
    else
        wanted="$name.png"
        unwanted="$name@2x.png"
    fi
    opened=$(grep -cE "open(at)?\(.*/resources/$wanted\"" "$trace" || true)
    stray=$(grep -cE "open(at)?\(.*/resources/$unwanted\"" "$trace" || true)
    [ "$opened" -eq 1 ] || problems="$problems $wanted opened $opened times;"
    [ "$stray" -eq 0 ] || problems="$problems $unwanted opened $stray times;"
done
[ -z "$problems" ] || fail "pictures:$problems"

echo "No file written outside /tmp and the runtime folder; each picture read once (scale $scale, session bus: $bus)."
