#!/usr/bin/env python3
"""Turns the translation catalogs into what the web page carries.

The catalogs translations/tempello_<code>.ts are the one source of the page's
languages, as they are the desktop program's. From them this writes, at build
time:

  a C++ source for the WebAssembly core: per language, its locale and every
  text of the age library's contexts (context, source, then the
  translation, or its forms by plural form), sorted for a binary search;

  a script for the page: the languages' codes, as TEMPELLO_LANGUAGES, and
  per language the texts of the page's own contexts ("Page", and "Caption"
  for the rounding option it shows), source to translation, as
  TEMPELLO_TEXTS.

A language is its catalog: its code is the one in the catalog's name
("pt_BR"), and nothing here or in the page lists the languages. Which form of
a count a language takes, and how it writes a date, are the browser's to say
for the language's locale (web/core/webwords.cpp).

A message not yet translated (unfinished, or empty) is left out, so that the
page and the core say it in English. Contexts of the desktop's windows and of
Qt ("gui::...", "Q...") are left out too: the page has no use for them.

    catalogs.py <output.cpp> <output.js> tempello_es.ts tempello_fr.ts ...
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

PAGE_CONTEXTS = ("Page", "Caption")

# The made-up language that marks every text for testing: its texts are
# English, and so are its ways with dates and counts.
PSEUDO = "pseudo"


def code_of(path):
    match = re.fullmatch(r"tempello_(.+)\.ts", os.path.basename(path))
    if not match:
        sys.exit(f"catalogs.py: {path} is not named tempello_<code>.ts")
    return match.group(1)


def finished(translation):
    return translation is not None and translation.get("type") not in ("unfinished", "vanished", "obsolete")


def read_catalog(path):
    """The catalog's language and its finished messages: (context, source) ->
    a list of forms (one for a plain text)."""
    root = ET.parse(path).getroot()
    texts = {}
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            source = message.findtext("source", default="")
            translation = message.find("translation")
            if not finished(translation):
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.findall("numerusform")]
            else:
                forms = [translation.text or ""]
            if forms and all(forms):
                texts[(name, source)] = forms
    return root.get("language", ""), texts


def locale_of(code):
    """The locale a catalog's dates follow, as a browser names it: the code
    with "-" for "_" (pt_BR is pt-BR); None for the pseudo-language."""
    return None if code == PSEUDO else code.replace("_", "-")


def for_core(context):
    return not context.startswith("gui::") and not context.startswith("Q") and context != "Page"


def cpp_string(text):
    out = ['"']
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\':
            out.append("\\" + char)
        elif 32 <= byte < 127 and char != "?":
            out.append(char)
        else:
            # Octal, which ends after three digits whatever follows.
            out.append(f"\\{byte:03o}")
    out.append('"')
    return "".join(out)


def write_cpp(path, catalogs):
    lines = [
        "// Made by web/catalogs.py from translations/tempello_*.ts at build time: do not edit.",
        '#include "webwords.h"',
        "",
        "namespace webwords {",
        "namespace {",
        "",
    ]
    for code, (_, texts) in catalogs:
        ident = re.sub(r"[^A-Za-z0-9]", "_", code)
        entries = sorted((key, forms) for key, forms in texts.items() if for_core(key[0]))
        form_lists = []
        for index, (_, forms) in enumerate(entries):
            form_lists.append(f"const char *const forms_{ident}_{index}[] = {{"
                              + ", ".join(cpp_string(form) for form in forms) + "};")
        lines.extend(form_lists)
        lines.append(f"const Entry entries_{ident}[] = {{")
        for index, ((context, source), forms) in enumerate(entries):
            lines.append(f"    {{{cpp_string(context)}, {cpp_string(source)}, forms_{ident}_{index}, {len(forms)}}},")
        if not entries:
            lines.append("    {nullptr, nullptr, nullptr, 0},")
        lines.append("};")
        lines.append("")
    lines.append("} // namespace")
    lines.append("")
    lines.append("const Language kLanguages[] = {")
    for code, (_, texts) in catalogs:
        ident = re.sub(r"[^A-Za-z0-9]", "_", code)
        count = sum(1 for key in texts if for_core(key[0]))
        locale = locale_of(code)
        locale_text = cpp_string(locale) if locale else "nullptr"
        lines.append(f"    {{{cpp_string(code)}, entries_{ident}, {count}, {locale_text}}},")
    lines.append("};")
    lines.append(f"const unsigned kLanguageCount = {len(catalogs)};")
    lines.append("")
    lines.append("} // namespace webwords")
    write_if_changed(path, "\n".join(lines) + "\n")


def write_js(path, catalogs):
    table = {}
    for code, (_, texts) in catalogs:
        table[code] = {}
        for (context, source), forms in sorted(texts.items()):
            if context in PAGE_CONTEXTS:
                table[code].setdefault(context, {})[source] = forms[0]
    # Escaped so that nothing in a translation can end the page's <script>.
    text = json.dumps(table, ensure_ascii=True, indent=1, sort_keys=True).replace("<", "\\u003c")
    codes = json.dumps([code for code, _ in catalogs], ensure_ascii=True)
    write_if_changed(path, "// Made by web/catalogs.py from translations/tempello_*.ts at build time: do not edit.\n"
                     f"const TEMPELLO_LANGUAGES = {codes};\n"
                     f"const TEMPELLO_TEXTS = {text};\n")


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as old:
            if old.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def main(arguments):
    if len(arguments) < 2:
        sys.exit("usage: catalogs.py <output.cpp> <output.js> tempello_<code>.ts...")
    cpp, js, *paths = arguments
    catalogs = [(code_of(path), read_catalog(path)) for path in sorted(paths, key=code_of)]
    write_cpp(cpp, catalogs)
    write_js(js, catalogs)


if __name__ == "__main__":
    main(sys.argv[1:])
