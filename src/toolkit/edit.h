// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include "toolkit/handlers.h"
#include "toolkit/key_presses.h"

// A line edit with assignable handlers, which the protected overrides call around QLineEdit's own
// handling; empty ones are skipped.
class TEdit final : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent);

  Handler OnEnter;
  Handler OnExit;
  KeyHandler OnKeyDown;
  // Setting ch to null keeps the character out of the field.
  CharHandler OnKeyPress;
  KeyHandler OnKeyUp;

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  KeyPresses held_;
};
