// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/narrowed_font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>

bool familySubstituted(const QFont& f) {
  static QHash<QString, bool> substituted;
  const auto it = substituted.constFind(f.family());
  if (it != substituted.cend()) return *it;
  const bool other = QFontInfo(f).family() != f.family();
  substituted.insert(f.family(), other);
  return other;
}

namespace {
// The caption is laid out on one line; its advance is the width the style centres or aligns in
// its room and clips to it.
bool fits(const QFont& f, const QString& caption, int room) {
  return QFontMetrics(f).horizontalAdvance(caption) <= room;
}

QFont narrowed(const QFont& own, const QString& caption, int room) {
  const int px = own.pixelSize();
  if (caption.isEmpty() || px <= 1 || fits(own, caption, room)) return own;
  QFont f = own;
  for (int smaller = px - 1; smaller >= 1; --smaller) {
    f.setPixelSize(smaller);
    if (fits(f, caption, room)) break;
  }
  return f;
}
}  // namespace

QFont NarrowedCaption::font(const QFont& own, const QString& caption, int room) const {
  if (!familySubstituted(own)) return own;
  if (caption != caption_ || room != room_ || own != own_) {
    own_ = own;
    caption_ = caption;
    room_ = room;
    drawn_ = narrowed(own, caption, room);
  }
  return drawn_;
}
