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
