// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/timer.h"
#include "window/unit_Schach2.h"

namespace {
// Every tick counts as one second, so shorter intervals make the clock run faster.
void setSpeed(TForm2& f, int clockMs, int lockMs) {
  f.Time_gesamt->setInterval(clockMs);
  f.Timer_zug->setInterval(clockMs);
  f.Timer_rot_Zugpause->setInterval(lockMs);
}
}  // namespace

void TForm2::Normalzeit() {
  setSpeed(*this, 1000, 800);
}
void TForm2::Schnell_() {
  setSpeed(*this, 100, 100);
}
void TForm2::Rasend_Schnell() {
  setSpeed(*this, 25, 25);
}
void TForm2::Zugfolge__schnell() {
  Timer_Zugfolge->setEnabled(true);
}
void TForm2::Zugfolge___schnell_aus() {
  Timer_Zugfolge->setEnabled(false);
}

// Automatic moves press the standard switch directly, in every mode.
void TForm2::Timer_ZugfolgeTimer() {
  Start_Button();
}
