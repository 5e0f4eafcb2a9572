// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>

#include "toolkit/handlers.h"

class TCheckBox final : public QCheckBox {
  Q_OBJECT

 public:
  explicit TCheckBox(QWidget* parent);

  KeyHandler OnKeyDown;

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};
