// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <cstdint>

#include "core/low_time.h"

class TForm2;

// Tells a screen reader once per side when its remaining time falls to its low-time mark, by the
// rule the low-time tone follows, whether tones are on or not: a blind player hears what a
// sighted one sees on the clock.
class LowTimeNotice final : public QObject {
  Q_OBJECT

 public:
  LowTimeNotice(TForm2& form, QObject* parent);

 private:
  void tick(std::int32_t side, std::int32_t before, std::int32_t after, std::int32_t allowance);

  TForm2& form_;
  LowTimeTold told_;  // a new game tells both sides afresh
};
