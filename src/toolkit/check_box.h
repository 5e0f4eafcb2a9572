// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>

#include "toolkit/handlers.h"
#include "toolkit/narrowed_font.h"

class QStyleOptionButton;

class TCheckBox final : public QCheckBox {
  Q_OBJECT

 public:
  explicit TCheckBox(QWidget* parent);
  // The font the text is drawn in: the box's own; in a wider family than the design's, smaller
  // where the text would not fit beside the box's mark.
  QFont drawnFont() const;

  KeyHandler OnKeyDown;

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  QStyleOptionButton styleOption() const;

  NarrowedCaption caption_;
};
