#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The running game survives a crash: the clock (with the game saved as it goes) is killed with
SIGKILL in the middle of a game, started again in the same home, and the game it takes up must
be the game after the last press the clock told of before the kill (a press is in the file before
the next event is handled): move number, both remaining times, the time control and the history
list. A kill at once after a press, with no wait, is tried many times over.

Usage: crash_test.py DRIVER   (the driver is the real window; see crash_driver.cpp)"""

import json
import os
import signal
import subprocess
import sys
import tempfile
import time

DRIVER = sys.argv[1]
KILLS_AT_ONCE = 25  # kills right after a press, each in a home of its own


class Clock:
    def __init__(self, home, *args):
        env = dict(os.environ, XDG_DATA_HOME=home, XDG_CONFIG_HOME=home, QT_QPA_PLATFORM="offscreen")
        self.proc = subprocess.Popen([DRIVER, *args], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, env=env, text=True, bufsize=1)
        self.boxes = []
        self.start = self.expect("STATE")
        self.lines = self.start["lines"]

    def told(self, pressed):
        """A press as the clock told of it, with the history list it made."""
        self.lines = self.lines + [pressed["line"]]
        pressed["lines"] = self.lines
        return pressed

    def expect(self, what):
        while True:
            line = self.proc.stdout.readline()
            if not line:
                fail(f"the clock ended before {what}")
            kind, _, rest = line.rstrip("\n").partition(" ")
            if kind == "BOX":
                self.boxes.append(rest)
            elif kind == what:
                got = json.loads(rest)
                return self.told(got) if kind == "PRESSED" else got

    def press(self):
        self.proc.stdin.write("press\n")
        self.proc.stdin.flush()

    def kill(self):
        when = time.monotonic()
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()
        # What it said before it died is still in the pipe.
        rest = [l.rstrip("\n").partition(" ") for l in self.proc.stdout]
        self.proc.stdout.close()
        self.proc.stdin.close()
        return when, [self.told(json.loads(r[2])) for r in rest if r[0] == "PRESSED"]

    def quit(self):
        self.proc.stdin.write("quit\n")
        self.proc.stdin.close()
        if self.proc.wait(timeout=20) != 0:
            fail(f"the clock ended with {self.proc.returncode}")
        self.proc.stdout.close()


def fail(message):
    print(f"journal_crash: FAILED: {message}", file=sys.stderr)
    sys.exit(1)


def flipped(record):
    """The record with its side to move handed back, as a take-back leaves the game."""
    side = int(record[5:10])
    return record[:5] + f"{2 if side == 1 else 1:5d}" + record[10:]


def same_move_later(got, want):
    """Whether the record `got` is the game of the record `want` at the same or a later second of
    its move: the journal keeps the running clock's state each second after the press."""
    fields = lambda r: [int(r[i:i + 5]) for i in range(0, 20, 5)] + \
        [int(r[i:i + 10]) for i in range(20, 100, 10)]
    g, w = fields(got), fields(want)
    return g[:4] == w[:4] and g[4] >= w[4] and g[7:9] == w[7:9]


def check_restored(home, base, presses, killed_at, name):
    """The game taken up in `home` is the one after one of `presses`, at least after every press
    told of before `killed_at`; `base` lines of its history came before them."""
    must = sum(1 for p in presses if p["time"] <= killed_at)
    clock = Clock(home)
    got = clock.start
    clock.quit()
    n = len(got["lines"]) - base
    print(f"journal_crash: {name}: {len(presses)} presses answered, {must} before the kill, "
          f"{n} taken up")
    if not clock.boxes or not clock.boxes[0].startswith("Die letzte Partie wurde unterbrochen"):
        fail(f"{name}: no question at the start: {clock.boxes}")
    if n < must or n > len(presses) + 1 or n == 0:
        fail(f"{name}: {n} records taken up, expected {must} to {len(presses)}")
    if n > len(presses):
        return got  # the press the kill came after wrote its record but did not tell of it
    want = presses[n - 1]
    if clock.boxes[-1].find("Zug: ") < 0:
        fail(f"{name}: no notice of who moves: {clock.boxes}")
    if got["lines"] != want["lines"]:
        fail(f"{name}: history list\n{got['lines']}\nexpected\n{want['lines']}")
    if not same_move_later(flipped(got["record"]), want["record"]):
        fail(f"{name}: game state {got['record']!r}, expected {want['record']!r} or later")
    for key in ("zugnummer", "zeitvorgabe"):
        if got[key] != want[key]:
            fail(f"{name}: {key} {got[key]}, expected {want[key]}")
    question = (f"Die letzte Partie wurde unterbrochen (Zug {want['zugnummer']}, ")
    if not clock.boxes[0].startswith(question):
        fail(f"{name}: question {clock.boxes[0]!r}")
    return got


def killed_after_nth_press(home, n):
    clock = Clock(home, "--zeitvorgabe")
    presses = []
    for _ in range(n):
        clock.press()
        presses.append(clock.expect("PRESSED"))
        time.sleep(0.05)
    time.sleep(0.200 - 0.05)
    killed_at, _ = clock.kill()
    got = check_restored(home, 0, presses, killed_at, f"killed 200 ms after press {n}")
    if len(got["lines"]) != n:
        fail(f"{n} presses, {len(got['lines'])} taken up")
    if got["zeitvorgabe"][1] != 1500 or got["zeitvorgabe"][0] != 30:
        fail(f"time control {got['zeitvorgabe']}")


def killed_in_a_burst(home):
    clock = Clock(home, "--zeitvorgabe")
    presses = []
    for _ in range(3):
        clock.press()
        presses.append(clock.expect("PRESSED"))
    # Presses as fast as a held key, without waiting for the clock; the kill comes in their
    # midst, while more are on their way.
    for i in range(80):
        clock.press()
        time.sleep(0.003)
        if i == 50:
            killed_at, told = clock.kill()
            break
    check_restored(home, 0, presses + told, killed_at, "killed in a burst of presses")


def killed_at_once_after_a_press(home, n, odds=False):
    """The press the clock told of is in the file, though the kill follows without a wait."""
    clock = Clock(home, "--vorgabepartie" if odds else "--zeitvorgabe")
    presses = []
    for _ in range(n):
        clock.press()
        presses.append(clock.expect("PRESSED"))
    killed_at, _ = clock.kill()
    name = f"killed at once after press {n}" + (" of a game with time odds" if odds else "")
    got = check_restored(home, 0, presses, killed_at, name)
    if len(got["lines"]) != n:
        fail(f"{name}: {len(got['lines'])} taken up")
    return got


def killed_in_an_odds_game(home):
    """A game that gives Black a control of its own is taken up with Black's control, though the
    next start has the odds' option off."""
    got = killed_at_once_after_a_press(home, 5, odds=True)
    # After the twelve settings and the two carry-overs: Black's times and increments.
    if got["zeitvorgabe"][14:17] != [300, 2, 600] or got["zeitvorgabe"][1] != 1500:
        fail(f"time odds: time control {got['zeitvorgabe']}")


def main():
    with tempfile.TemporaryDirectory(prefix="zugwacht-crash.") as root:
        for n in (1, 4, 9):
            killed_after_nth_press(os.path.join(root, f"after-{n}"), n)
        killed_in_a_burst(os.path.join(root, "burst"))
        killed_in_an_odds_game(os.path.join(root, "odds"))
        for run in range(KILLS_AT_ONCE):
            killed_at_once_after_a_press(os.path.join(root, f"at-once-{run}"), 2 + run % 4)
        # A game taken up and cut off once more is taken up again.
        home = os.path.join(root, "after-4")
        clock = Clock(home)
        base = len(clock.start["lines"])
        presses = []
        for _ in range(3):
            clock.press()
            presses.append(clock.expect("PRESSED"))
        time.sleep(0.2)
        killed_at, _ = clock.kill()
        check_restored(home, base, presses, killed_at, "taken up and killed again")
    print("journal_crash: passed")


main()
