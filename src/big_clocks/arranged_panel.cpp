// SPDX-License-Identifier: GPL-3.0-or-later
#include "big_clocks/arranged_panel.h"

#include <QWidget>
#include <algorithm>

#include "toolkit/label.h"

// Lays out a panel's direct children anew and can give the design back. The constructor records
// each child's geometry, font and whether it sizes itself; arrange() and restore() both hand these
// records to put(), so a new layout starts from the design and not from the layout before it.
ArrangedPanel::ArrangedPanel(QWidget* panel) : panel_(panel), size_(panel->size()) {
  for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const auto* label = qobject_cast<const TLabel*>(w);
    parts_.push_back({w, w->geometry(), w->font(), label && label->autoSizing()});
  }
}

void ArrangedPanel::arrange(const QRect& r, const std::vector<Place>& places) {
  if (panel_->geometry() != r) panel_->setGeometry(r);
  arranged_ = true;
  for (const Part& part : parts_) {
    const auto place = std::find_if(places.begin(), places.end(),
                                    [&](const Place& p) { return p.widget == part.widget; });
    // An earlier call may have moved this control, so its design is put back and not merely left
    // alone.
    if (place == places.end()) {
      put(part, part.geometry, part.font);
      continue;
    }
    QFont font = part.font;
    if (place->fontPixels > 0) font.setPixelSize(place->fontPixels);
    put(part, place->box, font);
  }
}

void ArrangedPanel::restore() {
  if (panel_->size() != size_) panel_->resize(size_);
  if (!arranged_) return;
  arranged_ = false;
  for (const Part& part : parts_)
    put(part, part.geometry, part.font);
}

// Only what changes is set: an unchanged font or box costs no new layout or paint.
void ArrangedPanel::put(const Part& part, const QRect& box, const QFont& font) {
  QWidget* w = part.widget;
  if (w->font() != font) w->setFont(font);
  if (part.sizesItself) {
    if (w->pos() != box.topLeft()) w->move(box.topLeft());
    // Needed even at an unchanged position, since a new font or text changes the size.
    w->adjustSize();
  } else if (w->geometry() != box) {
    w->setGeometry(box);
  }
}
