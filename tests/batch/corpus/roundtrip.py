#!/usr/bin/env python3
"""Opens Tempello's output in LibreOffice Calc as a teacher would, and
checks that the class list came through: every row's first cells are the
cells Calc reads from the input file, and the age columns are numbers.

The output is opened with Calc's text import as it stands by default
(separators comma, semicolon and tab all ticked, text delimiter ", the
profile's locale); the input with its own separator alone, as the list was
meant. Both are saved as flat XML and read here, cell by cell with its type.

Usage: roundtrip.py INPUT OUTPUT [--charset utf-8|cp1252|utf-16]
                    [--output-charset ...] [--locale en-US|de-DE|fr-FR]
                    [--separator ,|;|tab] [--english-decimals]

Exit status: 0 when the output reads back right, 1 with a message naming the
row and column otherwise (or when LibreOffice does not finish within 120
seconds), 77 when soffice is not on PATH.
"""

import argparse
import os
import re
import shutil
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True  # nothing written beside the corpus
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from office import CSV_FILTER, Office, OfficeError, OfficeTimeout, soffice_path  # noqa: E402

TIME_LIMIT = 120
CHARSETS = {"utf-8": 76, "cp1252": 1, "utf-16": 65535}
SEPARATORS = {",": "44", ";": "59", "tab": "9"}
AGE_COLUMNS = ["Years", "Months", "Days", "Total months", "Remaining days", "Exact days",
               "Decimal years", "Corrected years", "Corrected months", "Corrected days",
               "Notes", "Error"]
ALWAYS_NUMBERS = 7      # Years .. Decimal years, on every computed row
MAYBE_NUMBERS = 10      # and the corrected age, where there is one

NS = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
}


def q(prefix, name):
    return "{%s}%s" % (NS[prefix], name)


def paragraph_text(element):
    parts = [element.text or ""]
    for child in element:
        if child.tag == q("text", "s"):
            parts.append(" " * int(child.get(q("text", "c"), "1")))
        elif child.tag == q("text", "tab"):
            parts.append("\t")
        elif child.tag == q("text", "line-break"):
            parts.append("\n")
        else:
            parts.append(paragraph_text(child))
        parts.append(child.tail or "")
    return "".join(parts)


def cell_of(element):
    """(type, value, text) of a cell; ('', '', '') when empty."""
    kind = element.get(q("office", "value-type"), "")
    value = (element.get(q("office", "value")) or element.get(q("office", "date-value"))
             or element.get(q("office", "boolean-value")) or "")
    text = "\n".join(paragraph_text(p) for p in element.findall(q("text", "p")))
    return (kind, value, text)


EMPTY = ("", "", "")


def read_sheet(path):
    """The first sheet of a flat XML file as a list of rows of cells, without
    the empty cells and rows Calc repeats to the sheet's end."""
    root = ElementTree.parse(path).getroot()
    sheet = root.find(".//" + q("table", "table"))
    if sheet is None:
        raise ValueError("no sheet in %s" % path)
    rows = []
    for row in sheet.iter(q("table", "table-row")):
        cells = []
        for cell in row:
            if cell.tag not in (q("table", "table-cell"), q("table", "covered-table-cell")):
                continue
            value = cell_of(cell)
            repeat = int(cell.get(q("table", "number-columns-repeated"), "1"))
            if value == EMPTY:
                cells.append((EMPTY, repeat))
            else:
                cells.extend([(value, 1)] * repeat)
        # Drop the trailing run of empty cells, then expand the rest.
        while cells and cells[-1][0] == EMPTY:
            cells.pop()
        expanded = []
        for value, repeat in cells:
            expanded.extend([value] * repeat)
        repeat_rows = int(row.get(q("table", "number-rows-repeated"), "1"))
        if not expanded:
            rows.append(([], repeat_rows))
        else:
            rows.extend([(expanded, 1)] * repeat_rows)
    while rows and not rows[-1][0]:
        rows.pop()
    result = []
    for cells, repeat in rows:
        result.extend([cells] * repeat)
    return result


def show(cell):
    kind, value, text = cell
    if cell == EMPTY:
        return "an empty cell"
    return "%s %r" % (kind or "?", value if kind in ("float", "date", "percentage", "currency") else text)


def compare(input_rows, output_rows, english_decimals=False):
    problems = []
    width = len(input_rows[0]) if input_rows else 0
    if len(output_rows) != len(input_rows):
        problems.append("%d rows read from the output, %d from the input" % (len(output_rows), len(input_rows)))
    if output_rows and len(output_rows[0]) != width + len(AGE_COLUMNS):
        problems.append("row 1 (header): %d cells, expected the input's %d and %d age columns"
                        % (len(output_rows[0]), width, len(AGE_COLUMNS)))
    for index in range(min(len(input_rows), len(output_rows))):
        # Calc's default import splits a cell at any of the three
        # separators, so a row may read wider than its header: its own
        # cells, whatever their number, come before the age columns.
        own = max(width, len(input_rows[index]))
        got = output_rows[index] + [EMPTY] * (own + len(AGE_COLUMNS) - len(output_rows[index]))
        want = input_rows[index] + [EMPTY] * (own - len(input_rows[index]))
        for column in range(own):
            if got[column] != want[column]:
                header = input_rows[0][column][2] if column < len(input_rows[0]) else "?"
                problems.append("row %d, column %d (%s): %s, the input has %s"
                                % (index + 1, column + 1, header, show(got[column]), show(want[column])))
        if index == 0:
            continue
        ages = got[own:own + len(AGE_COLUMNS)]
        blank = all(cell == EMPTY for cell in want)
        refused = ages[-1] != EMPTY
        for offset, cell in enumerate(ages[:MAYBE_NUMBERS]):
            name = AGE_COLUMNS[offset]
            # tempello-batch writes decimal years as scripts read them,
            # "10.79", whatever the list's language.
            if english_decimals and name == "Decimal years" and cell != EMPTY \
                    and re.fullmatch(r"-?[0-9]+\.[0-9][0-9]", cell[2] or ""):
                continue
            if cell != EMPTY and cell[0] != "float":
                problems.append("row %d, column %d (%s): %s is not a number"
                                % (index + 1, own + offset + 1, name, show(cell)))
            elif cell == EMPTY and offset < ALWAYS_NUMBERS and not blank and not refused:
                problems.append("row %d, column %d (%s): empty on a row with no refusal"
                                % (index + 1, own + offset + 1, name))
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("input")
    parser.add_argument("output")
    parser.add_argument("--charset", default="utf-8", choices=sorted(CHARSETS))
    parser.add_argument("--output-charset", choices=sorted(CHARSETS),
                        help="the output's encoding when not the input's")
    parser.add_argument("--locale", default="en-US", help="the locale of the Calc that opens the files")
    parser.add_argument("--separator", default=",", choices=[",", ";", "tab"], help="the input's own separator")
    parser.add_argument("--english-decimals", action="store_true",
                        help="decimal years may be written 10.79 whatever the locale (tempello-batch)")
    arguments = parser.parse_args()

    if not soffice_path():
        print("SKIP: soffice is not on PATH")
        return 77
    for path in (arguments.input, arguments.output):
        if not os.path.isfile(path):
            print("FAIL: no file %s" % path)
            return 1

    deadline = time.monotonic() + TIME_LIMIT
    work = tempfile.mkdtemp(prefix="tempello-roundtrip-")
    office = None
    try:
        office = Office(arguments.locale, deadline)
        sheets = []
        for role, path, charset in (("input", arguments.input, arguments.charset),
                                    ("output", arguments.output, arguments.output_charset or arguments.charset)):
            copy = os.path.join(work, role + ".csv")
            shutil.copyfile(path, copy)
            # The output through Calc's default text import: comma,
            # semicolon and tab ticked, " as text delimiter, from line 1,
            # the locale's language, the other choices as they stand; the
            # input with its own separator.
            separators = "44/59/9" if role == "output" else SEPARATORS[arguments.separator]
            infilter = "%s:%s,34,%d,1" % (CSV_FILTER, separators, CHARSETS[charset])
            sheets.append(read_sheet(office.convert(copy, "fods", work, infilter=infilter)))
        problems = compare(*sheets, english_decimals=arguments.english_decimals)
    except OfficeTimeout as error:
        print("FAIL: LibreOffice took more than %d s: %s" % (TIME_LIMIT, error))
        return 1
    except (OfficeError, ValueError, ElementTree.ParseError) as error:
        print("FAIL: %s" % error)
        return 1
    finally:
        if office:
            office.close()
        shutil.rmtree(work, ignore_errors=True)

    for problem in problems:
        print("FAIL: %s: %s" % (arguments.output, problem))
    if problems:
        return 1
    print("PASS: %s reads back in Calc (%s) as %s does, with numbers for ages"
          % (arguments.output, arguments.locale, arguments.input))
    return 0


if __name__ == "__main__":
    sys.exit(main())
