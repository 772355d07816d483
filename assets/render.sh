#!/bin/sh
# Renders the SVG sources in this folder to the PNG files that the program
# ships. The PNGs are committed, so building Tempello needs no renderer; run
# this after editing an SVG and commit the SVG and its PNGs together.
#
# Needs Debian's librsvg2-bin (rsvg-convert) and fonts-dejavu-core: the
# pictures' text is set in DejaVu Sans, found through fontconfig.
set -eu

cd "$(dirname "$0")"

if ! command -v rsvg-convert >/dev/null 2>&1; then
    echo "render.sh: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2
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
mkdir -p pictures
for name in Tempello DOT DOB Age Year Month day Tempello2; do
    render "svg/$name.svg" "pictures/$name.png" \
        "$(svg_size width "svg/$name.svg")" "$(svg_size height "svg/$name.svg")"
    render "svg/$name.svg" "pictures/$name@2x.png" \
        "$((2 * $(svg_size width "svg/$name.svg")))" "$((2 * $(svg_size height "svg/$name.svg")))"
done
for scale in 1 2; do
    suffix=$([ "$scale" -eq 1 ] || echo "@${scale}x")
    rsvg-convert --width $((64 * scale)) --height $((64 * scale)) \
        --page-width $((66 * scale)) --page-height $((66 * scale)) --left "$scale" --top "$scale" \
        --output "pictures/Icon64$suffix.png" icons/tempello.svg
done
