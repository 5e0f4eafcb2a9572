# SPDX-License-Identifier: GPL-3.0-or-later
"""The program under test, as both screen-reader checks start and end it."""

import subprocess
import sys


def start(app):
    return subprocess.Popen([app], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def stop(proc):
    """Ends PROC, shows what it printed and returns the sanitizer finding in it, if any."""
    if proc.poll() is None:
        proc.terminate()
    try:
        output, _ = proc.communicate(timeout=10)
    except subprocess.TimeoutExpired:
        proc.kill()
        output, _ = proc.communicate()
    if output.strip():
        print("---- program output ----\n" + output + "------------------------", file=sys.stderr)
    return next((f for f in ("runtime error", "AddressSanitizer") if f in output), None)
