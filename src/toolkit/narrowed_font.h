// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QStyle>

class QStyleOptionButton;
class QWidget;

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
  // The font of the caption of W, a push button or a check box whose style option is OPTION: the
  // room is what W's style leaves the caption's sub-element CONTENTS.
  QFont font(const QWidget& w, const QStyleOptionButton& option, QStyle::SubElement contents) const;
  // Paints W as its style draws CONTROL with OPTION, the caption in the font of font(W, OPTION,
  // CONTENTS). Where that is W's own font it paints nothing and returns false: W then paints
  // itself as Qt does.
  bool paint(QWidget& w, QStyleOptionButton option, QStyle::ControlElement control,
             QStyle::SubElement contents) const;

 private:
  mutable QFont own_;
  mutable QString caption_;
  mutable int room_ = -1;
  mutable QFont drawn_;
};
