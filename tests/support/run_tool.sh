#!/bin/sh
# run_tool.sh <debian-package> <tool> [arguments...]
# Runs a checking tool; a missing tool fails the test and names its package.
set -eu
package=$1
tool=$2
shift 2
if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool not found: install the Debian package $package (./dev.sh test does)" >&2
    exit 1
fi
exec "$tool" "$@"
