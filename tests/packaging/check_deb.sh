#!/bin/sh
# check_deb.sh <build dir> <scratch dir> <application id>
# Builds the .deb with CPack and checks its control data and its contents:
# the run-time libraries as dependencies (found by dpkg-shlibdeps), no
# development package among them, and every delivered file inside.
set -eu
build=$1
scratch=$2
app_id=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in cpack:cmake dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev; do
    command -v "${tool%%:*}" >/dev/null 2>&1 ||
        fail "${tool%%:*} not found: install the Debian package ${tool#*:} (./dev.sh test does)"
done

rm -rf "$scratch"
mkdir -p "$scratch"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
set -- "$scratch"/tempello_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one tempello_*.deb in $scratch"
deb=$1

[ "$(dpkg-deb -f "$deb" Package)" = tempello ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libc6 libstdc++6 libgcc-s1 libqt6core6 libqt6gui6 libqt6widgets6 libcsv3 libzip4 libexpat1 libxlsxwriter4; do
    echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qxF "$package" ||
        fail "Depends lacks $package"
done
if echo "$depends" | tr ',' '\n' | grep -q -- '-dev'; then
    fail "Depends names a development package"
fi
# Qt's own texts in the user's language: wanted, not needed.
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ] || fail "Recommends lacks qt6-translations-l10n"

dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./|/|' >"$scratch/contents.txt"
for file in /usr/bin/tempello /usr/bin/tempello-batch \
    /usr/share/applications/$app_id.desktop \
    /usr/share/metainfo/$app_id.metainfo.xml \
    /usr/share/icons/hicolor/48x48/apps/tempello.png \
    /usr/share/icons/hicolor/scalable/apps/tempello.svg \
    /usr/share/tempello/Tempello.png /usr/share/tempello/DOT.png /usr/share/tempello/DOB.png \
    /usr/share/tempello/Age.png /usr/share/tempello/Year.png /usr/share/tempello/Month.png \
    /usr/share/tempello/day.png /usr/share/tempello/Tempello2.png /usr/share/tempello/Icon64.png \
    /usr/share/tempello/es/DOT.png /usr/share/tempello/fr/DOT.png /usr/share/tempello/de/DOT.png \
    /usr/share/tempello/pseudo/DOT.png /usr/share/tempello/de/day@2x.png; do
    grep -qx "$file" "$scratch/contents.txt" || fail "$file is not in the package"
done
echo "$(basename "$deb"): dependencies and contents as expected"
