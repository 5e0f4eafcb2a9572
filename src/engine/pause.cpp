// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/colors.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "window/announcements.h"
#include "window/game_colors.h"
#include "window/unit_Schach2.h"

// Switches the game between running and paused. Pause_aktiv decides which way the button goes; the
// two timers, the panel colours and the clocks' running state change along with it.
void TForm2::Bt_PauseClick() {
  if (S().Pause_aktiv != 0)
    Pause_Ende();
  else
    Pause_Beginn();
}

void TForm2::Pause_Beginn() {
  // With no move number yet there is no pause, and nothing changes.
  if (S().Zugnummer <= 0) return;
  Time_gesamt->setEnabled(false);
  Timer_zug->setEnabled(false);
  setClocksRunning(false);
  setColor(Pn_Pause, kHeldColor);
  setColor(Pn_gelb, kHeldColor);
  S().Pause_aktiv = 1;
  announce(Pn_Pause, QStringLiteral("Pause: die Uhren stehen"));
  Q_EMIT pausedChanged(true);
}

// Ends a pause without asking whether one is on: the clock timers always start.
void TForm2::Pause_Ende() {
  // Kept before the flag is cleared: without a pause the timers start all the same, but nothing is
  // announced or emitted.
  const bool paused = S().Pause_aktiv != 0;
  Time_gesamt->setEnabled(true);
  Timer_zug->setEnabled(true);
  setClocksRunning(true);
  setColor(Pn_Pause, kRunningColor);
  setColor(Pn_gelb, kGelbDesign);
  S().Pause_aktiv = 0;
  if (!paused) return;
  announce(Pn_Pause, QStringLiteral("Pause beendet: die Uhr läuft"));
  Q_EMIT pausedChanged(false);
}
