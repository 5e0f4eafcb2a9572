// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

#include "toolkit/handlers.h"
#include "toolkit/key_presses.h"
#include "toolkit/narrowed_font.h"

class QStyleOptionButton;

class TButton final : public QPushButton {
  Q_OBJECT

 public:
  explicit TButton(QWidget* parent);
  // Runs OnClick as a click by the program does: whether or not the button is enabled.
  void Click();
  // The font the caption is drawn in: the button's own; in a wider family than the design's,
  // smaller where the caption would not fit between the button's borders.
  QFont drawnFont() const;

  Handler OnClick;
  Handler OnEnter;
  Handler OnExit;
  KeyHandler OnKeyUp;

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  QStyleOptionButton styleOption() const;

  KeyPresses held_;
  NarrowedCaption caption_;
};
