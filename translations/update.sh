#!/bin/sh
# Refreshes the catalogs from the sources: every text the C++ sources mark
# (tr, QCoreApplication::translate, QT_TRANSLATE_NOOP, and the age library's
# TEMPELLO_TEXT and TEMPELLO_COUNT) and those of the web page's scripts. New
# texts come in unfinished, texts no source has any more go; then the
# pseudo-language is made anew from the English.
#
#   translations/update.sh [output-folder]
# The output folder (default: translations/ itself) must hold the catalogs
# to refresh; tests refresh copies elsewhere.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/translations}
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
    for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
        if [ -n "$candidate" ] && [ -x "$candidate" ]; then
            lupdate=$candidate
            break
        fi
    done
fi
if [ -z "$lupdate" ]; then
    echo "update.sh: no lupdate (Debian: apt-get install qt6-l10n-tools)" >&2
    exit 1
fi

cd "$root"
refresh() {
    "$lupdate" -silent -no-obsolete -locations none -source-language en \
        -tr-function-alias QT_TRANSLATE_NOOP+=TEMPELLO_TEXT,QT_TRANSLATE_N_NOOP+=TEMPELLO_COUNT \
        -extensions cpp,h,js src web/page "$@"
}
for code in es fr de; do
    refresh -target-language "$code" -ts "$out/tempello_$code.ts"
done
# The pseudo-language follows English's plural rules.
refresh -target-language en -ts "$out/tempello_pseudo.ts"
python3 "$root/translations/pseudo.py" "$out/tempello_pseudo.ts"
# Once more, so that the file is in lupdate's own layout.
refresh -target-language en -ts "$out/tempello_pseudo.ts"
