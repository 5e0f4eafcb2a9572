/*
 * Compares a move number with running totals of the phase counts to pick its phase.
 */
#include "engine/phase.h"

#include "engine/int32.h"

std::int32_t phaseOfMove(std::int32_t n, std::int32_t z1, std::int32_t z2, std::int32_t z3,
                         std::int32_t current) {
  // Counts 40, 20 and 10 give the ends 40, 60 and 70, so move 41 is in phase 2.
  const std::int32_t end2 = wrapAdd(z1, z2);
  const std::int32_t end3 = wrapAdd(end2, z3);
  std::int32_t phase = current;
  if (n <= z1) phase = 1;
  if (z1 < n && n <= end2) phase = 2;
  if (end2 < n && n <= end3) phase = 3;
  if (n > end3) phase = 4;
  return phase;
}
