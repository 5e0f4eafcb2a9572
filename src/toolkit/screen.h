// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

// Size of the primary screen in pixels.
QSize ScreenSize();

// The full-screen view is the window system's full-screen state, asked for on the live window:
// no frame, the whole screen, the same on X11 and Wayland. The window is given the screen's
// geometry first, which is what that state gives it, so that the layout can go on at once and a
// window not yet shown is mapped at that place and size; the size the window system really
// gives it comes back as a resize.
void enterFullScreen(QWidget* window, const QRect& screen);

// Back to a window with a frame, which the caller then sizes and places; the window keeps the
// size it is given then, also where the window system gives it back the one it had before.
void leaveFullScreen(QWidget* window);

// Where a window's frame, asked for at `frame`, is placed on a screen whose desktop panels leave
// `area` free: as near as it can be, its corner inside the free area (window managers keep a title
// bar out of a panel at the top) and, as far as it fits, all of it. What does not fit reaches over
// the panels below and right of it; what a panel above or left of it pushes past the screen's
// edge is cut off (the window made smaller), so that the frame ends on the screen. A frame larger
// than the screen itself is left as large.
QRect frameInside(const QRect& frame, const QRect& area, const QRect& screen);

// On X11 a window that has just left the full-screen state has no frame yet as far as Qt knows;
// the window manager frames it again and takes the place asked for as the frame's or as the
// window's, depending on whether it has framed it by then (xfwm4 never has, openbox sometimes).
bool frameNotYetReported(const QMargins& margins);

// A window that is not full screen is moved, as little as needed, into the part of its screen
// that the desktop's panels leave free, its frame included, and made smaller where a panel above
// or left of it would push its frame past the screen (frameInside); where Qt does not know the
// frame yet, its place is asked for again once it does. The place is kept until the window is
// full screen again: a window manager that gives the window its full-screen size back late is
// answered with the place and the size the program asked for.
void keepInsideAvailableArea(QWidget* window);
