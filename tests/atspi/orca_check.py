# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca says of the clock (run by run_orca.sh): the real screen reader, its speech read from
its debug log, while the program is used with real X key presses (xdotool).

- at start the start button is told with its short description, nothing longer than a sentence;
- opening the settings page tells the page, the group and the focused field with its value, not
  the page's labels; the arrow keys from field to field tell each field in a sentence or two;
- opening the options dialog tells its name and the first option, not every explanation;
- after a dialog closes, nothing longer than a sentence is said.

  orca_check.py PATH-TO-ZUGWACHT ORCA-DEBUG-LOG
"""

import re
import subprocess
import sys
import time

import program

APP, LOG = sys.argv[1], sys.argv[2]
SENTENCE = 160  # the longest utterance that is still a sentence, not a page of help

ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.M)
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{", re.S)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def step(message):
    print(f"orca: {message}", flush=True)


def utterances():
    """Everything Orca has said so far, one string per utterance, key echoes included."""
    try:
        with open(LOG, encoding="utf-8", errors="replace") as log:
            text = log.read()
    except FileNotFoundError:
        return []
    said = []
    for entry in ENTRY.split(text):
        match = SPOKEN.match(entry)
        if match:
            said.append(" ".join(line.strip() for line in match.group(1).splitlines()).strip())
    return said


def wait_said(mark, words, seconds=15):
    """Waits until an utterance after MARK holds WORDS; returns the utterances after MARK."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        said = utterances()[mark:]
        if any(words in u for u in said):
            time.sleep(0.5)  # what Orca says of the same focus change comes in the same moment
            return utterances()[mark:]
        time.sleep(0.1)
    raise Failure(f"Orca did not say {words!r} within {seconds} s; it said {utterances()[mark:]}")


def key(*keys):
    subprocess.run(["timeout", "10", "xdotool", "key", "--delay", "80", *keys], check=True)


def all_sentences(said, where):
    long = [u for u in said if len(u) > SENTENCE]
    check(not long, f"{where}: Orca read {len(long[0]) if long else 0} characters at once: "
                    f"{long[0][:200] if long else ''}...")


def after_key(said, echo):
    """The utterances after Orca's echo of the key ECHO."""
    for i, u in enumerate(said):
        if u == echo:
            return said[i + 1:]
    return said


def play():
    wait_said(0, "Screen reader on", 30)
    step("start: the start button with its short description")
    mark = len(utterances())
    app = program.start(APP)
    try:
        said = wait_said(mark, "Beenden Sie hier Ihren Zug.", 30)
        all_sentences(said, "at start")

        step("the settings page: its name, the group and the field, not its labels")
        mark = len(utterances())
        key("z")
        said = after_key(wait_said(mark, "40"), "z")
        told = " ".join(said)
        for words in ("Zeitvorgaben", "Spielphase 1", "Phase 1: Züge", "40"):
            check(words in told, f"opening the settings page did not tell {words!r}: {said}")
        check(len(told) <= 120, f"opening the settings page read {len(told)} characters: {said}")
        check("Einstellung der Warnstufen" not in told, f"the page's labels were read: {said}")

        step("from field to field with the arrow keys")
        mark = len(utterances())
        key("Down", "Down", "Down")
        said = wait_said(mark, "Phase 2: Züge")
        all_sentences(said, "the arrow keys")
        check(any("Spielphase 2" in u for u in said), f"the second phase's group is not told: "
                                                       f"{said}")

        step("the page closed with Return and Space: the clock face, in sentences")
        key("Return")
        wait_said(mark, "Daten übernehmen und Seite schließen")
        mark = len(utterances())
        key("space")
        said = wait_said(mark, "Beenden Sie hier Ihren Zug.")
        all_sentences(said, "after the settings page")

        step("the options dialog: its name and the first option, not every explanation")
        mark = len(utterances())
        key("o")
        said = after_key(wait_said(mark, "Große Uhren"), "o")
        check(said and len(said[0]) <= 40, f"the options dialog opened with {said[:1]}")
        all_sentences(said, "the options dialog")
        told = " ".join(said)
        check("Umschalt/Strg" not in told, f"the explanations of other options were read: {said}")
        mark = len(utterances())
        key("Escape")
        said = wait_said(mark, "Beenden Sie hier Ihren Zug.")
        all_sentences(said, "after the options dialog")
        check(app.poll() is None, "the program ended")
    finally:
        finding = program.stop(app)
        if finding:
            raise Failure(f"the program reported a sanitizer finding ({finding})")
    step("all checks passed")


def main():
    try:
        play()
    except Failure as failure:
        print(f"orca: FAILED: {failure}", file=sys.stderr)
        print("---- what Orca said ----\n" + "\n".join(utterances()), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
