// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QVector>
#include <QWidget>

// The floor the clock is measured against: a plain Qt window of 200 labels of which one is
// rewritten per second, with nothing of its own painting or sizing.
class FloorWindow final : public QWidget {
 public:
  explicit FloorWindow(QWidget* parent = nullptr);
  // One second: the next label shows the new time.
  void second();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QVector<QLabel*> labels_;
  int seconds_ = 0;
};
