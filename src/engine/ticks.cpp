// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/int32.h"
#include "core/phase.h"
#include "toolkit/colors.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "window/announcements.h"
#include "window/game_colors.h"
#include "window/parking.h"
#include "window/unit_Schach2.h"

namespace {
const QString kTimeUsedUp = QStringLiteral(":-(");

// A remaining time that this tick took to zero or below is told once, when it happens.
void announceTimeUsedUp(TLabel* rest, std::int32_t before, std::int32_t after, const char* side) {
  // Both values are needed to catch the crossing: 1 to 0 is announced, 0 to -1 is not.
  if (before > 0 && after <= 0)
    announce(rest, QString::fromUtf8(side) + QStringLiteral(": Zeit abgelaufen"));
}
}  // namespace

// One tick of game time, charged to the side to move unless a Bronstein delay runs.
void TForm2::Time_gesamtTimer() {
  Spielstand& s = S();
  // Copies from before the change; the announcements and the ticked signal compare them with the
  // new values.
  const std::int32_t restWeiss = s.Rest_weiss;
  const std::int32_t restSchwarz = s.Rest_schwarz;
  // The game's duration also counts the ticks of a Bronstein delay, which are charged to neither
  // side, so the two side totals can add up to less.
  s.Spieldauer = wrapAdd(s.Spieldauer, 1);
  if (s.Bronstein_Rest <= 0) {
    if (s.Am_Zug == kWeiss) {
      s.Gesamt_weiss = wrapAdd(s.Gesamt_weiss, 1);
      s.Rest_weiss = wrapSub(s.Rest_weiss, 1);
      // In hourglass mode the tick moves across and the sum stays the same: 300 and 300 become 299
      // and 301.
      if (s.Sanduhr_aktiv == 1) s.Rest_schwarz = wrapAdd(s.Rest_schwarz, 1);
    }
    if (s.Am_Zug == kSchwarz) {
      s.Gesamt_schwarz = wrapAdd(s.Gesamt_schwarz, 1);
      s.Rest_schwarz = wrapSub(s.Rest_schwarz, 1);
      if (s.Sanduhr_aktiv == 1) s.Rest_weiss = wrapAdd(s.Rest_weiss, 1);
    }
  }
  Zeiten_inString_zur_Laufzeit_Auswerten_Anzeigen();
  Farbwarnung_anzeigen();
  // The labels are already rewritten here, so the announcement is made on a label that shows the
  // used-up text.
  announceTimeUsedUp(Lb_Restzeit_weiss_klein, restWeiss, s.Rest_weiss, "Weiß");
  announceTimeUsedUp(Lb_Restzeit_schwarz_klein, restSchwarz, s.Rest_schwarz, "Schwarz");
  // Also emitted during a delay, then with equal values before and after; a receiver must not
  // assume that the clock moved.
  if (s.Am_Zug == kWeiss) Q_EMIT ticked(kWeiss, restWeiss, s.Rest_weiss, s.Erlaubt_weiss);
  if (s.Am_Zug == kSchwarz) Q_EMIT ticked(kSchwarz, restSchwarz, s.Rest_schwarz, s.Erlaubt_schwarz);
}

void TForm2::Timer_zugTimer() {
  Spielstand& s = S();
  // Only the mover's count grows, and not during a delay. The other side's count keeps the length
  // of its last move until showSideToMove sets it to 0 at its next turn.
  if (s.Bronstein_Rest <= 0) {
    if (s.Am_Zug == kWeiss) s.Zugzeit_weiss = wrapAdd(s.Zugzeit_weiss, 1);
    if (s.Am_Zug == kSchwarz) s.Zugzeit_schwarz = wrapAdd(s.Zugzeit_schwarz, 1);
  }
  Zeiten_inString_zur_Laufzeit_Auswerten_Anzeigen();
  Kleine_rote_Einzelzugwarnung();
}

void TForm2::Timer_BronsteinTimer() {
  Spielstand& s = S();
  // Counts down the delay that startClocks loaded; the other two timers charge nobody while it is
  // above 0. A delay of 3 shows 2, then 1, and the third tick stops this timer and releases the
  // clocks.
  s.Bronstein_Rest = wrapSub(s.Bronstein_Rest, 1);
  if (s.Bronstein_Rest >= 1) {
    setColor(Pn_Bronstein, kHeldColor);
    Lb_Bron_Pause1->setVisible(true);
    Lb_Bron_Pause2->setVisible(true);
    QString rest;
    Sek_Anzeige(s.Bronstein_Rest, rest);
    const QString notice = QStringLiteral("\"Bronstein-Pause\":  ( ") + rest + QStringLiteral(" )");
    Lb_Bron_Pause1->setText(notice);
    Lb_Bron_Pause2->setText(notice);
  } else {
    Timer_Bronstein->setEnabled(false);
    // A tick that arrives with the rest already at 0 makes it -1; this brings it back to 0 before
    // it is displayed.
    s.Bronstein_Rest = 0;
    Lb_Bron_Pause1->setVisible(false);
    Lb_Bron_Pause2->setVisible(false);
    setColor(Pn_Bronstein, kBronsteinIdle);
  }
  Sek_Anzeige(s.Bronstein_Rest, s.Zeit_Text);
  Lb_Bronstein_zaehlen->setText(s.Zeit_Text);
}

// Rewrites every time display and the phase display from the game state.
void TForm2::Zeiten_inString_zur_Laufzeit_Auswerten_Anzeigen() {
  Spielstand& s = S();
  // Formats once and writes the same text to each label. Zeit_Text is shared scratch space, so its
  // earlier content is lost.
  const auto show = [&](std::int32_t seconds, std::initializer_list<TLabel*> labels) {
    Sek_Anzeige(seconds, s.Zeit_Text);
    for (TLabel* l : labels)
      l->setText(s.Zeit_Text);
  };
  show(s.Spieldauer, {Lb_Spieldauer_gesamt_gross});
  Lb_Zuege_gross->setText(QString::number(s.Zugnummer));
  show(s.Gesamt_weiss, {L_weiss_ges2, L_weiss_ges1});
  show(s.Gesamt_schwarz, {L_schw_ges2, L_schwa_ges1});
  show(s.Erlaubt_weiss, {Lb_akt_Gesamtzeit_PH_weiss_mitte, Lb_akt_Gesamtzeit_PH_weiss_links});
  show(s.Erlaubt_schwarz,
       {Lb_akt_Gesamtzeit_PH_schwarz_mitte, Lb_akt_Gesamtzeit_PH_schwarz_rechts});
  // A remaining time at or below zero shows as used up instead of a time.
  const auto showRest = [&](std::int32_t rest, TLabel* small, TLabel* large) {
    if (rest > 0) return show(rest, {small, large});
    small->setText(kTimeUsedUp);
    large->setText(kTimeUsedUp);
  };
  showRest(s.Rest_weiss, Lb_Restzeit_weiss_klein, Lb_Rest_weiss_gross);
  showRest(s.Rest_schwarz, Lb_Restzeit_schwarz_klein, Lb_Rest_schwarz_gross);
  show(s.Zugzeit_weiss, {Lb_Spielzeit_aktuell_proZug_weiss});
  show(s.Zugzeit_schwarz, {Lb_Spielzeit_aktuell_proZug_schwarz});

  // The phase display. Phase 1 is shown only while both players still have time.
  const std::int32_t moves = wrapAdd(wrapAdd(s.Zuege_Ph1, s.Zuege_Ph2), s.Zuege_Ph3);
  // When a side runs out of time in phase 1, the block below is skipped and the phase title and
  // colours stay as last drawn.
  const bool phase1 = s.Spielphase == 1 && s.Rest_weiss > 0 && s.Rest_schwarz > 0;
  // The test limits k to the playing phases, which keeps k - 1 inside the three-element arrays
  // below: phase 2 reads index 1.
  if (moves != 0 && (phase1 || (s.Spielphase > 1 && isPlayingPhase(s.Spielphase)))) {
    const int k = s.Spielphase;
    setColor(Lb_PH_1, k == 1 ? kRunningColor : kReadyColor);
    setColor(Lb_PH_2, k == 2 ? kRunningColor : kReadyColor);
    setColor(Lb_PH_3, k == 3 ? kRunningColor : kReadyColor);
    static const QString kPhaseTitles[] = {QStringLiteral("Züge in dieser 1. Spielphase:"),
                                           QStringLiteral("Züge in dieser 2. Spielphase:"),
                                           QStringLiteral("Züge in dieser 3. Spielphase:")};
    Lb_Spielphaseanzeige->setText(kPhaseTitles[k - 1]);
    const std::int32_t counts[] = {s.Zuege_Ph1, s.Zuege_Ph2, s.Zuege_Ph3};
    Lb_maxzug->setText(QString::number(counts[k - 1]));
    Farbwarnung_anzeigen();
  }
  // Lb_maxzug is not touched here and keeps the dashes that switchToWhite wrote.
  if (s.Spielphase == kAllPhasesDone) {
    for (TLabel* l : {Lb_PH_1, Lb_PH_2, Lb_PH_3})
      setColor(l, kAlarmColor);
    Lb_Spielphaseanzeige->setText(QStringLiteral("Alle Spielphasen sind durchlaufen!"));
  }
  // A later phase is news; an earlier one (a new game, a take-back) is only remembered.
  if (s.Spielphase != announcedPhase_) {
    // Going from 1 to 2 is announced. A take-back to 1 is stored silently, so reaching 2 again is
    // announced again.
    if (s.Spielphase > announcedPhase_) announcePhase(Lb_Spielphaseanzeige, s.Spielphase);
    announcedPhase_ = s.Spielphase;
  }
}

// The side panels of a player whose time is used up turn red, once Black has moved.
void TForm2::Farbwarnung_anzeigen() {
  const Spielstand& s = S();
  // Until Black has completed a move, the panels keep the colours they have.
  if (s.Zuege_schwarz <= 0) return;
  // The colour is chosen afresh each time, so a side whose time rises above 0 again, by the
  // hourglass or a correction, gets its normal colour back.
  const TColor white = s.Rest_weiss <= 0 ? kAlarmColor : kWhiteSideColor;
  setColor(Pn_Weiss_Mitte, white);
  setColor(Pn_WeissBig_oben, white);
  const TColor black = s.Rest_schwarz <= 0 ? kAlarmColor : kBlackSideColor;
  setColor(Pn_Schwarz_Mitte, black);
  setColor(Pn_SchwarzBig_oben, black);
}

// The per-move warning shows for the first 60 seconds after the limit is reached.
void TForm2::Kleine_rote_Einzelzugwarnung() {
  const Spielstand& s = S();
  const std::int32_t e = s.Einzelzug_Zeit;
  // A limit of 0 means no warning; without this return it would show during the first 60 seconds
  // of every move.
  if (e == 0) return;
  const auto warn = [e](TMemo* memo, std::int32_t zugzeit) {
    // With a limit of 30 the warning shows from 30 to 89 and is put away at 90.
    if (e <= zugzeit && zugzeit <= wrapAdd(e, 59)) {
      // Read before unpark brings the memo out, so that a warning already on screen is not
      // announced again at each tick.
      const bool appears = memo->isHidden();
      unpark(memo, QPoint(4, 4));
      if (appears) announce(memo, memo->toPlainText().simplified());
    } else {
      // Also reached below the limit, so the warning goes away once the side's count restarts at 0
      // on its next turn.
      park(memo, ParkingPlace::Einzelzugwarnung_vorbei);
    }
  };
  warn(MM_Zeitvorgabe_weiss, s.Zugzeit_weiss);
  warn(MM_Zeitvorgabe_schwarz, s.Zugzeit_schwarz);
}
