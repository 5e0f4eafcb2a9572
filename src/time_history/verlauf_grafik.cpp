// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_history/verlauf_grafik.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>

#include "core/time_text.h"

namespace {
// The plot area: a middle grey on which White's white and Black's black both stand out, on a
// light desktop as on a dark one.
const QColor kFlaeche(0x8E, 0x99, 0xA4);
const QColor kGitter(0xA8, 0xB2, 0xBC);
const QColor kRand(0x20, 0x20, 0x20);
constexpr int kAbstand = 6;

// A value range drawn onto a pixel range.
struct Achse {
  double lo = 0;
  double hi = 1;
  double p0 = 0;
  double p1 = 1;
  // Linear and without clamping: a value outside the range lands outside the pixels. lo and hi
  // must differ, or this divides by zero. With 0 to 600 on pixels 228 to 51, 300 gives 139.5.
  double at(double v) const { return p0 + (v - lo) * (p1 - p0) / (hi - lo); }
};

// The smallest of STUFEN that divides SPANNE into at most HOECHSTENS steps; else the largest
// multiple of the last that does.
std::int64_t schritt(std::int64_t spanne, int hoechstens, std::span<const std::int64_t> stufen) {
  // STUFEN must be ascending and not empty, as the first fit wins. The division drops the
  // remainder: for 500 seconds and at most 4 steps, 60 gives 8 and 120 gives 4, so 120 is taken.
  for (std::int64_t s : stufen)
    if (spanne / s <= hoechstens) return s;
  const std::int64_t letzte = stufen.back();
  // For 36000 seconds and at most 4 steps, 7200 fits 5 times; 5 / 4 + 1 = 2 makes the step 14400.
  return letzte * (spanne / letzte / hoechstens + 1);
}

constexpr std::int64_t kZeitstufen[] = {1,   2,   5,   10,  15,   30,   60,
                                        120, 300, 600, 900, 1800, 3600, 7200};
constexpr std::int64_t kZugstufen[] = {1, 2, 5, 10, 20, 25, 50, 100};

// Seconds from LO to HI (HI at least one step above LO), rounded out to whole steps.
struct Zeitskala {
  std::int64_t lo = 0;
  std::int64_t hi = 0;
  std::int64_t schritt = 1;
};
// For -20 to 500 the span of 520 gives a step of 120, and the scale runs from -120 to 600. Integer
// division rounds towards zero, so one step less one is added first to round away from it. If both
// values are 0, the step is 1 and the scale 0 to 1, which keeps the axis from having no length.
Zeitskala zeitskala(std::int64_t kleinster, std::int64_t groesster) {
  Zeitskala z;
  z.schritt = schritt(std::max<std::int64_t>(groesster - kleinster, 1), 4, kZeitstufen);
  z.lo = kleinster >= 0 ? 0 : -((-kleinster + z.schritt - 1) / z.schritt) * z.schritt;
  z.hi = std::max<std::int64_t>((groesster + z.schritt - 1) / z.schritt, 1) * z.schritt;
  if (z.hi <= z.lo) z.hi = z.lo + z.schritt;
  return z;
}

template <class F>
void jedeMarke(const Zeitskala& z, F f) {
  for (std::int64_t v = z.lo; v <= z.hi; v += z.schritt)
    f(v);
}

QString marke(std::int64_t sekunden) {
  return secondsToTimeText(std::int32_t(sekunden));
}

// Only widens lo and hi, so their starting values take part: a start at 0 keeps 0 in the range,
// and a start at the opposite extremes stays inverted if no series has a point.
void alleWerte(const QList<VerlaufPunkt>& reihe, std::int64_t& lo, std::int64_t& hi,
               bool sekunden) {
  for (const VerlaufPunkt& p : reihe) {
    const std::int64_t v = sekunden ? p.sekunden : p.zug;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
}

// One plot: its area, the value axis and the scale's marks with grid lines.
struct Feld {
  QRect flaeche;
  Zeitskala skala;
  Achse y;
};

// Pixels count downwards, so the lowest value belongs to the bottom edge and the highest to the
// top.
Feld feld(const QRect& flaeche, const Zeitskala& skala) {
  return {
      flaeche, skala,
      Achse{double(skala.lo), double(skala.hi), double(flaeche.bottom()), double(flaeche.top())}};
}

void zeichneFeld(QPainter& p, const Feld& f, const Achse& x, const QList<std::int64_t>& zuege,
                 const QColor& text, const QString& titel) {
  p.fillRect(f.flaeche, kFlaeche);
  p.setPen(QPen(kGitter, 1));
  for (std::int64_t z : zuege)
    p.drawLine(QPointF(x.at(double(z)), f.flaeche.top()),
               QPointF(x.at(double(z)), f.flaeche.bottom()));
  const QFontMetrics fm = p.fontMetrics();
  jedeMarke(f.skala, [&](std::int64_t v) {
    const double y = f.y.at(double(v));
    p.setPen(QPen(v == 0 ? kRand : kGitter, 1));
    p.drawLine(QPointF(f.flaeche.left(), y), QPointF(f.flaeche.right(), y));
    p.setPen(text);
    const QString m = marke(v);
    p.drawText(
        QPointF(f.flaeche.left() - kAbstand - fm.horizontalAdvance(m), y + fm.ascent() / 2.0 - 1),
        m);
  });
  p.setPen(QPen(kRand, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(f.flaeche.adjusted(0, 0, -1, -1));
  // The value axis's title stands above the plot, where it reads without turning the head.
  p.setPen(text);
  p.drawText(QPointF(f.flaeche.left(), f.flaeche.top() - kAbstand / 2.0 - fm.descent()), titel);
}

// A remaining time's line; White's white with a dark edge, so that it shows on any ground.
void zeichneLinie(QPainter& p, const QList<VerlaufPunkt>& reihe, const Achse& x, const Achse& y,
                  bool weiss) {
  QPainterPath pfad;
  for (qsizetype i = 0; i < reihe.size(); ++i) {
    const QPointF pt(x.at(reihe[i].zug), y.at(reihe[i].sekunden));
    if (i == 0)
      pfad.moveTo(pt);
    else
      pfad.lineTo(pt);
  }
  p.setBrush(Qt::NoBrush);
  // The dark stroke must come first: the white one, 2 pixels narrower, leaves a pixel of it on
  // either side.
  if (weiss) {
    p.setPen(QPen(kRand, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(pfad);
  }
  p.setPen(QPen(weiss ? Qt::white : Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(pfad);
  // Dots on top of the line: with a single point the path draws nothing, and the dot alone shows
  // the value.
  for (const VerlaufPunkt& pt : reihe) {
    p.setPen(QPen(kRand, 1));
    p.setBrush(weiss ? Qt::white : Qt::black);
    p.drawEllipse(QPointF(x.at(pt.zug), y.at(pt.sekunden)), 2.5, 2.5);
  }
}

// A move time's bars: White's in the left half of the move's place, Black's in the right.
void zeichneBalken(QPainter& p, const QList<VerlaufPunkt>& reihe, const Achse& x, const Achse& y,
                   bool weiss) {
  p.setPen(QPen(kRand, 1));
  p.setBrush(weiss ? Qt::white : Qt::black);
  // The difference between two neighbouring moves is the width of one move's place. At 50 pixels
  // each bar is 20 wide, White's and Black's meet in the middle and 10 pixels stay free before the
  // next move; very long games still get 1 pixel.
  const double breite = std::max(1.0, (x.at(1) - x.at(0)) * 0.4);
  for (const VerlaufPunkt& pt : reihe) {
    const double mitte = x.at(pt.zug);
    const double links = weiss ? mitte - breite : mitte;
    p.drawRect(QRectF(QPointF(links, y.at(pt.sekunden)), QPointF(links + breite, y.at(0))));
  }
}

void zeichneLegende(QPainter& p, QPoint ort, const QColor& text) {
  const QFontMetrics fm = p.fontMetrics();
  const QStringList eintraege = VerlaufGrafik::legende();
  int xpos = ort.x();
  for (int i = 0; i < eintraege.size(); ++i) {
    // Tied to the order in legende(): the first two entries are White's, and each side's time,
    // drawn as a bar, precedes its remaining time, drawn as a line.
    const bool weiss = i < 2;
    const bool balken = i % 2 == 0;
    const QRect zeichen(xpos, ort.y() + (fm.height() - 10) / 2, 20, 10);
    p.setPen(QPen(kRand, 1));
    p.setBrush(weiss ? Qt::white : Qt::black);
    if (balken) {
      p.drawRect(zeichen.adjusted(5, 0, -5, -1));
    } else {
      const int y = zeichen.center().y();
      if (weiss) {
        p.setPen(QPen(kRand, 4));
        p.drawLine(zeichen.left(), y, zeichen.right(), y);
      }
      p.setPen(QPen(weiss ? Qt::white : Qt::black, 2));
      p.drawLine(zeichen.left(), y, zeichen.right(), y);
    }
    p.setPen(text);
    p.drawText(QPoint(zeichen.right() + kAbstand, ort.y() + fm.ascent()), eintraege[i]);
    xpos = zeichen.right() + kAbstand + fm.horizontalAdvance(eintraege[i]) + 3 * kAbstand;
  }
}
}  // namespace

VerlaufGrafik::VerlaufGrafik(const VerlaufReihen& reihen, QWidget* parent)
    : QWidget(parent), reihen_(reihen) {
  setObjectName(QStringLiteral("Gr_Verlauf"));
  setAccessibleName(QStringLiteral("Grafik: Zeit und Restzeit je Zug"));
  setAccessibleDescription(legende().join(QStringLiteral(", ")) + QStringLiteral(" über dem Zug"));
}

QStringList VerlaufGrafik::achsentitel() {
  return {QStringLiteral("Zug"), QStringLiteral("Restzeit nach dem Zug"),
          QStringLiteral("Zeit für den Zug")};
}

QStringList VerlaufGrafik::legende() {
  return {QStringLiteral("Weiß: Zeit"), QStringLiteral("Weiß: Rest"),
          QStringLiteral("Schwarz: Zeit"), QStringLiteral("Schwarz: Rest")};
}

QSize VerlaufGrafik::sizeHint() const {
  return {760, 420};
}

QSize VerlaufGrafik::minimumSizeHint() const {
  return {480, 300};
}

void VerlaufGrafik::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), palette().window());
  const QColor text = palette().color(QPalette::WindowText);
  const QFontMetrics fm = p.fontMetrics();
  const QStringList titel = achsentitel();

  // Inverted start values: they stay so only if all four series are empty, which the test below
  // relies on.
  std::int64_t zugLo = std::numeric_limits<std::int64_t>::max();
  std::int64_t zugHi = std::numeric_limits<std::int64_t>::min();
  std::int64_t restLo = 0, restHi = 0, zeitLo = 0, zeitHi = 0;
  for (const auto* r :
       {&reihen_.zeitWeiss, &reihen_.zeitSchwarz, &reihen_.restWeiss, &reihen_.restSchwarz})
    alleWerte(*r, zugLo, zugHi, false);
  if (zugLo > zugHi) {
    p.setPen(text);
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Noch kein Zug"));
    return;
  }
  alleWerte(reihen_.restWeiss, restLo, restHi, true);
  alleWerte(reihen_.restSchwarz, restLo, restHi, true);
  alleWerte(reihen_.zeitWeiss, zeitLo, zeitHi, true);
  alleWerte(reihen_.zeitSchwarz, zeitLo, zeitHi, true);
  const Zeitskala restSkala = zeitskala(restLo, restHi);
  const Zeitskala zeitSkala = zeitskala(zeitLo, zeitHi);

  // The widest mark of both scales sets one left edge, so that a move stands at the same place in
  // both plots.
  int markenBreite = 0;
  for (const Zeitskala* z : {&restSkala, &zeitSkala})
    jedeMarke(*z, [&](std::int64_t v) {
      markenBreite = std::max(markenBreite, fm.horizontalAdvance(marke(v)));
    });
  // From the top: the legend, the remaining times' title and plot, the move times' title and
  // plot, the move numbers and the move number's title.
  const int zeile = fm.height() + kAbstand;
  const int links = markenBreite + 2 * kAbstand;
  const int breite = std::max(width() - links - 2 * kAbstand, 10);
  // Five rows of text: two above the upper plot, one between, two below. At height 420 and rows of
  // 22 pixels, 298 remain, 178 for the upper plot and 120 for the lower; the minimum keeps a plot
  // in a tiny window.
  const int hoehe = std::max(height() - 5 * zeile - 2 * kAbstand, 20);
  const int hoeheOben = hoehe * 3 / 5;
  const int obenRest = kAbstand + 2 * zeile;
  const Feld restFeld = feld(QRect(links, obenRest, breite, hoeheOben), restSkala);
  const Feld zeitFeld =
      feld(QRect(links, obenRest + hoeheOben + zeile, breite, hoehe - hoeheOben), zeitSkala);

  // Half a move of margin on either side makes room for the outer bars, and gives a game of one
  // move an axis with a length.
  const Achse x{double(zugLo) - 0.5, double(zugHi) + 0.5, double(links), double(links + breite)};
  // About one number per 50 pixels: 40 moves on 600 pixels allow 12, so the step is 5.
  const std::int64_t zugSchritt = schritt(zugHi - zugLo + 1, std::max(breite / 50, 1), kZugstufen);
  QList<std::int64_t> zuege;
  // Starts at the first multiple of the step not below zugLo: from move 1 with step 5 that is 5.
  for (std::int64_t z = (zugLo + zugSchritt - 1) / zugSchritt * zugSchritt; z <= zugHi;
       z += zugSchritt)
    zuege.append(z);

  zeichneLegende(p, QPoint(links, kAbstand), text);
  zeichneFeld(p, restFeld, x, zuege, text, titel[1]);
  zeichneFeld(p, zeitFeld, x, zuege, text, titel[2]);
  p.save();
  // Clipping keeps thick lines and dots at the edge from running over the marks. The second call
  // replaces the first clip, and restore() lifts it for the numbers below.
  p.setClipRect(restFeld.flaeche);
  zeichneLinie(p, reihen_.restWeiss, x, restFeld.y, true);
  zeichneLinie(p, reihen_.restSchwarz, x, restFeld.y, false);
  p.setClipRect(zeitFeld.flaeche);
  zeichneBalken(p, reihen_.zeitWeiss, x, zeitFeld.y, true);
  zeichneBalken(p, reihen_.zeitSchwarz, x, zeitFeld.y, false);
  p.restore();

  p.setPen(text);
  const int markenY = zeitFeld.flaeche.bottom() + kAbstand + fm.ascent();
  for (std::int64_t z : zuege) {
    const QString m = QString::number(z);
    p.drawText(QPointF(x.at(double(z)) - fm.horizontalAdvance(m) / 2.0, markenY), m);
  }
  p.drawText(
      QPointF(links + (breite - fm.horizontalAdvance(titel[0])) / 2.0, markenY + fm.height()),
      titel[0]);
}
