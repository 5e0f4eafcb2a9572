// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/colors.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <QVariant>
#include <QWidget>

namespace {
const char* const kColorProperty = "lclColor";
const char* const kFontColorProperty = "lclFontColor";

bool usesBaseRole(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

// What a new background colour changes: the surface its children leave uncovered. A child
// with a colour of its own that covers its box looks the same on any background.
QRegion uncoveredSurface(const QWidget* w) {
  QRegion region(w->rect());
  for (const QObject* child : w->children()) {
    const auto* c = qobject_cast<const QWidget*>(child);
    if (c && !c->isWindow() && c->isVisible() && c->testAttribute(Qt::WA_OpaquePaintEvent) &&
        color(c) != clNone)
      region -= c->geometry();
  }
  return region;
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
  // Text fields take it as their base colour. Everything else paints its own background from
  // the property: a palette would be handed down to every child on each change of colour.
  if (usesBaseRole(w)) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, toQColor(c));
    w->setPalette(p);
  } else {
    w->update(uncoveredSurface(w));
  }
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

void paintBackground(QPainter& p, const QWidget* w) {
  const TColor c = color(w);
  if (c != clNone) p.fillRect(w->rect(), toQColor(c));
}
