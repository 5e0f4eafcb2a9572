// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/phase.h"

#include "core/int32.h"
#include "core/spielstand.h"

namespace {
// Finds the phase a move number falls in and grants a side its time where a new phase begins. Both
// go by cumulative ends: phases of 40, 20 and 10 moves end at moves 40, 60 and 70. Times and
// increments come through tables of member pointers, indexed by side and phase.
constexpr std::int32_t kAfterLastPhase = 999;

using Setting = std::int32_t Spielstand::*;
constexpr Setting kZeit[2][kPhaseCount] = {
    {&Spielstand::Zeit_Ph1, &Spielstand::Zeit_Ph2, &Spielstand::Zeit_Ph3},
    {&Spielstand::Zeit_Ph1_schwarz, &Spielstand::Zeit_Ph2_schwarz, &Spielstand::Zeit_Ph3_schwarz}};
constexpr Setting kInkrement[2][kPhaseCount] = {
    {&Spielstand::Inkrement_Ph1, &Spielstand::Inkrement_Ph2, &Spielstand::Inkrement_Ph3},
    {&Spielstand::Inkrement_Ph1_schwarz, &Spielstand::Inkrement_Ph2_schwarz,
     &Spielstand::Inkrement_Ph3_schwarz}};

// SIDE's value of a playing phase from one of the tables above, else none.
std::int32_t ofPhase(const Spielstand& s, const Setting (&table)[2][kPhaseCount], std::int32_t side,
                     std::int32_t phase) {
  // The index phase - 1 below relies on this test; a side other than kSchwarz reads White's row.
  if (!isPlayingPhase(phase)) return 0;
  return s.*table[side == kSchwarz ? 1 : 0][phase - 1];
}
}  // namespace

std::int32_t phaseOfMove(std::int32_t n, std::int32_t z1, std::int32_t z2, std::int32_t z3,
                         std::int32_t current) {
  const std::int32_t end2 = wrapAdd(z1, z2);
  const std::int32_t end3 = wrapAdd(end2, z3);
  std::int32_t phase = current;
  if (n <= z1) phase = 1;
  // A phase of no moves is passed over: with ends 40, 40 and 60 move 41 goes to phase 3.
  if (z1 < n && n <= end2) phase = 2;
  if (end2 < n && n <= end3) phase = 3;
  if (n > end3) phase = kAllPhasesDone;
  return phase;
}

std::int32_t incrementOf(const Spielstand& s, std::int32_t phase) {
  return incrementOf(s, kWeiss, phase);
}

std::int32_t incrementOf(const Spielstand& s, std::int32_t side, std::int32_t phase) {
  return ofPhase(s, kInkrement, side, phase);
}

std::int32_t phaseTimeOf(const Spielstand& s, std::int32_t side, std::int32_t phase) {
  return ofPhase(s, kZeit, side, phase);
}

void credit(std::int32_t& rest, std::int32_t& erlaubt, std::int32_t seconds) {
  rest = wrapAdd(rest, seconds);
  erlaubt = wrapAdd(erlaubt, seconds);
}

void grantPhaseTime(const Spielstand& s, std::int32_t side, std::int32_t n, bool carry2,
                    bool carry3, std::int32_t& rest, std::int32_t& erlaubt) {
  const std::int32_t end1 = s.Zuege_Ph1;
  const std::int32_t end2 = wrapAdd(end1, s.Zuege_Ph2);
  const std::int32_t end3 = wrapAdd(end2, s.Zuege_Ph3);
  if (n == 1) rest = erlaubt = phaseTimeOf(s, side, 1);
  // The tests do not exclude one another: where phase 2 has no moves, the same n is granted phase
  // 2 and then phase 3, so their order counts. With 300 seconds left and 1200 new ones, carrying
  // gives 1500, not carrying 1200.
  if (n == wrapAdd(end1, 1)) {
    if (carry2)
      credit(rest, erlaubt, phaseTimeOf(s, side, 2));
    else
      rest = erlaubt = phaseTimeOf(s, side, 2);
  }
  if (n == wrapAdd(end2, 1)) {
    if (carry3)
      credit(rest, erlaubt, phaseTimeOf(s, side, 3));
    else
      rest = erlaubt = phaseTimeOf(s, side, 3);
  }
  // Holds for every move past the last end, and replaces a time granted just above.
  if (n > end3) rest = erlaubt = kAfterLastPhase;
}

void grantPhaseTime(const Spielstand& s, std::int32_t n, bool carry2, bool carry3,
                    std::int32_t& rest, std::int32_t& erlaubt) {
  grantPhaseTime(s, kWeiss, n, carry2, carry3, rest, erlaubt);
}
