#!/bin/sh
# Fails while the committed catalogs (translations/*.ts) miss a text that the
# sources mark for translation, or keep one that no source has any more:
# translations/update.sh refreshes copies of them in a scratch folder, and
# compare_catalogs.py compares the texts of each copy with its original.
#
#   check_current.sh <scratch-folder>
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
scratch=$1
rm -rf "$scratch"
mkdir -p "$scratch"
cp "$root"/translations/tempello_*.ts "$scratch/"
sh "$root/translations/update.sh" "$scratch"
status=0
for committed in "$root"/translations/tempello_*.ts; do
    python3 "$here/compare_catalogs.py" "$committed" "$scratch/$(basename "$committed")" || status=1
done
if [ "$status" -ne 0 ]; then
    echo "The catalogs are out of date: run translations/update.sh (or the target update_translations) and commit translations/."
fi
exit $status
