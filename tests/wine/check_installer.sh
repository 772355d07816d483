#!/bin/sh
# Makes the installer with CPack's NSIS generator and tries it under Wine as
# an administrator deploying it would: "setup.exe /S" installs silently into
# Program Files, with a Start-menu entry and an uninstaller registered with
# Windows; the installed Tempello.exe starts and quits; the uninstaller,
# silent too, takes it all away again.
#
#   check_installer.sh <build dir> <work dir>
set -eu

build=$1
work=$2

mkdir -p "$work"
work=$(cd "$work" && pwd)
support=$(cd "$(dirname "$0")/../support" && pwd)
. "$support/wine_session.sh"
. "$support/xdriver.sh"
trap finish EXIT

command -v makensis >/dev/null 2>&1 || fail "makensis is missing: install the Debian package nsis"

rm -rf "$work/package"
(cd "$build" && cpack -G NSIS -B "$work/package") >"$work/cpack.log" 2>&1 ||
    fail "cpack -G NSIS failed: $(tail -n 30 "$work/cpack.log")"
setup=$(find "$work/package" -maxdepth 1 -name 'Tempello-*-win64-setup.exe' | head -n 1)
[ -n "$setup" ] || fail "cpack made no Tempello-<version>-win64-setup.exe: $(ls "$work/package")"
case "$(file -b "$setup")" in
*PE32+*x86-64*) ;;
*) fail "the installer is not a 64-bit Windows program: $(file -b "$setup")" ;;
esac

# A fresh prefix each time: nothing of an earlier install may count.
sh "$wine_sh" stop "$work/wine"
rm -rf "$work/wine"
start_xvfb_for_wine
drive_c="$work/wine/prefix/drive_c"
installed="$drive_c/Program Files/Tempello"

sh "$wine_sh" run "$work/wine" "$setup" /S >"$work/setup.log" 2>&1 ||
    fail "setup.exe /S failed: $(cat "$work/setup.log")"
for file in Tempello.exe tempello-batch.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
    resources/Tempello.png resources/icons/tempello-256.png resources/de/DOT.png resources/pseudo/day@2x.png \
    translations/qtbase_de.qm translations/qtbase_fr.qm translations/qtbase_es.qm \
    Uninstall.exe; do
    [ -f "$installed/$file" ] || fail "not installed: C:\\Program Files\\Tempello\\$file"
done

# The Start-menu entry: for all users when installed as an administrator.
link=$(find "$drive_c" -path '*Start Menu/Programs/Tempello/Tempello.lnk' | head -n 1)
[ -n "$link" ] || fail "no Start-menu entry Tempello\\Tempello.lnk"
grep -aq 'Tempello.exe' "$link" || fail "the Start-menu entry does not start Tempello.exe"

# The installed program starts, hands over to its calculator and quits.
start_then_quit "$installed/Tempello.exe" "$work/program.log"

# Registered with Windows, so that it can be removed from the settings: read
# from the registry file, which Wine writes when it ends.
sh "$wine_sh" stop "$work/wine"
awk '/^\[/ { section = $0 } section ~ /^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Tempello\]/' \
    "$work/wine/prefix/system.reg" >"$work/uninstall-key.txt"
grep -q '"UninstallString"=.*Uninstall.exe' "$work/uninstall-key.txt" ||
    fail "no uninstall entry with an UninstallString in the registry"
grep -q '"DisplayIcon"=.*Tempello.exe' "$work/uninstall-key.txt" || fail "the uninstall entry shows no Tempello icon"

# The uninstaller hands over to a copy of itself in the temporary folder and
# returns at once: wait for the copy to finish.
sh "$wine_sh" run "$work/wine" "$installed/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 ||
    fail "Uninstall.exe /S failed: $(cat "$work/uninstall.log")"
tries=0
while [ -e "$installed/Tempello.exe" ] || [ -e "$link" ]; do
    tries=$((tries + 1))
    [ $tries -gt 600 ] && fail "Tempello.exe or its Start-menu entry is still there 60 s after uninstalling"
    sleep 0.1
done
sh "$wine_sh" wait "$work/wine"
if grep -q 'CurrentVersion\\\\Uninstall\\\\Tempello\]' "$work/wine/prefix/system.reg"; then
    fail "the uninstall entry is still in the registry after uninstalling"
fi

echo "$(basename "$setup") ($(stat -c %s "$setup") bytes) installs silently under Wine with its Start-menu entry and uninstaller, starts and quits, and uninstalls."
