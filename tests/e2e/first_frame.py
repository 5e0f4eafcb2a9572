#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts a program on the X display of $DISPLAY and catches its first frame.

    first_frame.py OUT_DIR PROGRAM [ARGUMENTS...]

It watches the screen for the program's window being created, mapped and drawn into (the X
DAMAGE extension reports the first drawing). At the first drawing it stops the program
(SIGSTOP), takes the screen as OUT_DIR/first.ppm, lets the program go on, and waits until the
window has the keyboard focus and looks the same in two screenshots in a row
(OUT_DIR/settled.ppm). It keeps an X event log of the window meanwhile and prints one line per
fact, for the calling script to judge:

    pid PID
    window ID
    first_frame X Y WIDTH HEIGHT     the window's place on the screen and size at its first frame
    configure X Y WIDTH HEIGHT SENT  every ConfigureNotify after the first frame (SENT: from the
                                     window manager)
    settled X Y WIDTH HEIGHT

Only libX11 and libXdamage are used, through ctypes: no module beyond Python's own.
"""
import ctypes
import ctypes.util
import os
import select
import signal
import subprocess
import sys
import time

CREATE_NOTIFY, MAP_NOTIFY, CONFIGURE_NOTIFY = 16, 19, 22
STRUCTURE_NOTIFY_MASK, SUBSTRUCTURE_NOTIFY_MASK = 1 << 17, 1 << 19
DAMAGE_REPORT_NON_EMPTY = 3
TIMEOUT = 15.0


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


class XAnyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong)]


class XCreateWindowEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("parent", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("x", ctypes.c_int), ("y", ctypes.c_int),
                ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("override_redirect", ctypes.c_int)]


class XConfigureEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("x", ctypes.c_int), ("y", ctypes.c_int),
                ("width", ctypes.c_int), ("height", ctypes.c_int)]


class XDamageNotifyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int),
                ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("pad", ctypes.c_long * 20)]


x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
xdamage = ctypes.CDLL(ctypes.util.find_library("Xdamage") or "libXdamage.so.1")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
x11.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_ulong),
                               ctypes.POINTER(ctypes.c_int)]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                     ctypes.POINTER(XWindowAttributes)]
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                      ctypes.c_int, ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(ctypes.c_ulong)]
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
x11.XSetErrorHandler.argtypes = [ERROR_HANDLER]
xdamage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(ctypes.c_int)]
xdamage.XDamageCreate.restype = ctypes.c_ulong
xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]


def fail(message):
    print(f"first_frame: {message}", file=sys.stderr)
    sys.exit(1)


# A window of the program that goes away meanwhile is no error of this watcher.
ignore_errors = ERROR_HANDLER(lambda display, error: 0)


def main():
    if len(sys.argv) < 3:
        fail("usage: first_frame.py OUT_DIR PROGRAM [ARGUMENTS...]")
    out_dir, program = sys.argv[1], sys.argv[2:]
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        fail("cannot open the display")
    x11.XSetErrorHandler(ignore_errors)
    root = x11.XDefaultRootWindow(dpy)
    damage_base, error_base = ctypes.c_int(), ctypes.c_int()
    if not xdamage.XDamageQueryExtension(dpy, ctypes.byref(damage_base), ctypes.byref(error_base)):
        fail("the X server has no DAMAGE extension")
    x11.XSelectInput(dpy, root, SUBSTRUCTURE_NOTIFY_MASK)
    x11.XSync(dpy, 0)

    with open(os.path.join(out_dir, "app.log"), "wb") as log:
        app = subprocess.Popen(program, stdout=log, stderr=subprocess.STDOUT)
    print(f"pid {app.pid}", flush=True)

    def geometry(window):
        attributes = XWindowAttributes()
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        x11.XGetWindowAttributes(dpy, window, ctypes.byref(attributes))
        x11.XTranslateCoordinates(dpy, window, root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                  ctypes.byref(child))
        return f"{x.value} {y.value} {attributes.width} {attributes.height}"

    def grab(name):
        path = os.path.join(out_dir, name)
        subprocess.run(["import", "-window", "root", path], check=True, timeout=10)
        with open(path, "rb") as f:
            return f.read()

    candidates, mapped = set(), set()
    window, first_frame = None, False
    event = XEvent()
    fd = x11.XConnectionNumber(dpy)
    deadline = time.monotonic() + TIMEOUT

    def next_event(until):
        while not x11.XPending(dpy):
            left = until - time.monotonic()
            if left <= 0:
                return False
            select.select([fd], [], [], min(left, 0.05))
        x11.XNextEvent(dpy, ctypes.byref(event))
        return True

    def handle(event):
        nonlocal window, first_frame
        kind = event.type
        if kind == CREATE_NOTIFY:
            e = ctypes.cast(ctypes.byref(event), ctypes.POINTER(XCreateWindowEvent)).contents
            # The program's own top-level windows; Qt's helper windows are 1 x 1 or unmapped.
            if e.parent == root and not e.override_redirect and e.width > 1 and e.height > 1:
                candidates.add(e.window)
                x11.XSelectInput(dpy, e.window, STRUCTURE_NOTIFY_MASK)
                xdamage.XDamageCreate(dpy, e.window, DAMAGE_REPORT_NON_EMPTY)
        elif kind == MAP_NOTIFY:
            e = ctypes.cast(ctypes.byref(event), ctypes.POINTER(XAnyEvent)).contents
            # StructureNotify reports the window's own mapping with window == event window.
            if e.window in candidates:
                mapped.add(e.window)
        elif kind == CONFIGURE_NOTIFY:
            e = ctypes.cast(ctypes.byref(event), ctypes.POINTER(XConfigureEvent)).contents
            if first_frame and e.window == window:
                print(f"configure {e.x} {e.y} {e.width} {e.height} {e.send_event}", flush=True)
        elif kind == damage_base.value and not first_frame:
            e = ctypes.cast(ctypes.byref(event), ctypes.POINTER(XDamageNotifyEvent)).contents
            if e.drawable in mapped:
                # The first drawing into the mapped window: hold the program right there, let
                # the server finish what it was sent, and take the screen.
                app.send_signal(signal.SIGSTOP)
                x11.XSync(dpy, 0)
                window, first_frame = e.drawable, True
                print(f"window {window}", flush=True)
                print(f"first_frame {geometry(window)}", flush=True)
                grab("first.ppm")
                app.send_signal(signal.SIGCONT)

    while not first_frame:
        if app.poll() is not None:
            fail(f"the program ended with exit code {app.returncode} before its first frame")
        if not next_event(deadline):
            fail(f"no window was drawn within {TIMEOUT:.0f} s")
        handle(event)

    # Settled: the window holds the focus (its first activation has run) and two screenshots in
    # a row are the same. Events keep being logged meanwhile.
    focus, revert = ctypes.c_ulong(), ctypes.c_int()
    while True:
        while next_event(time.monotonic()):
            handle(event)
        x11.XGetInputFocus(dpy, ctypes.byref(focus), ctypes.byref(revert))
        if focus.value == window:
            break
        if time.monotonic() > deadline:
            fail("the window did not get the keyboard focus")
        next_event(time.monotonic() + 0.05) and handle(event)
    previous = grab("settled.ppm")
    while True:
        time.sleep(0.3)
        while next_event(time.monotonic()):
            handle(event)
        current = grab("settled.ppm")
        if current == previous:
            break
        if time.monotonic() > deadline:
            fail("the screen did not settle")
        previous = current
    while next_event(time.monotonic()):
        handle(event)
    print(f"settled {geometry(window)}", flush=True)


main()
