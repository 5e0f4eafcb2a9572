// SPDX-License-Identifier: GPL-3.0-or-later
#include "floor_window.h"

#include <QKeyEvent>

namespace {
constexpr int kLabels = 200;
constexpr int kColumns = 10;

QString timeText(int seconds) {
  return QStringLiteral("%1:%2:%3")
      .arg(seconds / 3600)
      .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
}  // namespace

FloorWindow::FloorWindow(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Floor"));
  resize(1366, 768);
  for (int i = 0; i < kLabels; ++i) {
    auto* label = new QLabel(timeText(i * 100), this);  // none shows the time it will get
    label->move(10 + (i % kColumns) * 130, 10 + (i / kColumns) * 36);
    label->resize(120, 30);
    labels_.append(label);
  }
}

void FloorWindow::second() {
  ++seconds_;
  labels_[seconds_ % kLabels]->setText(timeText(seconds_));
}

// A key press rewrites a label too, standing in for the clock's press.
void FloorWindow::keyPressEvent(QKeyEvent* e) {
  e->accept();
  second();
}
