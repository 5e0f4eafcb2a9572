#pragma once

#include "toolkit/colors.h"

// Colours the clock paints to show its state.
inline constexpr TColor kFormColorIdle = 0x0F0F29;  // after a reset
inline constexpr TColor kFormColorWhiteToMove = 0x3C0608;
inline constexpr TColor kFormColorBlackToMove = 0x210506;
inline constexpr TColor kGelbDesign = 0x8CEFEF;  // frame of the faces after a pause
inline constexpr TColor kBronsteinIdle = 0x97D297;
