#!/bin/sh
# Tempello's two everyday commands, for a Debian 12 machine:
#   ./dev.sh run    install what is missing, build, and launch Tempello
#   ./dev.sh test   install what is missing, build, and run every test
#                   (a normal build, then once more with ASan and UBSan)
set -eu

cd "$(dirname "$0")"

# What building and running needs.
RUN_PACKAGES="cmake ninja-build g++ qt6-base-dev fonts-dejavu-core"
# What the tests need on top (kept in one list so CI installs exactly this).
TEST_PACKAGES="xvfb xauth strace dbus-daemon dbus-x11 binutils-mingw-w64-x86-64 gcc-mingw-w64-x86-64-win32 desktop-file-utils appstream dpkg-dev file xdotool clang libclang-rt-14-dev"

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

build() {
    dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir"
}

jobs=$(nproc 2>/dev/null || echo 2)

case "${1:-}" in
run)
    install_missing $RUN_PACKAGES
    build build
    exec ./build/bin/tempello
    ;;
test)
    install_missing $RUN_PACKAGES $TEST_PACKAGES
    build build
    ctest --test-dir build --output-on-failure -j "$jobs"
    echo "=== again with AddressSanitizer and UndefinedBehaviorSanitizer ==="
    build build-sanitize -DTEMPELLO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
