#!/bin/sh
# A class list as a workbook: tempello-batch reading a ROWS-row .xlsx and
# writing the ages as an .xlsx, against what a user would otherwise do first,
# LibreOffice Calc headless converting the same workbook to CSV. The workbook
# is the generated list of classlist.sh (a name, a date of birth and a date of
# testing), saved by Calc as .xlsx, its dates as date cells. Each round runs
# the two in turn, so that the machine's load falls on both alike; the medians
# of the wall-clock and CPU seconds and of the peak memory are printed, and
# the median of the rounds' ratios.
#
#   bench/workbook.sh [build dir, default build] [rows, default 100000] [rounds, default 5]
#
# Needs python3, soffice (libreoffice-calc-nogui) and /usr/bin/time.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
rows=${2:-100000}
rounds=${3:-5}
batch=$build/bin/tempello-batch

[ -x "$batch" ] || { echo "missing $batch: build it first (cmake --build $build --target tempello-batch)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time not found: install the Debian package time" >&2; exit 1; }
command -v soffice >/dev/null 2>&1 || { echo "soffice not found: install libreoffice-calc-nogui" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
profile="file://$work/profile"
office() {
    # A private profile, and LibreOffice's own processes ended with it.
    HOME=$work SAL_USE_VCLPLUGIN=svp soffice "-env:UserInstallation=$profile" --headless --invisible \
        --norestore --nolockcheck --nologo --nodefault "$@" >/dev/null 2>&1
}

python3 "$here/make_classlist.py" "$rows" "$work/list.csv"
office --convert-to xlsx --outdir "$work" "$work/list.csv"
[ -f "$work/list.xlsx" ] || { echo "LibreOffice made no workbook" >&2; exit 1; }
echo "workbook: $rows rows, $(wc -c <"$work/list.xlsx") bytes"

# One run: wall seconds, CPU seconds, peak KiB.
measure() {
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" >/dev/null 2>&1 || true
    awk '{ printf "%s %.2f %s\n", $1, $2 + $3, $4 }' "$work/time"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

: >"$work/ours"
: >"$work/calc"
# A warm-up round first, not counted.
for round in $(seq 0 "$rounds"); do
    ours=$(measure "$batch" --output "$work/ages.xlsx" "$work/list.xlsx")
    rm -rf "$work/csv"
    calc=$(measure env HOME="$work" SAL_USE_VCLPLUGIN=svp soffice "-env:UserInstallation=$profile" --headless \
        --invisible --norestore --nolockcheck --nologo --nodefault --convert-to csv --outdir "$work/csv" \
        "$work/list.xlsx")
    [ -f "$work/ages.xlsx" ] && [ -f "$work/csv/list.csv" ] || { echo "a run wrote nothing" >&2; exit 1; }
    [ "$round" -eq 0 ] && continue
    echo "$ours" >>"$work/ours"
    echo "$calc" >>"$work/calc"
    echo "$ours $calc" | awk '{ print $1 / $4 }' >>"$work/ratio"
done

for who in ours calc; do
    name=$([ "$who" = ours ] && echo "tempello-batch, .xlsx to .xlsx" || echo "Calc headless, .xlsx to CSV")
    printf "%-32s wall %ss  cpu %ss  peak %s MiB\n" "$name" \
        "$(cut -d' ' -f1 "$work/$who" | median)" "$(cut -d' ' -f2 "$work/$who" | median)" \
        "$(cut -d' ' -f3 "$work/$who" | median | awk '{ printf "%.1f", $1 / 1024 }')"
done
echo "median ratio of wall times (tempello-batch / Calc): $(median <"$work/ratio")"
