// SPDX-License-Identifier: GPL-3.0-or-later
#include <initializer_list>
#include <utility>

#include "core/move_record.h"
#include "support/clock_fixture.h"
#include "toolkit/colors.h"
#include "window/game_colors.h"

namespace {
// Drives the clock window through games of presses and timer ticks and checks the state, the
// labels, the colours and the recorded lines after them. Through the shared fixture, f() reaches
// the window and s() the game state. A press hands the turn to the other side and sets a short
// lock; ticks let seconds pass. The steps of a test build on one another, so an expected number
// holds only for the presses and ticks before it.
const QString kWhiteCaption = QStringLiteral("am Zug ist Weiß    -> weiter mit [Enter][Leertaste]");
const QString kBlackCaption = QStringLiteral("am Zug ist Schwarz -> weiter mit [Enter][Leertaste]");
}  // namespace

// The standard switch and the clock ticks, driven by the space bar and by fired timer ticks.
class StandardSwitch : public ClockTest {
 protected:
  // Parses the newest line of the record list. The list must not be empty: with a count of 0 this
  // would ask for line -1.
  MoveRecord lastRecord() { return parseRecord(f().ListBx->line(f().ListBx->count() - 1)); }
};

// Follows three presses: the first starts White, the second charges White's 7 seconds and hands
// over to Black, the third opens move 2.
TEST_F(StandardSwitch, FirstPressWithDefaultsStartsWhiteAndRecordsIt) {
  key(Qt::Key_Space);

  // Am_Zug is 1 while White is to move and 2 while Black is.
  EXPECT_EQ(s().Am_Zug, 1);
  EXPECT_EQ(s().Zugnummer, 1);
  // A move is counted for the side whose turn a press ends. The first press ends no turn, so both
  // counts stay 0.
  EXPECT_EQ(s().Zuege_weiss, 0);
  EXPECT_EQ(s().Zuege_schwarz, 0);
  EXPECT_EQ(s().Spielphase, 1);
  // 1800 seconds are 30 minutes, hence 30:00 in the four labels below.
  EXPECT_EQ(s().Rest_weiss, 1800);
  EXPECT_EQ(s().Rest_schwarz, 1800);
  for (TLabel* l : {f().Lb_Rest_weiss_gross, f().Lb_Restzeit_weiss_klein, f().Lb_Rest_schwarz_gross,
                    f().Lb_Restzeit_schwarz_klein})
    EXPECT_EQ(l->text(), "30:00") << l->objectName().toStdString();
  EXPECT_EQ(f().Lb_maxzug->text(), "40");
  EXPECT_EQ(f().Lb_Inkr_Anz_weiss->text(), "0");
  EXPECT_EQ(color(f().Pn_W), clLime);
  EXPECT_EQ(color(f().Pn_S), clRed);
  // The lower big panel is lime for the side to move. At rest it is silver for Black and, after
  // the second press, white for White.
  EXPECT_EQ(color(f().Pn_WeissBig_unten), clLime);
  EXPECT_EQ(color(f().Pn_SchwarzBig_unten), clSilver);
  EXPECT_EQ(fontColor(f().Lb_Spielzeit_aktuell_proZug_weiss), clBlue);
  EXPECT_EQ(fontColor(f().Lb_Spielzeit_aktuell_proZug_schwarz), clGray);
  EXPECT_EQ(f().FormColor(), kFormColorWhiteToMove);
  EXPECT_EQ(f().BtStart->text(), kWhiteCaption);
  EXPECT_FALSE(f().Bt_Zeitvorgaben->isEnabled());
  EXPECT_TRUE(f().Time_gesamt->isActive());
  EXPECT_TRUE(f().Timer_zug->isActive());

  // The first record and history line.
  const QString first = QStringLiteral(
      "    1    1    0    0         0         0         0      1800      1800      1800      1800"
      "         0");
  ASSERT_EQ(f().ListBx->count(), 1);
  EXPECT_EQ(f().ListBx->line(0), first);
  EXPECT_EQ(f().Ed_Rue->text(), first);
  EXPECT_EQ(f().ListBo->line(0), "Zug:    1 -> Weiss     (0:00)");
  // The chosen row counts from 0 and follows the newest line, so the second press takes it to 1.
  EXPECT_EQ(f().gewaehlte_Zeile(), 0);
  EXPECT_TRUE(f().Bt_Spiel_zuruecksetzen->isEnabled());

  // The switch lock holds until its timer fires.
  EXPECT_EQ(s().Zugsperre, 1);
  EXPECT_FALSE(f().BtStart->isEnabled());
  EXPECT_EQ(color(f().Pn_gelb), clRed);
  EXPECT_TRUE(f().Timer_rot_Zugpause->isActive());
  // The lock is set for 800 ms; firing its timer by hand ends it without a wait.
  EXPECT_EQ(f().Timer_rot_Zugpause->interval(), 800);
  tick(f().Timer_rot_Zugpause);
  EXPECT_EQ(s().Zugsperre, 0);
  EXPECT_TRUE(f().BtStart->isEnabled());
  EXPECT_EQ(color(f().Pn_gelb), clYellow);
  EXPECT_FALSE(f().Timer_rot_Zugpause->isActive());

  // White thinks for 7 seconds; the clock charges White only.
  think(7);
  EXPECT_EQ(s().Spieldauer, 7);
  EXPECT_EQ(s().Gesamt_weiss, 7);
  // 1800 - 7 = 1793 seconds, shown below as 29:53. Black's 1800 must not move meanwhile.
  EXPECT_EQ(s().Rest_weiss, 1793);
  EXPECT_EQ(s().Rest_schwarz, 1800);
  EXPECT_EQ(s().Zugzeit_weiss, 7);
  EXPECT_EQ(f().Lb_Spieldauer_gesamt_gross->text(), "0:07");
  EXPECT_EQ(f().L_weiss_ges1->text(), "0:07");
  EXPECT_EQ(f().L_weiss_ges2->text(), "0:07");
  EXPECT_EQ(f().Lb_Rest_weiss_gross->text(), "29:53");
  EXPECT_EQ(f().Lb_Restzeit_weiss_klein->text(), "29:53");
  EXPECT_EQ(f().Lb_Rest_schwarz_gross->text(), "30:00");
  EXPECT_EQ(f().Lb_Spielzeit_aktuell_proZug_weiss->text(), "0:07");

  // The lock was lifted above, so this press counts as a switch.
  key(Qt::Key_Space);
  // Against the first record, the side to move is now 2 and White has 1 move. The two 7s are the
  // game's duration and White's used time, and White's remaining time is 1793, while the time
  // allowed stays 1800.
  EXPECT_EQ(f().ListBx->line(1),
            "    1    2    1    0         7         7         0      1800      1800      1793"
            "      1800         0");
  EXPECT_EQ(f().ListBo->line(1), "Zug:    1 -> Schwarz (0:07)");
  EXPECT_EQ(f().gewaehlte_Zeile(), 1);
  EXPECT_EQ(s().Am_Zug, 2);
  EXPECT_EQ(s().Zuege_weiss, 1);
  EXPECT_EQ(f().Lb_Zuege_weiss->text(), "1");
  EXPECT_EQ(color(f().Pn_W), clRed);
  EXPECT_EQ(color(f().Pn_S), clLime);
  EXPECT_EQ(color(f().Pn_WeissBig_unten), clWhite);
  EXPECT_EQ(color(f().Pn_SchwarzBig_unten), clLime);
  EXPECT_EQ(fontColor(f().Lb_Spielzeit_aktuell_proZug_weiss), clGray);
  EXPECT_EQ(fontColor(f().Lb_Spielzeit_aktuell_proZug_schwarz), clBlue);
  EXPECT_EQ(f().FormColor(), kFormColorBlackToMove);
  EXPECT_EQ(f().BtStart->text(), kBlackCaption);

  // The third press begins move 2.
  tick(f().Timer_rot_Zugpause);
  // Without the tick before it, this press would fall within the second press's lock and change no
  // counter.
  move();
  EXPECT_EQ(s().Am_Zug, 1);
  // The move number rises when Black's turn ends, not with each press.
  EXPECT_EQ(s().Zugnummer, 2);
  EXPECT_EQ(s().Zuege_weiss, 1);
  EXPECT_EQ(s().Zuege_schwarz, 1);
  EXPECT_EQ(f().Lb_Zuege_gross->text(), "2");
  EXPECT_EQ(f().Lb_Zuege_schwarz->text(), "1");
}

// The increment is added to the side whose turn the press ends, both to its remaining and to its
// allowed time.
TEST_F(StandardSwitch, IncrementIsCreditedToThePlayerWhoCompletedTheMove) {
  settings({{f().Ed_Inkrement_Ph_1, "30"}});
  ASSERT_EQ(s().Inkrement_Ph1, 30);

  move();
  // The first press completes no move, so nothing is credited yet.
  EXPECT_EQ(s().Rest_weiss, 1800);
  EXPECT_EQ(s().Rest_schwarz, 1800);
  EXPECT_EQ(s().Erlaubt_schwarz, 1800);
  EXPECT_EQ(f().Lb_Inkr_Anz_weiss->text(), "30");
  EXPECT_EQ(f().Lb_Inkr_Anz_schwarz->text(), "30");

  think(10);
  EXPECT_EQ(s().Rest_weiss, 1790);
  move();
  // 1800 - 10 + 30 = 1820. The allowed time ignores the 10 seconds used: 1800 + 30 = 1830, shown
  // as 30:30.
  EXPECT_EQ(s().Rest_weiss, 1820);
  EXPECT_EQ(s().Erlaubt_weiss, 1830);
  EXPECT_EQ(s().Rest_schwarz, 1800);
  EXPECT_EQ(f().Lb_Rest_weiss_gross->text(), "30:20");
  EXPECT_EQ(f().Lb_akt_Gesamtzeit_PH_weiss_mitte->text(), "30:30");

  think(5);
  EXPECT_EQ(s().Rest_schwarz, 1795);
  move();
  // 1795 + 30 = 1825; White's 1820 stays, as this press ends Black's turn only.
  EXPECT_EQ(s().Rest_schwarz, 1825);
  EXPECT_EQ(s().Erlaubt_schwarz, 1830);
  EXPECT_EQ(s().Rest_weiss, 1820);
  EXPECT_EQ(s().Zugnummer, 2);
  EXPECT_EQ(f().Lb_akt_Gesamtzeit_PH_schwarz_rechts->text(), "30:30");
}

// Plays through phases of 2, 1 and 1 moves without using any time, so that each change in the
// times comes from a phase's grant alone.
TEST_F(StandardSwitch, PhasesGrantTheirTimeWithAndWithoutCarryOver) {
  // Each box decides what happens on leaving its phase: leaving phase 1 keeps the unused time,
  // leaving phase 2 drops it.
  f().Chk_Dat_Ph1->setChecked(true);
  f().Chk_Dat_Ph2->setChecked(false);
  settings({{f().Ed_Zuege__Vorgabe_Ph_1, "2"},
            {f().Ed_Zuege_Vorgabe_Ph_2, "1"},
            {f().Ed_Zuege_Vorgabe_Ph_3, "1"},
            {f().Ed_Zeit_erlaubt_Ph1, "60"},
            {f().Ed_Zeit_erlaubt_Ph2, "30"},
            {f().Ed_Zeit_erlaubt_Ph3, "20"}});

  // What one press must leave behind. The last two are texts because they turn into "--" once no
  // phase is left.
  struct Press {
    int zugnummer;
    int phase;
    int restWeiss;
    int erlaubtWeiss;
    int restSchwarz;
    int erlaubtSchwarz;
    const char* maxzug;
    const char* increment;
  };
  // A side enters a phase when it gets the move, so Black lags White by one press. Press 5 gives
  // White 60 + 30 = 90 while Black still has 60; press 7 gives White 20, not 90 + 20 = 110.
  const Press presses[] = {
      {1, 1, 60, 60, 60, 60, "2", "0"},        // 1st: White begins
      {1, 1, 60, 60, 60, 60, "2", "0"},        // 2nd
      {2, 1, 60, 60, 60, 60, "2", "0"},        // 3rd
      {2, 1, 60, 60, 60, 60, "2", "0"},        // 4th
      {3, 2, 90, 90, 60, 60, "1", "0"},        // 5th: phase 2, White's time carried over
      {3, 2, 90, 90, 90, 90, "1", "0"},        // 6th: the same for Black
      {4, 3, 20, 20, 90, 90, "1", "0"},        // 7th: phase 3 without carry-over
      {4, 3, 20, 20, 20, 20, "1", "0"},        // 8th
      {5, 4, 999, 999, 20, 20, "--", "--"},    // 9th: all phases passed
      {5, 4, 999, 999, 999, 999, "--", "--"},  // 10th
  };
  int n = 0;
  for (const Press& p : presses) {
    // Names the press, counted from 1, in the message of a failed check.
    SCOPED_TRACE(testing::Message() << "press " << ++n);
    move();
    EXPECT_EQ(s().Zugnummer, p.zugnummer);
    EXPECT_EQ(s().Spielphase, p.phase);
    EXPECT_EQ(s().Rest_weiss, p.restWeiss);
    EXPECT_EQ(s().Erlaubt_weiss, p.erlaubtWeiss);
    EXPECT_EQ(s().Rest_schwarz, p.restSchwarz);
    EXPECT_EQ(s().Erlaubt_schwarz, p.erlaubtSchwarz);
    EXPECT_EQ(f().Lb_maxzug->text(), p.maxzug);
    EXPECT_EQ(f().Lb_Inkr_Anz_weiss->text(), p.increment);
    EXPECT_EQ(f().Lb_Inkr_Anz_schwarz->text(), p.increment);
  }
  EXPECT_EQ(color(f().Lb_PH_1), clRed);
  EXPECT_EQ(color(f().Lb_PH_2), clRed);
  EXPECT_EQ(color(f().Lb_PH_3), clRed);
  EXPECT_EQ(f().Lb_Spielphaseanzeige->text(), "Alle Spielphasen sind durchlaufen!");

  // After the last phase every own move begins with 999 again, whatever was used.
  think(100);
  // Black has the move after the tenth press: 999 - 100 = 899.
  EXPECT_EQ(s().Rest_schwarz, 899);
  move();
  EXPECT_EQ(s().Rest_weiss, 999);
  // Ending its turn does not refill Black's time; that happens when Black gets the move again.
  EXPECT_EQ(s().Rest_schwarz, 899);
  move();
  EXPECT_EQ(s().Rest_schwarz, 999);
}

// With one move each in phases 1 and 2, moves 1, 2 and 3 fall into phases 1, 2 and 3. Lime marks
// the current phase, yellow the others.
TEST_F(StandardSwitch, PhaseDisplayFollowsTheMoveNumber) {
  settings({{f().Ed_Zuege__Vorgabe_Ph_1, "1"}, {f().Ed_Zuege_Vorgabe_Ph_2, "1"}});
  struct Shown {
    TColor ph1, ph2, ph3;
    const char* line;
  };
  const Shown phases[] = {
      {clLime, clYellow, clYellow, "Züge in dieser 1. Spielphase:"},
      {clYellow, clLime, clYellow, "Züge in dieser 2. Spielphase:"},
      {clYellow, clYellow, clLime, "Züge in dieser 3. Spielphase:"},
  };
  for (const Shown& p : phases) {
    SCOPED_TRACE(p.line);
    move();  // White
    EXPECT_EQ(color(f().Lb_PH_1), p.ph1);
    EXPECT_EQ(color(f().Lb_PH_2), p.ph2);
    EXPECT_EQ(color(f().Lb_PH_3), p.ph3);
    EXPECT_EQ(f().Lb_Spielphaseanzeige->text(), QString::fromUtf8(p.line));
    // Leaves Black to move, so that the first press of the next round opens a new move.
    move();  // Black
  }
}

// A refused press still adds a line to both lists, with the times as they stand, but the turn and
// the move counts stay.
TEST_F(StandardSwitch, APressWithinTheLockIsRecordedButChangesNoCounter) {
  // The lock is off again after move(), so the next press is accepted; the bare key press then
  // leaves its own lock on.
  move();
  key(Qt::Key_Space);  // Black to move, the lock holds
  const MoveRecord accepted = lastRecord();
  think(3);

  key(Qt::Key_Space);
  // Two accepted presses and the refused one. Row 2 is read below, so a missing line must end the
  // test.
  ASSERT_EQ(f().ListBx->count(), 3);
  ASSERT_EQ(f().ListBo->count(), 3);
  const MoveRecord refused = lastRecord();
  EXPECT_EQ(refused.Zugnummer, accepted.Zugnummer);
  EXPECT_EQ(refused.Am_Zug, 2);
  EXPECT_EQ(refused.Zuege_weiss, accepted.Zuege_weiss);
  EXPECT_EQ(refused.Zuege_schwarz, accepted.Zuege_schwarz);
  // The clock ran on during the lock, so the refused record differs from the accepted one in its
  // times.
  EXPECT_EQ(refused.Spieldauer, accepted.Spieldauer + 3);
  EXPECT_EQ(s().Am_Zug, 2);
  EXPECT_EQ(s().Zugzeit_schwarz, 3);  // the per-move time was not restarted
  EXPECT_EQ(f().BtStart->text(), kBlackCaption);
  EXPECT_EQ(f().ListBo->line(2), "Zug:    1 -> Schwarz (0:03)");
  EXPECT_EQ(f().gewaehlte_Zeile(), 2);
}

// During the delay only the game's duration counts; the mover's used, remaining and per-move times
// stand still.
TEST_F(StandardSwitch, BronsteinDelayHoldsTheMoversClock) {
  settings({{f().Ed_Bronstein__Zeitvorgabe, "3"}});
  ASSERT_EQ(s().Bronstein_Zeit, 3);
  move();
  EXPECT_EQ(s().Bronstein_Rest, 3);
  EXPECT_TRUE(f().Timer_Bronstein->isActive());

  struct Second {
    const char* notice;  // nullptr: notices hidden
    const char* counter;
    TColor panel;
  };
  // The delay starts at 3, so the first second already shows 0:02. At 0 the notices go and the
  // panel takes its idle colour.
  const Second seconds[] = {
      {"\"Bronstein-Pause\":  ( 0:02 )", "0:02", clRed},
      {"\"Bronstein-Pause\":  ( 0:01 )", "0:01", clRed},
      {nullptr, "0:00", kBronsteinIdle},
  };
  int second = 0;
  for (const Second& e : seconds) {
    // This also advances the count that the game's duration is compared with below.
    SCOPED_TRACE(++second);
    // The clock must tick before the delay does. In the third round the other order would end the
    // delay first and charge White that second.
    think(1);
    tick(f().Timer_Bronstein);
    for (TLabel* l : {f().Lb_Bron_Pause1, f().Lb_Bron_Pause2}) {
      // Asks for the label's own hidden flag, which does not depend on whether its parents are
      // shown.
      EXPECT_EQ(l->isHidden(), e.notice == nullptr) << l->objectName().toStdString();
      if (e.notice) {
        EXPECT_EQ(l->text(), QString::fromUtf8(e.notice));
      }
    }
    EXPECT_EQ(f().Lb_Bronstein_zaehlen->text(), e.counter);
    EXPECT_EQ(color(f().Pn_Bronstein), e.panel);
    EXPECT_EQ(s().Spieldauer, second);
    EXPECT_EQ(s().Gesamt_weiss, 0);
    EXPECT_EQ(s().Rest_weiss, 1800);
    EXPECT_EQ(s().Zugzeit_weiss, 0);
  }
  EXPECT_FALSE(f().Timer_Bronstein->isActive());
  EXPECT_EQ(s().Bronstein_Rest, 0);

  // Once the delay is over, the mover's clock runs.
  think(1);
  // Four seconds of play less three of delay leave 1 second charged to White.
  EXPECT_EQ(s().Spieldauer, 4);
  EXPECT_EQ(s().Gesamt_weiss, 1);
  EXPECT_EQ(s().Rest_weiss, 1799);
  EXPECT_EQ(s().Zugzeit_weiss, 1);

  // The next switch starts a fresh delay for Black.
  move();
  EXPECT_EQ(s().Bronstein_Rest, 3);
  EXPECT_TRUE(f().Timer_Bronstein->isActive());
  // The delay timer is not fired here, so the delay stays at 3 and neither second is charged to
  // Black.
  think(2);
  EXPECT_EQ(s().Rest_schwarz, 1800);
  EXPECT_EQ(s().Gesamt_schwarz, 0);
}

// The remaining time is counted on below zero, while its labels show the face from 0 downwards
// instead of a time.
TEST_F(StandardSwitch, UsedUpTimeShowsASadFaceAndGoesOnNegative) {
  settings({{f().Ed_Zeit_erlaubt_Ph1, "0:03"}});
  move();
  struct Shown {
    int rest;
    const char* text;
  };
  // Five ticks from 3 seconds. The face comes at exactly 0, not first at -1.
  const Shown shown[] = {{2, "0:02"}, {1, "0:01"}, {0, ":-("}, {-1, ":-("}, {-2, ":-("}};
  for (const Shown& e : shown) {
    SCOPED_TRACE(e.rest);
    tick(f().Time_gesamt);
    EXPECT_EQ(s().Rest_weiss, e.rest);
    EXPECT_EQ(f().Lb_Rest_weiss_gross->text(), e.text);
    EXPECT_EQ(f().Lb_Restzeit_weiss_klein->text(), e.text);
    EXPECT_EQ(f().Lb_Rest_schwarz_gross->text(), "0:03");
  }
  EXPECT_TRUE(f().Time_gesamt->isActive());  // nothing stops the clock
}

// Overstepping turns a side's panels red only once Black has completed a move; an overstep from
// before that shows from then on.
TEST_F(StandardSwitch, ColourWarningStartsOnlyAfterBlacksFirstMove) {
  // Phase 1 of one move with 3 seconds, then 60 seconds for phase 2.
  settings({{f().Ed_Zuege__Vorgabe_Ph_1, "1"},
            {f().Ed_Zeit_erlaubt_Ph1, "3"},
            {f().Ed_Zeit_erlaubt_Ph2, "60"}});
  // Each side has two panels that must agree. Without a warning White's are white and Black's
  // silver.
  const auto expectPanels = [this](TColor white, TColor black) {
    EXPECT_EQ(color(f().Pn_Weiss_Mitte), white);
    EXPECT_EQ(color(f().Pn_WeissBig_oben), white);
    EXPECT_EQ(color(f().Pn_Schwarz_Mitte), black);
    EXPECT_EQ(color(f().Pn_SchwarzBig_oben), black);
  };

  move();
  tick(f().Time_gesamt, 5);  // White overstepped before Black has moved
  // 3 - 5 = -2, overstepped, yet the panels keep their resting colours.
  EXPECT_EQ(s().Rest_weiss, -2);
  expectPanels(clWhite, clSilver);
  move();
  tick(f().Time_gesamt, 5);
  EXPECT_EQ(s().Rest_schwarz, -2);
  expectPanels(clWhite, clSilver);

  move();  // move 2, phase 2: White gets 60 s; Black has completed a move
  // The new phase starts at 60, not at -2 + 60 = 58: the overstepped time is not carried over.
  EXPECT_EQ(s().Rest_weiss, 60);
  // Black's -2 from its first move turns its panels red now, although White is to move.
  expectPanels(clWhite, clRed);
  // Takes White to exactly 0, which is already enough for red.
  tick(f().Time_gesamt, 60);
  expectPanels(clRed, clRed);

  move();  // Black gets 60 s and its panels return to silver
  EXPECT_EQ(s().Rest_schwarz, 60);
  expectPanels(clRed, clSilver);
}

// The warning memo is moved to (4, 4) when the per-move time reaches 240 and parked again at 300.
TEST_F(StandardSwitch, PerMoveWarningShowsForSixtySecondsFromTheLimit) {
  // The tick counts below are built on this default: 239 is one second short of it, and 240 + 60 =
  // 300 ends the warning.
  ASSERT_EQ(s().Einzelzug_Zeit, 240);
  move();
  TMemo* white = f().MM_Zeitvorgabe_weiss;
  TMemo* black = f().MM_Zeitvorgabe_schwarz;

  tick(f().Timer_zug, 239);
  EXPECT_EQ(white->x(), leftOf(ParkingPlace::Einzelzugwarnung_vorbei));
  EXPECT_EQ(black->x(), leftOf(ParkingPlace::Einzelzugwarnung_vorbei));
  tick(f().Timer_zug);
  EXPECT_EQ(s().Zugzeit_weiss, 240);
  EXPECT_EQ(white->pos(), QPoint(4, 4));
  tick(f().Timer_zug, 59);
  EXPECT_EQ(s().Zugzeit_weiss, 299);
  EXPECT_EQ(white->pos(), QPoint(4, 4));
  tick(f().Timer_zug);
  EXPECT_EQ(white->x(), leftOf(ParkingPlace::Einzelzugwarnung_vorbei));

  // A warning stays while the opponent thinks, and goes with the player's next move.
  move();
  // Black is now 10 seconds past the limit, within the 60 seconds in which the warning shows.
  tick(f().Timer_zug, 250);
  move();
  tick(f().Timer_zug, 10);
  EXPECT_EQ(black->pos(), QPoint(4, 4));
  // White's 10 ticks leave Black's per-move time at 250, so nothing takes the memo away.
  EXPECT_EQ(s().Zugzeit_schwarz, 250);
  move();
  // The press alone does not move the memo; the first tick of Black's new turn parks it.
  EXPECT_EQ(black->pos(), QPoint(4, 4));
  tick(f().Timer_zug);
  EXPECT_EQ(black->x(), leftOf(ParkingPlace::Einzelzugwarnung_vorbei));
  EXPECT_EQ(white->x(), leftOf(ParkingPlace::Einzelzugwarnung_vorbei));
}
