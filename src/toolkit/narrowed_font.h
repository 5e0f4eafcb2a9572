// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

// True when fontconfig draws the font in another family than the one asked for, as where the
// design's family is not installed.
bool familySubstituted(const QFont& f);

// The font a control's caption is drawn in, given the room the style leaves it: the control's own
// font; in another family than the design's, whose texts are wider, the largest smaller size at
// which the whole caption fits. The design's family is never measured: its captions keep their
// font. One per control, which remembers its last answer.
class NarrowedCaption final {
 public:
  QFont font(const QFont& own, const QString& caption, int room) const;

 private:
  mutable QFont own_;
  mutable QString caption_;
  mutable int room_ = -1;
  mutable QFont drawn_;
};
