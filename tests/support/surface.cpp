// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/surface.h"

#include <QBackingStore>
#include <QPaintDevice>
#include <QWidget>

// Gives tests two pictures of a window, the pixels already in its backing store and a fresh
// rendering, and counts the pixels in which two pictures differ.
QImage surfaceOf(QWidget& window) {
  QPaintDevice* device = window.backingStore()->paintDevice();
  if (device->devType() != QInternal::Image) return {};
  // The deep copy keeps later repaints of the window out of the picture.
  return static_cast<const QImage*>(device)->copy();
}

QImage renderingOf(QWidget& window) {
  return window.grab().toImage();
}

long differingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return long(a.width()) * a.height() + long(b.width()) * b.height();
  // With both in one 32-bit format, rows can be read as QRgb.
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  long n = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* lx = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* ly = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col)
      n += qRgb(qRed(lx[col]), qGreen(lx[col]), qBlue(lx[col])) !=
           qRgb(qRed(ly[col]), qGreen(ly[col]), qBlue(ly[col]));
  }
  return n;
}
