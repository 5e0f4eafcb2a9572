// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/phase.h"

#include "core/int32.h"
#include "core/spielstand.h"

namespace {
constexpr std::int32_t kAfterLastPhase = 999;
}  // namespace

std::int32_t phaseOfMove(std::int32_t n, std::int32_t z1, std::int32_t z2, std::int32_t z3,
                         std::int32_t current) {
  const std::int32_t end2 = wrapAdd(z1, z2);
  const std::int32_t end3 = wrapAdd(end2, z3);
  std::int32_t phase = current;
  if (n <= z1) phase = 1;
  if (z1 < n && n <= end2) phase = 2;
  if (end2 < n && n <= end3) phase = 3;
  if (n > end3) phase = kAllPhasesDone;
  return phase;
}

std::int32_t incrementOf(const Spielstand& s, std::int32_t phase) {
  switch (phase) {
    case 1:
      return s.Inkrement_Ph1;
    case 2:
      return s.Inkrement_Ph2;
    case 3:
      return s.Inkrement_Ph3;
    default:
      return 0;
  }
}

void credit(std::int32_t& rest, std::int32_t& erlaubt, std::int32_t seconds) {
  rest = wrapAdd(rest, seconds);
  erlaubt = wrapAdd(erlaubt, seconds);
}

void grantPhaseTime(const Spielstand& s, std::int32_t n, bool carry2, bool carry3,
                    std::int32_t& rest, std::int32_t& erlaubt) {
  const std::int32_t end1 = s.Zuege_Ph1;
  const std::int32_t end2 = wrapAdd(end1, s.Zuege_Ph2);
  const std::int32_t end3 = wrapAdd(end2, s.Zuege_Ph3);
  if (n == 1) rest = erlaubt = s.Zeit_Ph1;
  if (n == wrapAdd(end1, 1)) {
    if (carry2)
      credit(rest, erlaubt, s.Zeit_Ph2);
    else
      rest = erlaubt = s.Zeit_Ph2;
  }
  if (n == wrapAdd(end2, 1)) {
    if (carry3)
      credit(rest, erlaubt, s.Zeit_Ph3);
    else
      rest = erlaubt = s.Zeit_Ph3;
  }
  if (n > end3) rest = erlaubt = kAfterLastPhase;
}
