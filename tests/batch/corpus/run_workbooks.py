#!/usr/bin/env python3
"""One workbook of the corpus (make_workbooks.py) through tempello-batch.

  run_workbooks.py ages PROGRAM WORKBOOK SCRATCH
      The list read from the workbook and written as CSV: status 1 (two rows
      refused), the output byte for byte as expected/<workbook>.out, and the
      ages as the oracle works them out (oracle.py check, seven columns of
      the list's own: the formula column is one).

  run_workbooks.py roundtrip PROGRAM WORKBOOK SCRATCH
      The list written as an .xlsx workbook (--output), then read back by
      LibreOffice Calc headless as a teacher's spreadsheet would: the
      workbook's sheet and the saved one are both exported as CSV by Calc
      (in its own locale, text cells quoted, cells as shown). Every cell of the list from
      its header on comes back as the input sheet shows it (so the dates keep
      their formats), every age is a number (unquoted) and the decimal years
      show two decimals, and the ages are the oracle's. 77 without soffice.

The workbooks whose names hold "4digit" keep the list on their second sheet
("Class 3b"), read with --sheet.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written beside the corpus
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from office import CSV_FILTER, Office, OfficeError, soffice_path  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TIME_LIMIT = 60
LIST_COLUMNS = 7
AGE_COLUMNS = 12
SKIPPED = 77


def sheet_of(workbook):
    return "Class 3b" if "4digit" in os.path.basename(workbook) else None


def run_batch(program, workbook, arguments, output=None):
    command = [program] + arguments + [workbook]
    sheet = sheet_of(workbook)
    if sheet:
        command[1:1] = ["--sheet", sheet]
    out = open(output, "wb") if output else subprocess.DEVNULL
    try:
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.PIPE,
                                   start_new_session=True)
        try:
            _, err = process.communicate(timeout=TIME_LIMIT)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.communicate()
            print("FAIL: %s did not finish within %d s" % (" ".join(command), TIME_LIMIT))
            return False
    finally:
        if output:
            out.close()
    if process.returncode != 1:
        print("FAIL: %s: status %d, expected 1 (two rows refused): %s"
              % (" ".join(command), process.returncode, err.decode("utf-8", "replace").strip()))
        return False
    return True


def oracle(csv_path, separator=","):
    command = [sys.executable, os.path.join(HERE, "oracle.py"), "check", csv_path, "--separator", separator,
               "--input-columns", str(LIST_COLUMNS)]
    return subprocess.run(command, stdin=subprocess.DEVNULL, timeout=120).returncode


def ages(program, workbook, scratch):
    os.makedirs(scratch, exist_ok=True)
    output = os.path.join(scratch, os.path.basename(workbook) + ".ages.out")
    if not run_batch(program, workbook, [], output):
        return 1
    expected = os.path.join(HERE, "expected", os.path.basename(workbook) + ".out")
    with open(expected, "rb") as want, open(output, "rb") as got:
        if want.read() != got.read():
            print("FAIL: %s differs from %s" % (output, expected))
            subprocess.run(["diff", expected, output], stdin=subprocess.DEVNULL)
            return 1
    return oracle(output)


def read_csv(path):  # noqa: C901
    """Calc's CSV export as rows of (text, quoted) cells."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    rows, row, cell, quoted, i = [], [], [], False, 0
    in_quotes = False
    while i < len(text):
        c = text[i]
        if in_quotes:
            if c == '"' and text[i + 1:i + 2] == '"':
                cell.append('"')
                i += 1
            elif c == '"':
                in_quotes = False
            else:
                cell.append(c)
        elif c == '"':
            in_quotes = quoted = True
        elif c == "\t":
            row.append(("".join(cell), quoted))
            cell, quoted = [], False
        elif c == "\n":
            row.append(("".join(cell), quoted))
            rows.append(row)
            row, cell, quoted = [], [], False
        else:
            cell.append(c)
        i += 1
    if cell or row:
        row.append(("".join(cell), quoted))
        rows.append(row)
    return rows


def export(office, workbook, sheet_number, folder, language, shown):
    # Tab, ", UTF-8, from line 1, no column formats, the language, quote all
    # text cells, numbers as numbers, cells as shown (or their values: dates
    # as MM/DD/YYYY, numbers in full), no formulas, no trimming, the sheet by
    # its number.
    options = "9,34,76,1,,%d,true,true,%s,false,false,%d" % (language, "true" if shown else "false", sheet_number)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    office.run(["--convert-to", "csv:%s:%s" % (CSV_FILTER, options), "--outdir", folder, workbook])
    # Calc names a sheet's export after the workbook and the sheet.
    written = [name for name in os.listdir(folder) if name.endswith(".csv")]
    if len(written) != 1:
        raise OfficeError("LibreOffice wrote %r into %s from %s" % (written, folder, workbook))
    return read_csv(os.path.join(folder, written[0]))


def from_header(rows):
    """The list from its header on: the title rows above it are not written."""
    header = next(i for i, row in enumerate(rows) if row and row[0][0] in ("Name", "Nom"))
    return rows[header:]


def date_value(text, month_first):
    """A date Calc wrote with a four-digit year, in whichever format, as
    YYYY-MM-DD; any other text as it is."""
    match = re.fullmatch(r"(\d{4})-(\d{2})-(\d{2})", text)
    if match:
        return text
    match = re.fullmatch(r"(\d{1,2})[./](\d{1,2})[./](\d{4})", text)
    if not match:
        return text
    first, second, year = match.groups()
    month, day = (first, second) if month_first else (second, first)
    return "%s-%02d-%02d" % (year, int(month), int(day))


def compare(workbook, given, got, what, month_first=None):
    problems = []
    if len(got) != len(given):
        problems.append("%s: %d rows read back, %d in the workbook from its header on" % (what, len(got), len(given)))
    for number, (want, have) in enumerate(zip(given, got), 1):
        want_cells = [text for text, _ in want][:LIST_COLUMNS]
        want_cells += [""] * (LIST_COLUMNS - len(want_cells))
        have_cells = [text for text, _ in have][:LIST_COLUMNS]
        if month_first is not None:
            want_cells = [date_value(text, month_first) for text in want_cells]
            have_cells = [date_value(text, month_first) for text in have_cells]
        if have_cells != want_cells:
            problems.append("%s, row %d: %r, expected %r" % (what, number, have_cells, want_cells))
    return problems


def roundtrip(program, workbook, scratch):
    if not soffice_path():
        print("SKIP: soffice is not on PATH")
        return SKIPPED
    os.makedirs(scratch, exist_ok=True)
    stem = os.path.splitext(os.path.basename(workbook))[0]
    for old in (stem + "-in", stem + "-out"):
        shutil.rmtree(os.path.join(scratch, old), ignore_errors=True)
    saved = os.path.join(scratch, os.path.splitext(os.path.basename(workbook))[0] + "-ages.xlsx")
    if os.path.exists(saved):
        os.remove(saved)
    if not run_batch(program, workbook, ["--output", saved]):
        return 1
    # Calc in the workbook's own locale: a date format of "automatic order"
    # shows the date in the order of the locale it is read in.
    tag = {"en-us": "en-US", "de-de": "de-DE", "fr-fr": "fr-FR"}[os.path.basename(workbook).split("_", 1)[0]]
    language = {"en-US": 1033, "de-DE": 1031, "fr-FR": 1036}[tag]
    office = Office(tag, time.monotonic() + 180)
    try:
        sheet_number = 2 if sheet_of(workbook) else 1
        given = {shown: from_header(export(office, workbook, sheet_number, os.path.join(scratch, stem + "-in"),
                                           language, shown)) for shown in (False, True)}
        got = {shown: export(office, saved, 1, os.path.join(scratch, stem + "-out"), language, shown)
               for shown in (False, True)}
    except OfficeError as error:
        print("FAIL: %s" % error)
        return 1
    finally:
        office.close()
    # Every cell's value; and, from an .xlsx, every cell as it is shown (the
    # dates in their formats). An .ods date in the language's own format is
    # saved in the workbook's short date, which Calc and Excel each show
    # their own way.
    problems = compare(workbook, given[False], got[False], "values", tag == "en-US")
    if workbook.endswith(".xlsx"):
        problems += compare(workbook, given[True], got[True], "as shown")
    for number, have in enumerate(got[True][1:], 2):
        ages_of_row = have[LIST_COLUMNS:LIST_COLUMNS + AGE_COLUMNS - 2]
        for column, (text, quoted) in enumerate(ages_of_row):
            if text and quoted:
                problems.append("row %d, age column %d: %r is text, not a number" % (number, column + 1, text))
        decimal = ages_of_row[6][0].replace(",", ".") if len(ages_of_row) > 6 else ""
        if decimal and (len(decimal.split(".")) != 2 or len(decimal.split(".")[1]) != 2):
            problems.append("row %d: decimal years %r do not show two decimals" % (number, decimal))
    got = got[True]
    for problem in problems:
        print("FAIL: %s: %s" % (workbook, problem))
    if problems:
        return 1
    print("PASS: %s: %d rows read back by Calc, every cell as it was and the ages as numbers"
          % (workbook, len(got)))
    # The oracle reads the ages with a decimal point.
    plain = os.path.join(scratch, stem + "-out.csv")
    with open(plain, "w", encoding="utf-8", newline="") as f:
        for row in got:
            f.write("\t".join('"%s"' % text.replace('"', '""') if quoted else text.replace(",", ".")
                              for text, quoted in row) + "\n")
    return oracle(plain, "tab")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("mode", choices=["ages", "roundtrip"])
    parser.add_argument("program")
    parser.add_argument("workbook")
    parser.add_argument("scratch")
    arguments = parser.parse_args()
    os.makedirs(arguments.scratch, exist_ok=True)
    if arguments.mode == "ages":
        return ages(arguments.program, arguments.workbook, arguments.scratch)
    return roundtrip(arguments.program, arguments.workbook, arguments.scratch)


if __name__ == "__main__":
    sys.exit(main())
