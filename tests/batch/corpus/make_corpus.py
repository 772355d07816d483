#!/usr/bin/env python3
"""Writes the class-list corpus: the list of children.json as LibreOffice Calc
saves it, in three locales and several text formats.

For each locale the list is first typed as a text file in that locale's words
and date texts (29.02.2016, 2/29/2016, 29/02/2016, decimal comma or point) and
opened by Calc with that locale and "detect special numbers", so the dates
become date cells and the impossible date stays text, as in a teacher's sheet.
Calc saves that sheet as flat XML; every file of the corpus is then Calc's own
export of that sheet:

  <locale>_default_<sep>.csv   the dates as Calc shows them by default (two-digit
                               year), UTF-8, quotes where needed
  <locale>_4digit_<sep>.csv    the date columns formatted with a four-digit year
  en-us_cp1252_comma.csv,      Windows-1252 instead of UTF-8
  de-de_cp1252_semicolon.csv
  en-us_utf16_tab.txt          "Unicode" (UTF-16) text, tab separated
  <locale>_clipboard.txt       made here from the default export as Calc's
                               clipboard text looks: tabs, LF, no quoting,
                               in-cell line breaks as spaces (en-us, de-de)

Usage: make_corpus.py [--out FOLDER]   (default: this script's folder)
Needs soffice on PATH; stdlib only.
"""

import argparse
import csv
import io
import json
import os
import re
import shutil
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written beside the corpus
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from office import CSV_FILTER, Office, OfficeError, version  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# LibreOffice's numbers for text encodings in the filter options.
UTF8, CP1252, UTF16 = 76, 1, 65535

LOCALES = {
    "en-us": {
        "tag": "en-US", "lcid": 1033, "separator": ",", "word": "comma",
        "header": ["Name", "Date of birth", "Date of testing", "Gestational age", "Notes", "Score"],
        "date": lambda y, m, d: "%d/%d/%04d" % (m, d, y),
        "decimal": ".",
    },
    "de-de": {
        "tag": "de-DE", "lcid": 1031, "separator": ";", "word": "semicolon",
        "header": ["Name", "Geburtsdatum", "Testdatum", "SSW", "Bemerkungen", "Punkte"],
        "date": lambda y, m, d: "%02d.%02d.%04d" % (d, m, y),
        "decimal": ",",
    },
    "fr-fr": {
        "tag": "fr-FR", "lcid": 1036, "separator": ";", "word": "semicolon",
        "header": ["Nom", "Date de naissance", "Date de passation", "SA", "Remarques", "Score"],
        "date": lambda y, m, d: "%02d/%02d/%04d" % (d, m, y),
        "decimal": ",",
    },
}


def load_children():
    with open(os.path.join(HERE, "children.json"), encoding="utf-8") as f:
        return json.load(f)["children"]


def typed_date(locale, iso):
    # Not checked as a date: 2016-02-31 is typed as it stands.
    y, m, d = (int(part) for part in iso.split("-"))
    return locale["date"](y, m, d)


def typed_list(locale, children):
    """The list as a teacher would type it in a text file for this locale."""
    buffer = io.StringIO()
    writer = csv.writer(buffer, delimiter=locale["separator"], quotechar='"',
                        quoting=csv.QUOTE_MINIMAL, lineterminator="\n")
    writer.writerow(locale["header"])
    for child in children:
        if not child:
            writer.writerow([""] * len(locale["header"]))
            continue
        writer.writerow([
            child["name"],
            typed_date(locale, child["birth"]),
            typed_date(locale, child["test"]),
            child["ga"],
            child["notes"],
            child["score"].replace(".", locale["decimal"]),
        ])
    return buffer.getvalue()


def long_years(fods):
    """The sheet with every date format showing the year with four digits."""
    def widen(match):
        return match.group(0).replace("<number:year/>", '<number:year number:style="long"/>')
    widened, count = re.subn(r"<number:date-style\b.*?</number:date-style>", widen, fods, flags=re.S)
    if count == 0 or "<number:year/>" in widened:
        raise SystemExit("make_corpus: no date format to widen in the sheet")
    return widened


def check_sheet(fods, children, name):
    """The sheet Calc made holds date cells for the dates and text for the
    impossible one; anything else means the import did not read the locale."""
    expected_dates = sum(2 for c in children if c) - sum(1 for c in children if c and c["birth"] == "2016-02-31")
    dates = len(re.findall(r'office:value-type="date"', fods))
    if dates != expected_dates:
        raise SystemExit("make_corpus: %s: %d date cells, expected %d" % (name, dates, expected_dates))
    if re.search(r'office:date-value="2016-03-0', fods):
        raise SystemExit("make_corpus: %s: the impossible date became a date" % name)


def clipboard_text(csv_bytes, separator):
    """Calc's clipboard text of the same cells: tab between cells, LF after
    each row, no quoting, a line break inside a cell turned into a space."""
    rows = csv.reader(io.StringIO(csv_bytes.decode("utf-8"), newline=""), delimiter=separator)
    lines = []
    for row in rows:
        lines.append("\t".join(cell.replace("\r\n", " ").replace("\n", " ") for cell in row))
    return ("\n".join(lines) + "\n").encode("utf-8")


def export_options(separator_code, charset):
    # separator, text delimiter ", charset, first line, (no column formats),
    # language (the document's), quote all text cells: no, type numbers as
    # numbers: yes, save cell contents as shown: yes.
    return "%s,34,%d,1,,0,false,true,true" % (separator_code, charset)


def make(out):
    children = load_children()
    work = tempfile.mkdtemp(prefix="tempello-corpus-")
    deadline = time.monotonic() + 600
    written = []
    try:
        for key, locale in LOCALES.items():
            office = Office(locale["tag"], deadline)
            try:
                folder = os.path.join(work, key)
                os.makedirs(os.path.join(folder, "sheets"))
                os.makedirs(os.path.join(folder, "out"))
                typed = os.path.join(folder, "classlist.csv")
                with open(typed, "w", encoding="utf-8", newline="") as f:
                    f.write(typed_list(locale, children))
                separator_code = ord(locale["separator"])
                # Import: separator, ", UTF-8, from line 1, no column formats,
                # the locale's language, quoted fields not forced to text,
                # detect special numbers (dates).
                infilter = "%s:%d,34,%d,1,,%d,false,true" % (CSV_FILTER, separator_code, UTF8, locale["lcid"])
                sheet = office.convert(typed, "fods", folder, infilter=infilter)
                with open(sheet, encoding="utf-8") as f:
                    fods = f.read()
                check_sheet(fods, children, key)
                variants = {"default": fods, "4digit": long_years(fods)}

                exports = [
                    ("%s_default_%s" % (key, locale["word"]), "default", "csv", separator_code, UTF8),
                    ("%s_4digit_%s" % (key, locale["word"]), "4digit", "csv", separator_code, UTF8),
                ]
                if key in ("en-us", "de-de"):
                    exports.append(("%s_cp1252_%s" % (key, locale["word"]), "default", "csv", separator_code, CP1252))
                if key == "en-us":
                    exports.append(("%s_utf16_tab" % key, "default", "txt", 9, UTF16))
                for stem, variant, extension, sep, charset in exports:
                    source = os.path.join(folder, "sheets", stem + ".fods")
                    with open(source, "w", encoding="utf-8") as f:
                        f.write(variants[variant])
                    target = "%s:%s:%s" % (extension, CSV_FILTER, export_options(sep, charset))
                    made = office.convert(source, target, os.path.join(folder, "out"))
                    shutil.copyfile(made, os.path.join(out, os.path.basename(made)))
                    written.append(os.path.basename(made))

                if key in ("en-us", "de-de"):
                    with open(os.path.join(out, "%s_default_%s.csv" % (key, locale["word"])), "rb") as f:
                        data = f.read()
                    name = "%s_clipboard.txt" % key
                    with open(os.path.join(out, name), "wb") as f:
                        f.write(clipboard_text(data, locale["separator"]))
                    written.append(name)
            finally:
                office.close()
    except OfficeError as error:
        raise SystemExit("make_corpus: %s" % error)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return written


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", default=HERE, help="folder for the files (default: beside this script)")
    arguments = parser.parse_args()
    os.makedirs(arguments.out, exist_ok=True)
    print("LibreOffice:", version())
    for name in make(arguments.out):
        print("wrote", os.path.join(arguments.out, name))


if __name__ == "__main__":
    main()
