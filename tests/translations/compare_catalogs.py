#!/usr/bin/env python3
"""Compares the texts of two catalogs: those of the refreshed one that the
committed one misses, and those the committed one keeps that the refreshed
one no longer has. Translations are not compared.

    compare_catalogs.py committed.ts refreshed.ts
"""
import sys
import xml.etree.ElementTree as ET


def texts(path):
    found = set()
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            found.add((name, message.findtext("source", default=""), message.findtext("comment", default="")))
    return found


def main(committed, refreshed):
    old, new = texts(committed), texts(refreshed)
    status = 0
    for label, which in (("missing from", new - old), ("no longer in the sources, but still in", old - new)):
        for context, source, comment in sorted(which):
            print('%s [%s] "%s"%s' % (label + " " + committed + ":", context, source,
                                      " (" + comment + ")" if comment else ""))
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
