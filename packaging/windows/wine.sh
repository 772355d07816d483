#!/bin/sh
# Runs the Windows build's programs under Wine, each build with a Wine of its
# own: its own prefix, its own home folder, no session bus, no display unless
# the caller gives one.
#
#   wine.sh prefix <state-dir>                 make the prefix (done by "run" on first use)
#   wine.sh run <state-dir> <program.exe> [args...]
#   wine.sh wait <state-dir>                   wait until every Wine process of the prefix has ended
#   wine.sh stop <state-dir>                   end every Wine process of the prefix
#
# CTest runs the cross-built tests through "run" (CMake's cross-compiling
# emulator). A Qt Test program (tst_*.exe) writes its log to a file, which is
# printed afterwards: the program's own standard output does not reliably come
# through Wine when no terminal is attached. A tst_*.exe that writes no log
# fails, whatever its exit status.
set -eu

command=${1:-}
state=${2:-}
if [ -z "$command" ] || [ -z "$state" ]; then
    echo "usage: $0 prefix|run|wait|stop <state-dir> [program.exe args...]" >&2
    exit 2
fi
shift 2

# Debian's wine64 puts its loader outside PATH.
for candidate in "${TEMPELLO_WINE:-}" /usr/lib/wine/wine64 "$(command -v wine64 || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
        wine=$candidate
        break
    fi
done
if [ -z "${wine:-}" ]; then
    echo "wine.sh: Wine is missing: install the Debian package wine64" >&2
    exit 1
fi
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver || echo wineserver)

mkdir -p "$state"
state=$(cd "$state" && pwd)

export WINEPREFIX="$state/prefix"
export HOME="$state/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko download prompt, no desktop menu entries for the host.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
# No session bus: an unset address would let a desktop's libdbus start one.
export DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/tempello-no-session-bus"
unset DBUS_STARTER_ADDRESS DBUS_STARTER_BUS_TYPE
# Only a caller that runs its own X server gives Wine a display.
if [ -n "${TEMPELLO_WINE_DISPLAY:-}" ]; then
    export DISPLAY="$TEMPELLO_WINE_DISPLAY"
else
    unset DISPLAY
fi
unset WAYLAND_DISPLAY XAUTHORITY
# Qt's offscreen platform on Windows reads font files from a folder rather
# than asking Windows: give it the fonts the Linux tests use.
if [ "${QT_QPA_PLATFORM:-}" = offscreen ] && [ -z "${QT_QPA_FONTDIR:-}" ] &&
    [ -d /usr/share/fonts/truetype/dejavu ]; then
    export QT_QPA_FONTDIR='Z:\usr\share\fonts\truetype\dejavu'
fi
# Wine keeps the host's QT_* variables (meant for Linux Qt programs) away from
# Windows programs and hands them WINEQT_* as QT_* instead: without this,
# QT_QPA_PLATFORM=offscreen never reaches a test, which then opens real
# windows. The host's own WINEQT_* would be stale here.
for variable in $(env | sed -n 's/^\(WINEQT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    unset "$variable"
done
for variable in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "export WINE$variable=\"\$$variable\""
done

# A Unix path as Windows sees it: drive Z: is the root of the file system.
windows_path() {
    printf 'Z:%s' "$1" | tr / '\\'
}

# The prefix is made on first use, once: parallel tests wait for each other.
ensure_prefix() {
    [ -f "$WINEPREFIX/.tempello-ready" ] && return 0
    mkdir -p "$HOME"
    (
        flock 8
        if [ ! -f "$WINEPREFIX/.tempello-ready" ]; then
            rm -rf "$WINEPREFIX"
            if ! "$wine" wineboot -i </dev/null >"$state/wineboot.log" 2>&1; then
                cat "$state/wineboot.log" >&2
                echo "wine.sh: wineboot could not make the prefix $WINEPREFIX" >&2
                exit 1
            fi
            # Windows resolves the dialog font names "MS Shell Dlg" and "MS
            # Shell Dlg 2" to a sans-serif face; a fresh Wine prefix does not
            # list them, and Qt then falls back to the first font it finds (a
            # mathematical font whose huge bounds push the text of every text
            # field out of sight). The host's DejaVu Sans stands in.
            for name in "MS Shell Dlg" "MS Shell Dlg 2"; do
                "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$name" /d "DejaVu Sans" /f \
                    </dev/null >>"$state/wineboot.log" 2>&1
            done
            "$wineserver" -w </dev/null >/dev/null 2>&1
            touch "$WINEPREFIX/.tempello-ready"
        fi
    ) 8>"$state/prefix.lock"
}

case "$command" in
prefix)
    ensure_prefix
    ;;
run)
    program=${1:?program.exe}
    shift
    ensure_prefix
    mkdir -p "$state/logs"
    name=$(basename "$program" .exe)
    out="$state/logs/$name-$$.out"
    err="$state/logs/$name-$$.err"
    log="$state/logs/$name-$$.txt"
    rm -f "$out" "$err" "$log"
    set -- "$program" "$@"
    case "$name" in
    tst_*) set -- "$@" -o "$(windows_path "$log")",txt ;;
    esac
    status=0
    "$wine" "$@" </dev/null >"$out" 2>"$err" || status=$?
    cat "$out" "$err"
    case "$name" in
    tst_*)
        if [ -f "$log" ]; then
            cat "$log"
        else
            # A test program that ran writes its log, even when it fails: one
            # that wrote none never ran its tests, whatever its status says.
            echo "wine.sh: FAIL: $name wrote no test log (exit status $status)"
            [ "$status" -ne 0 ] || status=1
        fi
        ;;
    esac
    rm -f "$out" "$err"
    exit "$status"
    ;;
wait)
    "$wineserver" -w </dev/null >/dev/null 2>&1 || true
    ;;
stop)
    "$wineserver" -k </dev/null >/dev/null 2>&1 || true
    "$wineserver" -w </dev/null >/dev/null 2>&1 || true
    ;;
*)
    echo "wine.sh: unknown command $command" >&2
    exit 2
    ;;
esac
