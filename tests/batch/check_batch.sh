#!/bin/sh
# Runs tempello-batch on each case of a table (tests/data/classlist/cases.tsv)
# and compares its whole standard output, its exit status and its message with
# the ones worked by hand.
#
#   check_batch.sh <tempello-batch> <cases.tsv> <scratch folder>
set -u

program=$1
table=$2
scratch=$3
data=$(dirname "$table")
mkdir -p "$scratch"
failures=0
cases=0

tab=$(printf '\t')
while IFS="$tab" read -r name input via options status output message; do
    case $name in '#'* | name | '') continue ;; esac
    cases=$((cases + 1))
    [ "$options" = none ] && options=""
    cp "$data/$output" "$scratch/expected"
    # The file names in messages are the table's, so run beside the files.
    # shellcheck disable=SC2086 # the options are words
    if [ "$via" = stdin ]; then
        (cd "$data" && "$program" $options <"$input") >"$scratch/output" 2>"$scratch/message"
    else
        (cd "$data" && "$program" $options "$input" </dev/null) >"$scratch/output" 2>"$scratch/message"
    fi
    got=$?
    problem=""
    [ "$got" = "$status" ] || problem="exit status $got, expected $status"
    if ! cmp -s "$scratch/output" "$scratch/expected"; then
        problem="$problem; standard output differs:
$(diff "$scratch/expected" "$scratch/output" | cat -A | head -20)"
    fi
    if [ "$(cat "$scratch/message")" != "$message" ]; then
        problem="$problem; message: $(cat "$scratch/message"), expected: $message"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL: $name: $problem"
        failures=$((failures + 1))
    else
        echo "PASS: $name"
    fi
done <"$table"

[ "$cases" -gt 0 ] || { echo "FAIL: no cases read from $table"; exit 1; }
echo "$cases cases, $failures failed"
[ "$failures" -eq 0 ]
