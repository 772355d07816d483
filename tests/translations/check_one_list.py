#!/usr/bin/env python3
"""Fails while the languages are listed anywhere but in the catalogs.

A language is its catalog, translations/tempello_<code>.ts: the build, the
program, the page, the pictures and the tests all take the languages from the
catalogs present. This looks through the repository's code for a line that
names two or more of the catalogs' languages ("es", "fr" quoted, or
es fr de as a shell or CMake list), which would be a list to keep up by hand,
and names each one found. In the tests, where a row of data may pair a
language with what it gives, only a bracketed list of codes alone counts.

    check_one_list.py <repository root>
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
codes = sorted(p.name[len("tempello_"):-len(".ts")] for p in (root / "translations").glob("tempello_*.ts"))
codes = [c for c in codes if c != "pseudo"]
if len(codes) < 2:
    sys.exit(f"check_one_list.py: fewer than two catalogs in {root / 'translations'}")

spellings = {}
for code in codes:
    for spelling in {code, code.replace("_", "-")}:
        spellings[spelling] = code
alternatives = "|".join(re.escape(s) for s in sorted(spellings, key=len, reverse=True))
quoted = re.compile(r"""(["'`])(%s)\1""" % alternatives)
# In the tests, rows of data may pair a language with what it gives; only a
# bracketed list made of codes alone is a list of languages there.
one_quoted = r"""(?:QStringLiteral\(|QLatin1String\()?(["'`])(?:%s)\1\)?""" % alternatives
pure_list = re.compile(r"[\[{(]\s*%s(?:\s*,\s*%s)+\s*,?\s*[\]})]" % (one_quoted, one_quoted))
bare_list = re.compile(r"(?<![\w/.-])(%s)(?:[ \t]+(%s))+(?![\w/.-])" % (alternatives, alternatives))

searched = ("src", "web", "tests", "assets", "packaging", "translations", "bench", ".ci")
suffixes = {".cpp", ".h", ".js", ".py", ".sh", ".cmake", ".txt", ".in", ".css", ""}
skipped_parts = {"node_modules", "data", "corpus"}

found = []
paths = [root / "CMakeLists.txt", root / "dev.sh"]
for folder in searched:
    paths += [p for p in (root / folder).rglob("*") if p.is_file()]
for path in paths:
    relative = path.relative_to(root)
    if skipped_parts & set(relative.parts) or path.suffix not in suffixes or path.name == "check_one_list.py":
        continue
    try:
        lines = path.read_text(encoding="utf-8").splitlines()
    except (UnicodeDecodeError, OSError):
        continue
    for number, line in enumerate(lines, 1):
        # A comment may give codes as examples.
        if re.match(r"\s*(//|#|\*|/\*)", line):
            continue
        if relative.parts[0] == "tests":
            named = set()
            for listed in pure_list.finditer(line):
                named |= {spellings[m.group(2)] for m in quoted.finditer(listed.group(0))}
        else:
            named = {spellings[m.group(2)] for m in quoted.finditer(line)}
        for match in bare_list.finditer(line):
            named |= {spellings[s] for s in re.split(r"[ \t]+", match.group(0))}
        if len(named) >= 2:
            found.append(f"{relative}:{number}: {', '.join(sorted(named))}: {line.strip()}")

if found:
    print("Languages listed outside the catalogs (take them from translations/tempello_*.ts):")
    print("\n".join(found))
    sys.exit(1)
print(f"No list of languages outside the catalogs ({', '.join(codes)}).")
