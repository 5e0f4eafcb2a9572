// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QWidget>

// Size of the primary screen in pixels.
inline QSize ScreenSize() {
  return QGuiApplication::primaryScreen()->size();
}

// Wayland gives a window no say over its place on the screen: the compositor puts it where it
// likes. There a window that is to fill the screen asks for the full-screen state instead.
inline bool windowPlacesItself() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The window's client area as large as the screen, at the screen's top-left corner.
inline void fillScreen(QWidget* window, QSize screen) {
  window->move(0, 0);
  window->resize(screen);
  if (!windowPlacesItself()) window->setWindowState(window->windowState() | Qt::WindowFullScreen);
}

// Back from the full-screen state to a window that sizes itself; where it stands is then the
// window system's business.
inline void leaveFullScreen(QWidget* window) {
  if (window->windowState() & Qt::WindowFullScreen)
    window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
}
