#!/bin/sh
# Builds one libFuzzer target with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on) from the target's own file and the age
# library's sources, and runs it for a bounded time, starting from the
# committed seed corpus. A crash, a sanitizer report or a failed check leaves
# the input in <work dir>/artifacts and fails the run.
#
#   run_fuzz.sh numberreader|agerule|classlist|workbook <seconds> <work dir> <include dirs> <library sources...>
#
# A workbook is a zip of some kilobytes: its inputs may be longer than the
# others'.
#
# The include folders are separated by ":". The build's tests pass the
# library's sources and include folders as CMake knows them (ctest -R fuzz_).
set -eu

if [ $# -lt 5 ]; then
    echo "usage: $0 numberreader|agerule <seconds> <work dir> <include dirs> <library sources...>" >&2
    exit 2
fi
target=$1
seconds=$2
work=$3
includes=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
cxx=${FUZZ_CXX:-clang++}

if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "$cxx not found: install clang and libclang-rt-14-dev (see TEST_PACKAGES in dev.sh)" >&2
    exit 1
fi

mkdir -p "$work/corpus-$target" "$work/artifacts"
binary="$work/fuzz_$target"

# Built again only when a file it is made of changed (a source, a header in
# the include folders, this folder's files), so that a warm build folder runs
# the fuzzer at once.
stale=yes
if [ -x "$binary" ]; then
    stale=$(
        IFS=:
        # shellcheck disable=SC2086 # the include folders split on ":"
        find $includes "$here" "$@" -newer "$binary" \( -name '*.h' -o -name '*.cpp' -o -name '*.sh' \) \
            -print 2>/dev/null | head -n 1
    )
fi

# The include flags go in front of the sources, one argument each.
old_ifs=$IFS
IFS=:
for dir in $includes; do
    set -- "-I$dir" "$@"
done
IFS=$old_ifs

if [ -n "$stale" ]; then
    "$cxx" -std=c++20 -g -O1 -fno-omit-frame-pointer \
        -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
        "$@" "$here/fuzz_$target.cpp" -o "$binary"
fi

# New inputs go to the work corpus; the committed seeds stay as they are.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
max_len=4096
[ "$target" = workbook ] && max_len=65536
exec "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
    -print_final_stats=1 -artifact_prefix="$work/artifacts/$target-" \
    "$work/corpus-$target" "$here/corpus/$target"
