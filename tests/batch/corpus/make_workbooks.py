#!/usr/bin/env python3
"""Writes the workbooks of the class-list corpus: the list of children.json
as LibreOffice Calc saves it as .xlsx and .ods, in three locales.

For each locale the sheet is written here as flat OpenDocument XML, the way a
teacher's sheet holds it: a title across the top (merged cells) and an empty
row above the header; the locale's header names; the dates as date cells
shown in the locale's short format with a two-digit year ("default") or a
four-digit one ("4digit"); the impossible date as text; the gestational age
36 as a number and 32+0 as text; the scores as numbers; a formula column
(the score doubled) with its values; the notes column hidden. Calc, run
headless with that locale, opens the sheet and saves it as each workbook:

  <locale>_default.xlsx, .ods   the list on the first sheet, a second sheet
                                 after it
  <locale>_4digit.xlsx, .ods    the list on the second sheet ("Class 3b"),
                                 after a sheet of notes: read with --sheet
  en-us_1904.xlsx               the 1904 date system: Calc saves the sheet
                                 with its null date 1904-01-01; if it did not
                                 write date1904, the script says so and fails

Usage: make_workbooks.py [--out FOLDER]   (default: this script's folder)
Needs soffice on PATH; stdlib only.
"""

import argparse
import os
import shutil
import sys
import tempfile
import time
import zipfile
from xml.sax.saxutils import escape

sys.dont_write_bytecode = True  # nothing written beside the corpus
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_corpus import LOCALES, load_children, typed_date  # noqa: E402
from office import Office, OfficeError, version  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# The sheet with the list, when it is not the first.
LIST_SHEET = "Class 3b"

WORDS = {
    "en-us": {"title": "Class 3b \u2013 spring term", "double": "Score \u00d72", "info": "Notes",
              "note": "Test booklet B; scores out of 20."},
    "de-de": {"title": "Klasse 3b \u2013 Frühjahr", "double": "Punkte \u00d72", "info": "Hinweise",
              "note": "Testheft B; Punkte von 20."},
    "fr-fr": {"title": "Classe de 3e B \u2013 printemps", "double": "Score \u00d72", "info": "Remarques générales",
              "note": "Cahier B\u00a0; notes sur 20."},
}

# The order of day, month and year in each locale's short date, and its
# separator.
DATE_SHAPES = {"en-us": ("mdy", "/"), "de-de": ("dmy", "."), "fr-fr": ("dmy", "/")}

FODS_HEAD = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
"""


def date_style(key, long_year):
    order, separator = DATE_SHAPES[key]
    parts = {"d": '<number:day number:style="long"/>', "m": '<number:month number:style="long"/>',
             "y": '<number:year number:style="long"/>' if long_year else "<number:year/>"}
    inner = ("<number:text>%s</number:text>" % escape(separator)).join(parts[c] for c in order)
    return '<number:date-style style:name="N1">%s</number:date-style>' % inner


def cell_text(text, style=None):
    if text == "":
        return "<table:table-cell/>"
    paragraphs = "".join("<text:p>%s</text:p>" % escape(line) for line in text.split("\n"))
    style_attribute = ' table:style-name="%s"' % style if style else ""
    return '<table:table-cell office:value-type="string"%s>%s</table:table-cell>' % (style_attribute, paragraphs)


def cell_number(value, formula=None):
    formula_attribute = ' table:formula="%s"' % escape(formula, {'"': "&quot;"}) if formula else ""
    return ('<table:table-cell%s office:value-type="float" office:value="%s"><text:p>%s</text:p></table:table-cell>'
            % (formula_attribute, value, value))


def cell_date(iso, key, long_year):
    y, m, d = iso.split("-")
    order, separator = DATE_SHAPES[key]
    parts = {"d": d, "m": m, "y": y if long_year else y[2:]}
    shown = separator.join(parts[c] for c in order)
    return ('<table:table-cell table:style-name="ce1" office:value-type="date" office:date-value="%s">'
            "<text:p>%s</text:p></table:table-cell>" % (iso, shown))


def is_date(iso):
    import datetime
    try:
        datetime.date(*(int(p) for p in iso.split("-")))
        return True
    except ValueError:
        return False


def number_text(text):
    value = float(text)
    return str(int(value)) if value == int(value) else repr(value)


def list_table(key, locale, children, long_year, name):
    words = WORDS[key]
    header = locale["header"] + [words["double"]]
    width = len(header)
    rows = []
    # The title across the list's width, then an empty row.
    rows.append('<table:table-row><table:table-cell office:value-type="string" table:number-columns-spanned="%d" '
                'table:number-rows-spanned="1"><text:p>%s</text:p></table:table-cell>'
                '<table:covered-table-cell table:number-columns-repeated="%d"/></table:table-row>'
                % (width, escape(words["title"]), width - 1))
    rows.append('<table:table-row><table:table-cell table:number-columns-repeated="%d"/></table:table-row>' % width)
    rows.append("<table:table-row>%s</table:table-row>" % "".join(cell_text(h, "ce2") for h in header))
    for index, child in enumerate(children):
        spreadsheet_row = index + 4
        if not child:
            rows.append('<table:table-row><table:table-cell table:number-columns-repeated="%d"/></table:table-row>'
                        % width)
            continue
        cells = [cell_text(child["name"])]
        for field in ("birth", "test"):
            iso = child[field]
            cells.append(cell_date(iso, key, long_year) if is_date(iso) else cell_text(typed_date(locale, iso)))
        ga = child["ga"]
        cells.append(cell_number(ga) if ga.isdigit() else cell_text(ga))
        cells.append(cell_text(child["notes"]))
        score = child["score"]
        if score:
            cells.append(cell_number(number_text(score)))
            cells.append(cell_number(number_text(str(float(score) * 2)), "of:=[.F%d]*2" % spreadsheet_row))
        else:
            cells.append("<table:table-cell/><table:table-cell/>")
        rows.append("<table:table-row>%s</table:table-row>" % "".join(cells))
    columns = ('<table:table-column table:number-columns-repeated="4"/>'
               '<table:table-column table:visibility="collapse"/>'
               '<table:table-column table:number-columns-repeated="2"/>')
    return '<table:table table:name="%s">%s%s</table:table>' % (escape(name), columns, "".join(rows))


def info_table(key, name):
    return ('<table:table table:name="%s"><table:table-column/><table:table-row>%s</table:table-row></table:table>'
            % (escape(name), cell_text(WORDS[key]["note"])))


def fods(key, locale, children, long_year, list_second, date1904=False):
    styles = ("<office:automatic-styles>%s"
              '<style:style style:name="ce1" style:family="table-cell" style:data-style-name="N1"/>'
              '<style:style style:name="ce2" style:family="table-cell">'
              '<style:text-properties fo:font-weight="bold"/></style:style>'
              "</office:automatic-styles>" % date_style(key, long_year))
    settings = ('<table:calculation-settings><table:null-date table:date-value="1904-01-01"/>'
                "</table:calculation-settings>" if date1904 else "")
    the_list = list_table(key, locale, children, long_year, LIST_SHEET if list_second else "Class")
    info = info_table(key, WORDS[key]["info"])
    tables = info + the_list if list_second else the_list + info
    return (FODS_HEAD + styles + "<office:body><office:spreadsheet>%s%s</office:spreadsheet></office:body>"
            "</office:document>\n" % (settings, tables))


def check_1904(path):
    with zipfile.ZipFile(path) as z:
        workbook = z.read("xl/workbook.xml").decode("utf-8")
    if 'date1904="true"' not in workbook and 'date1904="1"' not in workbook:
        raise SystemExit("make_workbooks: Calc did not write the 1904 date system into %s" % path)


def make(out):
    children = load_children()
    work = tempfile.mkdtemp(prefix="tempello-workbooks-")
    deadline = time.monotonic() + 600
    written = []
    try:
        for key, locale in LOCALES.items():
            office = Office(locale["tag"], deadline)
            try:
                variants = [("default", False, False, False), ("4digit", True, True, False)]
                if key == "en-us":
                    variants.append(("1904", True, False, True))
                for variant, long_year, list_second, date1904 in variants:
                    folder = os.path.join(work, key, variant)
                    os.makedirs(folder)
                    source = os.path.join(folder, "%s_%s.fods" % (key, variant))
                    with open(source, "w", encoding="utf-8") as f:
                        f.write(fods(key, locale, children, long_year, list_second, date1904))
                    kinds = ["xlsx"] if date1904 else ["xlsx", "ods"]
                    for kind in kinds:
                        made = office.convert(source, kind, folder)
                        if date1904:
                            check_1904(made)
                        shutil.copyfile(made, os.path.join(out, os.path.basename(made)))
                        written.append(os.path.basename(made))
            finally:
                office.close()
    except OfficeError as error:
        raise SystemExit("make_workbooks: %s" % error)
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
