// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

struct Spielstand;

// A game has three phases, numbered from 1; after the last one the phase is kAllPhasesDone.
inline constexpr std::int32_t kPhaseCount = 3;
inline constexpr std::int32_t kAllPhasesDone = kPhaseCount + 1;

// A phase with its own time, moves and increment: 1 to kPhaseCount.
constexpr bool isPlayingPhase(std::int32_t phase) {
  return phase >= 1 && phase <= kPhaseCount;
}

// Phase of move number n with the phase move counts z1, z2, z3: 1 to 3, or kAllPhasesDone once
// all phases are passed. The tests run in order and a later one overrides an earlier one; if none
// holds, the current phase stays. Sums wrap like the clock's 32-bit integers.
std::int32_t phaseOfMove(std::int32_t n, std::int32_t z1, std::int32_t z2, std::int32_t z3,
                         std::int32_t current);

// The increment of phase 1 to 3; none after the last phase or in any other. White's, and
// Black's too where Black plays White's control.
std::int32_t incrementOf(const Spielstand& s, std::int32_t phase);
// SIDE's increment of phase 1 to 3 (Black's own where it has one); none in any other phase.
std::int32_t incrementOf(const Spielstand& s, std::int32_t side, std::int32_t phase);
// SIDE's time of phase 1 to 3; none in any other phase.
std::int32_t phaseTimeOf(const Spielstand& s, std::int32_t side, std::int32_t phase);

// Adds seconds to a side's remaining time and to its allowance, wrapping.
void credit(std::int32_t& rest, std::int32_t& erlaubt, std::int32_t seconds);

// Time and allowance of SIDE at the start of its own move n: the first move, the first move of
// phase 2 or 3 (added with carry-over, else set), or a move after the last phase (999), from
// SIDE's own phase times. Other moves leave both as they are.
void grantPhaseTime(const Spielstand& s, std::int32_t side, std::int32_t n, bool carry2,
                    bool carry3, std::int32_t& rest, std::int32_t& erlaubt);
// The same with White's phase times, which are Black's too where Black plays White's control.
void grantPhaseTime(const Spielstand& s, std::int32_t n, bool carry2, bool carry3,
                    std::int32_t& rest, std::int32_t& erlaubt);
