// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/timer.h"

#include "toolkit/boxes.h"

TTimer::TTimer(QObject* parent) : QTimer(parent) {
  setTimerType(Qt::PreciseTimer);
  connect(this, &QTimer::timeout, this, [this] {
    if (OnTimer) guarded(OnTimer);
  });
}

void TTimer::setEnabled(bool on) {
  if (on == isActive()) return;
  if (on)
    start();
  else
    stop();
}

void TTimer::setInterval(int ms) {
  if (ms == interval()) return;
  QTimer::setInterval(ms);  // restarts a running timer with the new period
}
