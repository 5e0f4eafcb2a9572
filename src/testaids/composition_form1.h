// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "toolkit/compose.h"

// The developer's test window: a time field and the fixed-width field tests, every component
// in stacking order.
extern const std::span<const ComponentRow> kForm1Rows;

// Design place and size of the test window.
inline constexpr int kForm1Left = 793;
inline constexpr int kForm1Top = 210;
inline constexpr int kForm1Width = 653;
inline constexpr int kForm1Height = 469;
