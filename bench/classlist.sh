#!/bin/sh
# Class list throughput: tempello-batch on a generated list of ROWS rows (a
# name, a date of birth and a date of testing, ISO dates), against reading the
# file with cat (the floor: what any program pays to read it) and against a
# short Python script doing the same rule with csv and datetime
# (classlist_reference.py). Each round runs the three in turn, so the
# machine's load falls on all alike; the medians are printed, as rows per
# second by the wall clock and by CPU time (user + system), with the ratios.
# Then the peak resident memory of tempello-batch for a tenth of the rows and
# for all of them: a stream's memory does not grow with the list.
#
#   bench/classlist.sh [build dir, default build] [rows, default 1000000] [rounds, default 5]
#
# Needs python3 and /usr/bin/time (Debian package time).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
rows=${2:-1000000}
rounds=${3:-5}
batch=${BENCH_BATCH:-$build/bin/tempello-batch}

[ -x "$batch" ] || { echo "missing $batch: build it first (cmake --build $build --target tempello-batch)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time not found: install the Debian package time" >&2; exit 1; }
command -v python3 >/dev/null 2>&1 || { echo "python3 not found" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
list=$work/list.csv
tenth=$work/tenth.csv
python3 "$here/make_classlist.py" "$rows" "$list"
python3 "$here/make_classlist.py" $((rows / 10)) "$tenth"
echo "list: $rows rows, $(wc -c <"$list") bytes; $rounds rounds"

# The same output from tempello-batch and the Python script, column by
# column, for the columns both write: the benchmark compares like with like.
"$batch" "$tenth" | cut -d, -f1-10 >"$work/ours.csv"
python3 "$here/classlist_reference.py" "$tenth" >"$work/reference.csv"
cmp -s "$work/ours.csv" "$work/reference.csv" || { echo "tempello-batch and the Python script disagree" >&2; exit 1; }

# One timed run: "wall cpu peak" (seconds, seconds, KiB) appended to a file.
timed() {
    out=$1
    shift
    start=$(date +%s%N)
    /usr/bin/time -f "%U %S %M" -o "$work/time" "$@" >/dev/null
    end=$(date +%s%N)
    read -r user sys peak <"$work/time"
    echo "$(((end - start) / 1000)) $user $sys $peak" | awk '{ printf "%.6f %.2f %d\n", $1 / 1e6, $2 + $3, $4 }' >>"$out"
}

round=0
while [ "$round" -lt "$rounds" ]; do
    timed "$work/cat" cat "$list"
    timed "$work/ours" "$batch" "$list"
    timed "$work/python" python3 "$here/classlist_reference.py" "$list"
    round=$((round + 1))
done

# The median of a column of a file of runs.
median() {
    cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo
printf '%-16s %10s %14s %10s %14s\n' "median of $rounds" "wall s" "rows/s (wall)" "cpu s" "rows/s (cpu)"
for name in cat ours python; do
    wall=$(median "$work/$name" 1)
    cpu=$(median "$work/$name" 2)
    label=$name
    [ "$name" = ours ] && label=tempello-batch
    [ "$name" = python ] && label="python csv"
    awk -v l="$label" -v w="$wall" -v c="$cpu" -v r="$rows" \
        'BEGIN { printf "%-16s %10.3f %14.0f %10.2f %14s\n", l, w, r / w, c, (c > 0 ? sprintf("%.0f", r / c) : "-") }'
done
awk -v p="$(median "$work/python" 1)" -v o="$(median "$work/ours" 1)" -v c="$(median "$work/cat" 1)" \
    'BEGIN { printf "\npython / tempello-batch (wall): %.1f\ntempello-batch / cat (wall):    %.1f\n", p / o, o / c }'
# The per-round ratios too, as each round's three ran under the same load.
paste -d' ' "$work/python" "$work/ours" | awk '{ print $1 / $4 }' >"$work/ratios"
echo "median of the rounds' python / tempello-batch: $(median "$work/ratios" 1 | awk '{ printf "%.1f", $1 }')"

echo
for file in "$tenth" "$list"; do
    n=$(($(wc -l <"$file") - 1))
    /usr/bin/time -v "$batch" "$file" 2>"$work/verbose" >/dev/null
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/verbose")
    echo "tempello-batch peak resident memory, $n rows: $peak KiB"
done
