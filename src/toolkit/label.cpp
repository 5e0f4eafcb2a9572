// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/label.h"

#include <QFontMetrics>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>

#include "toolkit/boxes.h"
#include "toolkit/colors.h"
#include "toolkit/digit_shape.h"

namespace {
QFont withPixelSize(QFont f, int px) {
  f.setPixelSize(px);
  return f;
}

// True when every text of one shape gets the same fit, px, in a box this high. The fit depends
// on the text's width alone (its height is the font's): at px, and at px + 1 unless that size
// is too high for the box whatever the text.
bool shapeDecidesFit(const QFont& font, int px, int boxHeight) {
  const QFont above = withPixelSize(font, px + 1);
  return digitWidthsAlike(withPixelSize(font, px)) &&
         (QFontMetrics(above).height() > boxHeight || digitWidthsAlike(above));
}

// Fitted pixel sizes by text shape, box and font: the same for every text of that shape.
QHash<QString, int>& shapeFits() {
  static QHash<QString, int> fits;
  return fits;
}
}  // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMargin(0);
}

void TLabel::setText(const QString& text) {
  const QString old = QLabel::text();
  if (text == old) return;
  const bool keepSize = autoSize_ && sameShape(old, text) && boundsAlike();
  QLabel::setText(text);
  if (autoSize_ && !keepSize) adjustSize();
}

bool TLabel::boundsAlike() const {
  if (boundsAlike_ < 0) boundsAlike_ = digitBoundsAlike(font()) ? 1 : 0;
  return boundsAlike_ == 1;
}

void TLabel::setFill(bool on) {
  fill_ = on;
  update();
}

QString TLabel::fitCacheKey(const QString& shape) const {
  if (fontKey_.isEmpty()) fontKey_ = withPixelSize(font(), 1).key();
  return shape + QLatin1Char('|') + QString::number(width()) + QLatin1Char('x') +
         QString::number(height()) + QLatin1Char('|') + fontKey_;
}

int TLabel::fittedPixelSize() const {
  const QString t = text();
  if (t == fittedFor_ && size() == fittedBox_ && fittedPx_ > 0) return fittedPx_;
  const QString shape = digitShape(t);
  const QString key = shape.isEmpty() ? QString() : fitCacheKey(shape);
  int px = key.isEmpty() ? 0 : shapeFits().value(key);
  if (px == 0) {
    px = fitText(t);
    if (!key.isEmpty() && shapeDecidesFit(font(), px, height())) shapeFits().insert(key, px);
  }
  fittedFor_ = t;
  fittedBox_ = size();
  if (px != fittedPx_) fittedFont_ = withPixelSize(font(), px);
  fittedPx_ = px;
  lastFittedPx_ = px;
  return px;
}

// Largest pixel height (at least 1, at most twice the box height) whose text fits the box.
// Width and height grow in proportion to the pixel size, so one measurement nearly finds it;
// the neighbours then settle it.
int TLabel::fitText(const QString& t) const {
  const int cap = qMax(2, height() * 2);
  const auto fits = [&](int px) {
    const QFontMetrics fm(withPixelSize(font(), px));
    return fm.horizontalAdvance(t) <= width() && fm.height() <= height();
  };
  const int guess = qBound(1, lastFittedPx_ > 0 ? lastFittedPx_ : height() * 7 / 8, cap);
  const QFontMetrics fm(withPixelSize(font(), guess));
  const int advance = fm.horizontalAdvance(t);
  int px = qMin(advance > 0 ? int(qint64(width()) * guess / advance) : cap,
                int(qint64(height()) * guess / qMax(1, fm.height())));
  px = qBound(1, px, cap);
  if (px == guess ? advance <= width() && fm.height() <= height() : fits(px)) {
    while (px < cap && fits(px + 1))
      ++px;
  } else {
    do {
      --px;
    } while (px > 1 && !fits(px));
    px = qMax(1, px);
  }
  return px;
}

bool TLabel::event(QEvent* e) {
  if (e->type() == QEvent::DynamicPropertyChange) {
    // A new colour: with one the label covers its box.
    const TColor c = color(this);
    background_ = c == clNone ? QColor() : toQColor(c);
    setAttribute(Qt::WA_OpaquePaintEvent, background_.isValid());
  } else if (e->type() == QEvent::FontChange) {
    fontKey_.clear();
    boundsAlike_ = -1;
    fittedPx_ = 0;
  }
  return QLabel::event(e);
}

void TLabel::paintEvent(QPaintEvent* e) {
  if (background_.isValid()) {
    QPainter p(this);
    p.fillRect(rect(), background_);
  }
  if (fill_)
    paintFitted();
  else
    QLabel::paintEvent(e);
}

void TLabel::paintFitted() {
  const QString t = text();
  if (t.isEmpty()) return;
  fittedPixelSize();
  QPainter p(this);
  p.setFont(fittedFont_);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, t);
}

void TLabel::mousePressEvent(QMouseEvent* e) {
  e->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (OnClick && rect().contains(e->position().toPoint())) guarded(OnClick);
}
