// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/low_time.h"

// Picks the tone of one tick; told carries over from call to call. An allowance of 300 gives the
// mark 30: 31 to 30 sounds KnappeZeit, 30 to 29 nothing more.
std::optional<Tone> toneOfTick(bool& told, std::int32_t before, std::int32_t after,
                               std::int32_t allowance) {
  const std::int32_t mark = lowTimeMark(allowance);
  if (before > mark) told = false;
  if (after >= before) return std::nullopt;  // the clock stood still (a Bronstein delay)
  if (before > 0 && after <= 0) {
    told = true;
    return Tone::Zeitablauf;
  }
  if (after <= mark && after > 0 && !told) {
    told = true;
    return Tone::KnappeZeit;
  }
  return std::nullopt;
}
