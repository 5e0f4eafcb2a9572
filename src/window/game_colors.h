// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/colors.h"

// The game's colours, each named once for what it shows: the window's states and sides.
// The toolkit below knows colour values and the system's colour names only.
inline constexpr TColor kFormColorIdle = fromRgb(0x290F0F);  // the design's, and after a reset
inline constexpr TColor kFormColorWhiteToMove = fromRgb(0x08063C);
inline constexpr TColor kFormColorBlackToMove = fromRgb(0x060521);
inline constexpr TColor kGelbDesign = fromRgb(0xEFEF8C);  // frame of the faces, again after a pause
inline constexpr TColor kBronsteinIdle = fromRgb(0x97D297);
inline constexpr TColor kSanduhrIdle = fromRgb(0xBFFF36);  // the hourglass field once read
inline constexpr TColor kTitleGreen = fromRgb(0xC9E66F);  // the title field and the hourglass panel
inline constexpr TColor kMoveTimeWarning = fromRgb(0xFF4A00);  // the per-move time warnings
// White's and Black's panels where they show neither a turn nor a used-up time.
inline constexpr TColor kWhiteSideColor = clWhite;
inline constexpr TColor kBlackSideColor = clSilver;
// The states: what runs (the side to move, the phase under way, the clock out of pause), what
// is held (the side waiting, the switch lock, a pause, a running Bronstein delay), what is
// ready (both sides before the first move, the phases not under way, the switch free again, the
// settings fields), an alarm (a used-up time, every phase done) and what is being edited.
inline constexpr TColor kRunningColor = clLime;
inline constexpr TColor kHeldColor = clRed;
inline constexpr TColor kReadyColor = clYellow;
inline constexpr TColor kAlarmColor = clRed;
inline constexpr TColor kEditingColor = clRed;
// The per-move time of the side to move and of the other side.
inline constexpr TColor kMoverTextColor = clBlue;
inline constexpr TColor kOtherTextColor = clGray;
