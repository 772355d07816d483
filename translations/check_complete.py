#!/usr/bin/env python3
"""Fails, listing them, while a catalog has a message that is not translated:
marked unfinished, with an empty translation, or a text with a count that
lacks a form.

    check_complete.py tempello_es.ts tempello_fr.ts ...
"""
import sys
import xml.etree.ElementTree as ET


def problems(path):
    found = []
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            source = message.findtext("source", default="")
            translation = message.find("translation")
            why = None
            if translation is None:
                why = "no translation"
            elif translation.get("type") in ("unfinished", "obsolete", "vanished"):
                why = translation.get("type")
            elif message.get("numerus") == "yes":
                forms = translation.findall("numerusform")
                if not forms or any(not (f.text or "").strip() for f in forms):
                    why = "a plural form missing"
            elif not (translation.text or "").strip():
                why = "empty translation"
            if why:
                found.append('%s: [%s] "%s": %s' % (path, name, source, why))
    return found


def main(paths):
    found = []
    for path in paths:
        found += problems(path)
    if found:
        print("Translations not finished (%d):" % len(found), file=sys.stderr)
        for line in found:
            print("  " + line, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
