# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader receives from the clock over AT-SPI (run by run_atspi.sh).

Starts the program, plays a short game at the fastest test speed with real X key presses
(xdotool) and reads the accessibility tree and every event with pyatspi, as Orca would:

- nothing outside the window and nothing parked or hidden is showing; the record field and the
  record list are not offered, the history list only while its panel is open;
- the title, the summary values and every visible panel read as German names;
- a per-move warning, pause on and off, a new phase and a used-up time are announced once
  each, at the moment they happen; the ticks announce nothing and move no focus;
- opening the settings page moves the focus to its first field, in groups that read as their
  names only (no loose labels); a settings field is read whole where a screen reader reads it:
  at the caret, by line;
- the take-back panel's opening reports its chosen line as the history list's focused line,
  and so each line chosen with the arrow keys, Home and End;
- the take-back's message comes as an alert; when it closes the focus goes to a control of the
  clock, and the clock face is not offered again as news (no label announced, no focus on a
  panel or the window).

  atspi_check.py PATH-TO-ZUGWACHT [--log]    (--log: print every event as it comes)
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

import program

APP = sys.argv[1]
LOG = "--log" in sys.argv[2:]

EVENT_TYPES = [
    "object:state-changed",
    "object:property-change:accessible-name",
    "object:selection-changed",
    "object:text-changed",
    "object:children-changed",
    "focus:",
    "window:activate",
]
NOTIFICATION = "notification"


class Failure(Exception):
    pass


class Recorder:
    """Every event, with its source's role and name read when it arrives."""

    def __init__(self):
        self.events = []
        self.sources = {}  # (role, name): the object an event last came from
        self.start = time.monotonic()

    def __call__(self, event):
        try:
            role = event.source.getRoleName()
            name = event.source.name
        except Exception:  # the source may be gone already
            role, name = "?", "?"
        entry = (event.type, event.detail1, role, name)
        self.events.append(entry)
        self.sources[(role, name)] = event.source
        if LOG:
            print(f"atspi-event {time.monotonic() - self.start:7.2f} {entry}", flush=True)

    def mark(self):
        return len(self.events)

    def since(self, mark):
        return self.events[mark:]


def announcements(events):
    return [name for kind, detail, role, name in events
            if kind == "object:state-changed:showing" and detail == 1 and role == NOTIFICATION]


def focus_moves(events):
    return [(role, name) for kind, detail, role, name in events if kind == "focus:"]


def pump(seconds, until=None):
    """Dispatches events for up to SECONDS, or until UNTIL() holds; returns whether it did."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if until is not None and until():
            return True
        time.sleep(0.02)
    return until is None or bool(until())


def key(*keys):
    subprocess.run(["timeout", "10", "xdotool", "key", "--delay", "60", *keys], check=True)


def click(obj):
    x, y, w, h = extents(obj)
    subprocess.run(["timeout", "10", "xdotool", "mousemove", "--sync", str(x + w // 2),
                    str(y + h // 2), "click", "1"], check=True)


def extents(obj):
    e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def children(obj):
    try:
        return [c for c in obj if c is not None]
    except Exception:
        return []


def walk(obj, depth=0):
    """The offered tree below OBJ, as (object, role, name, showing, states)."""
    out = []
    for child in children(obj):
        try:
            states = child.getState()
            row = (child, child.getRoleName(), child.name,
                   states.contains(pyatspi.STATE_SHOWING), states)
        except Exception:
            continue
        out.append(row)
        if depth < 12:
            out.extend(walk(child, depth + 1))
    return out


def find(tree, role, name):
    return [row for row in tree if row[1] == role and row[2] == name]


def one(tree, role, name):
    rows = find(tree, role, name)
    check(len(rows) <= 1, f"expected one {role} named {name!r}, found {len(rows)}")
    if not rows:
        raise Failure(f"no {role} named {name!r}")
    return rows[0]


def check(condition, message):
    """Fails the test; with --log it only says so and goes on, to log a whole game."""
    if condition:
        return
    if not LOG:
        raise Failure(message)
    print(f"atspi: would fail: {message}", flush=True)


def step(message):
    print(f"atspi: {message}", flush=True)


def main_window(proc):
    desktop = pyatspi.Registry.getDesktop(0)

    def found():
        for app in children(desktop):
            try:
                if app.get_process_id() != proc.pid:
                    continue
            except Exception:
                continue
            for frame in children(app):
                if frame.getRoleName() == "frame" and frame.name == "Zugwacht":
                    found.window = frame
                    return True
        return False

    found.window = None
    check(pump(20, found), "the clock's window did not appear on the accessibility bus in 20 s")
    return found.window


def check_only_the_seen_is_showing(window, tree, where):
    wx, wy, ww, wh = extents(window)
    for obj, role, name, showing, _ in tree:
        if not showing:
            continue
        try:
            x, y, w, h = extents(obj)
        except NotImplementedError:
            check(False, f"{where}: showing {role} {name!r} has no place on the screen")
            continue
        inside = x < wx + ww and wx < x + max(w, 1) and y < wy + wh and wy < y + max(h, 1)
        check(inside, f"{where}: showing {role} {name!r} at {x},{y} {w}x{h} lies outside the "
                      f"window {wx},{wy} {ww}x{wh}")
        check(role != "password text", f"{where}: the record field is offered as {name!r}")
        if role == "panel":
            check(name, f"{where}: a showing panel has no name")
    check(not find(tree, "list", "") or where == "take-back panel",
          f"{where}: the history list is offered while its panel is closed")
    check(not [r for r in tree if r[1] == "list item" and r[3]] or where == "take-back panel",
          f"{where}: history lines are showing while their panel is closed")


def run(recorder):
    proc = program.start(APP)
    try:
        play(recorder, proc)
    finally:
        finding = program.stop(proc)
        if finding:
            raise Failure(f"the program reported a sanitizer finding ({finding})")


def read_at_caret(field):
    """The text a screen reader speaks of a focused field: its line at the caret, taken run by
    run of its text attributes, the runs of one language together (as Orca does)."""
    text = field.queryText()
    count = text.characterCount
    caret = max(0, text.caretOffset)
    line, start, _ = text.getTextAtOffset(caret - 1 if caret == count and caret else caret,
                                          pyatspi.TEXT_BOUNDARY_LINE_START)
    end = start + len(line.rstrip("\n"))
    first = last = None
    offset = 0
    while offset < count:
        _, run_start, run_end = text.getAttributeRun(offset, False)
        first = max(run_start, offset) if first is None else first
        last = run_end
        offset = max(run_end, offset + 1)
    if first is None:
        return ""
    return text.getText(max(start, first), min(end, last))


def loose_labels_around(obj):
    """What a screen reader reads of the groups the focus enters: the showing labels of each
    group around OBJ that belong to nothing (no relation) and say something (three words)."""
    loose = []
    parent = obj.parent
    while parent is not None and parent.getRoleName() == "panel":
        for row in walk(parent):
            label, role, name, showing, _ = row
            if role == "label" and showing and len((name or "").split()) >= 3 \
                    and not label.getRelationSet():
                loose.append(name)
        parent = parent.parent
    return loose


def wait_focused(recorder, mark, source, seconds=10):
    """Waits until SOURCE (role, name) is reported as focused, as a screen reader is told: the
    take-back list reports its current line when the panel opens and at each choice."""
    check(pump(seconds, lambda: focus_moves(recorder.since(mark))[-1:] == [source]),
          f"{source} did not get the focus within {seconds} s; focus went to "
          f"{focus_moves(recorder.since(mark))}")


def wait_announced(recorder, mark, text, seconds=10):
    check(pump(seconds, lambda: text in announcements(recorder.since(mark))),
          f"no announcement {text!r} within {seconds} s; announced: "
          f"{announcements(recorder.since(mark))}")


def play(recorder, proc):
    step("start: the window on the accessibility bus")
    window = main_window(proc)
    pump(1.5)  # the window's activation resets the game; let it settle
    tree = walk(window)
    check_only_the_seen_is_showing(window, tree, "clock face")
    for name in ("Zugwacht", "Phase 1, Zeit: 30:00", "Phase 1, Züge: 40"):
        check(find(tree, "label", name), f"no label reads {name!r}")
    check(not find(tree, "label", "Z u g w a c h t "), "the title is offered letter by letter")

    step("settings page: a 3-minute game with a 4-second move limit, a single phase of 1 move")
    mark = recorder.mark()
    key("z")
    check(pump(5, lambda: find(walk(window), "push button", "Blitzschach: 3Min a 4 Sek")),
          "the settings page did not open on z")
    # Opening it tells the page, the group and the field with the focus, not every label.
    first_field = ("text", "Phase 1: Züge")
    wait_focused(recorder, mark, first_field)
    focused = recorder.sources.get(first_field)
    groups = []
    parent = focused.parent
    while parent is not None and parent.getRoleName() == "panel":
        groups.append(parent.name)
        parent = parent.parent
    check(groups == ["Spielphase 1", "Zeitvorgaben"], f"the first field lies in {groups}")
    loose = loose_labels_around(focused)
    check(not loose, f"opening the settings page reads its labels: {loose[:6]}")
    tree = walk(window)
    check_only_the_seen_is_showing(window, tree, "settings page")
    for name, value in (("Phase 1: Züge", "40"), ("Phase 1: Zeit", "30:00"),
                        ("Phase 2: Zeit", "5:00")):
        field = one(tree, "text", name)[0]
        check(field.queryText().getText(0, -1) == value, f"{name} holds {value!r}")
        for caret in (0, len(value)):
            field.queryText().setCaretOffset(caret)
            pump(0.2)
            heard = read_at_caret(field)
            check(heard == value, f"{name} is read as {heard!r} with the caret at {caret}, "
                                  f"not as {value!r}")
    # A button's action clicks it a little later, as a mouse click would.
    one(tree, "push button", "Blitzschach: 3Min a 4 Sek")[0].queryAction().doAction(0)
    time_field = one(tree, "text", "Phase 1: Zeit")[0]
    check(pump(3, lambda: time_field.queryText().getText(0, -1) == "3:00"),
          "the preset did not write its time")
    moves = one(tree, "text", "Phase 1: Züge")[0]
    moves.queryEditableText().setTextContents("1")
    check(pump(3, lambda: moves.queryText().getText(0, -1) == "1"),
          "the move count of phase 1 could not be set")
    one(tree, "push button", "Daten übernehmen und Seite schließen")[0].queryAction().doAction(0)
    check(pump(5, lambda: find(walk(window), "push button", "Neues Spiel   [N]")),
          "the settings page did not close with the 3-minute game")

    step("the game at the fastest test speed: warnings, a new phase, pause, a used-up time")
    key("F2")
    pump(0.3)
    mark = recorder.mark()
    white_warning = "Weiss: Zeit pro Zug ist überschritten!"
    black_warning = "Schwarz: Zeit pro Zug ist überschritten!"
    key("space")
    wait_announced(recorder, mark, white_warning)
    # The memo itself, read through the event of its appearing: it may be gone again already.
    memo = recorder.sources.get(("label", white_warning))
    check(memo is not None and not memo.getState().contains(pyatspi.STATE_EDITABLE),
          "the warning is not offered as read-only text")
    key("space")
    wait_announced(recorder, mark, black_warning)
    key("p")
    wait_announced(recorder, mark, "Pause: die Uhren stehen")
    key("p")
    wait_announced(recorder, mark, "Pause beendet: die Uhr läuft")
    wait_announced(recorder, mark, "Schwarz: Zeit abgelaufen", 20)
    key("space")  # Black's first move completes the only phase
    wait_announced(recorder, mark, "Alle Spielphasen sind durchlaufen!")
    check(pump(5, lambda: announcements(recorder.since(mark)).count(white_warning) == 2),
          "White's warning of the next move was not announced")
    ticking = recorder.mark()
    pump(2)  # 80 ticks at the fastest speed
    during_ticks = recorder.since(ticking)
    check(not announcements(during_ticks), f"ticks announced {announcements(during_ticks)}")
    check(not focus_moves(during_ticks), f"ticks moved the focus: {focus_moves(during_ticks)}")
    heard = announcements(recorder.since(mark))
    expected = [white_warning, black_warning, "Pause: die Uhren stehen",
                "Pause beendet: die Uhr läuft", "Schwarz: knappe Zeit, noch 0:18",
                "Schwarz: Zeit abgelaufen",
                "Alle Spielphasen sind durchlaufen!", white_warning]
    # Each once; on a slow machine a time may run out before the pause is pressed.
    check(sorted(heard) == sorted(expected), f"announced {heard}, expected each once: {expected}")
    hidden = [e for e in recorder.since(mark) if e[2] in ("list", "list item", "password text")]
    check(not hidden, f"the parked history and record field raised events: {hidden[:4]}")
    tree = walk(window)
    check_only_the_seen_is_showing(window, tree, "game")

    step("take-back: the chosen line is reported at the opening and at each choice by key")
    mark = recorder.mark()
    key("r")
    check(pump(5, lambda: find(walk(window), "push button", "Spiel zurücksetzen")),
          "the take-back panel did not open on r")
    tree = walk(window)
    check_only_the_seen_is_showing(window, tree, "take-back panel")
    check(find(tree, "list", ""), "the open take-back panel does not offer its history list")
    lines = [row[2] for row in tree if row[1] == "list item"]
    check(len(lines) >= 3, f"the history holds {len(lines)} lines")
    wait_focused(recorder, mark, ("list item", lines[-1]))
    for keys, line in ((["Up"], lines[-2]), (["Home"], lines[0]), (["End"], lines[-1])):
        mark = recorder.mark()
        key(*keys)
        wait_focused(recorder, mark, ("list item", line))
    mark = recorder.mark()
    click(one(tree, "push button", "Spiel zurücksetzen")[0])
    restored = "Setzen Sie nun das Spiel mit der Leertaste fort!"

    def alert_shown():
        for frame in children(window.parent):
            if frame.getRoleName() == "alert" and frame.getState().contains(pyatspi.STATE_SHOWING):
                return any(restored in (row[2] or "") for row in walk(frame))
        return False

    check(pump(10, alert_shown), "the restore message did not come as an alert")
    step("the restore message is answered with Return: the focus goes to a control")
    mark = recorder.mark()
    key("Return")
    check(pump(5, lambda: focus_moves(recorder.since(mark))), "no control got the focus")
    pump(1.5)
    after = recorder.since(mark)
    moves = focus_moves(after)
    check(moves and moves[-1] == ("push button", "Weiß zieht!  -> [Leertaste]"),
          f"after the message the focus went to {moves}, not to the start button")
    check(not [m for m in moves if m[0] in ("frame", "panel", "label")],
          f"after the message the focus went to the window or a panel: {moves}")
    focused = recorder.sources.get(moves[-1]) if moves else None
    described = focused.description if focused is not None else ""
    check(len(described) <= 160, f"the start button is described at length: {described!r}")
    loose = loose_labels_around(focused) if focused is not None else []
    check(not loose, f"entering the focus's groups reads the face again: {loose[:6]}")
    check(not announcements(after), f"after the message announced {announcements(after)}")
    check(proc.poll() is None, "the program ended")
    step("all checks passed")


def main():
    recorder = Recorder()
    pyatspi.Registry.registerEventListener(recorder, *EVENT_TYPES)
    try:
        run(recorder)
    except Failure as failure:
        print(f"atspi: FAILED: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
