// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/int32.h"
#include "core/phase.h"
#include "toolkit/boxes.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/colors.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "window/game_colors.h"
#include "window/unit_Schach2.h"

void TForm2::BtStartClick() {
  if (S().Sanduhr_aktiv != 0)
    Start_Butt_Sanduhr();
  else
    Start_Button();
  Bt_Zeitvorgaben->setEnabled(false);
}

// The standard switch: a press that the lock or a pause lets through hands the move over.
void TForm2::Start_Button() {
  Spielstand& s = S();
  if (acceptSwitchPress()) {
    if (s.Am_Zug == 0) s.Am_Zug = kSchwarz;
    s.Am_Zug = s.Am_Zug == kSchwarz ? kWeiss : kSchwarz;
    startClocks();
    if (s.Am_Zug == kWeiss)
      switchToWhite();
    else
      switchToBlack();
    // Each side's increment of the phase, its own where Black has a control of its own.
    const auto inc = [&s](std::int32_t side) {
      return s.Spielphase == kAllPhasesDone ? QStringLiteral("--")
                                            : QString::number(incrementOf(s, side, s.Spielphase));
    };
    Lb_Inkr_Anz_weiss->setText(inc(kWeiss));
    Lb_Inkr_Anz_schwarz->setText(inc(kSchwarz));
    showMoveCounters();
    Zeiten_inString_zur_Laufzeit_Auswerten_Anzeigen();
  }
  Gesamtstring_bauen_u_Listboxen_eintragen();
}

// Black has completed a move, or the game starts.
void TForm2::switchToWhite() {
  Spielstand& s = S();
  s.Zugnummer = wrapAdd(s.Zugnummer, 1);
  const std::int32_t n = s.Zugnummer;
  s.Spielphase = phaseOfMove(n, s.Zuege_Ph1, s.Zuege_Ph2, s.Zuege_Ph3, s.Spielphase);
  if (n == 1)
    s.Erlaubt_schwarz = s.Rest_schwarz =
        wrapSub(phaseTimeOf(s, kSchwarz, 1), incrementOf(s, kSchwarz, 1));
  else
    s.Zuege_schwarz = wrapAdd(s.Zuege_schwarz, 1);
  showSideToMove(kWeiss);
  Lb_maxzug->setText(QStringLiteral("--"));
  // Black's increment for the move just completed is that of the new move's phase.
  if (isPlayingPhase(s.Spielphase)) {
    const TLabel* const counts[] = {Lb_Zue_Ph1, Lb_Zue_Ph2, Lb_Zue_Ph3};
    Lb_maxzug->setText(counts[s.Spielphase - 1]->text());
    credit(s.Rest_schwarz, s.Erlaubt_schwarz, incrementOf(s, kSchwarz, s.Spielphase));
  }
  grantPhaseTime(s, kWeiss, n, Chk_Dat_Ph1->isChecked(), Chk_Dat_Ph2->isChecked(), s.Rest_weiss,
                 s.Erlaubt_weiss);
}

// White has completed a move.
void TForm2::switchToBlack() {
  Spielstand& s = S();
  s.Zuege_weiss = wrapAdd(s.Zuege_weiss, 1);
  showSideToMove(kSchwarz);
  // White's increment is that of the phase of the move White has just completed.
  if (isPlayingPhase(s.Spielphase))
    credit(s.Rest_weiss, s.Erlaubt_weiss, incrementOf(s, kWeiss, s.Spielphase));
  grantPhaseTime(s, kSchwarz, s.Zugnummer, Chk_Dat_Ph1->isChecked(), Chk_Dat_Ph2->isChecked(),
                 s.Rest_schwarz, s.Erlaubt_schwarz);
}

// The steps every press of start goes through before a switch. A press during the lock is
// refused; a press during a pause sets the lock and only ends the pause.
bool TForm2::acceptSwitchPress() {
  if (S().Zugsperre == 1) return false;
  S().Zugsperre = 1;  // the lock: one press must not count twice
  setColor(Pn_gelb, kHeldColor);
  BtStart->setEnabled(false);
  Timer_rot_Zugpause->setEnabled(true);
  if (S().Pause_aktiv == 1) {
    ShowMessage(QStringLiteral("Die Pause wird ohne Zugwechsel beendet!"));
    Pause_Ende();
    return false;
  }
  return true;
}

// Game time runs on without a new period; the per-move time starts a fresh one; a Bronstein
// delay holds both clocks first.
void TForm2::startClocks() {
  Time_gesamt->setEnabled(true);
  Timer_zug->setEnabled(false);
  Timer_zug->setEnabled(true);
  setClocksRunning(true);
  S().Bronstein_Rest = S().Bronstein_Zeit;
  if (S().Bronstein_Rest > 0) Timer_Bronstein->setEnabled(true);
}

// Colours and captions that show who is to move; the mover's per-move time starts at 0.
void TForm2::showSideToMove(std::int32_t side) {
  const bool white = side == kWeiss;
  S().Am_Zug = side;
  setFormColor(white ? kFormColorWhiteToMove : kFormColorBlackToMove);
  setFontColor(Lb_Spielzeit_aktuell_proZug_weiss, white ? kMoverTextColor : kOtherTextColor);
  setFontColor(Lb_Spielzeit_aktuell_proZug_schwarz, white ? kOtherTextColor : kMoverTextColor);
  (white ? S().Zugzeit_weiss : S().Zugzeit_schwarz) = 0;
  BtStart->setText(startCaption(side));
  setColor(Pn_W, white ? kRunningColor : kHeldColor);
  setColor(Pn_S, white ? kHeldColor : kRunningColor);
  setColor(Pn_WeissBig_unten, white ? kRunningColor : kWhiteSideColor);
  setColor(Pn_SchwarzBig_unten, white ? kBlackSideColor : kRunningColor);
}

void TForm2::showMoveCounters() {
  Lb_Zuege_gross->setText(QString::number(S().Zugnummer));
  Lb_Zuege_weiss->setText(QString::number(S().Zuege_weiss));
  Lb_Zuege_schwarz->setText(QString::number(S().Zuege_schwarz));
}

void TForm2::setClocksRunning(bool running) {
  if (running == clocksRunning_) return;
  clocksRunning_ = running;
  Q_EMIT clocksRunningChanged(running);
}

void TForm2::Timer_rot_ZugpauseTimer() {
  setColor(Pn_gelb, kReadyColor);
  BtStart->setEnabled(true);
  Timer_rot_Zugpause->setEnabled(false);
  S().Zugsperre = 0;
}
