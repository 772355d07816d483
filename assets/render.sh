#!/bin/sh
# Renders the SVG sources in this folder to the PNG files that the program
# ships. The PNGs are committed, so building Tempello needs no renderer; run
# this after editing an SVG and commit the SVG and its PNGs together.
#
# Needs Debian's librsvg2-bin (rsvg-convert), fonts-dejavu-core and python3:
# the pictures' text is set in DejaVu Sans, found through fontconfig, and
# each language's captions come from translations/tempello_<code>.ts.
set -eu

cd "$(dirname "$0")"

if ! command -v rsvg-convert >/dev/null 2>&1; then
    echo "render.sh: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2
    exit 1
fi
if ! command -v python3 >/dev/null 2>&1; then
    echo "render.sh: python3 is missing (apt-get install python3)" >&2
    exit 1
fi
# fontconfig quietly substitutes another face for a missing font, which
# would change every caption; refuse instead.
for face in "DejaVu Sans" "DejaVu Sans:bold"; do
    case "$(fc-match -f '%{file}' "$face")" in
    */DejaVuSans.ttf | */DejaVuSans-Bold.ttf) ;;
    *)
        echo "render.sh: font '$face' is missing (apt-get install fonts-dejavu-core)" >&2
        exit 1
        ;;
    esac
done

# render <svg> <png> <width> <height>
render() {
    rsvg-convert --width "$3" --height "$4" --output "$2" "$1"
}

# svg_size width|height <svg>: the picture's size in pixels, from the root
# element's attribute, so that each SVG alone says how big its PNG is.
svg_size() {
    sed -n "s/^<svg [^>]* $1=\"\([0-9]*\)\".*/\1/p" "$2"
}

# The application icon, one file per size; 16 px has a drawing of its own.
render icons/tempello-16.svg icons/tempello-16.png 16 16
for size in 32 48 256; do
    render icons/tempello.svg "icons/tempello-$size.png" "$size" "$size"
done

# The nine pictures of the two windows, each at the size of the canvas that
# shows it and at twice that size for 200 % displays (Qt's "@2x" names).
# Icon64 is the icon art, drawn at 64 px (128 px) and centred on its canvas.
# render_picture <svg> <png without ".png">: the picture and its "@2x" twin.
render_picture() {
    render "$1" "$2.png" "$(svg_size width "$1")" "$(svg_size height "$1")"
    render "$1" "$2@2x.png" "$((2 * $(svg_size width "$1")))" "$((2 * $(svg_size height "$1")))"
}

drawn="Tempello DOT DOB Age Year Month day Tempello2"
mkdir -p pictures
for name in $drawn; do
    render_picture "svg/$name.svg" "pictures/$name"
done
for scale in 1 2; do
    suffix=$([ "$scale" -eq 1 ] || echo "@${scale}x")
    rsvg-convert --width $((64 * scale)) --height $((64 * scale)) \
        --page-width $((66 * scale)) --page-height $((66 * scale)) --left "$scale" --top "$scale" \
        --output "pictures/Icon64$suffix.png" icons/tempello.svg
done

# The same pictures for each language the program speaks, their captions in
# that language, in pictures/<code>/ under the same names. captions.py reads
# the words from the language's catalog and makes a longer caption fit its
# picture; a caption not yet translated is drawn in English, with a warning,
# so that each language has every picture. The icon has no words: the program
# takes the English one. After the translators' next change, run this again.
# The languages are the catalogs present (tempello_<code>.ts).
languages=$(for catalog in ../translations/tempello_*.ts; do
    [ -e "$catalog" ] || continue
    code=${catalog##*/tempello_}
    echo "${code%.ts}"
done)
if [ -z "$languages" ]; then
    echo "render.sh: no catalog translations/tempello_<code>.ts" >&2
    exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for code in $languages; do
    python3 captions.py "../translations/tempello_$code.ts" svg "$scratch/$code"
    mkdir -p "pictures/$code"
    for name in $drawn; do
        render_picture "$scratch/$code/$name.svg" "pictures/$code/$name"
    done
done
