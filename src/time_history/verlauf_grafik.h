// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

#include "core/zeitverlauf.h"

// The chart of a game's time: above, both remaining times after each move as lines; below, the
// time each move took as bars; over the move number, with German axis titles and a legend. Drawn
// with QPainter: a plot area in a middle grey on which both White's light and Black's dark marks
// stand out, in the desktop's colours around it.
class VerlaufGrafik final : public QWidget {
  Q_OBJECT

 public:
  VerlaufGrafik(const VerlaufReihen& reihen, QWidget* parent);

  // The values the chart shows.
  const VerlaufReihen& reihen() const { return reihen_; }
  // The axis titles: the move number's, the remaining times', the move times'.
  static QStringList achsentitel();
  // The legend's entries, in the order of the series: White's time and remaining time, Black's.
  static QStringList legende();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  VerlaufReihen reihen_;
};
