#!/bin/bash
# Builds what the class list's workbooks need for Windows (MinGW-w64), where
# Debian ships these libraries for Linux only: zlib, expat (the XML reader),
# libzip (the zip reader) and libxlsxwriter (the .xlsx writer, with the
# minizip it carries). The sources are Debian's own source packages, of the
# versions the host's -dev packages come from, fetched through a private
# source list (debian-source.sh); nothing of them is kept in the repository.
# The result is static libraries and their headers in one prefix in a cache
# outside the repository, built once:
#
#   packaging/build-workbook-libs.sh mingw            prints the install prefix
#   packaging/build-workbook-libs.sh --prefix mingw   the prefix, without building
#
# The prefix holds include/ (zlib.h, expat.h, zip.h, xlsxwriter.h) and lib/
# (libz.a, libexpat.a, libzip.a, libxlsxwriter.a).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=debian-source.sh
. "$here/debian-source.sh"

die() {
    echo "build-workbook-libs: $*" >&2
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
    toolchain=$here/windows/mingw-w64.cmake
    ;;
*) die "which platform: mingw" ;;
esac

# The Debian source package and its version, from each -dev package here.
packages="zlib1g-dev libexpat1-dev libzip-dev libxlsxwriter-dev"
versions=""
for package in $packages; do
    version=$(dpkg-query -W -f='${source:Package}=${source:Version}' "$package" 2>/dev/null) ||
        die "$package is not installed (see RUN_PACKAGES in dev.sh)"
    versions="$versions $version"
done
compiler_version=$("$cc" -dumpversion 2>/dev/null) || die "'$cc' is missing (see dev.sh)"
key=$(printf '%s\n' $versions "$target" "$compiler_version" "$(sha256sum "$0" | cut -c1-16)" | sha256sum | cut -c1-12)
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/tempello
prefix=$cache_root/workbook-libs-$target-$key
done_file=$prefix/lib/libxlsxwriter.a

if $only_prefix || [ -f "$done_file" ]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache_root"
exec 9>"$cache_root/workbook-libs-$target.lock"
flock 9
if [ -f "$done_file" ]; then
    echo "$prefix"
    exit 0
fi

work=$(mktemp -d "$cache_root/work-workbook-libs-$target.XXXXXX")
trap 'rm -rf "$work"' EXIT
stage=$work/stage
mkdir -p "$stage/include" "$stage/lib"

source_of() {
    # The unpacked folder of a source package (name-version).
    local name=$1 version=$2 dir candidate
    fetch_debian_source "$work/$name" "$name" "$version" || true
    dir=$(find "$work/$name/src" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    if [ -z "$dir" ]; then
        # The exact version is gone from the mirror and the newest could not
        # be fetched: the other versions the suite's lists name, newest first.
        local private=(
            -o "Dir::Etc::sourcelist=$work/$name/apt/sources.list"
            -o "Dir::Etc::sourceparts=$work/$name/apt/sources.list.d"
            -o "Dir::State::lists=$work/$name/apt/lists"
            -o "Dir::Cache=$work/$name/apt/cache"
            -o "APT::Sandbox::User=$(id -un)"
        )
        for candidate in $(apt-cache "${private[@]}" showsrc "$name" 2>/dev/null | awk '/^Version:/ { print $2 }' |
            sort -urV); do
            rm -rf "$work/$name/src"
            mkdir -p "$work/$name/src"
            if (cd "$work/$name/src" && apt-get "${private[@]}" -q source "$name=$candidate" >&2); then
                break
            fi
        done
        dir=$(find "$work/$name/src" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    fi
    [ -n "$dir" ] || die "no source of $name could be fetched"
    echo "$dir"
}

cmake_configure() {
    local source=$1 build=$2
    shift 2
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$stage" \
        -DCMAKE_FIND_ROOT_PATH="$stage" -DBUILD_SHARED_LIBS=OFF "$@" >&2
}

cmake_install() {
    cmake --build "$1" -j2 >&2
    cmake --install "$1" >&2
}

cmake_build() {
    cmake_configure "$@"
    cmake_install "$2"
}

for entry in $versions; do
    name=${entry%%=*}
    version=${entry#*=}
    case "$name" in
    zlib) zlib_src=$(source_of "$name" "$version") ;;
    expat) expat_src=$(source_of "$name" "$version") ;;
    libzip) libzip_src=$(source_of "$name" "$version") ;;
    libxlsxwriter) xlsx_src=$(source_of "$name" "$version") ;;
    esac
done

# zlib: its C files into one static library, as its own win32 makefile does.
[ -f "$zlib_src/deflate.c" ] || die "apt-get source zlib did not unpack deflate.c"
mkdir -p "$work/zlib-obj"
for file in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees \
    uncompr zutil; do
    "$cc" -O2 -c "$zlib_src/$file.c" -I"$zlib_src" -o "$work/zlib-obj/$file.o"
done
"$ar" rcs "$stage/lib/libz.a" "$work/zlib-obj"/*.o
cp "$zlib_src/zlib.h" "$zlib_src/zconf.h" "$stage/include/"

# expat: the library alone.
expat_dir=$expat_src
[ -f "$expat_dir/CMakeLists.txt" ] || expat_dir=$expat_src/expat
cmake_configure "$expat_dir" "$work/expat-build" -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF \
    -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_PKGCONFIG=OFF -DEXPAT_SHARED_LIBS=OFF \
    -DEXPAT_MSVC_STATIC_CRT=OFF
# Debian's security fixes test "#if XML_DTD == 1", as the autotools' header
# defines it; CMake's defines it empty.
sed -i 's/^#define XML_DTD *$/#define XML_DTD 1/; s/^#define XML_NS *$/#define XML_NS 1/' \
    "$work/expat-build/expat_config.h"
grep -q '^#define XML_DTD 1' "$work/expat-build/expat_config.h" || die "expat_config.h: no XML_DTD to set"
cmake_install "$work/expat-build"
# Named libexpat.a whatever the build's suffixes.
for built in "$stage"/lib/libexpat*.a; do
    [ "$built" = "$stage/lib/libexpat.a" ] || mv "$built" "$stage/lib/libexpat.a"
done

# libzip: reading and writing zips with zlib alone (no bzip2, xz, zstd or
# encryption libraries), no tools.
cmake_build "$libzip_src" "$work/libzip-build" -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
    -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
    -DENABLE_WINDOWS_CRYPTO=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF \
    -DZLIB_INCLUDE_DIR="$stage/include" -DZLIB_LIBRARY="$stage/lib/libz.a"

# libxlsxwriter with its own minizip; where Debian's source left it out, the
# minizip of Debian's zlib source.
if [ ! -f "$xlsx_src/third_party/minizip/zip.c" ]; then
    [ -f "$zlib_src/contrib/minizip/zip.c" ] || die "no minizip in Debian's libxlsxwriter or zlib source"
    mkdir -p "$xlsx_src/third_party/minizip"
    cp "$zlib_src"/contrib/minizip/{zip,ioapi,iowin32}.[ch] "$zlib_src"/contrib/minizip/crypt.h \
        "$xlsx_src/third_party/minizip/"
fi
cmake_build "$xlsx_src" "$work/xlsxwriter-build" -DUSE_SYSTEM_MINIZIP=OFF -DBUILD_TESTS=OFF \
    -DBUILD_EXAMPLES=OFF -DZLIB_INCLUDE_DIR="$stage/include" -DZLIB_LIBRARY="$stage/lib/libz.a"

[ -f "$stage/lib/libzip.a" ] && [ -f "$stage/lib/libxlsxwriter.a" ] || die "a library was not built"
{
    echo "zlib, expat, libzip and libxlsxwriter for $target, with $cc $compiler_version, from Debian's sources:"
    for dir in "$zlib_src" "$expat_src" "$libzip_src" "$xlsx_src"; do
        echo "  $(basename "$dir") ($(dpkg-parsechangelog -l "$dir/debian/changelog" -S Version 2>/dev/null || echo ?))"
    done
} >"$stage/SOURCE"
rm -rf "$prefix"
mv -T "$stage" "$prefix"
echo "build-workbook-libs: $prefix" >&2
echo "$prefix"
