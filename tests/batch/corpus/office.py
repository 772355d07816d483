"""LibreOffice run headless for the class-list corpus: a private profile that
sets the locale, a time limit, and every process it started ended afterwards.

Used by make_corpus.py (which writes the corpus) and roundtrip.py (which reads
tempello-batch's output back the way a teacher's spreadsheet would).
"""

import os
import shutil
import signal
import subprocess
import tempfile
import time

# The CSV filter of Calc, by its programmatic name.
CSV_FILTER = "Text - txt - csv (StarCalc)"

_PROFILE = """<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Setup/L10N"><prop oor:name="ooSetupSystemLocale" oor:op="fuse"><value>{locale}</value></prop></item>
<item oor:path="/org.openoffice.Office.Linguistic/General"><prop oor:name="DefaultLocale" oor:op="fuse"><value>{locale}</value></prop></item>
</oor:items>
"""


class OfficeError(Exception):
    pass


class OfficeTimeout(OfficeError):
    pass


def soffice_path():
    return shutil.which("soffice")


def version():
    path = soffice_path()
    if not path:
        return None
    office = Office("en-US", deadline=time.monotonic() + 120)
    try:
        return office.run(["--version"], capture=True).strip()
    finally:
        office.close()


class Office:
    """One private LibreOffice profile in a temporary folder, with its locale
    ("en-US", "de-DE", "fr-FR") as the locale setting and the default
    language of documents. Every run stops at the deadline (a
    time.monotonic() value)."""

    def __init__(self, locale, deadline):
        self.program = soffice_path()
        if not self.program:
            raise OfficeError("soffice is not on PATH")
        self.deadline = deadline
        self.folder = tempfile.mkdtemp(prefix="tempello-office-")
        user = os.path.join(self.folder, "profile", "user")
        os.makedirs(user)
        with open(os.path.join(user, "registrymodifications.xcu"), "w", encoding="utf-8") as f:
            f.write(_PROFILE.format(locale=locale))
        home = os.path.join(self.folder, "home")
        os.makedirs(home)
        # The same environment on any box: no desktop, no user locale, no
        # user configuration beside the private profile.
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "TZ": "UTC",
            "SAL_USE_VCLPLUGIN": "svp",
            "TMPDIR": self.folder,
        }
        self.url = "file://" + os.path.join(self.folder, "profile")

    def run(self, arguments, cwd=None, capture=False):
        remaining = self.deadline - time.monotonic()
        if remaining <= 0:
            raise OfficeTimeout("no time left to start LibreOffice")
        command = [self.program, "-env:UserInstallation=" + self.url, "--headless",
                   "--invisible", "--norestore", "--nolockcheck", "--nologo",
                   "--nodefault"] + arguments
        process = subprocess.Popen(command, cwd=cwd, env=self.env,
                                   stdin=subprocess.DEVNULL,
                                   stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE,
                                   start_new_session=True)
        try:
            out, err = process.communicate(timeout=remaining)
        except subprocess.TimeoutExpired:
            self._end(process)
            process.communicate()
            raise OfficeTimeout("LibreOffice did not finish in time: " + " ".join(arguments))
        finally:
            # soffice starts soffice.bin in the same session: end whatever
            # of it is left, and only it.
            self._end(process)
        if process.returncode != 0:
            raise OfficeError("soffice %s: status %d: %s" % (" ".join(arguments), process.returncode,
                                                             err.decode("utf-8", "replace")))
        return out.decode("utf-8", "replace") if capture else None

    @staticmethod
    def _end(process):
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except (ProcessLookupError, PermissionError):
            pass

    def convert(self, source, target_format, outdir, infilter=None):
        """Converts source (a path) with --convert-to target_format into
        outdir and returns the path written."""
        arguments = []
        if infilter:
            arguments.append("--infilter=" + infilter)
        arguments += ["--convert-to", target_format, "--outdir", outdir, source]
        self.run(arguments)
        extension = target_format.split(":", 1)[0]
        stem = os.path.splitext(os.path.basename(source))[0]
        written = os.path.join(outdir, stem + "." + extension)
        if not os.path.exists(written):
            raise OfficeError("LibreOffice wrote no %s from %s" % (written, source))
        return written

    def close(self):
        shutil.rmtree(self.folder, ignore_errors=True)
