#include "toolkit/colors.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace {
const char* const kColorProperty = "lclColor";
const char* const kFontColorProperty = "lclFontColor";

bool usesBaseRole(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}
}  // namespace

QColor toQColor(TColor c) {
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TColor fromQColor(const QColor& c) {
  return TColor(c.red()) | (TColor(c.green()) << 8) | (TColor(c.blue()) << 16);
}

void setColor(QWidget* w, TColor c) {
  const QVariant old = w->property(kColorProperty);
  if (old.isValid() && old.toUInt() == c) return;
  w->setProperty(kColorProperty, c);
  QPalette p = w->palette();
  const QColor q = toQColor(c);
  if (usesBaseRole(w)) {
    p.setColor(QPalette::Base, q);
  } else {
    p.setColor(QPalette::Window, q);
    w->setAutoFillBackground(true);
  }
  w->setPalette(p);
}

TColor color(const QWidget* w) {
  const QVariant v = w->property(kColorProperty);
  return v.isValid() ? TColor(v.toUInt()) : clNone;
}

void setFontColor(QWidget* w, TColor c) {
  const QVariant old = w->property(kFontColorProperty);
  if (old.isValid() && old.toUInt() == c) return;
  w->setProperty(kFontColorProperty, c);
  QPalette p = w->palette();
  const QColor q = toQColor(c);
  p.setColor(QPalette::WindowText, q);
  p.setColor(QPalette::Text, q);
  p.setColor(QPalette::ButtonText, q);
  w->setPalette(p);
}

TColor fontColor(const QWidget* w) {
  const QVariant v = w->property(kFontColorProperty);
  return v.isValid() ? TColor(v.toUInt()) : clBlack;
}
