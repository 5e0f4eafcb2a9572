// SPDX-License-Identifier: GPL-3.0-or-later
#include "big_clocks/big_clock_panels.h"

#include <algorithm>

#include "options/options_store.h"
#include "toolkit/panel.h"
#include "window/unit_Schach2.h"

BigClockPanels::BigClockPanels(TForm2& form, const OptionsStore& options, QObject* parent)
    : QObject(parent), form_(form), options_(options) {
  connect(&options, &OptionsStore::changed, this, [this](const Options& before) {
    if (before.grosseUhren != on()) switched();
  });
  connect(&form, &TForm2::sideClocksPlaced, this, [this](QSize window) {
    if (on()) fit(window);
  });
}

bool BigClockPanels::on() const {
  return options_.on(&Options::grosseUhren);
}

void BigClockPanels::switched() {
  if (!on())
    for (ScaledPanel& p : panels())
      p.restore();
  // Shown in the full-screen view they change at once; elsewhere when that view is laid out.
  if (form_.S().Kleinansicht == 1 || form_.Pn_Haupt->isHidden()) return;
  if (form_.S().Weiss_links == 1)
    form_.Weiss_li();
  else
    form_.Weiss_re();
}

std::vector<ScaledPanel>& BigClockPanels::panels() {
  if (panels_.empty())
    for (QWidget* p : {form_.Pn_WeissBig_oben, form_.Pn_WeissBig_unten, form_.Pn_SchwarzBig_oben,
                       form_.Pn_SchwarzBig_unten})
      panels_.emplace_back(p);
  return panels_;
}

// Each side's two large panels scaled up as one, by the largest factor with which both pairs fit
// beside the clock face (keeping the design's 5-pixel gap) and into the window's height, and
// centred in the room on their side. Never below the design size.
void BigClockPanels::fit(QSize window) {
  std::vector<ScaledPanel>& p = panels();
  const QSize oben = p[0].designSize();
  const QSize paar(oben.width(), oben.height() + p[1].designSize().height());
  const QRect h = form_.Pn_Haupt->geometry();
  constexpr int kAbstand = 5;
  const QRect links(0, 0, h.left() - kAbstand, window.height());
  const int rechtsAb = h.right() + 1 + kAbstand;
  const QRect rechts(rechtsAb, 0, window.width() - rechtsAb, window.height());
  const double faktor =
      std::max(1.0, std::min({double(std::min(links.width(), rechts.width())) / paar.width(),
                              double(window.height()) / paar.height()}));
  const int breite = scaledEdge(paar.width(), faktor);
  const int hoeheOben = scaledEdge(oben.height(), faktor);
  const int hoehe = scaledEdge(paar.height(), faktor);
  const auto platzieren = [&](ScaledPanel& o, ScaledPanel& u, const QRect& raum) {
    const QPoint at(raum.x() + (raum.width() - breite) / 2, raum.y() + (raum.height() - hoehe) / 2);
    o.place(QRect(at, QSize(breite, hoeheOben)), faktor);
    u.place(QRect(at + QPoint(0, hoeheOben), QSize(breite, hoehe - hoeheOben)), faktor);
  };
  const bool weissLinks = form_.S().Weiss_links == 1;
  platzieren(p[0], p[1], weissLinks ? links : rechts);
  platzieren(p[2], p[3], weissLinks ? rechts : links);
}
