#!/usr/bin/env python3
"""Fills tempello_pseudo.ts with the pseudo-language, in place.

Every message gets a translation that looks translated and is longer than its
English: "Date of Testing" becomes "[!! Ðåţé öƒ Ţéšţîñĝ ·····]". The marks
show at a glance where a text escaped translation (it is plain English), the
accents show where characters outside ASCII break, and the dots, about two
fifths of the text's length, show where a longer language would not fit.
Place markers (%1 to %9, %L1, %n, %Ln), the accelerator letter after "&",
and line breaks are kept as they are. A text with a count gets one form per
plural form of the catalog's language (English: one, then many), "(s)" read
as in English.

    pseudo.py translations/tempello_pseudo.ts
"""
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "åƀçðéƒĝĥîĵķļɱñöþǫŕšţûṽŵẋýžÅƁÇÐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ"))

# What stays as it is: place markers, an accelerator with its letter ("&&" is
# a plain "&"), and line breaks.
KEPT = re.compile(r"%L?[1-9n]|&&|&.|\n")


def accented(text):
    out = []
    last = 0
    for match in KEPT.finditer(text):
        out.append("".join(ACCENTED.get(c, c) for c in text[last:match.start()]))
        out.append(match.group(0))
        last = match.end()
    out.append("".join(ACCENTED.get(c, c) for c in text[last:]))
    return "".join(out)


def pseudo(text):
    padding = "·" * max(1, round(len(text) * 0.35))
    return "[!! " + accented(text) + " " + padding + "]"


def forms(source, count):
    """The English forms of a counted text, one, then many, for count forms."""
    one = source.replace("(s)", "")
    many = source.replace("(s)", "s")
    return ([one] + [many] * (count - 1)) if count > 1 else [many]


def main(path):
    tree = ET.parse(path)
    for message in tree.getroot().iter("message"):
        source = message.findtext("source", default="")
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        if message.get("numerus") == "yes":
            count = max(2, len(translation.findall("numerusform")))
            for form in list(translation):
                translation.remove(form)
            translation.text = None
            for text in forms(source, count):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(source)
        translation.attrib.pop("type", None)
    with open(path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: pseudo.py tempello_pseudo.ts")
    main(sys.argv[1])
