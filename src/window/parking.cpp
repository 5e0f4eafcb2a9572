// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parking.h"

#include <QApplication>
#include <QWidget>

namespace {
void releaseFocusFrom(const QWidget* w) {
  QWidget* focus = QApplication::focusWidget();
  if (focus && (focus == w || w->isAncestorOf(focus))) focus->clearFocus();
}

// Qt takes any move, even to where a widget already is, as a change of what covers the window,
// and works that out anew on the next paint: the ticks park the same widgets every second.
void moveTo(QWidget* w, const QPoint& topLeft) {
  if (w->pos() != topLeft) w->move(topLeft);
}
}  // namespace

void park(QWidget* w, ParkingPlace place) {
  moveTo(w, QPoint(static_cast<int>(place), w->y()));
  if (w->isHidden()) return;
  releaseFocusFrom(w);
  w->hide();
}

// Qt at times leaves a panel that is shown again off the window's surface until something else
// repaints that area (a panel closed and reopened); asking for its repaint puts it there.
void unpark(QWidget* w, const QPoint& topLeft) {
  moveTo(w, topLeft);
  w->show();
  w->update();
}
