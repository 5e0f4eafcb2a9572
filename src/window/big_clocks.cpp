// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/big_clocks.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "window/unit_Schach2.h"

int scaledEdge(int designEdge, double factor) {
  return int(std::floor(designEdge * factor + 1e-9));
}

namespace {
QRect scaledRect(const QRect& r, double factor) {
  const int left = scaledEdge(r.x(), factor);
  const int top = scaledEdge(r.y(), factor);
  return QRect(left, top, scaledEdge(r.x() + r.width(), factor) - left,
               scaledEdge(r.y() + r.height(), factor) - top);
}

QFont scaledFont(QFont f, double factor) {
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

// --- the option "Große Uhren" of TForm2 ---

void TForm2::grosseUhrenSwitched() {
  if (!options().grosseUhren)
    for (ScaledPanel& p : grosseUhrenPanels())
      p.restore();
  // Shown in the full-screen view they change at once; elsewhere when that view is laid out.
  if (S().Kleinansicht == 1 || Pn_Haupt->isHidden()) return;
  if (S().Weiss_links == 1)
    Weiss_li();
  else
    Weiss_re();
}

std::vector<ScaledPanel>& TForm2::grosseUhrenPanels() {
  if (grosseUhrenPanels_.empty())
    for (QWidget* p :
         {Pn_WeissBig_oben, Pn_WeissBig_unten, Pn_SchwarzBig_oben, Pn_SchwarzBig_unten})
      grosseUhrenPanels_.emplace_back(p);
  return grosseUhrenPanels_;
}

// Each side's two large panels scaled up as one, by the largest factor with which both pairs fit
// beside the clock face (keeping the design's 5-pixel gap) and into the window's height, and
// centred in the room on their side. Never below the design size.
void TForm2::Grosse_Uhren_einpassen(QSize Fenster) {
  if (!options().grosseUhren) return;
  std::vector<ScaledPanel>& panels = grosseUhrenPanels();
  const QSize oben = panels[0].designSize();
  const QSize paar(oben.width(), oben.height() + panels[1].designSize().height());
  const QRect h = Pn_Haupt->geometry();
  constexpr int kAbstand = 5;
  const QRect links(0, 0, h.left() - kAbstand, Fenster.height());
  const int rechtsAb = h.right() + 1 + kAbstand;
  const QRect rechts(rechtsAb, 0, Fenster.width() - rechtsAb, Fenster.height());
  const double faktor =
      std::max(1.0, std::min({double(std::min(links.width(), rechts.width())) / paar.width(),
                              double(Fenster.height()) / paar.height()}));
  const int breite = scaledEdge(paar.width(), faktor);
  const int hoeheOben = scaledEdge(oben.height(), faktor);
  const int hoehe = scaledEdge(paar.height(), faktor);
  const auto platzieren = [&](ScaledPanel& o, ScaledPanel& u, const QRect& raum) {
    const QPoint at(raum.x() + (raum.width() - breite) / 2, raum.y() + (raum.height() - hoehe) / 2);
    o.place(QRect(at, QSize(breite, hoeheOben)), faktor);
    u.place(QRect(at + QPoint(0, hoeheOben), QSize(breite, hoehe - hoeheOben)), faktor);
  };
  const bool weissLinks = S().Weiss_links == 1;
  platzieren(panels[0], panels[1], weissLinks ? links : rechts);
  platzieren(panels[2], panels[3], weissLinks ? rechts : links);
}

// After the side routines placed the pairs by their size beside the clock face.
void TForm2::grosseUhrenNachfuehren() {
  if (options().grosseUhren && S().Kleinansicht == 0 && !Pn_Haupt->isHidden())
    Grosse_Uhren_einpassen(size());
}
