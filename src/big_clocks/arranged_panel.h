// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <vector>

class QWidget;

// A panel whose controls are placed anew: each gets a box and a font height of its own. The
// design is read when the object is made and given back exactly by restore().
class ArrangedPanel {
 public:
  explicit ArrangedPanel(QWidget* panel);

  // Where a control goes. A label that sizes itself stands at the box's top left and takes the
  // size its text needs; every other control takes the box. `fontPixels` 0 keeps the design's
  // font (a fill label fits its text to its box whatever its font's height).
  struct Place {
    QWidget* widget;
    QRect box;
    int fontPixels = 0;
  };

  // The panel at `r`, its controls at `places`; a control not named there keeps its design.
  void arrange(const QRect& r, const std::vector<Place>& places);
  // The design size and contents; the panel stays where it stands.
  void restore();

 private:
  struct Part {
    QWidget* widget;
    QRect geometry;
    QFont font;
    bool sizesItself;  // a label whose size follows its text
  };

  void put(const Part& part, const QRect& box, const QFont& font);

  QWidget* panel_;
  QSize size_;
  std::vector<Part> parts_;
  bool arranged_ = false;
};
