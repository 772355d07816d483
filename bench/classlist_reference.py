#!/usr/bin/env python3
"""What a researcher would write for the same job as tempello-batch, as the
benchmark's yardstick: read the class list with the csv module, read the ISO
dates with datetime, work the age by borrowing 30 days and then 12 months, and
write each row with its result columns. No corrected age and no refusal
messages: a bad date just stops the script.

    bench/classlist_reference.py FILE > out.csv
"""
import csv
import datetime
import sys

with open(sys.argv[1], newline="", encoding="utf-8") as source:
    rows = csv.reader(source)
    out = csv.writer(sys.stdout, lineterminator="\n")
    header = next(rows)
    birth_col = header.index("Date of birth")
    test_col = header.index("Date of testing")
    out.writerow(header + ["Years", "Months", "Days", "Total months", "Remaining days",
                           "Exact days", "Decimal years"])
    for row in rows:
        birth = datetime.date.fromisoformat(row[birth_col])
        test = datetime.date.fromisoformat(row[test_col])
        years, months, days = test.year - birth.year, test.month - birth.month, test.day - birth.day
        if days < 0:
            days += 30
            months -= 1
        if months < 0:
            months += 12
            years -= 1
        exact = (test - birth).days
        out.writerow(row + [years, months, days, years * 12 + months, days, exact,
                            "%.2f" % (exact / 365.25)])
