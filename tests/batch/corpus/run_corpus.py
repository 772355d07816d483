#!/usr/bin/env python3
"""Runs tempello-batch on one file of the corpus and checks what it wrote.

Usage: run_corpus.py ages|roundtrip TEMPELLO_BATCH CORPUS_FILE SCRATCH_FOLDER
                     [--output-encoding utf-8|cp1252|utf-16]

The options for tempello-batch come from the file's name: en-us is
month first (--date-order mdy), de-de and fr-fr day first (dmy); the
separator is the one in the name (comma, semicolon, tab; the clipboard text is
tab separated); the encoding is UTF-8 unless the name says cp1252 or utf16.

  ages       the output against expected/<file>.out byte for byte, and its
             ages against oracle.py (no LibreOffice needed)
  roundtrip  the output opened again in LibreOffice by roundtrip.py, with the
             file's own locale (77 when soffice is missing)

tempello-batch must end within 60 seconds with status 1 (the list has two rows
to refuse); it is ended otherwise, with a message.
"""

import argparse
import os
import signal
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing written beside the corpus
HERE = os.path.dirname(os.path.abspath(__file__))
TIME_LIMIT = 60


def options_for(name):
    base = os.path.basename(name)
    locale = base.split("_", 1)[0]
    order = {"en-us": "mdy", "de-de": "dmy", "fr-fr": "dmy"}[locale]
    if "semicolon" in base:
        separator, word = ";", ";"
    elif "comma" in base:
        separator, word = ",", ","
    else:
        separator, word = "tab", "tab"
    encoding = "cp1252" if "cp1252" in base else "utf-16" if "utf16" in base else "utf-8"
    tag = {"en-us": "en-US", "de-de": "de-DE", "fr-fr": "fr-FR"}[locale]
    return order, separator, word, encoding, tag


def run_batch(program, corpus_file, output):
    order, _, delimiter, _, _ = options_for(corpus_file)
    command = [program, "--date-order", order, "--delimiter", delimiter, corpus_file]
    with open(output, "wb") as out:
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=out,
                                   stderr=subprocess.PIPE, start_new_session=True)
        try:
            _, err = process.communicate(timeout=TIME_LIMIT)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.communicate()
            print("FAIL: %s did not finish within %d s" % (" ".join(command), TIME_LIMIT))
            return False
    if process.returncode != 1:
        print("FAIL: %s: status %d, expected 1 (two rows refused): %s"
              % (" ".join(command), process.returncode, err.decode("utf-8", "replace").strip()))
        return False
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("mode", choices=["ages", "roundtrip"])
    parser.add_argument("program")
    parser.add_argument("corpus_file")
    parser.add_argument("scratch")
    parser.add_argument("--output-encoding", choices=["utf-8", "cp1252", "utf-16"],
                        help="the output's encoding when not the input's")
    arguments = parser.parse_args()

    os.makedirs(arguments.scratch, exist_ok=True)
    output = os.path.join(arguments.scratch, "%s.%s.out" % (os.path.basename(arguments.corpus_file), arguments.mode))
    if not run_batch(arguments.program, arguments.corpus_file, output):
        return 1
    _, separator, _, encoding, tag = options_for(arguments.corpus_file)
    output_encoding = arguments.output_encoding or encoding
    if arguments.mode == "ages":
        # The whole output, as it was checked when the corpus was made: the
        # ages against the oracle, the rest by eye.
        expected = os.path.join(HERE, "expected", os.path.basename(arguments.corpus_file) + ".out")
        with open(expected, "rb") as want, open(output, "rb") as got:
            if want.read() != got.read():
                print("FAIL: %s differs from %s" % (output, expected))
                subprocess.run(["diff", expected, output], stdin=subprocess.DEVNULL)
                return 1
        command = [sys.executable, os.path.join(HERE, "oracle.py"), "check", output,
                   "--separator", separator, "--encoding", output_encoding, "--names-encoding", encoding]
        if "4digit" not in os.path.basename(arguments.corpus_file):
            command.append("--two-digit-years")
    else:
        command = [sys.executable, os.path.join(HERE, "roundtrip.py"), arguments.corpus_file, output,
                   "--charset", encoding, "--output-charset", output_encoding, "--locale", tag,
                   "--separator", separator, "--english-decimals"]
    # Both checkers keep their own time limits; this one is a last resort.
    try:
        return subprocess.run(command, stdin=subprocess.DEVNULL, timeout=180).returncode
    except subprocess.TimeoutExpired:
        print("FAIL: %s did not finish within 180 s" % " ".join(command))
        return 1


if __name__ == "__main__":
    sys.exit(main())
