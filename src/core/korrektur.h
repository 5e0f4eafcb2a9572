// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <cstdint>

#include "core/spielstand.h"

// An arbiter's correction in a pause: both remaining times and the move number as they shall be.
struct Korrektur {
  std::int32_t restWeiss = 0;
  std::int32_t restSchwarz = 0;
  std::int32_t zugnummer = 0;
};

// The largest move number a record holds exactly.
inline constexpr std::int32_t kHoechsteZugnummer = 99999;

// What the correction changes, as the new values for the history ("W 25:00", "S 1:02:00",
// "Zug 14"); short, so that a line with all three fits the take-back list; the state before is
// the line above it. Empty where it changes nothing.
QStringList korrekturAenderungen(const Spielstand& s, const Korrektur& k);

// Applies the correction. The completed moves of both sides follow the move number, so that they
// keep their relation, and the game phase follows it too (not in hourglass mode, which has none).
void korrekturAnwenden(Spielstand& s, const Korrektur& k);
