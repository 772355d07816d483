#!/bin/sh
# Start-up benchmark: Tempello against a program of the same shape and a bare
# Qt window, on a private Xvfb display, timed from outside by xlaunch (see
# xlaunch.cpp). One run per program in turn (ours, same shape, bare, ours, ...)
# after a warm-up round, so that the machine's load falls on all alike. Prints
# the medians, the median of the per-round ratios ours / same shape (the
# figure that counts: each round's programs ran under the same load), the ratio
# of the medians beside it, and the size of each stripped executable.
#
#   bench/run.sh [build dir, default build] [rounds, default 9]
#
# BENCH_OURS may name another Tempello executable to measure (to try a change
# against the same baselines).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
rounds=${2:-9}
bin=$build/bin
ours=${BENCH_OURS:-$bin/tempello}
same=$bin/baseline_sameshape
bare=$bin/baseline_bare
launch=$bin/xlaunch

for file in "$ours" "$same" "$bare"; do
    [ -x "$file" ] || { echo "missing $file: build the project first (cmake --build $build)" >&2; exit 1; }
done
if [ ! -x "$launch" ]; then
    echo "missing $launch: install libx11-dev libxtst-dev libxdamage-dev and build again" >&2
    exit 1
fi
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb not found: install xvfb" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
finish() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
tries=0
while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    [ $tries -gt 100 ] && { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
DISPLAY=:$(cat "$work/display")
export DISPLAY QT_QPA_PLATFORM=xcb
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# measure <name> <program> [xlaunch options]: appends "<name> <round> <figures>"
measure() {
    name=$1
    program=$2
    shift 2
    line=$("$launch" "$@" -- "$program" 2>>"$work/errors") || {
        echo "$name failed: $(tail -n 3 "$work/errors")" >&2
        exit 1
    }
    echo "$name $round $line" >>"$work/results"
}

round=0
measure warmup "$ours"
measure warmup "$same"
measure warmup "$bare" --no-handover
: >"$work/results"
round=1
while [ $round -le "$rounds" ]; do
    measure ours "$ours"
    measure same "$same"
    measure bare "$bare" --no-handover
    round=$((round + 1))
done

stripped_size() {
    strip -o "$work/stripped" "$1"
    wc -c <"$work/stripped" | tr -d ' '
}

echo "Start-up benchmark: $rounds rounds after a warm-up, Xvfb 1280x1024x24, $(nproc) CPUs, $(date -u +%Y-%m-%d)"
echo "ours: $ours"
awk -v sizeOurs="$(stripped_size "$ours")" -v sizeSame="$(stripped_size "$same")" \
    -v sizeBare="$(stripped_size "$bare")" '
function value(field,    i, pair) {
    for (i = 3; i <= NF; ++i) {
        split($i, pair, "=")
        if (pair[1] == field)
            return pair[2]
    }
    return ""
}
function median(list, count,    i, j, t) {
    for (i = 2; i <= count; ++i)
        for (j = i; j > 1 && list[j - 1] > list[j]; --j) {
            t = list[j]; list[j] = list[j - 1]; list[j - 1] = t
        }
    return count % 2 ? list[(count + 1) / 2] : (list[count / 2] + list[count / 2 + 1]) / 2
}
{
    runs[$1] = $2
    startup[$1, $2] = value("startup_ms")
    handover[$1, $2] = value("handover_ms")
    rss[$1, $2] = value("maxrss_kb") / 1024
}
function row(label, table, unit, bareToo,    n, r, a, b, c, q, ma, mb, mc, mq) {
    n = runs["ours"]
    for (r = 1; r <= n; ++r) {
        a[r] = table["ours", r]; b[r] = table["same", r]; c[r] = table["bare", r]
        q[r] = table["ours", r] / table["same", r]
    }
    ma = median(a, n); mb = median(b, n); mc = median(c, n); mq = median(q, n)
    printf "%-36s %8.1f %12.1f %8s %10.2f %10.2f%s\n", label " (" unit ")", ma, mb,
        bareToo ? sprintf("%.1f", mc) : "-", mq, ma / mb, mq <= 1.10 ? "" : "  over 1.10"
}
END {
    printf "%-36s %8s %12s %8s %10s %10s\n", "median of " runs["ours"] " rounds", "ours", "same shape", "bare",
        "ours/same", "(medians)"
    row("start-up to splash on screen", startup, "ms", 1)
    row("key press to main window", handover, "ms", 0)
    row("peak resident memory", rss, "MiB", 1)
    printf "%-36s %8d %12d %8d %10.2f\n", "stripped executable (bytes)", sizeOurs, sizeSame, sizeBare, sizeOurs / sizeSame
}' "$work/results"
