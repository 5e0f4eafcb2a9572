// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/button.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyleOptionButton>

#include "toolkit/boxes.h"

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

namespace {
bool isReturn(const QKeyEvent* e) {
  return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// The same key event, as Space.
QKeyEvent asSpace(const QKeyEvent* e) {
  return QKeyEvent(e->type(), Qt::Key_Space, e->modifiers(), QStringLiteral(" "),
                   e->isAutoRepeat());
}
}  // namespace

// Arrow keys stay with the button, whose key-up handler may act on them; Qt would move the
// focus on the key press already. Return and Enter click the focused button, as every desktop
// does (Qt only inside dialogs): exactly as Space does, pressed while held and a click when it
// comes up, so that a held key neither repeats the click nor runs on into whatever has the
// focus after it.
void TButton::keyPressEvent(QKeyEvent* e) {
  held_.pressed(e);
  switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      return e->accept();
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      QKeyEvent space = asSpace(e);
      QPushButton::keyPressEvent(&space);
      return e->accept();
    }
    default:
      QPushButton::keyPressEvent(e);
  }
}

// The release of a Return whose press went elsewhere (to a box that it answered) does nothing.
void TButton::keyReleaseEvent(QKeyEvent* e) {
  const bool pressedHere = held_.released(e);
  if (pressedHere && consumedBy(OnKeyUp, vkFromEvent(e))) return e->accept();
  if (isReturn(e)) {
    QKeyEvent space = asSpace(e);
    if (pressedHere) QPushButton::keyReleaseEvent(&space);
    return e->accept();
  }
  QPushButton::keyReleaseEvent(e);
}

QStyleOptionButton TButton::styleOption() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return option;
}

QFont TButton::drawnFont() const {
  return caption_.font(*this, styleOption(), QStyle::SE_PushButtonContents);
}

// As the push button paints itself, with the caption in the font that fits; in the design's
// family it is the push button's own painting, with nothing measured.
void TButton::paintEvent(QPaintEvent* e) {
  if (!familySubstituted(font()) ||
      !caption_.paint(*this, styleOption(), QStyle::CE_PushButton, QStyle::SE_PushButtonContents))
    QPushButton::paintEvent(e);
}
