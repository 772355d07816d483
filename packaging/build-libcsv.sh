#!/bin/bash
# Builds libcsv, the CSV reader of tempello-batch and the Class List, for a
# platform Debian ships it for Linux only: Windows (MinGW-w64) or the web page
# (Emscripten). The source is Debian's own libcsv source package, of the
# version the host's libcsv-dev comes from, fetched through a private source
# list; nothing of it is kept in the repository. The result is a static
# library and its header in a cache outside the repository, built once:
#
#   packaging/build-libcsv.sh mingw|emscripten   prints the install prefix
#   packaging/build-libcsv.sh --prefix mingw     the prefix, without building
#
# The prefix holds include/csv.h and lib/libcsv.a.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=debian-source.sh
. "$here/debian-source.sh"

die() {
    echo "build-libcsv: $*" >&2
    exit 1
}

only_prefix=false
if [ "${1:-}" = "--prefix" ]; then
    only_prefix=true
    shift
fi
target=${1:-}
case "$target" in
mingw)
    cc=x86_64-w64-mingw32-gcc-posix
    ar=x86_64-w64-mingw32-ar
    ;;
emscripten)
    cc=emcc
    ar=emar
    ;;
*) die "which platform: mingw or emscripten" ;;
esac

debian_version=$(dpkg-query -W -f='${source:Version}' libcsv-dev 2>/dev/null) ||
    die "libcsv-dev is not installed: install the Debian package libcsv-dev"
compiler_version=$("$cc" -dumpversion 2>/dev/null) || die "'$cc' is missing (see dev.sh)"
key=$(printf '%s\n' "$debian_version" "$target" "$compiler_version" | sha256sum | cut -c1-12)
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/tempello
prefix=$cache_root/libcsv-${debian_version%%+*}-$target-$key

if $only_prefix || [ -f "$prefix/lib/libcsv.a" ]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache_root"
exec 9>"$cache_root/libcsv-$target.lock"
flock 9
if [ -f "$prefix/lib/libcsv.a" ]; then
    echo "$prefix"
    exit 0
fi

work=$(mktemp -d "$cache_root/work-libcsv-$target.XXXXXX")
trap 'rm -rf "$work"' EXIT
fetch_debian_source "$work" libcsv "$debian_version"
source_dir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'libcsv-*' | head -n 1)
[ -n "$source_dir" ] && [ -f "$source_dir/libcsv.c" ] || die "apt-get source libcsv did not unpack libcsv.c"

# One C file and its header: no configure step is needed for a static library.
stage=$work/stage
mkdir -p "$stage/include" "$stage/lib"
"$cc" -O2 -c "$source_dir/libcsv.c" -I"$source_dir" -o "$work/libcsv.o"
"$ar" rcs "$stage/lib/libcsv.a" "$work/libcsv.o"
cp "$source_dir/csv.h" "$stage/include/csv.h"
echo "libcsv for $target, from Debian's libcsv $(basename "$source_dir"), with $cc $compiler_version" >"$stage/SOURCE"
rm -rf "$prefix"
mv -T "$stage" "$prefix"
echo "build-libcsv: $prefix" >&2
echo "$prefix"
