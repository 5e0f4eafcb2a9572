// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class QWidget;

// What the window shows: its surface as the updates the program asked for left it, at the
// screen's device pixel ratio. Read from the window's backing store, since the offscreen
// platform's window grab returns only the top-left part of a window at a ratio above 1.
QImage surfaceOf(QWidget& window);

// The window rendered afresh, at the same ratio.
QImage renderingOf(QWidget& window);

// The number of pixels in which two images differ, the alpha channel ignored; when their sizes
// differ, all pixels of both.
long differingPixels(const QImage& a, const QImage& b);
