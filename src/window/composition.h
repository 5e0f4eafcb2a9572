// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "toolkit/compose.h"
#include "window/game_colors.h"

// The main window's design: the clock face, the side clocks, the info and take-back panels and
// the settings page, every component in stacking order within its parent.
extern const std::span<const ComponentRow> kForm2Rows;
extern const std::span<const HintRow> kForm2Hints;
extern const std::span<const TimerRow> kForm2Timers;

// Design size and caption of the main window.
inline constexpr int kForm2Left = 399;
inline constexpr int kForm2Top = 67;
inline constexpr int kForm2Width = 888;
inline constexpr int kForm2Height = 774;
inline constexpr TColor kForm2Color = kFormColorIdle;
