// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/tone.h"

// The low-time mark of a side: a tenth of its allowance (the time granted for the phase with
// the increments so far, or the container size in hourglass mode), at least 10 and at most 60
// seconds.
constexpr std::int32_t lowTimeMark(std::int32_t allowance) {
  return std::clamp<std::int32_t>(allowance / 10, 10, 60);
}

// Whether a side has heard its low-time tone since its time was last above the mark.
struct LowTimeTold {
  bool weiss = false;
  bool schwarz = false;
};

// The tone, if any, of one tick that took the remaining time of the side whose clock runs
// from BEFORE to AFTER. A time above the mark before the tick (an increment, a new phase, a
// take-back, a new game has lifted it) lets the low-time tone sound again; it sounds once when
// the time falls to the mark, and the time-up tone when it reaches zero.
std::optional<Tone> toneOfTick(bool& told, std::int32_t before, std::int32_t after,
                               std::int32_t allowance);
