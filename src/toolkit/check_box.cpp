// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/check_box.h"

#include <QKeyEvent>

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {}

// Tab goes through the box's own key handling instead of moving the focus.
bool TCheckBox::event(QEvent* e) {
  if (isTabPress(e)) {
    keyPressEvent(static_cast<QKeyEvent*>(e));
    return true;
  }
  return QCheckBox::event(e);
}

void TCheckBox::keyPressEvent(QKeyEvent* e) {
  if (consumedBy(OnKeyDown, vkFromEvent(e))) return e->accept();
  if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return e->accept();
  QCheckBox::keyPressEvent(e);
}
