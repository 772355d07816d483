#!/usr/bin/env python3
"""Writes a class list for the tempello-batch benchmark: a header line and
ROWS rows of a name, a date of birth and a date of testing, ISO dates, LF line
ends. The same seed gives the same file.

    bench/make_classlist.py ROWS FILE
"""
import datetime
import random
import sys


def main():
    rows = int(sys.argv[1])
    path = sys.argv[2]
    rng = random.Random(20260302)
    first = datetime.date(2008, 1, 1).toordinal()
    last = datetime.date(2024, 12, 31).toordinal()
    with open(path, "w", encoding="utf-8", newline="") as out:
        out.write("Name,Date of birth,Date of testing\n")
        lines = []
        for i in range(rows):
            birth = rng.randint(first, last)
            # Tested between a year and ten years later.
            test = birth + rng.randint(365, 3650)
            lines.append("Child %d,%s,%s\n" % (i + 1, datetime.date.fromordinal(birth).isoformat(),
                                                datetime.date.fromordinal(test).isoformat()))
            if len(lines) == 10000:
                out.writelines(lines)
                lines.clear()
        out.writelines(lines)


if __name__ == "__main__":
    main()
