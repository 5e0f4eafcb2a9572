// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>
#include <vector>

#include "big_clocks/scaled_panel.h"

class OptionsStore;
class TForm2;

// The option "Große Uhren": the full-screen view shows each side's two large panels as large as
// the room beside the clock face allows. Off, they keep the design's size, exactly.
class BigClockPanels final : public QObject {
  Q_OBJECT

 public:
  BigClockPanels(TForm2& form, const OptionsStore& options, QObject* parent);

 private:
  bool on() const;
  void switched();
  // Fits the side clocks to a full-screen window of this size.
  void fit(QSize window);
  std::vector<ScaledPanel>& panels();

  TForm2& form_;
  const OptionsStore& options_;
  std::vector<ScaledPanel> panels_;  // read from the design when first used
};
