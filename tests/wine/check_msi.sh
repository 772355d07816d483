#!/bin/sh
# Makes the Windows Installer package from the build, as the build's "msi"
# target does, and tries it under Wine as IT staff deploying it would, each
# step silent ("msiexec /i <package> /qn", "msiexec /x <package> /qn"):
#   - an install puts exactly the zip's files under Program Files\Tempello,
#     a Start-menu shortcut and one uninstall entry (version, publisher,
#     icon); the installed Tempello.exe starts and quits;
#   - a package of a higher version upgrades it in place: one entry, at the
#     new version, and the files still all there;
#   - the older package over the newer one is refused by the condition that
#     carries its message;
#   - an uninstall leaves no file, no shortcut and no entry.
#
#   check_msi.sh <build dir> <work dir>
set -eu

build=$1
work=$2

mkdir -p "$work"
work=$(cd "$work" && pwd)
project=$(cd "$(dirname "$0")/../.." && pwd)
support=$project/tests/support
. "$support/wine_session.sh"
. "$support/xdriver.sh"
trap finish EXIT
trap 'echo "FAIL: stopped by a signal" >&2; exit 1' HUP INT TERM

for tool in wixl:wixl msiinfo:msitools unzip:unzip xdotool:xdotool; do
    command -v "${tool%%:*}" >/dev/null 2>&1 || fail "${tool%%:*} is missing: install the Debian package ${tool#*:}"
done

# The build's version, and one a bug-fix release above it: Windows Installer
# compares the first three fields only.
version=$(sed -n 's/^#define TEMPELLO_VERSION_STRING "\(.*\)"$/\1/p' "$project/src/version/versioninfo.h")
newer=$(echo "$version" | awk -F. '{ printf "%d.%d.%d.%d", $1, $2, $3 + 1, $4 }')

rm -rf "$work/packages" "$work/zip"
for v in "$version" "$newer"; do
    cmake -DBUILD_DIR="$build" -DOUTPUT_DIR="$work/packages" -DVERSION="$v" \
        -P "$project/packaging/windows/msi.cmake" >"$work/msi-$v.log" 2>&1 ||
        fail "msi.cmake $v failed: $(tail -n 30 "$work/msi-$v.log")"
done
older_msi=$work/packages/Tempello-$version-win64.msi
newer_msi=$work/packages/Tempello-$newer-win64.msi
[ -f "$older_msi" ] && [ -f "$newer_msi" ] || fail "no packages: $(ls "$work/packages")"

# What the zip holds, without its top folder.
(cd "$build" && cpack -G ZIP -B "$work/zip") >"$work/cpack.log" 2>&1 ||
    fail "cpack -G ZIP failed: $(tail -n 30 "$work/cpack.log")"
zip=$(find "$work/zip" -maxdepth 1 -name 'Tempello-*-win64.zip' | head -n 1)
unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||' | sort >"$work/zip-files.txt"
[ -s "$work/zip-files.txt" ] || fail "the zip lists no files"

sh "$wine_sh" stop "$work/wine"
rm -rf "$work/wine"
start_xvfb_for_wine
drive_c="$work/wine/prefix/drive_c"
installed="$drive_c/Program Files/Tempello"

# msiexec <log name> <arguments...>: its exit status; its log in $work.
msiexec() {
    log=$1
    shift
    msi_status=0
    sh "$wine_sh" run "$work/wine" msiexec "$@" /qn "/l*v" "$(printf 'Z:%s' "$work/$log" | tr / '\\')" \
        >"$work/$log.out" 2>&1 || msi_status=$?
    # The registry file and the folders are current once Wine has ended.
    sh "$wine_sh" stop "$work/wine"
}
windows_path() {
    printf 'Z:%s' "$1" | tr / '\\'
}
shortcuts() {
    find "$drive_c" -path '*Start Menu/Programs/Tempello.lnk' 2>/dev/null
}
check_installed() {
    (cd "$installed" && find . -type f | sed 's|^\./||' | sort) >"$work/installed-files.txt"
    diff "$work/zip-files.txt" "$work/installed-files.txt" >"$work/files.diff" ||
        fail "$1: the installed files differ from the zip's (< zip, > installed):
$(cat "$work/files.diff")"
    link=$(shortcuts | head -n 1)
    [ -n "$link" ] || fail "$1: no Start-menu shortcut Tempello.lnk"
    grep -aq 'Tempello.exe' "$link" || fail "$1: the Start-menu shortcut does not start Tempello.exe"
    expect "$1: the uninstall entries named Tempello (version|publisher|icon)" \
        "$2|The Tempello developers|C:\\Program Files\\Tempello\\Tempello.exe" "$(uninstall_entries)"
}

# --- install ----------------------------------------------------------------------
msiexec install.log /i "$(windows_path "$older_msi")"
expect "the exit status of msiexec /i $(basename "$older_msi") /qn" 0 "$msi_status"
check_installed "after installing $version" "$version"
start_then_quit "$installed/Tempello.exe" "$work/program.log"
sh "$wine_sh" stop "$work/wine"

# --- upgrade ----------------------------------------------------------------------
msiexec upgrade.log /i "$(windows_path "$newer_msi")"
expect "the exit status of msiexec /i $(basename "$newer_msi") /qn over $version" 0 "$msi_status"
check_installed "after upgrading to $newer" "$newer"

# --- downgrade --------------------------------------------------------------------
msiexec downgrade.log /i "$(windows_path "$older_msi")"
[ "$msi_status" -ne 0 ] || fail "msiexec /i $(basename "$older_msi") /qn over $newer was not refused"
# Refused by the package's launch condition, which Windows shows as its
# message (Wine's log does not quote it): the newer product was detected, and
# the condition carries the message.
grep -aq '^Property(S): WIX_DOWNGRADE_DETECTED = {' "$work/downgrade.log" ||
    fail "the refused downgrade was not refused for the newer version installed (log: $work/downgrade.log)"
message="A newer version of Tempello is already installed. To install this older version, first uninstall the newer one."
msiinfo export "$older_msi" LaunchCondition >"$work/launch-condition.txt"
grep -qF "NOT WIX_DOWNGRADE_DETECTED	$message" "$work/launch-condition.txt" ||
    fail "the package's downgrade condition does not say: $message ($(cat "$work/launch-condition.txt"))"
check_installed "after the refused downgrade" "$newer"

# --- uninstall --------------------------------------------------------------------
msiexec uninstall.log /x "$(windows_path "$newer_msi")"
expect "the exit status of msiexec /x $(basename "$newer_msi") /qn" 0 "$msi_status"
[ ! -e "$installed" ] || fail "left behind after uninstalling: $(cd "$installed" && find . | head -n 20)"
[ -z "$(shortcuts)" ] || fail "the Start-menu shortcut is still there after uninstalling: $(shortcuts)"
expect "the uninstall entries named Tempello after uninstalling" "" "$(uninstall_entries)"

echo "$(basename "$older_msi") ($(stat -c %s "$older_msi") bytes): silent install of the zip's $(wc -l <"$work/zip-files.txt") files,"
echo "shortcut and entry; Tempello.exe starts and quits; $newer upgrades it to one entry; $version over $newer is refused; silent uninstall leaves nothing."
