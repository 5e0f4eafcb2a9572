// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/narrowed_font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QStyleOptionButton>
#include <QStylePainter>

// Shrinks a button's caption to its room when the font's family was replaced by another. The
// family check is remembered per family name for the whole program, while each NarrowedCaption
// keeps its last answer. paint() asks font(), which takes the room from the style and searches for
// a size only when its inputs change.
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
  // A font sized in points has a pixelSize of -1 and is returned as it is.
  if (caption.isEmpty() || px <= 1 || fits(own, caption, room)) return own;
  QFont f = own;
  // Tries one pixel less each time: if 14 and 13 are too wide and 12 fits, 12 is used. When
  // nothing fits, f ends at 1.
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

QFont NarrowedCaption::font(const QWidget& w, const QStyleOptionButton& option,
                            QStyle::SubElement contents) const {
  const int room = w.style()->subElementRect(contents, &option, &w).width();
  return font(w.font(), option.text, room);
}

bool NarrowedCaption::paint(QWidget& w, QStyleOptionButton option, QStyle::ControlElement control,
                            QStyle::SubElement contents) const {
  const QFont drawn = font(w, option, contents);
  // Decided before a painter is opened on w, as the caller paints w itself after false.
  if (drawn == w.font()) return false;
  QStylePainter p(&w);
  p.setFont(drawn);
  // The style may measure the caption with the option's metrics, so they must match the drawn
  // font.
  option.fontMetrics = QFontMetrics(drawn);
  p.drawControl(control, option);
  return true;
}
