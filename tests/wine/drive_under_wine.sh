#!/bin/sh
# Installs the Windows build into a scratch folder (the files of the zip, and
# nothing else) and runs that Tempello.exe under Wine on an X server of its
# own, driven from outside with xdotool as a person would, every result read
# back through the clipboard:
#   - the splash, and a key press that hands over to the calculator window;
#   - a refused birth month: its message box over the calculator, its text
#     (a message box on Windows copies it with Ctrl+C), and Enter, which
#     gives the focus back to the refused field;
#   - a calculation, 2016/2/29 to 2026/12/13, seen drawn in the result fields;
#   - Edit > About Tempello, and a click on it that brings the calculator
#     back;
#   - Tools > Corrected Age..., one row computed and read through Copy Results;
#   - Ctrl+Q, which must end the program with status 0.
# A step that shows the wrong thing fails at once with what was expected and
# what was read; only keys that never arrived count as "could not drive".
#
#   drive_under_wine.sh <build dir> <work dir>
set -eu

build=$1
work=$2

mkdir -p "$work"
work=$(cd "$work" && pwd)
support=$(cd "$(dirname "$0")/../support" && pwd)
. "$support/wine_session.sh"
. "$support/xdriver.sh"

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
trap 'echo "FAIL: stopped by a signal" >&2; exit 1' HUP INT TERM

start_xvfb_for_wine
sh "$wine_sh" prefix "$work/wine"

sh "$wine_sh" run "$work/wine" "$work/Tempello/Tempello.exe" >"$work/program.log" 2>&1 &
program_pid=$!

drive_wine_program "$program_pid" "$work/program.log"

# The splash first: one frameless window of the About window's size.
wait_until "the splash" '[ "$(count_visible)" -eq 1 ]'
splash=$(visible)
expect "the size of the first window, the splash" 388x202 "$(size_of "$splash")"
import -window root "$work/splash.png"

# A key press hands over to the calculator window.
focus "$splash"
xdotool key space
wait_until "the calculator window" '[ "$(count_visible)" -eq 1 ] && [ "$(visible)" != "$splash" ]'
main=$(visible)
focus "$main"

# --- a refusal ------------------------------------------------------------------
# Birth 2016/13/29 (the focus starts in the birth year); Enter calculates, and
# the month is refused by a message box over the calculator.
type_field 2016
xdotool key Tab
type_field 13
xdotool key Tab
type_field 29
# Return is pressed once, as each press calculates again and refuses again.
# Wine may map a window of the box and then make it anew: the box is the one
# that stays in view and takes the keyboard.
xdotool key Return
box_in_view() {
    box=$(visible | grep -vx "$main" | tail -n 1)
    [ -n "$box" ] && [ "$(count_visible)" -eq 2 ]
}
wait_until "the message box" box_in_view
focus "$box"
eval "$(xdotool getwindowgeometry --shell "$main" | sed 's/^/main_/')"
eval "$(xdotool getwindowgeometry --shell "$box" | sed 's/^/box_/')"
[ "$box_X" -ge "$main_X" ] && [ "$box_Y" -ge "$main_Y" ] &&
    [ $((box_X + box_WIDTH)) -le $((main_X + main_WIDTH)) ] &&
    [ $((box_Y + box_HEIGHT)) -le $((main_Y + main_HEIGHT)) ] ||
    fail "the message box (${box_WIDTH}x${box_HEIGHT}+${box_X}+${box_Y}) does not lie over the calculator (${main_WIDTH}x${main_HEIGHT}+${main_X}+${main_Y})"
import -window root "$work/refusal.png"
separator=---------------------------
box_text=$(copy_with ctrl+c | tr -d '\r')
# Title, text and buttons, each button followed by three spaces.
expect "the message box's text (copied with Ctrl+C)" "$separator
Tempello
$separator
DOB month must range from 1 to 12
$separator
OK   
$separator" "$box_text"
# Enter closes it: its window is gone, not only out of view for a moment.
# Pressed once: a second Return would reach the calculator and calculate
# again.
box_gone() {
    ! xwininfo -id "$box" >/dev/null 2>&1
}
xdotool key Return
wait_until "the message box to close" box_gone
# Without a window manager Wine leaves the X focus on the root window when
# the box goes, where Windows gives it back to the calculator: put it there as
# a window manager would. The refused month has the focus, its text
# selected, so Ctrl+C copies it.
focus "$main"
expect "the field that has the focus after the refusal (its selected text)" 13 "$(copy_with ctrl+c)"

# --- a calculation ---------------------------------------------------------------
# Month 2 replaces the refused one, then Shift+Tab back to the test year for
# 2026/12/13; Enter calculates: 10 years, 9 months, 14 days.
type_field 2
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
type_field 2026
xdotool key Tab
type_field 12
xdotool key Tab
type_field 13
xdotool key Return
# From the test day, Tab four times reaches the age in years, then months, days.
years=$(copy_with Tab Tab Tab Tab ctrl+c)
months=$(copy_with Tab ctrl+c)
days=$(copy_with Tab ctrl+c)
import -window root "$work/calculated.png"
if [ "$years/$months/$days" != 10/9/14 ] && [ "$(count_visible)" -gt 1 ]; then
    fail "2016/2/29 to 2026/12/13: expected the age 10/9/14, a message box came up: $(copy_with ctrl+c | tr -d '\r')"
fi
expect "the age from 2016/2/29 to 2026/12/13 (years/months/days; screenshot $work/calculated.png)" \
    10/9/14 "$years/$months/$days"

# The age is drawn, not only held: the result row (the three fields below the
# menu bar, right of the "Age" caption) shows dark text on white. With a font
# that Wine resolves badly the fields keep their text but show none of it.
eval "$(xdotool getwindowgeometry --shell "$main")"
import -window root -crop "225x60+$((X + 225))+$((Y + 280))" +repage "$work/age-row.png" ||
    fail "could not take a screenshot of the result row"
dark=$(convert "$work/age-row.png" -colorspace Gray -threshold 25% -format '%[fx:round(w*h*(1-mean))]' info:)
[ "$dark" -ge 20 ] || fail "the result fields show no text ($dark dark pixels; see $work/age-row.png)"

# --- Edit > About Tempello --------------------------------------------------------
# Alt, Right to Edit, Down opens it on its first enabled item; Up wraps round
# to About Tempello, the last.
about_shown() {
    for window in $(visible); do
        [ "$window" != "$main" ] && [ "$(size_of "$window")" = 388x202 ] && return 0
    done
    return 1
}
focus "$main"
menu_command Edit "Right Down" Up
wait_until "the About window" 'about_shown'
import -window root "$work/about.png"
about=$(visible | grep -vx "$main")
expect "the windows shown by Edit > About Tempello" 2 "$(count_visible)"
# A click anywhere on it puts it away and brings the calculator back.
eval "$(xdotool getwindowgeometry --shell "$about")"
xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
wait_until "the calculator alone after a click on the About window" '[ "$(visible)" = "$main" ]'
wait_until "the keyboard focus back on the calculator" "has_focus $main"

# --- Tools > Corrected Age... ------------------------------------------------------
# Alt, Left wraps round to Tools, the last menu; Down opens it on Corrected
# Age..., its only item. The window takes the calculator's dates and puts the
# focus into the gestational weeks: 32 weeks 3 days, term 40 weeks.
menu_command Tools "Left Down" ""
wait_until "the Corrected Age window" '[ "$(count_visible)" -eq 2 ] && ! about_shown'
corrected=$(visible | grep -vx "$main")
focus "$corrected"
type_field 32
xdotool key Tab
type_field 3
import -window root "$work/corrected.png"
# Copy Results (Ctrl+Shift+C) calculates and copies the summary.
summary=$(copy_with ctrl+shift+c | tr -d '\r')
expect "the Corrected Age summary (copied with Copy Results; screenshot $work/corrected.png)" \
    "Date of birth: 2016/2/29
Date of testing: 2026/12/13
Gestational age at birth: 32 weeks, 3 days
Rounded to whole weeks: no
Term: 40 weeks
Due date: 2016/4/22
Born early by: 7 weeks, 4 days
Chronological age: 10 years, 9 months, 14 days
Chronological age in weeks: 562 weeks, 6 days
Corrected age: 10 years, 7 months, 21 days
Corrected age in weeks: 555 weeks, 2 days
Note: Chronological age of 24 months or more: most tests no longer correct at this age." "$summary"

# Escape closes it.
press_until "$corrected" Escape "the Corrected Age window to close" '[ "$(visible)" = "$main" ]'

# --- Ctrl+Q quits with status 0 ----------------------------------------------------
quit_with_ctrl_q "$main" 200
program_pid=

echo "Tempello.exe under Wine: splash, hand-over; month 13 refused by a box over the calculator, focus back in the field;"
echo "2016/2/29 to 2026/12/13 is 10/9/14; About shown and put away by a click; Corrected Age summary as expected; Ctrl+Q ends it with status 0."
