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

// The place nearest to `frameTopLeft` at which the window, with its frame as Qt knows it, lies in
// the part of its screen that the desktop's panels leave free (at its top-left where it is the
// larger).
QPoint insideAvailableArea(const QWidget* window, QPoint frameTopLeft);

// On X11 a window that has just left the full-screen state has no frame yet as far as Qt knows;
// the window manager frames it again and takes the place asked for as the frame's or as the
// window's, depending on whether it has framed it by then (xfwm4 never has, openbox sometimes).
bool frameNotYetReported(const QMargins& margins);

// A window that is not full screen is moved, as little as needed, into the part of its screen
// that the desktop's panels leave free, its frame included; where Qt does not know the frame yet,
// its place is asked for again once it does.
void keepInsideAvailableArea(QWidget* window);
