// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QSize>

// Size of the primary screen in pixels.
inline QSize ScreenSize() {
  return QGuiApplication::primaryScreen()->size();
}
