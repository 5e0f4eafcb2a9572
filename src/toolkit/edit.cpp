// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/edit.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "toolkit/boxes.h"

// Passes a line edit's keys and focus changes through its handlers as well as Qt's own handling. A
// press goes to OnKeyDown, then OnKeyPress, then QLineEdit, and either handler can end it there.
// held_ ties a release to its press, so OnKeyUp runs only for keys pressed in this field.
TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

// Tab goes through the field's own key handling instead of moving the focus.
bool TEdit::event(QEvent* e) {
  if (isTabPress(e)) {
    keyPressEvent(static_cast<QKeyEvent*>(e));
    return true;
  }
  return QLineEdit::event(e);
}

void TEdit::keyPressEvent(QKeyEvent* e) {
  e->accept();
  held_.pressed(e);
  if (consumedBy(OnKeyDown, vkFromEvent(e))) return;
  const QString typed = e->text();
  if (!typed.isEmpty() && OnKeyPress) {
    QChar ch = typed.front();
    guarded([&] { OnKeyPress(ch); });
    if (ch.isNull()) return;  // the filter discarded the character
  }
  if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return;
  // Qt gets the original event, so a character the filter changed to anything but null is typed
  // unchanged.
  QLineEdit::keyPressEvent(e);
}

void TEdit::keyReleaseEvent(QKeyEvent* e) {
  if (held_.released(e) && consumedBy(OnKeyUp, vkFromEvent(e))) return e->accept();
  QLineEdit::keyReleaseEvent(e);
}

void TEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (OnEnter && isControlFocusChange(e)) guarded(OnEnter);
}

void TEdit::focusOutEvent(QFocusEvent* e) {
  // Without this, a key held while the focus left would still count as pressed on return.
  held_.clear();
  QLineEdit::focusOutEvent(e);
  if (OnExit && isControlFocusChange(e)) guarded(OnExit);
}
