// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parking.h"

#include <QApplication>
#include <QWidget>

namespace {
void releaseFocusFrom(const QWidget* w) {
  QWidget* focus = QApplication::focusWidget();
  if (focus && (focus == w || w->isAncestorOf(focus))) focus->clearFocus();
}
}  // namespace

void park(QWidget* w, ParkingPlace place) {
  w->move(static_cast<int>(place), w->y());
  if (w->isHidden()) return;
  releaseFocusFrom(w);
  w->hide();
}

void unpark(QWidget* w, const QPoint& topLeft) {
  w->move(topLeft);
  w->show();
}
