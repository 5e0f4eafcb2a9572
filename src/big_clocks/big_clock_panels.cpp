// SPDX-License-Identifier: GPL-3.0-or-later
#include "big_clocks/big_clock_panels.h"

#include <algorithm>
#include <cmath>

#include "options/options_store.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "window/game_colors.h"
#include "window/unit_Schach2.h"

namespace {
// The design's gap between the clock face and the side panels.
constexpr int kAbstand = 5;
// Shares of a side's room from top to bottom: the used time's panel; in it the Bronstein row; in
// the remaining time's panel its caption row and its increments row. The remaining time takes the
// rest. The used time's box is narrower than the remaining time's, so that whatever the two texts
// are, the remaining time is drawn at least as large.
constexpr double kObenAnteil = 0.26;
constexpr double kBronsteinZeile = 0.18;
constexpr double kTitelZeile = 0.13;
constexpr double kInkrementZeile = 0.10;
constexpr double kGesamtBreite = 0.8;
// A row's text is drawn at this share of the row's height.
constexpr double kSchriftImZeile = 0.7;

int share(int whole, double part) {
  return int(std::lround(whole * part));
}

int rowFont(int row) {
  return std::max(1, share(row, kSchriftImZeile));
}

// The side to move's remaining-time panel, the one that shows the running colour.
TPanel* panelOfSideToMove(TForm2& f) {
  return f.S().Am_Zug == kWeiss ? f.Pn_WeissBig_unten : f.Pn_SchwarzBig_unten;
}
}  // namespace

BigClockPanels::BigClockPanels(TForm2& form, const OptionsStore& options, QObject* parent)
    : QObject(parent), form_(form), options_(options) {
  TForm2& f = form;
  sides_ = {{f.Pn_WeissBig_oben, f.Pn_WeissBig_unten, f.L_weiss_ges1, f.Lb_Bron_Pause1,
             f.Lb_Rest_weiss_gross, f.Label33, f.Lb_akt_Gesamtzeit_PH_weiss_links,
             f.Lb_Inkrprozug_weiss, f.Lb_Inkr_Anz_weiss},
            {f.Pn_SchwarzBig_oben, f.Pn_SchwarzBig_unten, f.L_schwa_ges1, f.Lb_Bron_Pause2,
             f.Lb_Rest_schwarz_gross, f.Label34, f.Lb_akt_Gesamtzeit_PH_schwarz_rechts,
             f.Lb_Inkrprozug_schwarz, f.Lb_Inkr_Anz_schwarz}};
  connect(&options, &OptionsStore::changed, this, [this](const Options& before) {
    if (before.grosseUhren != on()) switched();
  });
  connect(&form, &TForm2::sideClocksPlaced, this, [this](QSize window) {
    if (on()) fit(window);
  });
  connect(&form, &TForm2::pausedChanged, this, &BigClockPanels::pausedChanged);
  connect(&form, &TForm2::newGame, this, &BigClockPanels::unmarkPause);
}

bool BigClockPanels::on() const {
  return options_.on(&Options::grosseUhren);
}

void BigClockPanels::switched() {
  if (!on()) {
    unmarkPause();
    for (ArrangedPanel& p : panels())
      p.restore();
  } else if (form_.S().Pause_aktiv == 1) {
    markPause();
  }
  // Shown in the full-screen view they change at once; elsewhere when that view is laid out.
  if (form_.S().Kleinansicht == 1 || form_.Pn_Haupt->isHidden()) return;
  if (form_.S().Weiss_links == 1)
    form_.Weiss_li();
  else
    form_.Weiss_re();
}

std::vector<ArrangedPanel>& BigClockPanels::panels() {
  if (panels_.empty())
    for (const Side& s : sides_)
      for (TPanel* p : {s.oben, s.unten})
        panels_.emplace_back(p);
  return panels_;
}

// The rooms left and right of the clock face, from the screen's edge to the design's gap, the
// window's whole height.
void BigClockPanels::fit(QSize window) {
  panels();
  const QRect h = form_.Pn_Haupt->geometry();
  const QRect links(0, 0, h.left() - kAbstand, window.height());
  const int rechtsAb = h.right() + 1 + kAbstand;
  const QRect rechts(rechtsAb, 0, window.width() - rechtsAb, window.height());
  const bool weissLinks = form_.S().Weiss_links == 1;
  arrangeSide(sides_[0], weissLinks ? links : rechts);
  arrangeSide(sides_[1], weissLinks ? rechts : links);
}

void BigClockPanels::arrangeSide(const Side& s, const QRect& room) {
  const int w = room.width();
  const int rand = std::max(4, w / 40);
  const int innen = w - 2 * rand;

  const int hoeheOben = share(room.height(), kObenAnteil);
  const int bronstein = share(hoeheOben, kBronsteinZeile);
  const QRect oben(room.x(), room.y(), w, hoeheOben);
  const std::vector<ArrangedPanel::Place> obenPlaces = {
      {s.gesamt, QRect(rand, rand, share(innen, kGesamtBreite), hoeheOben - 2 * rand - bronstein)},
      {s.bronstein, QRect(rand, hoeheOben - rand - bronstein, innen, bronstein),
       rowFont(bronstein)}};

  const int hoeheUnten = room.height() - hoeheOben;
  const int titel = share(hoeheUnten, kTitelZeile);
  const int inkrement = share(hoeheUnten, kInkrementZeile);
  const int inkrementOben = hoeheUnten - rand - inkrement;
  const QRect unten(room.x(), room.y() + hoeheOben, w, hoeheUnten);
  const std::vector<ArrangedPanel::Place> untenPlaces = {
      {s.restTitel, QRect(rand, rand, innen / 2, titel), rowFont(titel)},
      {s.phase, QRect(w / 2, rand, w / 2 - rand, titel)},
      {s.rest, QRect(rand, rand + titel, innen, inkrementOben - rand - titel)},
      {s.inkrement, QRect(rand, inkrementOben, innen / 2, inkrement), rowFont(inkrement)},
      {s.inkrementAnzahl, QRect(w * 106 / 180, inkrementOben, innen / 2, inkrement),
       rowFont(inkrement)}};

  const std::size_t first = s.oben == sides_[0].oben ? 0 : 2;
  panels_[first].arrange(oben, obenPlaces);
  panels_[first + 1].arrange(unten, untenPlaces);
}

void BigClockPanels::pausedChanged(bool paused) {
  if (!paused)
    unmarkPause();
  else if (on())
    markPause();
}

// The side to move's remaining-time panel turns from the running colour to the clock face's pause
// colour, its texts white so that they stay readable on it.
void BigClockPanels::markPause() {
  TPanel* p = panelOfSideToMove(form_);
  if (paused_ || color(p) != kRunningColor) return;
  paused_ = p;
  pausedColor_ = color(p);
  setColor(p, kHeldColor);
  for (TLabel* l : p->findChildren<TLabel*>()) {
    pausedTexts_.push_back({l, fontColor(l)});
    setFontColor(l, clWhite);
  }
}

void BigClockPanels::unmarkPause() {
  if (!paused_) return;
  if (color(paused_) == kHeldColor) setColor(paused_, pausedColor_);
  for (const auto& [label, colour] : pausedTexts_)
    setFontColor(label, colour);
  pausedTexts_.clear();
  paused_ = nullptr;
}
