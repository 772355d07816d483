#!/bin/sh
# Lists every #include "…" from one folder of src/ into another, and fails on
# a cycle among the folders, on a cycle among the files of one folder (a file
# and its header count as one: x.cpp including y.h while y.cpp includes x.h
# is a cycle), or on a Qt header included from src/age/ (the age library is
# plain C++, built and tested without Qt).
#
#   check_includes.sh [source-root]     (default: the src/ beside tests/)
set -eu

src=${1:-$(cd "$(dirname "$0")/../../src" && pwd)}
cd "$src"

# One line per include between folders: "from-folder to-folder file".
edges=$(find . -name '*.cpp' -o -name '*.h' | sed 's#^\./##' | sort | while read -r file; do
    from=$(dirname "$file")
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file" | while read -r header; do
        to=$(dirname "$header")
        if [ "$to" != "." ] && [ "$to" != "$from" ]; then
            echo "$from $to $file"
        fi
    done
done)

echo "Includes between folders of src/ (from -> to: files):"
echo "$edges" | awk 'NF == 3 {
        key = $1 " -> " $2
        if (!(key in files)) order[++n] = key
        if (!((key, $3) in listed)) { listed[key, $3] = 1; files[key] = files[key] " " $3 }
    }
    END { for (i = 1; i <= n; i++) print "  " order[i] ":" files[order[i]] }' | sort

status=0

# The first cycle among "from to" pairs on standard input, as "a -> b -> a",
# or nothing.
first_cycle() {
    awk '{ if (!(($1, $2) in seen)) { seen[$1, $2] = 1; next_of[$1] = next_of[$1] " " $2 } nodes[$1]; nodes[$2] }
    function visit(node, path,    n, i, targets) {
        if (state[node] == 1) { print path " -> " node; return 1 }
        if (state[node] == 2) return 0
        state[node] = 1
        n = split(next_of[node], targets, " ")
        for (i = 1; i <= n; i++)
            if (visit(targets[i], path == "" ? node : path " -> " node)) return 1
        state[node] = 2
        return 0
    }
    END { for (node in nodes) if (visit(node, "")) exit }'
}


# A cycle: a folder that reaches itself again.
cycle=$(echo "$edges" | awk 'NF == 3 { print $1, $2 }' | first_cycle)
if [ -n "$cycle" ]; then
    echo "FAIL: the folders include each other in a cycle: $cycle"
    status=1
else
    echo "No cycle among the folders."
fi

# Inside each folder: "folder/x folder/y" when x.h or x.cpp includes y.h.
inner=$(find . -name '*.cpp' -o -name '*.h' | sed 's#^\./##' | sort | while read -r file; do
    from=${file%.*}
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file" | while read -r header; do
        to=${header%.*}
        if [ "$(dirname "$to")" = "$(dirname "$from")" ] && [ "$to" != "$from" ]; then
            echo "$from $to"
        fi
    done
done)
inner_cycle=$(echo "$inner" | awk 'NF == 2 { print $1, $2 }' | first_cycle)
if [ -n "$inner_cycle" ]; then
    echo "FAIL: files of one folder include each other in a cycle: $inner_cycle"
    status=1
else
    echo "No cycle among the files of any folder."
fi

qt_in_age=$(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' age/*.h age/*.cpp 2>/dev/null || true)
if [ -n "$qt_in_age" ]; then
    echo "FAIL: the age library includes Qt:"
    echo "$qt_in_age" | sed 's/^/  /'
    status=1
else
    echo "No Qt header in src/age/."
fi
exit $status
