// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <utility>
#include <vector>

#include "big_clocks/arranged_panel.h"
#include "toolkit/colors.h"

class OptionsStore;
class TForm2;
class TLabel;
class TPanel;

// The option "Große Uhren": in the full-screen view each side's two large panels fill the room
// beside the clock face, the remaining time (the number a player watches across the table) the
// largest figure in it; a pause shows on them in the clock face's pause colour. Off, they keep
// the design's size and colours, exactly.
class BigClockPanels final : public QObject {
  Q_OBJECT

 public:
  BigClockPanels(TForm2& form, const OptionsStore& options, QObject* parent);

  // One side's large panels and the controls in them.
  struct Side {
    TPanel* oben;   // the used time
    TPanel* unten;  // the remaining time
    TLabel* gesamt;
    TLabel* bronstein;
    TLabel* rest;
    TLabel* restTitel;
    TLabel* phase;
    TLabel* inkrement;
    TLabel* inkrementAnzahl;
  };

 private:
  bool on() const;
  void switched();
  // Fills both sides' rooms beside the clock face in a full-screen window of this size.
  void fit(QSize window);
  void arrangeSide(const Side& side, const QRect& room);
  std::vector<ArrangedPanel>& panels();
  void pausedChanged(bool paused);
  void markPause();
  void unmarkPause();

  TForm2& form_;
  const OptionsStore& options_;
  std::vector<Side> sides_;
  std::vector<ArrangedPanel> panels_;  // read from the design when first used
  // The side to move's remaining-time panel while a pause shows on it, with what it showed.
  QPointer<TPanel> paused_;
  TColor pausedColor_ = clNone;
  std::vector<std::pair<TLabel*, TColor>> pausedTexts_;
};
