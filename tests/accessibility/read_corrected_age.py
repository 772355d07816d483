"""Reads the Corrected Age window the way a screen reader on Linux does, over
AT-SPI: the program is started on the display and session bus it is given,
driven with xdotool to a result with a note, and its tree is read back.

    read_corrected_age.py <tempello>

Exits 0 when the tree says what the window shows, 1 when it does not, and 3
when the keys did not get the program through its steps (run it again).
"""

import os
import subprocess
import sys
import time

import pyatspi

UNDRIVEN = 3

THRESHOLD_NOTE = (
    "Born less than 3 weeks early: some screening tools correct only for a child born 3 or more weeks early. "
    "The corrected age is shown all the same."
)
ROUNDING_CAPTION = "Round the gestational age to whole weeks (4 days or more up, 3 or fewer down)"


def walk(root):
    """Every object under root, depth first; objects that go away are left out."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        try:
            node.clear_cache()
            yield node
            stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:
            continue


def first(root, role, name=None):
    for node in walk(root):
        try:
            if (role is None or node.getRoleName() == role) and (name is None or node.name == name):
                return node
        except Exception:
            continue
    return None


def wait_for(find, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.25)
    return None


def active(node):
    try:
        return node.getState().contains(pyatspi.STATE_ACTIVE)
    except Exception:
        return False


def program_on_the_bus():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and (app.name or "").lower() == "tempello":
            return app
    return None


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def labelled_by(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def text_of(node):
    return node.queryText().getText(0, -1)


def main():
    # The accessibility bus and its registry come up first, so that the
    # program finds them when it starts.
    pyatspi.Registry.getDesktop(0)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        return read(program)
    finally:
        program.terminate()
        try:
            program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()


def read(program):
    app = wait_for(program_on_the_bus, 30)
    if not app:
        print("FAIL: the program did not appear on the accessibility bus", file=sys.stderr)
        return 1
    # The splash gives way to the calculator, whose Tools menu opens the window.
    calculator = wait_for(lambda: first(app, "frame", "Tempello"))
    if not calculator:
        print("the calculator did not come up", file=sys.stderr)
        return UNDRIVEN
    keys("Escape")
    if not wait_for(lambda: active(calculator), 10):
        print("the calculator did not become the active window", file=sys.stderr)
        return UNDRIVEN
    keys("ctrl+g")
    window = wait_for(lambda: first(app, None, "Corrected Age"))
    if not window:
        frames = [(app.getChildAtIndex(i).getRoleName(), app.getChildAtIndex(i).name) for i in range(app.childCount)]
        print(f"the Corrected Age window did not open; on show: {frames}", file=sys.stderr)
        return UNDRIVEN
    # A screen reader announces a window by its role.
    if window.getRoleName() != "frame":
        print(f"FAIL: the Corrected Age window has the role '{window.getRoleName()}', expected 'frame'", file=sys.stderr)
        return 1
    if not wait_for(lambda: active(window), 10):
        print("the Corrected Age window did not become the active window", file=sys.stderr)
        return UNDRIVEN
    # From the date of birth back to the date of testing, then the dates and
    # a due date 17 days after birth (37+4), and Enter.
    keys("shift+Tab", "shift+Tab", "shift+Tab")
    for value in ["2024", "8", "1", "2024", "5", "10", "2024", "5", "27"]:
        typed(value)
        keys("Tab")
    keys("Return")

    weeks = first(window, "text", "Gestational age, weeks")
    if weeks is None:
        print("FAIL: no text field named 'Gestational age, weeks'", file=sys.stderr)
        return 1
    # Calculate fills in the weeks from the due date: until then the keys
    # have not arrived, and a wrong figure afterwards is a finding.
    if not wait_for(lambda: text_of(weeks), 10):
        print("the keys did not fill in the window", file=sys.stderr)
        return UNDRIVEN
    notes = wait_for(lambda: first(window, "label", THRESHOLD_NOTE), 5)

    failures = []

    def expect(what, got, wanted):
        if got != wanted:
            failures.append(f"{what}: {got!r}, not {wanted!r}")

    expect("the notes, by name", notes.name if notes else None, THRESHOLD_NOTE)
    expect("the notes' description", notes.description if notes else None, "Notes on the results")
    expect("the gestational age filled in from the due date", text_of(weeks), "37")
    term = first(window, "combo box")
    if term is None:
        failures.append("no combo box for the term")
    else:
        expect("the term box's label", labelled_by(term), ["Term"])
        expect("the term box's description", term.description, "The term that the correction counts to")
        # A combo box on Linux is named by the item it shows.
        expect("the term box's value", term.name, "40 weeks")
    expect("the rounding option", bool(first(window, "check box", ROUNDING_CAPTION)), True)
    for name, wanted in [("Chronological age in weeks and days", "11 weeks, 6 days"),
                         ("Corrected age in weeks and days", "9 weeks, 3 days")]:
        field = first(window, "text", name)
        expect(name, text_of(field) if field else None, wanted)

    for failure in failures:
        print("FAIL: " + failure, file=sys.stderr)
    if not failures:
        print("The Corrected Age window reads over AT-SPI as it shows")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
