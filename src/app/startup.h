// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QApplication;
class Clock;
class TForm1;

// The application's id for the desktop: desktop entry, metadata and icon carry this name.
inline constexpr const char* kApplicationId = "de.zugwacht.Zugwacht";

// Name, version and desktop id of the program; needs no application object yet.
void setProgramIdentity();

// What must be settled before the application object is made: the design is placed in whole
// pixels, so a desktop's text scale below 175 % keeps them whole (1366 x 768 at 150 % would leave
// the settings page 512 of its 712 rows). QT_SCALE_FACTOR_ROUNDING_POLICY still decides.
void prepareApplication();

// Identity, Qt's German texts, icon, style and default font of the application. The Fusion
// style unless the user chose one (-style, QT_STYLE_OVERRIDE).
void initApplication(QApplication& app, bool styleChosenByUser = false);

// The program's two windows in their creation order: the clock, then the hidden test window.
// The clock is shown; the test window never is.
struct Windows {
  Windows();
  ~Windows();
  std::unique_ptr<Clock> clock;
  std::unique_ptr<TForm1> Form1;
};
