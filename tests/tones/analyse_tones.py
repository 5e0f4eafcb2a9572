#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tells what a recording of the sound server's sink holds and checks it against the driver's
times.

   analyse_tones.py on|off RECORDING.raw RATE END_MS DRIVER_OUTPUT

The recording is 16-bit mono; END_MS is the wall-clock time at which it was stopped. Its
samples are placed in time from that end: parec connects some time after it starts (up to
seconds on a busy machine), but delivers up to the moment it is stopped. Each 20 ms window is
loud or quiet, and a loud one is high (the low-time tone, 1320 Hz) or low (the time-up tone,
440 Hz), by the stronger of the two frequencies.
"""
import array
import math
import sys

WINDOW = 0.020
LOUD = 1000.0       # RMS of 16-bit samples; the tones play at several thousand, silence is 0
EARLY = 0.30        # s a tone may seem to come before its tick (samples parec still held
                    # when it was stopped)
LATE = 1.20         # s a tone may come after its tick: a new stream and the sink's latency


def power(samples, rate, hertz):
    """Goertzel: the strength of one frequency in a window."""
    k = 2 * math.cos(2 * math.pi * hertz / rate)
    s1 = s2 = 0.0
    for x in samples:
        s1, s2 = x + k * s1 - s2, s1
    return s1 * s1 + s2 * s2 - k * s1 * s2


def sounds(path, rate, end):
    data = array.array("h")
    with open(path, "rb") as f:
        data.frombytes(f.read())
    start = end - len(data) / rate
    n = int(rate * WINDOW)
    found = []  # (time in s since the epoch, "high" | "low")
    for i in range(0, len(data) - n, n):
        w = data[i:i + n]
        rms = math.sqrt(sum(x * x for x in w) / n)
        if rms < LOUD:
            continue
        kind = "high" if power(w, rate, 1320) > power(w, rate, 440) else "low"
        found.append((start + i / rate, kind))
    return found, start


def onsets(found):
    """The first window of each run of windows of the same kind (gaps below 0.2 s join)."""
    out = []
    for t, kind in found:
        if out and out[-1][1] == kind and t - out[-1][2] < 0.2:
            out[-1][2] = t
        else:
            out.append([t, kind, t])
    return [(t, kind) for t, kind, _ in out]


def main():
    mode, path, rate, end_ms, driver_out = sys.argv[1:6]
    rate = int(rate)
    end = int(end_ms) / 1000
    times = {}
    with open(driver_out) as f:
        for line in f:
            what, _, value = line.partition(" ")
            if what in ("press", "mark", "zero"):
                times[what] = int(value) / 1000
    found, start = sounds(path, rate, end)
    heard = onsets(found)
    rel = lambda t: t - start
    print("tones %s: %.1f s recorded; press %.2f, mark %.2f, zero %.2f; heard %s" % (
        mode, end - start, rel(times.get("press", start)), rel(times.get("mark", start)),
        rel(times.get("zero", start)),
        ", ".join("%s at %.2f" % (k, rel(t)) for t, k in heard) or "nothing"))
    problems = []
    if set(times) != {"press", "mark", "zero"}:
        problems.append("the driver did not report press, mark and zero: %s" % sorted(times))
    elif start > times["press"]:
        problems.append("the recording began %.2f s after the press" % (start - times["press"]))
    elif mode == "off":
        if heard:
            problems.append("sound with tones off")
    else:
        mark, zero = times["mark"], times["zero"]
        expected = [(mark, "high"), (zero, "low")]
        if [k for _, k in heard] != ["high", "low"]:
            problems.append("expected the low-time tone, then the time-up tone")
        else:
            for (t, kind), (tick, _) in zip(heard, expected):
                if not tick - EARLY <= t <= tick + LATE:
                    problems.append("the %s tone came %.2f s after its tick" % (kind, t - tick))
        early = [t for t, _ in found if t < mark - EARLY]
        if early:
            problems.append("sound %.2f s before the mark, far from it" % (mark - early[0]))
    for p in problems:
        print("tones %s: %s" % (mode, p))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
