#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop panel on the X display of $DISPLAY: a dock window along one edge of the screen that
reserves its room (_NET_WM_STRUT and _NET_WM_STRUT_PARTIAL), as a desktop's panel does.

    dock_panel.py top|bottom HEIGHT

It sets its type and struts before it is mapped, as panels do, so that the window manager
neither frames it nor places it, prints "panel ID" once it is mapped and stays until it is
ended. Only libX11, through ctypes: no module beyond Python's own.
"""
import ctypes
import ctypes.util
import signal
import sys
import time

x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCreateSimpleWindow.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                    ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong,
                                    ctypes.c_ulong]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x11.XStoreName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p]
x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

XA_ATOM, XA_CARDINAL = 4, 6
PROP_MODE_REPLACE = 0


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("top", "bottom") or not sys.argv[2].isdigit():
        print("usage: dock_panel.py top|bottom HEIGHT", file=sys.stderr)
        sys.exit(2)
    edge, height = sys.argv[1], int(sys.argv[2])
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        print("dock_panel: cannot open the display", file=sys.stderr)
        sys.exit(1)
    screen = x11.XDefaultScreen(dpy)
    width, screen_height = x11.XDisplayWidth(dpy, screen), x11.XDisplayHeight(dpy, screen)
    y = 0 if edge == "top" else screen_height - height
    panel = x11.XCreateSimpleWindow(dpy, x11.XDefaultRootWindow(dpy), 0, y, width, height, 0, 0,
                                    0x808080)
    x11.XStoreName(dpy, panel, b"zugwacht-panel")

    def atom(name):
        return x11.XInternAtom(dpy, name.encode(), 0)

    def set_cardinals(name, values):
        data = (ctypes.c_long * len(values))(*values)
        x11.XChangeProperty(dpy, panel, atom(name), XA_CARDINAL, 32, PROP_MODE_REPLACE, data,
                            len(values))

    dock = (ctypes.c_long * 1)(atom("_NET_WM_WINDOW_TYPE_DOCK"))
    x11.XChangeProperty(dpy, panel, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PROP_MODE_REPLACE,
                        dock, 1)
    # left, right, top, bottom; then the start and end of each along its edge.
    top, bottom = (height, 0) if edge == "top" else (0, height)
    set_cardinals("_NET_WM_STRUT", [0, 0, top, bottom])
    set_cardinals("_NET_WM_STRUT_PARTIAL", [0, 0, top, bottom, 0, 0, 0, 0,
                                            0, width - 1 if top else 0,
                                            0, width - 1 if bottom else 0])
    x11.XMapWindow(dpy, panel)
    x11.XSync(dpy, 0)
    print(f"panel {panel}", flush=True)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    while True:
        time.sleep(3600)


main()
