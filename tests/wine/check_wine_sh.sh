#!/bin/sh
# packaging/windows/wine.sh fails a test program that wrote no test log, even
# though it ended with status 0.
#
#   check_wine_sh.sh <tst_*.exe that writes no log> <work dir>
set -eu

program=$1
work=$2
wine_sh=$(cd "$(dirname "$0")/../../packaging/windows" && pwd)/wine.sh
trap 'sh "$wine_sh" stop "$work/wine"' EXIT

status=0
sh "$wine_sh" run "$work/wine" "$program" >"$work.out" 2>&1 || status=$?
if [ "$status" -eq 0 ]; then
    echo "FAIL: wine.sh passed $(basename "$program"), which wrote no test log: $(cat "$work.out")" >&2
    exit 1
fi
grep -q "wrote no test log" "$work.out" || {
    echo "FAIL: wine.sh failed $(basename "$program") (status $status) without naming the missing log: $(cat "$work.out")" >&2
    exit 1
}
echo "wine.sh fails a test program that writes no log (status $status)."
