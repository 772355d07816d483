#!/usr/bin/env python3
"""Writes one language's copies of the pictures' SVG sources, their captions
in that language, for render.sh to draw.

    captions.py <catalog.ts> <svg-folder> <output-folder>

The words come from the catalog's "Pictures" context (the texts listed in
src/assets/pictures.cpp): each <text> of an SVG whose words are a source
there gets the translation instead. A text with no finished translation
stays English, with a warning, so that every language has all the pictures.
The product name is never translated.

A translation that would not fit its picture is made to fit: a centred
heading moves sideways as far as it must to stay inside the picture, and
a text still too wide (or too tall) gets a smaller font, just small enough.
How big a text is drawn is asked of the renderer itself (rsvg-convert, with
the same fonts as the pictures), so the fit is that of the real letters.

Python's standard library only.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib
from xml.sax.saxutils import escape

CONTEXT = "Pictures"
NOT_TRANSLATED = {"Tempello"}
# The room kept free between a caption's letters and the picture's edges, in
# pixels at 100 %; a right-aligned caption keeps its designed right edge.
MARGIN = 4.0
# Measured at twice the size, as the @2x pictures are drawn.
SCALE = 2

TEXT = re.compile(r"(<text\b)([^>]*)>([^<]*)(</text>)")


def warn(message):
    print("captions.py: " + message, file=sys.stderr)


def read_catalog(path):
    """{English: translation} for the pictures' texts that are translated."""
    translated = {}
    unfinished = []
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        if context.findtext("name") != CONTEXT:
            continue
        for message in context.iter("message"):
            source = message.findtext("source", default="")
            translation = message.find("translation")
            text = (translation.text or "").strip() if translation is not None else ""
            kind = translation.get("type") if translation is not None else None
            if kind in ("obsolete", "vanished"):
                continue
            if not text or kind == "unfinished":
                unfinished.append(source)
                continue
            translated[source] = text
    return translated, unfinished


def attribute(attributes, name):
    match = re.search(r'\s%s="([^"]*)"' % re.escape(name), attributes)
    return match.group(1) if match else None


def with_attribute(attributes, name, value):
    if attribute(attributes, name) is None:
        return attributes + ' %s="%s"' % (name, value)
    return re.sub(r'(\s%s=")[^"]*(")' % re.escape(name), r"\g<1>%s\g<2>" % value, attributes)


def number(value):
    return ("%.2f" % value).rstrip("0").rstrip(".")


def png_alpha_rows(data):
    """The alpha channel of an 8-bit RGBA PNG (as rsvg-convert writes), row by row."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at = 8
    compressed = b""
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width = int.from_bytes(body[0:4], "big")
            height = int.from_bytes(body[4:8], "big")
            if body[8] != 8 or body[9] != 6 or body[12] != 0:
                raise ValueError("not an 8-bit RGBA PNG without interlacing")
        elif kind == b"IDAT":
            compressed += body
        at += 12 + length
    raw = zlib.decompress(compressed)
    stride = width * 4
    previous = bytearray(stride)
    rows = []
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        row = bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(4, stride):
                row[i] = (row[i] + row[i - 4]) & 0xFF
        elif kind == 2:
            for i in range(stride):
                row[i] = (row[i] + previous[i]) & 0xFF
        elif kind == 3:
            for i in range(stride):
                left = row[i - 4] if i >= 4 else 0
                row[i] = (row[i] + ((left + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                a = row[i - 4] if i >= 4 else 0
                b = previous[i]
                c = previous[i - 4] if i >= 4 else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                predicted = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                row[i] = (row[i] + predicted) & 0xFF
        rows.append(bytes(row[3::4]))
        previous = row
    return rows


def ink_box(text_element, letters, font_size, width, height, scratch):
    """Left, top, right, bottom of what the text element draws, in the
    picture's pixels; None when it draws nothing."""
    # A canvas around the picture wide enough for any caption: no letter
    # reaches its edges, which would hide how far the text really goes.
    reach = font_size * 1.3 * max(4, letters) + width
    left, top = -reach, -height
    view_width, view_height = width + 2 * reach, 3 * height
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s">%s</svg>'
           % (number(view_width), number(view_height), number(left), number(top),
              number(view_width), number(view_height), text_element))
    source = os.path.join(scratch, "measure.svg")
    target = os.path.join(scratch, "measure.png")
    with open(source, "w", encoding="utf-8") as out:
        out.write(svg)
    subprocess.run(["rsvg-convert", "--width", str(round(view_width * SCALE)),
                    "--height", str(round(view_height * SCALE)), "--output", target, source], check=True)
    with open(target, "rb") as png:
        rows = png_alpha_rows(png.read())
    inked_rows = [y for y, row in enumerate(rows) if row.count(0) != len(row)]
    if not inked_rows:
        return None
    first_column, last_column = None, None
    for y in inked_rows:
        row = rows[y].rstrip(b"\0")
        stripped = len(row) - len(row.lstrip(b"\0"))
        first_column = stripped if first_column is None else min(first_column, stripped)
        last_column = len(row) if last_column is None else max(last_column, len(row))
    return (left + first_column / SCALE, top + inked_rows[0] / SCALE,
            left + last_column / SCALE, top + (inked_rows[-1] + 1) / SCALE)


def fit(attributes, words, width, height, scratch):
    """The text element's attributes moved and, if it must be, its font made
    smaller so that the words fit the picture."""
    anchor = attribute(attributes, "text-anchor") or "start"
    x = float(attribute(attributes, "x") or 0)
    size = float(attribute(attributes, "font-size") or 16)
    # How far the letters may go: the picture less its margins; a
    # right-aligned caption ends where it was designed to end.
    low = MARGIN
    high = x if anchor == "end" else width - MARGIN
    while True:
        element = "<text%s>%s</text>" % (attributes, escape(words))
        box = ink_box(element, len(words), size, width, height, scratch)
        if box is None:
            return attributes
        ink_left, ink_top, ink_right, ink_bottom = box
        too_wide = (ink_right - ink_left) / (high - low)
        too_tall = max(0.0, (ink_bottom - ink_top) / (height - 2))
        fits_height = ink_top >= 1 and ink_bottom <= height - 1
        if too_wide <= 1 and fits_height:
            break
        # Smaller in proportion, a little more each round for the letters'
        # rounding, until it fits.
        shrink = min(0.98, 0.995 / max(too_wide, too_tall, 1.0))
        size = round(size * shrink, 2)
        if size < 4:
            raise SystemExit('captions.py: "%s" does not fit its picture even at 4 px' % words)
        attributes = with_attribute(attributes, "font-size", number(size))
    if anchor != "end":
        shift = 0.0
        if ink_left < low:
            shift = low - ink_left
        elif ink_right > high:
            shift = high - ink_right
        if shift:
            attributes = with_attribute(attributes, "x", number(x + shift))
    return attributes


def localise(svg_text, translated, unfinished, name, scratch):
    width = float(re.search(r'<svg [^>]*\swidth="([0-9.]+)"', svg_text).group(1))
    height = float(re.search(r'<svg [^>]*\sheight="([0-9.]+)"', svg_text).group(1))

    def replace(match):
        opening, attributes, english, closing = match.groups()
        words = english.strip()
        if words in NOT_TRANSLATED or not words:
            return match.group(0)
        if words in translated:
            words = translated[words]
        elif words in unfinished:
            warn('%s: "%s" is not translated yet: drawn in English' % (name, words))
        else:
            warn('%s: "%s" is not in the catalog (src/assets/pictures.cpp, then translations/update.sh):'
                 " drawn in English" % (name, words))
        if words == english.strip():
            return match.group(0)
        attributes = fit(attributes, words, width, height, scratch)
        return "%s%s>%s%s" % (opening, attributes, escape(words), closing)

    return TEXT.sub(replace, svg_text)


def main(catalog, svg_folder, output_folder):
    translated, unfinished = read_catalog(catalog)
    os.makedirs(output_folder, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        for file_name in sorted(os.listdir(svg_folder)):
            if not file_name.endswith(".svg"):
                continue
            with open(os.path.join(svg_folder, file_name), encoding="utf-8") as source:
                svg_text = source.read()
            label = "%s %s" % (os.path.basename(catalog), file_name)
            with open(os.path.join(output_folder, file_name), "w", encoding="utf-8") as out:
                out.write(localise(svg_text, translated, unfinished, label, scratch))
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
