#!/bin/sh
# Runs the real program under strace on its own Xvfb display and drives it
# from outside with xdotool, as a person would: the splash, a key press that
# hands over, a refused entry and its message box, a calculation whose result
# is read back through the clipboard, the About window again from the Edit
# menu, and Ctrl+Q. Then reads the trace:
#   - no file is opened for writing, created, renamed, removed, linked,
#     truncated, handed to another owner or bound as a socket outside /tmp and
#     the runtime folder (the home folder counts as outside, wherever it lies),
#   - each of the nine pictures is read exactly once (at scale 2 its "@2x"
#     twin instead, and the plain file not at all), and
#   - the session bus: with a bus of the test's own the program talks to it;
#     with none (and dbus-launch installed, as on many desktops) it starts
#     no bus and no other program: a started dbus-launch fails the test the
#     moment it shows in the trace, not only after the wait it causes.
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
own) tools="Xvfb xdotool xclip strace dbus-daemon" ;;
none) tools="Xvfb xdotool xclip strace" ;;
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
support=$(cd "$(dirname "$0")/../support" && pwd)
. "$support/xvfb.sh"
. "$support/xdriver.sh"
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

# --- the driver ------------------------------------------------------------------
xdriver_windows="--class tempello"
xdriver_log=$work/program.log
# With no bus, a dbus-launch in the trace is the fault itself: say so at once
# rather than after the wait that it causes.
no_bus_launched() {
    [ "$bus" = none ] || return 0
    if grep -q 'execve("[^"]*dbus-launch"' "$trace" 2>/dev/null; then
        fail "with no session bus the program started dbus-launch: $(grep 'execve(' "$trace" | grep -vF "execve(\"$program\"")"
    fi
}
xdriver_watch=no_bus_launched

# --- the run ---------------------------------------------------------------------
# In a process group of its own, so that it ends with all it started.
(
    cd "$home"
    exec setsid env -u XDG_CACHE_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
        HOME="$home" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" \
        strace -f -y -qq -o "$trace" \
        -e trace=open,openat,openat2,creat,rename,renameat,renameat2,unlink,unlinkat,rmdir,mkdir,mkdirat,link,linkat,symlink,symlinkat,truncate,ftruncate,chmod,fchmodat,chown,fchown,fchownat,utimensat,mknod,mknodat,execve,connect,bind \
        "$program"
) >"$work/program.log" 2>&1 </dev/null &
program_pid=$!
xdriver_pid=$program_pid

wait_until "the splash" '[ "$(count_visible)" -eq 1 ]'
splash=$(visible)
expected_splash="$((388 * scale))x$((202 * scale))"
[ "$(size_of "$splash")" = "$expected_splash" ] || fail "first window is $(size_of "$splash"), not the splash"

focus "$splash"
xdotool key space
wait_until "the calculator window" '[ "$(count_visible)" -eq 1 ] && [ "$(visible)" != "$splash" ]'
main=$(visible)
focus "$main"

# Birth 2010/13/15 (the focus starts in the birth year), then Shift+Tab back
# to the test year, 2026/12/13: each field read back before going on.
type_field 2010
xdotool key Tab
type_field 13
xdotool key Tab
type_field 15
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
type_field 2026
xdotool key Tab
type_field 12
xdotool key Tab
type_field 13
# Enter calculates and the month 13 is refused with a message box; Enter
# itself is sent again if it was lost.
press_until "$main" Return "the message box" '[ "$(count_visible)" -eq 2 ]'
box=$(visible | grep -v "^$main\$")
press_until "$box" Return "the message box to close" '[ "$(visible)" = "$main" ]'

# The refused month has the focus; 5 replaces it and Enter calculates:
# 16 years, 6 months, 28 days, read from the result fields two Tabs on.
focus "$main"
type_field 5
xdotool key Return
[ "$(count_visible)" -eq 1 ] || fail "2010/5/15 to 2026/12/13 was refused (visible windows: $(visible | tr '\n' ' '))"
years=$(copy_with Tab Tab ctrl+c)
months=$(copy_with Tab ctrl+c)
days=$(copy_with Tab ctrl+c)
expect "the age from 2010/5/15 to 2026/12/13 (years/months/days)" 16/6/28 "$years/$months/$days"

# Edit > About Tempello from the keyboard: Alt, Right to Edit, Down opens it
# on its first enabled item; Up wraps round to About Tempello, the last.
menu_command Edit "Right Down" Up
wait_until "the About window" '[ "$(count_visible)" -eq 2 ] && visible | grep -qx "$splash"'
press_until "$splash" space "the About window to hide" '[ "$(visible)" = "$main" ]'

# strace waits for every process it follows, so a process the program leaves
# behind keeps this from ending: give it a while, then call it a failure.
quit_with_ctrl_q "$main" 300
program_pid=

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
function fd_path(line,    path) {
    if (!match(line, /\([0-9]+<[^>]*>/))
        return ""
    path = substr(line, RSTART + 1, RLENGTH - 2)
    sub(/^[0-9]+</, "", path)
    return path
}
function allowed(path) {
    # Anonymous shared memory is no file.
    if (index(path, "/memfd:") == 1)
        return 1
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
    } else if (call ~ /^(fchown|ftruncate)$/) {
        # The file is the descriptor, which strace -y spells with its path.
        if (!allowed(fd_path($0)))
            print "  " $0
        next
    } else if (call == "bind") {
        # A socket in the file system; an abstract one (@"...") is none.
        if (match($0, /sun_path="[^"]*"/) && !allowed(substr($0, RSTART + 10, RLENGTH - 11)))
            print "  " $0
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
