// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QTimer>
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

// The window's client area as large as the screen, at the screen's top-left corner. Under
// Wayland a shown window enters the full-screen state by being shown anew once the caller has
// laid it out: in a window that grows while it is shown, Qt fills a panel moved meanwhile with
// pixels not yet painted (it stays black); a window shown anew is painted whole.
inline void fillScreen(QWidget* window, QSize screen) {
  window->move(0, 0);
  window->resize(screen);
  if (windowPlacesItself() || window->windowState() & Qt::WindowFullScreen) return;
  const bool shown = window->isVisible();
  if (shown) window->hide();
  window->setWindowState(window->windowState() | Qt::WindowFullScreen);
  if (shown) QTimer::singleShot(0, window, [window] { window->show(); });
}

// Back from the full-screen state to a window that sizes itself; where it stands is then the
// window system's business. A Wayland compositor hands a window that leaves that state the size
// it had before, over any size the layout gives it meanwhile; a window shown anew opens at the
// size the layout gives it.
inline void leaveFullScreen(QWidget* window) {
  if (!(window->windowState() & Qt::WindowFullScreen)) return;
  const bool shown = window->isVisible();
  if (shown) window->hide();
  window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
  if (shown) window->show();
}
