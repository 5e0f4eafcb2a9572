// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <cstdint>

#include "core/low_time.h"

class OptionsStore;
class TForm2;

// The option "Töne bei knapper Zeit und Zeitablauf": a tone when the remaining time of the side
// whose clock runs falls to its low-time mark, another when it runs out. Switched on, Qt
// Multimedia is loaded; no tick waits for a tone. Where there is no sound device the player is
// told once, over the clock and never while a clock runs.
class LowTimeTones final : public QObject {
  Q_OBJECT

 public:
  LowTimeTones(TForm2& form, const OptionsStore& options, QObject* parent);
  ~LowTimeTones() override;
  // The start's questions are answered: what waited for them may be told now.
  void startDone();

 private:
  bool on() const;
  void tick(std::int32_t side, std::int32_t before, std::int32_t after, std::int32_t allowance);
  void noDevice();
  void tellNoDevice();

  TForm2& form_;
  const OptionsStore& options_;
  LowTimeTold told_;  // a new game warns both sides afresh
  bool started_ = false;
  bool noDeviceWaits_ = false;  // to be told at the next moment no clock runs
};
