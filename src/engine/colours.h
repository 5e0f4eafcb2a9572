// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/colors.h"

// Colours the clock paints to show its state, as #RRGGBB.
inline constexpr TColor kFormColorIdle = fromRgb(0x290F0F);  // the design's, and after a reset
inline constexpr TColor kFormColorWhiteToMove = fromRgb(0x08063C);
inline constexpr TColor kFormColorBlackToMove = fromRgb(0x060521);
inline constexpr TColor kGelbDesign = fromRgb(0xEFEF8C);  // frame of the faces, again after a pause
inline constexpr TColor kBronsteinIdle = fromRgb(0x97D297);
inline constexpr TColor kSanduhrIdle = fromRgb(0xBFFF36);  // the hourglass field once read
inline constexpr TColor kTimeUsedUpColor = clRed;          // side panels of a used-up time
