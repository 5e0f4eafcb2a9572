// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

class QLabel;

// The second floor: the clock's window as plain Qt widgets. Every component of its composition
// is a QFrame, QLabel, QPushButton, QLineEdit, QPlainTextEdit, QListWidget or QCheckBox with
// its place, size, font, colours and text, laid out as the clock's full-screen view shows it,
// with none of the clock's logic: a second and a press change what the clock's change.
class PlainWindow final : public QWidget {
 public:
  explicit PlainWindow(QWidget* parent = nullptr);
  // The labels a clock second rewrites: game time, the mover's times and per-move time.
  void second();
  // What a press changes: the side to move's colours and texts, the counters, the per-move
  // times, a history line and the switch lock, which ends at once.
  void press();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QLabel* label(const char* name) const;
  QWidget* widget(const char* name) const;

  QHash<QString, QWidget*> byName_;
  bool whiteToMove_ = true;
  int seconds_ = 0;
  int moveSeconds_ = 0;
  int moves_ = 1;
  int rest_[2] = {1800, 1800};
};
