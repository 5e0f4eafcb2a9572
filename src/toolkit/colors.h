// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class QColor;
class QWidget;

// Colours are held as the clock's own colour values, 0x00BBGGRR (blue in the high byte),
// and converted to Qt only here.
using TColor = std::uint32_t;

inline constexpr TColor clNone = 0x1FFFFFFF;  // "no colour assigned": the platform's default
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clMedGray = 0xA4A0A0;

// A colour written as #RRGGBB (0xRRGGBB) in the clock's own byte order.
constexpr TColor fromRgb(std::uint32_t rgb) {
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

// The clock's own colours, each named once for what it shows.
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

QColor toQColor(TColor c);
TColor fromQColor(const QColor& c);

// Background colour of a control. A label shows its parent through it until a colour is set.
// Panels, labels and windows paint it themselves (paintBackground in their paint event).
void setColor(QWidget* w, TColor c);
TColor color(const QWidget* w);  // clNone while no colour was assigned
class QPainter;
void paintBackground(QPainter& p, const QWidget* w);

void setFontColor(QWidget* w, TColor c);
TColor fontColor(const QWidget* w);
