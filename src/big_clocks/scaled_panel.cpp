// SPDX-License-Identifier: GPL-3.0-or-later
#include "big_clocks/scaled_panel.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "toolkit/label.h"

// Shows a panel's direct children at a multiple of their recorded design. place() rescales the
// contents only when the factor changes, and restore() uses factor 1.0, which takes the recorded
// values without any rounding. The small addend here makes up for floating point: 100 * 1.15 comes
// out just under 115 and would otherwise be rounded down to 114.
int scaledEdge(int designEdge, double factor) {
  return int(std::floor(designEdge * factor + 1e-9));
}

namespace {
QRect scaledRect(const QRect& r, double factor) {
  const int left = scaledEdge(r.x(), factor);
  const int top = scaledEdge(r.y(), factor);
  // The size is the distance between the scaled edges, so controls that touch in the design still
  // touch: at 1.5, x 3 and width 3 give edges 4 and 9, thus width 5.
  return QRect(left, top, scaledEdge(r.x() + r.width(), factor) - left,
               scaledEdge(r.y() + r.height(), factor) - top);
}

QFont scaledFont(QFont f, double factor) {
  // Qt reports a pixel size of -1 for a font set in points.
  if (f.pixelSize() > 0)
    f.setPixelSize(std::max(1, int(std::lround(f.pixelSize() * factor))));
  else if (f.pointSizeF() > 0)
    f.setPointSizeF(f.pointSizeF() * factor);
  return f;
}
}  // namespace

ScaledPanel::ScaledPanel(QWidget* panel) : panel_(panel), size_(panel->size()) {
  for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const auto* label = qobject_cast<const TLabel*>(w);
    parts_.push_back({w, w->geometry(), w->font(), label && label->autoSizing()});
  }
}

void ScaledPanel::place(const QRect& r, double factor) {
  if (panel_->geometry() != r) panel_->setGeometry(r);
  if (factor != factor_) scaleContents(factor);
}

void ScaledPanel::restore() {
  if (panel_->size() != size_) panel_->resize(size_);
  if (factor_ != 1.0) scaleContents(1.0);
}

void ScaledPanel::scaleContents(double factor) {
  factor_ = factor;
  const bool design = factor == 1.0;
  for (const Part& p : parts_) {
    p.widget->setFont(design ? p.font : scaledFont(p.font, factor));
    const QRect g = design ? p.geometry : scaledRect(p.geometry, factor);
    if (p.sizesItself) {
      p.widget->move(g.topLeft());
      p.widget->adjustSize();
    } else {
      p.widget->setGeometry(g);
    }
  }
}
