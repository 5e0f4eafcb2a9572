// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/memo.h"

#include <QMouseEvent>

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QStringList TMemo::lines() const {
  return toPlainText().split(QLatin1Char('\n'));
}

void TMemo::setLines(const QStringList& lines) {
  setPlainText(lines.join(QLatin1Char('\n')));
}

// A press on a memo is the memo's: it must never reach the window's own mouse handler.
void TMemo::mousePressEvent(QMouseEvent* e) {
  QPlainTextEdit::mousePressEvent(e);
  e->accept();
}
