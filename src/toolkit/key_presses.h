// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QKeyEvent;

// The keys whose press reached a control while it had the focus. A release belongs to the
// control only when its press did: a box that took the press (Return on its OK button) leaves
// the release to whatever has the focus afterwards, and that release must not act there.
class KeyPresses final {
 public:
  void pressed(const QKeyEvent* e);
  // True when the press of this key was seen; the key is then no longer held.
  bool released(const QKeyEvent* e);
  void clear() { keys_.clear(); }

 private:
  QList<int> keys_;
};
