// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The clock's numbers are signed 32-bit integers that wrap around like the machine's, without
// the undefined behaviour of signed overflow in C++.
inline std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline std::int32_t wrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
