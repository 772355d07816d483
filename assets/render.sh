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

# The application icon, one file per size; 16 px has a drawing of its own.
render icons/tempello-16.svg icons/tempello-16.png 16 16
for size in 32 48 256; do
    render icons/tempello.svg "icons/tempello-$size.png" "$size" "$size"
done
