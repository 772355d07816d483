#!/bin/sh
# Refreshes the catalogs from the sources: every text the C++ sources mark
# (tr, QCoreApplication::translate, QT_TRANSLATE_NOOP, and the age library's
# TEMPELLO_TEXT and TEMPELLO_COUNT) and those of the web page's scripts. New
# texts come in unfinished, texts no source has any more go; then the
# pseudo-language is made anew from the English.
#
#   translations/update.sh [output-folder]
#   translations/update.sh --new CODE   start the catalog of a new language
# The output folder (default: translations/ itself) must hold the catalogs
# to refresh; tests refresh copies elsewhere.
set -eu

if [ "${1:-}" = --new ]; then
    code=${2:?"update.sh --new needs a language code, as Qt writes it: it, pt_BR"}
    case $code in
        *[!A-Za-z_]* | "") echo "update.sh: \"$code\" is not a language code" >&2; exit 2 ;;
    esac
    catalog=$(cd "$(dirname "$0")" && pwd)/tempello_$code.ts
    [ -e "$catalog" ] || printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s" sourcelanguage="en">\n</TS>\n' "$code" >"$catalog"
    shift 2
fi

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
# Every catalog present is refreshed: tempello_<code>.ts, the code as Qt
# writes it (pt_BR). A new language is a new catalog: create it once with
#   translations/update.sh --new <code>
for catalog in "$out"/tempello_*.ts; do
    code=${catalog##*/tempello_}
    code=${code%.ts}
    [ "$code" = pseudo ] && continue
    refresh -target-language "$code" -ts "$catalog"
done
# The pseudo-language follows English's plural rules.
refresh -target-language en -ts "$out/tempello_pseudo.ts"
python3 "$root/translations/pseudo.py" "$out/tempello_pseudo.ts"
# Once more, so that the file is in lupdate's own layout.
refresh -target-language en -ts "$out/tempello_pseudo.ts"
