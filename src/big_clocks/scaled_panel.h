// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

// A panel shown at a multiple of its design size: every control in it keeps its place, its size
// and its font height in proportion, so that a fill label fills its larger box as it fills the
// small one. The design is read when the object is made and given back exactly by restore().
class ScaledPanel {
 public:
  explicit ScaledPanel(QWidget* panel);

  QSize designSize() const { return size_; }
  // The panel at `r`, its contents at `factor` times their design.
  void place(const QRect& r, double factor);
  // The design size and contents; the panel stays where it stands.
  void restore();

 private:
  struct Part {
    QWidget* widget;
    QRect geometry;
    QFont font;
    bool sizesItself;  // a label whose size follows its text
  };

  void scaleContents(double factor);

  QWidget* panel_;
  QSize size_;
  std::vector<Part> parts_;
  double factor_ = 1.0;
};

// Where a length of the design ends at `factor` times its size: rounded down, so that a scaled
// whole never outgrows the room it was fitted to.
int scaledEdge(int designEdge, double factor);
