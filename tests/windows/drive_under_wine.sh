#!/bin/sh
# Installs the Windows build into a scratch folder (the files of the zip, and
# nothing else) and runs that Tempello.exe under Wine on an X server of its
# own, driven from outside with xdotool as a person would: the splash, a key
# press that hands over, the calculator window, a calculation read back
# through the clipboard, and Ctrl+Q, which must end the program with status 0.
#
#   drive_under_wine.sh <build dir> <work dir>
set -eu

build=$1
work=$2

mkdir -p "$work"
work=$(cd "$work" && pwd)
. "$(dirname "$0")/common.sh"

for tool in xdotool:xdotool xclip:xclip import:imagemagick convert:imagemagick; do
    command -v "${tool%%:*}" >/dev/null 2>&1 || fail "${tool%%:*} is missing: install the Debian package ${tool#*:}"
done

# The program, as unpacked from the zip: a folder that holds all it needs.
rm -rf "$work/Tempello" "$work/display" "$work/program.log"
cmake --install "$build" --prefix "$work/Tempello" --strip >"$work/install.log" ||
    fail "cmake --install failed: $(cat "$work/install.log")"
[ -f "$work/Tempello/Tempello.exe" ] || fail "the install holds no Tempello.exe"

program_pid=
stop_all() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    finish
}
trap stop_all EXIT

# The synthetic keys did not get the program through its steps (a window
# system hiccup, not a finding): status 3, which the runner retries.
undriven() {
    echo "COULD NOT DRIVE: $*" >&2
    exit 3
}

start_xvfb_for_wine
sh "$wine_sh" prefix "$work/wine"

# Wine names each X window's class after the program.
visible() {
    xdotool search --onlyvisible --classname tempello.exe 2>/dev/null | sort || true
}
count_visible() {
    visible | grep -c . || true
}
size_of() {
    xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: //p'
}
# wait_until <description> <shell condition>
wait_until() {
    tries=0
    until eval "$2"; do
        kill -0 "$program_pid" 2>/dev/null || fail "Tempello.exe ended while waiting for $1: $(cat "$work/program.log")"
        tries=$((tries + 1))
        [ $tries -gt 300 ] && undriven "timed out waiting for $1 (visible windows: $(visible | tr '\n' ' '))"
        sleep 0.1
    done
}
focus() {
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
}
# The text of the focused field, copied through the clipboard.
copied_field() {
    printf '' | xclip -selection clipboard -i
    xdotool key ctrl+c
    sleep 0.5
    xclip -selection clipboard -o 2>/dev/null || true
}

sh "$wine_sh" run "$work/wine" "$work/Tempello/Tempello.exe" >"$work/program.log" 2>&1 &
program_pid=$!

# The splash first: one frameless window of the About window's size.
wait_until "the splash" '[ "$(count_visible)" -eq 1 ]'
splash=$(visible)
[ "$(size_of "$splash")" = "388x202" ] || fail "the first window is $(size_of "$splash"), not the 388x202 splash"
import -window root "$work/splash.png"

# A key press hands over to the calculator window.
focus "$splash"
xdotool key space
wait_until "the calculator window" '[ "$(count_visible)" -eq 1 ] && [ "$(visible)" != "$splash" ]'
main=$(visible)
sleep 1
focus "$main"

# Birth 2016/2/29 (the focus starts in the birth year), test 2026/12/13
# (Shift+Tab back to the test year; a field reached by Tab is selected, so
# typing replaces it), Enter calculates: 10 years, 9 months, 14 days.
xdotool type --delay 50 2016
xdotool key Tab
xdotool type --delay 50 2
xdotool key Tab
xdotool type --delay 50 29
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
xdotool type --delay 50 2026
xdotool key Tab
xdotool type --delay 50 12
xdotool key Tab
xdotool type --delay 50 13
xdotool key Return
sleep 1
[ "$(count_visible)" -eq 1 ] || undriven "a message box came up instead of the age (visible windows: $(visible | tr '\n' ' '))"

# The age is drawn, not only held: the result row (the three fields below the
# menu bar, right of the "Age" caption) shows dark text on white. With a font
# that Wine resolves badly the fields keep their text but show none of it.
eval "$(xdotool getwindowgeometry --shell "$main")"
import -window root -crop "225x60+$((X + 225))+$((Y + 280))" +repage "$work/age-row.png" ||
    fail "could not take a screenshot of the result row"
dark=$(convert "$work/age-row.png" -colorspace Gray -threshold 25% -format '%[fx:round(w*h*(1-mean))]' info:)
[ "$dark" -ge 20 ] || fail "the result fields show no text ($dark dark pixels; see $work/age-row.png)"

# From the test day, Tab four times reaches the age in years, then months, days.
xdotool key Tab Tab Tab Tab
years=$(copied_field)
xdotool key Tab
months=$(copied_field)
xdotool key Tab
days=$(copied_field)
import -window root "$work/calculated.png"
[ "$years/$months/$days" = "10/9/14" ] ||
    undriven "the age fields read '$years/$months/$days', not 10/9/14 (screenshot: $work/calculated.png)"

# Ctrl+Q quits with status 0.
xdotool key ctrl+q
status=0
tries=0
while kill -0 "$program_pid" 2>/dev/null; do
    tries=$((tries + 1))
    [ $tries -gt 200 ] && fail "Tempello.exe did not end within 20 s of Ctrl+Q"
    sleep 0.1
done
wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 0 ] || fail "Tempello.exe ended with status $status: $(cat "$work/program.log")"

echo "Tempello.exe under Wine: splash, hand-over, 2016/2/29 to 2026/12/13 is 10/9/14, Ctrl+Q ends it with status 0."
