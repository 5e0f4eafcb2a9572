// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/check_box.h"

#include <QKeyEvent>
#include <QStyleOptionButton>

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

QStyleOptionButton TCheckBox::styleOption() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return option;
}

QFont TCheckBox::drawnFont() const {
  return caption_.font(*this, styleOption(), QStyle::SE_CheckBoxContents);
}

// As the check box paints itself, with the text in the font that fits (its focus frame too); in
// the design's family it is the check box's own painting, with nothing measured.
void TCheckBox::paintEvent(QPaintEvent* e) {
  if (!familySubstituted(font()) ||
      !caption_.paint(*this, styleOption(), QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents))
    QCheckBox::paintEvent(e);
}
