# Drives a program's windows from outside with xdotool and reads them back
# through the clipboard with xclip, as a person would, for the scripts that run
# the real program on an X server of their own. Source it, then set:
#   xdriver_windows  how xdotool finds the program's windows, e.g.
#                    "--class tempello" or "--classname tempello.exe"
#   xdriver_pid      the process that must keep running while the script
#                    waits (the program, or what runs it)
#   xdriver_log      the file whose text explains an early end
#   xdriver_tenths   how long a wait lasts, in tenths of a second (200)
#   xdriver_focus    "activate" where a window manager of the program's own
#                    (Wine's) takes the focus along with activation,
#                    "focus" where there is none (the default)
#   xdriver_watch    a command run at every step of a wait, which may fail
#                    the script at once (a check that must hold throughout)
# Then:
#   fail <words>                   the finding: status 1
#   undriven <words>               the synthetic input did not get the
#                                  program through its steps: status 3,
#                                  which tests/support/retry_undriven.sh
#                                  retries
#   visible, count_visible         the program's mapped windows
#   size_of <window>               WIDTHxHEIGHT
#   running <pid>
#   wait_until <what> <condition>  a shell condition, polled; undriven when it
#                                  never holds, fail when the program ends
#   focus <window>                 gives it the keyboard and waits until it
#                                  has it
#   press_until <window> <key> <what> <condition>
#                                  sends the key again until the condition
#                                  holds (a window just mapped may not take
#                                  keys yet)
#   copy_with <keys...>            the clipboard's text after the keys, or ""
#                                  when they copied nothing within 5 s
#   type_field <text>              replaces the text of the focused field and
#                                  reads it back; undriven when the keys do not
#                                  arrive
#   expect <what> <expected> <read>
#                                  fails at once with both when they differ
#   menu_command <menu> <keys to open it> <keys to the item>
#                                  Alt, then the keys from the menu bar to
#                                  the open menu, then to the item, and Enter
#   quit_with_ctrl_q <window> <tenths>
#                                  Ctrl+Q there; the program must end within
#                                  the time, with status 0

xdriver_windows=${xdriver_windows:-}
xdriver_pid=${xdriver_pid:-}
xdriver_log=${xdriver_log:-/dev/null}
xdriver_tenths=${xdriver_tenths:-200}
xdriver_focus=${xdriver_focus:-focus}
xdriver_watch=${xdriver_watch:-:}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

undriven() {
    echo "COULD NOT DRIVE: $*" >&2
    exit 3
}

visible() {
    # shellcheck disable=SC2086 # the search words are meant to split
    xdotool search --onlyvisible $xdriver_windows 2>/dev/null | sort || true
}

count_visible() {
    visible | grep -c . || true
}

size_of() {
    xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: //p'
}

# Whether a process runs: an ended child that the shell has not yet reaped is
# a zombie, which kill -0 would still find.
running() {
    xdriver_state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1)
    [ -n "$xdriver_state" ] && [ "$xdriver_state" != Z ]
}

wait_until() {
    xdriver_tries=0
    until eval "$2"; do
        $xdriver_watch
        if [ -n "$xdriver_pid" ] && ! running "$xdriver_pid"; then
            # A display that turned the program away is the test's X server
            # failing to come up, not a finding: the run is tried again.
            if grep -q "could not connect to display" "$xdriver_log" 2>/dev/null; then
                undriven "the display turned the program away while waiting for $1: $(cat "$xdriver_log")"
            fi
            fail "the program ended while waiting for $1: $(cat "$xdriver_log")"
        fi
        xdriver_tries=$((xdriver_tries + 1))
        [ $xdriver_tries -gt "$xdriver_tenths" ] &&
            undriven "timed out waiting for $1 (visible windows: $(visible | tr '\n' ' '))"
        sleep 0.1
    done
}

# wait_quietly <condition> <tenths>: whether it came to hold in time.
wait_quietly() {
    xdriver_quiet=0
    until eval "$1"; do
        xdriver_quiet=$((xdriver_quiet + 1))
        [ $xdriver_quiet -ge "$2" ] && return 1
        sleep 0.1
    done
}

has_focus() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "${1:-}" ]
}

focus() {
    # A window that went between being seen and being asked for.
    [ -n "${1:-}" ] || undriven "no window to give the focus to (visible windows: $(visible | tr '\n' ' '))"
    if [ "$xdriver_focus" = activate ]; then
        xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" 2>/dev/null || true
    else
        xdotool windowfocus --sync "$1" 2>/dev/null || true
    fi
    wait_until "the keyboard focus on window $1" "has_focus $1"
}

press_until() {
    xdriver_presses=0
    until eval "$4"; do
        xdriver_presses=$((xdriver_presses + 1))
        [ $xdriver_presses -gt 20 ] && undriven "timed out waiting for $3 (visible windows: $(visible | tr '\n' ' '))"
        focus "$1"
        xdotool key "$2"
        wait_quietly "$4" 10 || true
    done
}

xdriver_sentinel="(nothing was copied)"

copy_with() {
    # xclip stays behind to own the clipboard: keep it off the output, which a
    # caller may be reading to its end.
    printf '%s' "$xdriver_sentinel" | xclip -selection clipboard -i >/dev/null 2>&1
    xdotool key "$@"
    wait_quietly '[ "$(xclip -selection clipboard -o 2>/dev/null)" != "$xdriver_sentinel" ]' 50 || true
    xdriver_copied=$(xclip -selection clipboard -o 2>/dev/null || true)
    [ "$xdriver_copied" = "$xdriver_sentinel" ] || printf '%s' "$xdriver_copied"
}

# Ctrl+A selects the whole field, so the text typed replaces what was there.
type_field() {
    xdriver_typed=0
    while :; do
        xdotool key ctrl+a
        xdotool type --delay 30 "$1"
        [ "$(copy_with ctrl+a ctrl+c)" = "$1" ] && return 0
        xdriver_typed=$((xdriver_typed + 1))
        [ $xdriver_typed -ge 5 ] && undriven "typed '$1' five times, and the field never read so"
    done
}

expect() {
    [ "$2" = "$3" ] || fail "$1: expected '$2', read '$3'"
}

menu_command() {
    xdriver_before=$(count_visible)
    xdotool key alt
    for xdriver_key in $2; do
        xdotool key "$xdriver_key"
    done
    wait_until "the $1 menu" '[ "$(count_visible)" -gt "$xdriver_before" ]'
    for xdriver_key in $3; do
        xdotool key "$xdriver_key"
    done
    xdotool key Return
}

# The program is the shell's child, xdriver_pid: its status is read with wait.
quit_with_ctrl_q() {
    focus "$1"
    xdotool key ctrl+q
    xdriver_tries=0
    while running "$xdriver_pid"; do
        $xdriver_watch
        xdriver_tries=$((xdriver_tries + 1))
        [ $xdriver_tries -gt "$2" ] &&
            fail "the program, or a process it started, was still running $(($2 / 10)) s after Ctrl+Q"
        sleep 0.1
    done
    xdriver_status=0
    wait "$xdriver_pid" || xdriver_status=$?
    expect "the exit status after Ctrl+Q ($(cat "$xdriver_log"))" 0 "$xdriver_status"
}
