#!/bin/bash
# Builds Qt (qtbase only) for 64-bit Windows with MinGW-w64, from Debian's own
# qt6-base source package of the same version as the host Qt, and caches it.
#
#   packaging/windows/build-qt.sh            build if needed, print the prefix
#   packaging/windows/build-qt.sh --prefix   only print where the prefix goes
#
# The prefix is ${XDG_CACHE_HOME:-~/.cache}/tempello/qt-<version>-<key>, the key
# a hash of everything that shapes the build (Debian version, options, compiler,
# toolchain file). A later run with the same key reuses it; a changed key builds
# a new one. The build is installed into a staging folder and renamed into place
# only when it has succeeded, so a failed or interrupted build never leaves a
# prefix that a later run would take as complete.
#
# Progress goes to stderr; stdout gets only the prefix.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/mingw-w64.cmake
# shellcheck source=../debian-source.sh
. "$here/../debian-source.sh"

die() {
    echo "build-qt: $*" >&2
    exit 1
}

# Every tool the build needs, with the Debian package that brings it.
need_tool() {
    command -v "$1" >/dev/null 2>&1 || die "'$1' is missing: install the Debian package $2"
}
need_file() {
    [ -e "$1" ] || die "'$1' is missing: install the Debian package $2"
}
need_tool cmake cmake
need_tool ninja ninja-build
need_tool x86_64-w64-mingw32-gcc-posix gcc-mingw-w64-x86-64-posix
need_tool x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix
need_tool x86_64-w64-mingw32-windres binutils-mingw-w64-x86-64
need_tool apt-get apt
need_tool dpkg-source dpkg-dev
need_tool xz xz-utils
need_tool perl perl
need_tool patch patch
need_tool flock util-linux
need_tool sha256sum coreutils
need_file /usr/lib/qt6/libexec/moc qt6-base-dev-tools
need_file /usr/lib/x86_64-linux-gnu/cmake/Qt6CoreTools qt6-base-dev
need_file /usr/share/keyrings/debian-archive-keyring.gpg debian-archive-keyring

# The host Qt runs moc, rcc and uic for the Windows build, so both must be the
# same Qt: fetch the source of the installed version.
debian_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools 2>/dev/null) ||
    die "qt6-base-dev-tools is not installed: install the Debian package qt6-base-dev-tools"
qt_version=${debian_version%%+*}
qt_version=${qt_version%%-*}

# What the Windows Qt holds: Core, Gui, Widgets and Test with the windows and
# offscreen platform plugins and the Windows styles; nothing else (no Direct2D
# platform plugin, no JPEG plugin). Debian's +dfsg source has no wintab.h,
# which tablet events need.
qt_options=(
    -G Ninja
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_opengl=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_direct2d=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF
)

# Fixes to Debian's source for this configuration, applied in name order.
patches=("$here"/qt-patches/*.patch)
[ -e "${patches[0]}" ] || patches=()
patches_hash=$(cat /dev/null "${patches[@]}" | sha256sum | cut -c1-12)

compiler_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
key=$( {
    echo "$debian_version"
    printf '%s\n' "${qt_options[@]}"
    echo "$compiler_version"
    # Only the toolchain's settings count, not its comments.
    grep -v '^[[:space:]]*#' "$toolchain"
    echo "patches $patches_hash"
} | sha256sum | cut -c1-12)

cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/tempello
prefix=$cache_root/qt-$qt_version-$key
complete_marker=.tempello-complete

if [ "${1:-}" = "--prefix" ]; then
    echo "$prefix"
    exit 0
fi

is_complete() {
    [ -f "$prefix/$complete_marker" ] && [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]
}

if is_complete; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache_root"
# One build of this Qt version at a time; a second caller waits and then
# reuses the result.
exec 9>"$cache_root/qt-$qt_version.lock"
if ! flock -n 9; then
    echo "build-qt: another build of Qt $qt_version is running; waiting for it" >&2
    flock 9
fi
if is_complete; then
    echo "$prefix"
    exit 0
fi

# A prefix without its marker is what an interrupted rename or a foreign hand
# left behind: it is not trusted.
rm -rf "$prefix"

# The work folder of an earlier, interrupted or failed build of this version
# is taken up again: its source is kept and the build goes on from where it
# stopped (a reconfigure applies changed options). It goes away on success.
work=$(find "$cache_root" -mindepth 1 -maxdepth 1 -type d -name "work-qt-$qt_version[.-]*" | head -n 1)
if [ -n "$work" ]; then
    echo "build-qt: resuming in $work (remove it to start afresh)" >&2
else
    work=$(mktemp -d "$cache_root/work-qt-$qt_version.XXXXXX")
fi
trap 'echo "build-qt: stopped; the next run resumes in $work" >&2' EXIT
trap 'exit 130' INT TERM HUP

start=$(date +%s)
echo "build-qt: building Qt $qt_version for Windows into $prefix (30 to 45 minutes on 2 cores)" >&2

# The source is unpacked and patched once; other patches mean a fresh unpack.
if [ "$(cat "$work/src/.unpacked" 2>/dev/null)" != "$patches_hash" ]; then
    rm -rf "$work/src" "$work/build"
    # The exact host version if the mirror still has it, else the newest
    # Debian revision (checked against the host's Qt version below).
    fetch_debian_source "$work" qt6-base "$debian_version"
    source_dir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    [ -n "$source_dir" ] || die "apt-get source qt6-base did not unpack a source tree"
    for fix in "${patches[@]}"; do
        patch -d "$source_dir" -p1 --forward <"$fix" >&2 || die "$(basename "$fix") does not apply"
    done
    echo "$patches_hash" >"$work/src/.unpacked"
fi
source_dir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -n "$source_dir" ] || die "apt-get source qt6-base did not unpack a source tree"
fetched=$(basename "$source_dir")
case "$fetched" in
qt6-base-"$qt_version"*) ;;
*) die "the mirror's qt6-base ($fetched) is not Qt $qt_version, the host Qt" ;;
esac

cmake -S "$source_dir" -B "$work/build" "${qt_options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" >&2
cmake --build "$work/build" >&2
# Installed into a staging root with the final prefix inside, then renamed.
rm -rf "$work/stage"
DESTDIR="$work/stage" cmake --install "$work/build" >&2
staged=$work/stage$prefix
[ -f "$staged/lib/cmake/Qt6/Qt6Config.cmake" ] || die "the Qt install holds no Qt6Config.cmake"
{
    echo "Qt $qt_version for Windows x86-64, from Debian's qt6-base $fetched"
    for fix in "${patches[@]}"; do echo "patched with $(basename "$fix")"; done
    echo "finished $(date -u +%Y-%m-%dT%H:%M:%SZ) with MinGW-w64 $compiler_version (the last run took $(($(date +%s) - start)) s)"
    echo "options:"
    printf '  %s\n' "${qt_options[@]}"
} >"$staged/$complete_marker"
mv -T "$staged" "$prefix"
trap - EXIT
rm -rf "$work"

echo "build-qt: done in $(($(date +%s) - start)) s: $prefix" >&2
echo "$prefix"
