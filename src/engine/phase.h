#pragma once

#include <cstdint>

// Phase of move number n with the phase move counts z1, z2, z3: 1 to 3, or 4 once all phases
// are passed. The tests run in order and a later one overrides an earlier one; if none holds,
// the current phase stays. Sums wrap like the clock's 32-bit integers.
std::int32_t phaseOfMove(std::int32_t n, std::int32_t z1, std::int32_t z2, std::int32_t z3,
                         std::int32_t current);
