#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QSize>

// Size of the primary screen in pixels.
inline QSize ScreenSize() {
  return QGuiApplication::primaryScreen()->size();
}
