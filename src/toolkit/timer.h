// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <functional>

// A timer with the clock's Enabled/Interval rules: switching it on while it runs keeps its
// period; off and on restarts the period; a new interval on a running timer restarts it.
// Precise timing keeps the clock from drifting against real time.
class TTimer final : public QTimer {
  Q_OBJECT

 public:
  explicit TTimer(QObject* parent);

  bool Enabled() const { return isActive(); }
  void setEnabled(bool on);
  int Interval() const { return interval(); }
  void setInterval(int ms);

  std::function<void()> OnTimer;
};
