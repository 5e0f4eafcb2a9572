// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/check_box.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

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

QFont TCheckBox::drawnFont(const QStyleOptionButton& option) const {
  const int room = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).width();
  return caption_.font(font(), text(), room);
}

QFont TCheckBox::drawnFont() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return drawnFont(option);
}

// As the check box paints itself, with the text in the font that fits (its focus frame too); in
// the design's family it is the check box's own painting, with nothing measured.
void TCheckBox::paintEvent(QPaintEvent* e) {
  if (!familySubstituted(font())) return QCheckBox::paintEvent(e);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QFont drawn = drawnFont(option);
  if (drawn == font()) return QCheckBox::paintEvent(e);
  QStylePainter p(this);
  p.setFont(drawn);
  option.fontMetrics = QFontMetrics(drawn);
  p.drawControl(QStyle::CE_CheckBox, option);
}
