// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/move_record.h"
#include "support/clock_fixture.h"
#include "toolkit/colors.h"
#include "window/game_colors.h"

// Pause through the P key, and the start press that ends a pause.
class Pausing : public ClockTest {
 protected:
  // Not the opposite of clocksStopped(): with just one of the two timers active both return false,
  // so a pause that stops or restarts half of the pair fails either check.
  bool clocksRun() { return f().Time_gesamt->isActive() && f().Timer_zug->isActive(); }
  bool clocksStopped() { return !f().Time_gesamt->isActive() && !f().Timer_zug->isActive(); }
};

// The Space press at the end proves that the ignored P left nothing behind: it starts White's
// clock at once instead of being taken as the end of a pause.
TEST_F(Pausing, PBeforeTheFirstPressDoesNothing) {
  key(Qt::Key_P);
  EXPECT_EQ(s().Pause_aktiv, 0);
  EXPECT_EQ(color(f().Pn_Pause), clLime);
  EXPECT_TRUE(clocksStopped());
  key(Qt::Key_Space);
  EXPECT_EQ(s().Am_Zug, 1);
  EXPECT_TRUE(clocksRun());
}

TEST_F(Pausing, PStopsTheClocksAndPAgainLetsThemRunOn) {
  move();
  // Each tick takes one from Rest_weiss, so four give 1796. The single tick after the pause gives
  // 1795, which shows that the pause itself cost no time.
  tick(f().Time_gesamt, 4);
  key(Qt::Key_P);
  EXPECT_EQ(s().Pause_aktiv, 1);
  EXPECT_TRUE(clocksStopped());
  EXPECT_EQ(color(f().Pn_Pause), clRed);
  EXPECT_EQ(color(f().Pn_gelb), clRed);
  EXPECT_EQ(s().Rest_weiss, 1796);

  key(Qt::Key_P);
  EXPECT_EQ(s().Pause_aktiv, 0);
  EXPECT_TRUE(clocksRun());
  EXPECT_EQ(color(f().Pn_Pause), clLime);
  EXPECT_EQ(color(f().Pn_gelb), kGelbDesign);
  EXPECT_EQ(s().Am_Zug, 1);
  tick(f().Time_gesamt);
  EXPECT_EQ(s().Rest_weiss, 1795);
  EXPECT_EQ(f().ListBx->count(), 1);  // pause itself leaves no record
}

TEST_F(Pausing, AStartPressDuringAPauseEndsItWithoutSwitching) {
  move();
  move();  // Black to move
  tick(f().Time_gesamt, 4);
  tick(f().Timer_zug, 4);
  key(Qt::Key_P);
  // Read before the Space press, so that the record this press adds at index 2 can be compared
  // with the last one from before the pause.
  const MoveRecord before = parseRecord(f().ListBx->line(1));

  BoxAnswers answers({QMessageBox::Ok});
  key(Qt::Key_Space);
  EXPECT_EQ(answers.texts(), QStringList{"Die Pause wird ohne Zugwechsel beendet!"});

  EXPECT_EQ(s().Pause_aktiv, 0);
  EXPECT_TRUE(clocksRun());
  EXPECT_EQ(color(f().Pn_Pause), clLime);
  EXPECT_EQ(color(f().Pn_gelb), kGelbDesign);
  EXPECT_EQ(s().Am_Zug, 2);
  EXPECT_EQ(s().Zugnummer, 1);
  EXPECT_EQ(s().Zuege_weiss, 1);
  EXPECT_EQ(s().Zuege_schwarz, 0);
  EXPECT_EQ(s().Zugzeit_schwarz, 4);  // the move goes on
  EXPECT_EQ(f().BtStart->text(), "am Zug ist Schwarz -> weiter mit [Enter][Leertaste]");
  // The lock starts as after any accepted press.
  EXPECT_EQ(s().Zugsperre, 1);
  EXPECT_FALSE(f().BtStart->isEnabled());
  EXPECT_TRUE(f().Timer_rot_Zugpause->isActive());

  ASSERT_EQ(f().ListBx->count(), 3);
  ASSERT_EQ(f().ListBo->count(), 3);
  const MoveRecord after = parseRecord(f().ListBx->line(2));
  EXPECT_EQ(after.Am_Zug, 2);
  EXPECT_EQ(after.Zugnummer, before.Zugnummer);
  EXPECT_EQ(after.Zuege_weiss, before.Zuege_weiss);
  EXPECT_EQ(after.Zuege_schwarz, before.Zuege_schwarz);
  // The four ticks given to each timer reappear here as the game's length and below as Black's
  // 0:04.
  EXPECT_EQ(after.Spieldauer, 4);
  EXPECT_EQ(f().ListBo->line(2), "Zug:    1 -> Schwarz (0:04)");

  // The next press after the lock switches as usual.
  tick(f().Timer_rot_Zugpause);
  key(Qt::Key_Space);
  EXPECT_EQ(s().Am_Zug, 1);
  EXPECT_EQ(s().Zugnummer, 2);
}

TEST_F(Pausing, TheLockEndsDuringAPauseWithoutEndingIt) {
  // A plain key press instead of move(), because the lock must still be on when P and the second
  // Space arrive.
  key(Qt::Key_Space);
  key(Qt::Key_P);
  EXPECT_EQ(s().Pause_aktiv, 1);
  EXPECT_EQ(color(f().Pn_gelb), clRed);

  // A press within the lock is refused before it could end the pause.
  BoxAnswers answers({});
  key(Qt::Key_Space);
  EXPECT_EQ(answers.seen(), 0);
  EXPECT_EQ(s().Pause_aktiv, 1);
  EXPECT_EQ(s().Am_Zug, 1);
  // The first press left one record and P leaves none, so the second record belongs to the refused
  // press.
  EXPECT_EQ(f().ListBx->count(), 2);

  tick(f().Timer_rot_Zugpause);
  // The end of the lock recolours Pn_gelb alone, to clYellow; kGelbDesign returns when the pause
  // ends, and Pn_Pause stays red until then.
  EXPECT_EQ(color(f().Pn_gelb), clYellow);
  EXPECT_EQ(color(f().Pn_Pause), clRed);
  EXPECT_EQ(s().Pause_aktiv, 1);
  EXPECT_EQ(s().Zugsperre, 0);
  EXPECT_TRUE(clocksStopped());
}

TEST_F(Pausing, ABronsteinDelayGoesOnDuringAPause) {
  f().Ed_Bronstein__Zeitvorgabe->setText("3");
  f().Alle_Vorgaben_einlesen();
  move();
  key(Qt::Key_P);
  EXPECT_TRUE(clocksStopped());
  // clocksStopped() doesn't look at this timer, so it needs its own check.
  EXPECT_TRUE(f().Timer_Bronstein->isActive());
}
