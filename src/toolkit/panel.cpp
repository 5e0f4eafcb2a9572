// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "toolkit/colors.h"

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
}

void TPanel::setCaption(const QString& text) {
  if (text == caption_) return;
  caption_ = text;
  update();
}

// A new colour arrives as a property; with one the panel fills its box.
bool TPanel::event(QEvent* e) {
  if (e->type() == QEvent::DynamicPropertyChange) {
    const TColor c = color(this);
    background_ = c == clNone ? QColor() : toQColor(c);
    setAttribute(Qt::WA_OpaquePaintEvent, background_.isValid());
  }
  return QFrame::event(e);
}

void TPanel::paintEvent(QPaintEvent* e) {
  {
    QPainter p(this);
    if (background_.isValid()) p.fillRect(rect(), background_);
    if (!caption_.isEmpty()) p.drawText(contentsRect(), Qt::AlignCenter, caption_);
  }
  QFrame::paintEvent(e);
}

// A press on a panel is the panel's: it must never reach the window's own mouse handler.
void TPanel::mousePressEvent(QMouseEvent* e) {
  e->accept();
}
