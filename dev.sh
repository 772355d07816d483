#!/bin/sh
# Tempello's everyday commands, for a Debian 12 machine:
#   ./dev.sh run    install what is missing, build the program alone, and
#                   launch Tempello
#   ./dev.sh check  the quick gate while working: the house style, the Linux
#                   build and every Linux test
#   ./dev.sh test   install what is missing, build, and run every test
#                   (a normal build, then the web page, then once more with
#                   ASan and UBSan, then the Windows build under Wine)
#   ./dev.sh web    build the web page into build-web/ and pack its zip
#   ./dev.sh windows  cross-build Tempello.exe and make its zip, setup program
#                   and Windows Installer package in build-windows/
set -eu

cd "$(dirname "$0")"

# What building and running needs (qt6-l10n-tools: lrelease, which compiles the
# translations, and lupdate, which refreshes them; python3: their checks;
# qt6-translations-l10n: Qt's own texts and key names in the language in use,
# also shipped with the Windows packages; libzip-dev, libexpat1-dev and
# libxlsxwriter-dev: the class list's workbooks, read and written).
RUN_PACKAGES="cmake ninja-build g++ qt6-base-dev qt6-l10n-tools python3 libcsv-dev fonts-dejavu-core qt6-translations-l10n libzip-dev libexpat1-dev libxlsxwriter-dev"
# What the tests need on top (kept in one list so CI installs exactly this).
# The Noto and Liberation fonts are for the tests that lay the windows out in
# other fonts (tests/support/fonts); every other test sees DejaVu alone.
TEST_PACKAGES="clang-format xvfb xauth strace dbus-daemon dbus-x11 binutils-mingw-w64-x86-64 gcc-mingw-w64-x86-64-win32 desktop-file-utils appstream dpkg-dev file xdotool xclip clang libclang-rt-14-dev python3-pyatspi at-spi2-core fonts-noto-core fonts-noto-mono fonts-liberation2 librsvg2-bin"

# What the full test run adds: LibreOffice Calc without a GUI, which opens the
# class lists Tempello writes as a teacher's spreadsheet would.
ROUNDTRIP_PACKAGES="libreoffice-calc-nogui"

# What the Windows build needs: MinGW-w64, the host Qt's tools, Debian's
# qt6-base source (apt-get source, dpkg-source, xz), NSIS, zip and wixl for
# the packages, and Wine, an X server, xdotool and xclip to run and drive the
# result (ImageMagick looks at the screen; unzip and msitools read the
# packages back).
WINDOWS_PACKAGES="g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 qt6-base-dev-tools debian-archive-keyring dpkg-dev xz-utils patch perl nsis zip wixl msitools unzip file wine64 xvfb xauth xdotool xclip imagemagick"

# What the web page needs: Emscripten with the acorn its optimizer uses, and
# Node.js, npm and the three browser engines for its tests: Chromium, Firefox
# ESR, and WebKit's MiniBrowser with its WebDriver, on Xvfb.
WEB_PACKAGES="cmake ninja-build python3 emscripten node-acorn libcsv-dev dpkg-dev debian-archive-keyring chromium firefox-esr webkit2gtk-driver libwebkit2gtk-4.1-0 xvfb xauth"

install_missing() {
    missing=""
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $package"
        fi
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    if [ "$(id -u)" -eq 0 ]; then
        apt-get update
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
    else
        sudo apt-get update
        sudo DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
    fi
}

configure() {
    dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

build() {
    configure "$@"
    cmake --build "$dir"
}

jobs=$(nproc 2>/dev/null || echo 2)

# Every C++ file of the repository is in the house style of .clang-format.
check_format() {
    echo "=== house style (clang-format) ==="
    find src tests bench packaging web \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 clang-format --dry-run --Werror
}

# The Windows build: Qt for Windows from the cache (built on first use, 30 to
# 45 minutes), libcsv for Windows (a few seconds) and zlib, expat, libzip and
# libxlsxwriter for the workbooks (about a minute), then the same project
# cross-built into build-windows/.
build_windows() {
    qt=$(packaging/windows/build-qt.sh)
    libcsv=$(packaging/build-libcsv.sh mingw)
    workbook=$(packaging/build-workbook-libs.sh mingw)
    cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/packaging/windows/mingw-w64.cmake" \
        -DTEMPELLO_QT_WINDOWS_PREFIX="$qt" -DTEMPELLO_LIBCSV_PREFIX="$libcsv" \
        -DTEMPELLO_WORKBOOK_PREFIX="$workbook" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    cmake --build build-windows
}

# Node.js and npm may come from elsewhere than Debian (NodeSource's nodejs,
# which carries its own npm and conflicts with Debian's): any that answers on
# the PATH will do.
install_web_tools() {
    packages=$WEB_PACKAGES
    command -v node >/dev/null 2>&1 || packages="$packages nodejs"
    command -v npm >/dev/null 2>&1 || packages="$packages npm"
    install_missing $packages
}

# The web page: the age library compiled with Emscripten, and the page around
# it, in build-web/Tempello/ and build-web/Tempello-<version>-web.zip; libcsv,
# which the Class List reads with, built for Emscripten first (a few seconds,
# once).
build_web() {
    libcsv=$(packaging/build-libcsv.sh emscripten)
    emcmake cmake -S web -B build-web -G Ninja -DTEMPELLO_LIBCSV_PREFIX="$libcsv"
    cmake --build build-web
}

# Its tests, with the npm packages of the lock file.
test_web() {
    (cd tests/web && npm ci --no-audit --no-fund)
    ctest --test-dir build-web --output-on-failure
}

case "${1:-}" in
run)
    install_missing $RUN_PACKAGES
    configure build
    cmake --build build --target tempello
    exec ./build/bin/tempello
    ;;
check)
    install_missing $RUN_PACKAGES $TEST_PACKAGES
    check_format
    build build
    ctest --test-dir build --output-on-failure -j "$jobs"
    ;;
test)
    install_missing $RUN_PACKAGES $TEST_PACKAGES $ROUNDTRIP_PACKAGES $WINDOWS_PACKAGES
    install_web_tools
    check_format
    build build
    ctest --test-dir build --output-on-failure -j "$jobs"
    echo "=== the web page, under Node and in Chromium, Firefox and WebKit ==="
    build_web
    test_web
    echo "=== again with AddressSanitizer and UndefinedBehaviorSanitizer ==="
    build build-sanitize -DTEMPELLO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
    echo "=== the Windows build, under Wine ==="
    build_windows
    ctest --test-dir build-windows --output-on-failure -j "$jobs"
    ;;
web)
    install_web_tools
    build_web
    ls -l build-web/Tempello-*-web.zip
    ;;
windows)
    install_missing $RUN_PACKAGES $WINDOWS_PACKAGES
    build_windows
    (cd build-windows && cpack)
    cmake --build build-windows --target msi
    ls -l build-windows/Tempello-*-win64.zip build-windows/Tempello-*-win64-setup.exe build-windows/Tempello-*-win64.msi
    ;;
*)
    echo "usage: $0 run|check|test|web|windows" >&2
    exit 2
    ;;
esac
