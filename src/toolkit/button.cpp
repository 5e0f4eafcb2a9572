// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/button.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "toolkit/convert.h"

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) guarded(OnClick);
  });
}

void TButton::Click() {
  if (OnClick) OnClick();
}

void TButton::focusInEvent(QFocusEvent* e) {
  QPushButton::focusInEvent(e);
  if (OnEnter && isControlFocusChange(e)) guarded(OnEnter);
}

void TButton::focusOutEvent(QFocusEvent* e) {
  held_.clear();
  QPushButton::focusOutEvent(e);
  if (OnExit && isControlFocusChange(e)) guarded(OnExit);
}

// Arrow keys stay with the button, whose key-up handler may act on them; Qt would move the
// focus on the key press already.
void TButton::keyPressEvent(QKeyEvent* e) {
  held_.pressed(e);
  switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      return e->accept();
    default:
      QPushButton::keyPressEvent(e);
  }
}

void TButton::keyReleaseEvent(QKeyEvent* e) {
  if (held_.released(e) && consumedBy(OnKeyUp, vkFromEvent(e))) return e->accept();
  QPushButton::keyReleaseEvent(e);
}
