#!/usr/bin/env python3
"""The ages of the corpus's children, worked out here from children.json by
the borrowing rule alone, and a check of a tempello-batch output against them.

The rule: from the date of birth to the date of testing, if the day of
testing is smaller than the day of birth, borrow a month of a fixed 30 days
(month of testing - 1, day of testing + 30); then, if the month of testing is
smaller than the month of birth, borrow a year (year - 1, month + 12); the age
is the difference of years, months and days. For a child born early the due
date is the date of birth + (280 - gestational age in days) days, and the
corrected age is the same rule from the due date to the date of testing
(none when the due date is after the date of testing). A row with an
impossible date, or tested before birth, is refused; the blank row is left
blank.

Usage:
  oracle.py table                      the expected ages, one line a child
  oracle.py selftest                   the rule against ages worked by hand
  oracle.py check OUTPUT [--separator ,|;|tab] [--encoding utf-8|cp1252|utf-16]

check reads OUTPUT with Python's csv module: the header, then every row with
the class list's six columns followed by tempello-batch's twelve (Years,
Months, Days, Total months, Remaining days, Exact days, Decimal years,
Corrected years, Corrected months, Corrected days, Notes, Error). It finds
each child's row by name and exits 1, naming row and column, at any
difference; 0 when every row is as expected; 2 when the file cannot be read.
"""

import argparse
import csv
import datetime
import json
import os
import sys
from decimal import Decimal, ROUND_HALF_UP

HERE = os.path.dirname(os.path.abspath(__file__))

INPUT_COLUMNS = 6
AGE_COLUMNS = ["Years", "Months", "Days", "Total months", "Remaining days", "Exact days",
               "Decimal years", "Corrected years", "Corrected months", "Corrected days",
               "Notes", "Error"]
TERM_DAYS = 280


def load_children():
    with open(os.path.join(HERE, "children.json"), encoding="utf-8") as f:
        return json.load(f)["children"]


def parse_iso(text):
    """A date, or None for an impossible one such as 2016-02-31."""
    try:
        y, m, d = (int(part) for part in text.split("-"))
        return datetime.date(y, m, d)
    except ValueError:
        return None


def borrowing_age(start, end):
    """(years, months, days) from start to end by the borrowing rule."""
    year, month, day = end.year, end.month, end.day
    if day < start.day:
        month -= 1
        day += 30
    if month < start.month:
        year -= 1
        month += 12
    return year - start.year, month - start.month, day - start.day


def gestational_days(text):
    """'34+2' -> 240, '36' -> 252."""
    weeks, _, days = text.partition("+")
    return int(weeks) * 7 + (int(days) if days else 0)


def decimal_years(exact_days):
    return (Decimal(exact_days) / Decimal("365.25")).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)


def two_digit_birth(birth, test):
    """The date of birth as read from a two-digit year: in the century that
    puts it on or before the date of testing, less than 100 years before."""
    year = test.year - test.year % 100 + birth.year % 100
    if datetime.date(year, birth.month, birth.day) > test:
        year -= 100
    return birth.replace(year=year)


def expected(child, two_digit_years=False):
    """What the twelve columns must hold for one row of children.json:
    a dict with 'kind' blank / refused / age, and the values. With
    two_digit_years, the dates were written with two-digit years (an
    impossible date stays as typed, with four)."""
    if not child:
        return {"kind": "blank"}
    birth, test = parse_iso(child["birth"]), parse_iso(child["test"])
    if birth is None or test is None:
        return {"kind": "refused", "why": "impossible date"}
    if two_digit_years:
        birth = two_digit_birth(birth, test)
    if test < birth:
        return {"kind": "refused", "why": "tested before birth"}
    years, months, days = borrowing_age(birth, test)
    exact = (test - birth).days
    result = {
        "kind": "age",
        "Years": years, "Months": months, "Days": days,
        "Total months": years * 12 + months, "Remaining days": days,
        "Exact days": exact, "Decimal years": decimal_years(exact),
        "Corrected years": None, "Corrected months": None, "Corrected days": None,
    }
    if child["ga"]:
        due = birth + datetime.timedelta(days=TERM_DAYS - gestational_days(child["ga"]))
        result["due"] = due
        if due <= test:
            cy, cm, cd = borrowing_age(due, test)
            result.update({"Corrected years": cy, "Corrected months": cm, "Corrected days": cd})
    return result


# Ages worked by hand on paper, to keep the model above honest.
HAND_WORKED = [
    # birth, test, (years, months, days), exact days
    ("2016-02-29", "2025-03-01", (9, 0, 2), 3288),
    ("2017-01-31", "2025-03-01", (8, 1, 0), 2951),
    ("2016-01-31", "2026-01-30", (9, 11, 29), 3652),
    ("2020-02-29", "2026-02-28", (5, 11, 29), 2191),
    ("2024-03-31", "2025-03-03", (0, 11, 2), 337),
    ("2014-02-28", "2026-02-28", (12, 0, 0), 4383),
]
HAND_WORKED_CORRECTED = [
    # birth, gestational age, test, due date, corrected age or None
    ("2024-03-31", "36", "2025-03-03", "2024-04-28", (0, 10, 5)),
    ("2023-08-05", "34+2", "2025-03-20", "2023-09-14", (1, 6, 6)),
    ("2024-12-01", "32+0", "2025-01-20", "2025-01-26", None),
]


def selftest():
    failures = 0
    for birth, test, age, exact in HAND_WORKED:
        got = expected({"name": "x", "birth": birth, "test": test, "ga": ""})
        if (got["Years"], got["Months"], got["Days"]) != age or got["Exact days"] != exact:
            print("selftest: %s to %s: %s, %s days; by hand %s, %s days"
                  % (birth, test, (got["Years"], got["Months"], got["Days"]), got["Exact days"], age, exact))
            failures += 1
    for birth, ga, test, due, corrected in HAND_WORKED_CORRECTED:
        got = expected({"name": "x", "birth": birth, "test": test, "ga": ga})
        triple = (got["Corrected years"], got["Corrected months"], got["Corrected days"])
        if got["due"].isoformat() != due or triple != (corrected or (None, None, None)):
            print("selftest: %s at %s: due %s, corrected %s; by hand %s, %s"
                  % (birth, ga, got["due"], triple, due, corrected))
            failures += 1
    checks = [(3288, "9.00"), (337, "0.92"), (4383, "12.00"), (183, "0.50"), (1, "0.00"), (2, "0.01")]
    for days, text in checks:
        if decimal_years(days) != Decimal(text):
            print("selftest: %d days: %s decimal years; by hand %s" % (days, decimal_years(days), text))
            failures += 1
    if expected({"name": "x", "birth": "2016-02-31", "test": "2025-05-05", "ga": ""})["kind"] != "refused":
        print("selftest: 2016-02-31 is not refused")
        failures += 1
    if expected({"name": "x", "birth": "2025-09-10", "test": "2025-09-01", "ga": ""})["kind"] != "refused":
        print("selftest: a date of testing before birth is not refused")
        failures += 1
    print("selftest: %s" % ("passed" if failures == 0 else "%d failed" % failures))
    return 0 if failures == 0 else 1


def table():
    for child in load_children():
        e = expected(child)
        if e["kind"] == "blank":
            print("(blank row)")
        elif e["kind"] == "refused":
            print("%s: refused (%s)" % (child["name"], e["why"]))
        else:
            line = "%s: %d y %d m %d d, %d months, %d days, %s years" % (
                child["name"], e["Years"], e["Months"], e["Days"], e["Total months"],
                e["Exact days"], e["Decimal years"])
            if "due" in e:
                if e["Corrected years"] is None:
                    line += "; due %s, after the test: no corrected age" % e["due"]
                else:
                    line += "; due %s, corrected %d y %d m %d d" % (
                        e["due"], e["Corrected years"], e["Corrected months"], e["Corrected days"])
            print(line)
    return 0


def as_written(name, encoding):
    """The name as a file in this encoding can hold it: LibreOffice writes ?
    for a character Windows-1252 lacks."""
    return name.encode(encoding, "replace").decode(encoding)


def number(text):
    """A cell as a number, with either decimal mark; None if it is not one."""
    text = text.strip()
    if not text:
        return None
    try:
        return Decimal(text.replace(",", "."))
    except ArithmeticError:
        return None


def check(path, separator, encoding, names_encoding=None, two_digit_years=False, input_columns=INPUT_COLUMNS):
    python_encoding = {"utf-8": "utf-8-sig", "cp1252": "cp1252", "utf-16": "utf-16"}[encoding]
    delimiter = "\t" if separator == "tab" else separator
    try:
        with open(path, encoding=python_encoding, newline="") as f:
            rows = list(csv.reader(f, delimiter=delimiter, quotechar='"'))
    except (OSError, UnicodeError, csv.Error) as error:
        print("oracle: cannot read %s: %s" % (path, error))
        return 2
    if not rows:
        print("oracle: %s is empty" % path)
        return 1
    problems = []
    header = rows[0]
    if len(header) != input_columns + len(AGE_COLUMNS):
        problems.append("row 1 (header): %d columns, expected %d (the list's %d and %d age columns): %r"
                        % (len(header), input_columns + len(AGE_COLUMNS), input_columns, len(AGE_COLUMNS), header))

    children = load_children()
    wanted = {}
    for child in children:
        if child:
            wanted[as_written(child["name"], names_encoding or encoding)] = child
    seen = set()
    blank_rows = 0
    for number_of_row, row in enumerate(rows[1:], start=2):
        cells = row + [""] * (input_columns + len(AGE_COLUMNS) - len(row))
        name = cells[0]
        if not any(cell.strip() for cell in cells[:input_columns]):
            blank_rows += 1
            for index, column in enumerate(AGE_COLUMNS):
                value = cells[input_columns + index]
                if value.strip():
                    problems.append("row %d (the blank row), column %s: %r, expected nothing"
                                    % (number_of_row, column, value))
            continue
        child = wanted.get(name)
        if child is None:
            problems.append("row %d: %r is not a child of the list" % (number_of_row, name))
            continue
        if name in seen:
            problems.append("row %d: %r comes twice" % (number_of_row, name))
        seen.add(name)
        problems += check_row(number_of_row, name, cells, expected(child, two_digit_years), input_columns)
    for name in wanted:
        if name not in seen:
            problems.append("no row for %r" % name)
    if blank_rows != 1:
        problems.append("%d blank rows, expected 1" % blank_rows)

    for problem in problems:
        print("FAIL: %s: %s" % (path, problem))
    if problems:
        return 1
    print("PASS: %s: %d children and the blank row as worked out here" % (path, len(wanted)))
    return 0


def check_row(number_of_row, name, cells, want, input_columns=INPUT_COLUMNS):
    problems = []
    got = dict(zip(AGE_COLUMNS, cells[input_columns:input_columns + len(AGE_COLUMNS)]))
    where = "row %d (%s)" % (number_of_row, name)
    if want["kind"] == "refused":
        if not got["Error"].strip():
            problems.append("%s, column Error: empty, expected a refusal (%s)" % (where, want["why"]))
        for column in AGE_COLUMNS[:7]:
            if got[column].strip():
                problems.append("%s, column %s: %r for a refused row (%s), expected nothing"
                                % (where, column, got[column], want["why"]))
        return problems
    if got["Error"].strip():
        problems.append("%s, column Error: %r, expected no refusal" % (where, got["Error"]))
    for column in AGE_COLUMNS[:10]:
        value = want[column]
        if value is None:
            if got[column].strip():
                problems.append("%s, column %s: %r, expected nothing" % (where, column, got[column]))
            continue
        have = number(got[column])
        if have is None or have != Decimal(value):
            problems.append("%s, column %s: %r, expected %s" % (where, column, got[column], value))
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    sub = parser.add_subparsers(dest="mode", required=True)
    sub.add_parser("table")
    sub.add_parser("selftest")
    checking = sub.add_parser("check")
    checking.add_argument("output")
    checking.add_argument("--separator", default=",", choices=[",", ";", "tab"])
    checking.add_argument("--encoding", default="utf-8", choices=["utf-8", "cp1252", "utf-16"])
    checking.add_argument("--names-encoding", choices=["utf-8", "cp1252", "utf-16"],
                          help="the encoding the list was first written in, which decides which letters "
                               "became ? (the output's own encoding when not given)")
    checking.add_argument("--two-digit-years", action="store_true",
                          help="the list's dates were written with two-digit years")
    checking.add_argument("--input-columns", type=int, default=INPUT_COLUMNS,
                          help="the list's own columns before the ages (a workbook's formula column makes 7)")
    arguments = parser.parse_args()
    if arguments.mode == "table":
        return table()
    if arguments.mode == "selftest":
        return selftest()
    return check(arguments.output, arguments.separator, arguments.encoding, arguments.names_encoding,
                 arguments.two_digit_years, arguments.input_columns)


if __name__ == "__main__":
    sys.exit(main())
