#!/bin/sh
# check_install.sh <build dir> <scratch dir> <application id>
# Installs the build into a scratch prefix, checks that every delivered file
# is in its place, and runs the installed program on the offscreen platform
# long enough for the splash to hand over to the main window (4 s), tracing
# which files it opens: each of the nine pictures must be opened successfully
# from the installed share/tempello folder.
set -eu
build=$1
scratch=$2
app_id=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in strace:strace timeout:coreutils appstreamcli:appstream; do
    command -v "${tool%%:*}" >/dev/null 2>&1 ||
        fail "${tool%%:*} not found: install the Debian package ${tool#*:} (./dev.sh test does)"
done

rm -rf "$scratch"
mkdir -p "$scratch/home"
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || fail "cmake --install failed"

pictures="Tempello2 Icon64 Tempello DOT DOB Age Year Month day"
expected="bin/tempello
bin/tempello-batch
share/applications/$app_id.desktop
share/metainfo/$app_id.metainfo.xml
share/icons/hicolor/16x16/apps/tempello.png
share/icons/hicolor/32x32/apps/tempello.png
share/icons/hicolor/48x48/apps/tempello.png
share/icons/hicolor/256x256/apps/tempello.png
share/icons/hicolor/scalable/apps/tempello.svg"
for name in $pictures; do
    expected="$expected
share/tempello/$name.png"
done
# Each language's drawings, all but the icon's, in a folder of its own: one
# language for each catalog.
catalogs=$(dirname "$0")/../../translations
for catalog in "$catalogs"/tempello_*.ts; do
    code=${catalog##*/tempello_}
    code=${code%.ts}
    for name in $pictures; do
        [ "$name" = Icon64 ] && continue
        expected="$expected
share/tempello/$code/$name.png
share/tempello/$code/$name@2x.png"
    done
done
for file in $expected; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ -x "$prefix/bin/tempello" ] || fail "bin/tempello is not executable"
[ -x "$prefix/bin/tempello-batch" ] || fail "bin/tempello-batch is not executable"
"$prefix/bin/tempello-batch" --help >"$scratch/batch-help.txt" || fail "the installed tempello-batch --help failed"

# The installed tree as a software centre sees it: metadata, desktop entry, icon.
appstreamcli validate-tree --no-net "$prefix" >"$scratch/validate-tree.log" 2>&1 ||
    { cat "$scratch/validate-tree.log" >&2; fail "appstreamcli validate-tree"; }

# The program never ends by itself: the timeout (status 124) is the good end.
status=0
env QT_QPA_PLATFORM=offscreen HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/home" \
    ASAN_OPTIONS=detect_leaks=0 \
    strace -f -qq -e trace=openat -o "$scratch/openat.log" \
    timeout -s TERM 7 "$prefix/bin/tempello" >"$scratch/program.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$scratch/program.log" >&2; fail "the program ended early with status $status"; }

missing=""
for name in $pictures; do
    # e.g. 1234 openat(AT_FDCWD, "<prefix>/share/tempello/DOT.png", O_RDONLY|O_CLOEXEC) = 7
    grep -F "\"$prefix/share/tempello/$name.png\"" "$scratch/openat.log" |
        grep -Eq '\) = [0-9]+$' || missing="$missing $name.png"
done
[ -z "$missing" ] || fail "the installed program did not open:$missing (trace: $scratch/openat.log)"

# And none of them came from anywhere else, such as the build tree.
for name in $pictures; do
    if grep -E "\"[^\"]*/$name(@2x)?\.png\"" "$scratch/openat.log" | grep -vqF "\"$prefix/share/tempello/"; then
        fail "$name.png was also opened outside the installed share/tempello"
    fi
done
echo "installed program opened all nine pictures from $prefix/share/tempello"
