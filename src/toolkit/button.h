// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

#include "toolkit/handlers.h"
#include "toolkit/key_presses.h"

class TButton final : public QPushButton {
  Q_OBJECT

 public:
  explicit TButton(QWidget* parent);
  // Runs OnClick as a click by the program does: whether or not the button is enabled.
  void Click();

  Handler OnClick;
  Handler OnEnter;
  Handler OnExit;
  KeyHandler OnKeyUp;

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  KeyPresses held_;
};
