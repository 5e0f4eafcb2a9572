// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/convert.h"
#include "core/move_record.h"
#include "support/clock_fixture.h"
#include "support/records.h"

// --- reading a record into the running clock ---------------------------------------------------

class MoveRecordWindow : public ClockTest {
 protected:
  // A game in progress: three presses, time used on both sides.
  void playSomeMoves() {
    move();
    tick(f().Time_gesamt, 7);
    tick(f().Timer_zug, 7);
    move();
    tick(f().Time_gesamt, 5);
    tick(f().Timer_zug, 5);
    move();
    tick(f().Time_gesamt, 2);
    tick(f().Timer_zug, 2);
  }
};

TEST_F(MoveRecordWindow, ARecordWithALetterInField7ChangesNoValue) {
  playSomeMoves();
  const MoveRecord before = recordOf(s());
  const std::int32_t phase = s().Spielphase;
  const std::int32_t zugzeitWeiss = s().Zugzeit_weiss;
  const QString restShown = f().Lb_Rest_weiss_gross->text();

  key(Qt::Key_P);  // the clocks stand still while the players look back

  // Every other field differs from the game, so a partial reading would show.
  const MoveRecord other{9, 2, 9, 8, 900, 400, 500, 60, 60, 30, 30, 1};
  const QString bad = patched(buildRecord(other), 48, "5x");
  ASSERT_EQ(bad.mid(40, 10), QStringLiteral("       5x0"));
  f().Ed_Rue->setText(bad);
  EXPECT_THROW(f().gemerkten_Spielstand_uebernehmen(), EConvertError);
  EXPECT_EQ(recordOf(s()), before);

  // Reached from a button's handler, the failure ends the handler and is reported; the program
  // goes on with the game as it was.
  f().Bt_Spiel_zuruecksetzen->OnClick = [this] { f().gemerkten_Spielstand_uebernehmen(); };
  BoxAnswers answers({QMessageBox::Ok});
  f().Bt_Spiel_zuruecksetzen->click();
  EXPECT_EQ(answers.texts(), QStringList{"\"       5x0\" is an invalid integer"});
  EXPECT_EQ(recordOf(s()), before);
  EXPECT_EQ(s().Spielphase, phase);
  EXPECT_EQ(s().Zugzeit_weiss, zugzeitWeiss);
  EXPECT_EQ(f().Lb_Rest_weiss_gross->text(), restShown);
}

TEST_F(MoveRecordWindow, AWrittenRecordReadsBackIntoTheTwelveValuesOnly) {
  playSomeMoves();
  const QString first = f().ListBx->line(0);
  const std::int32_t zugzeitWeiss = s().Zugzeit_weiss;
  const std::int32_t zugzeitSchwarz = s().Zugzeit_schwarz;
  const QString spieldauerShown = f().Lb_Spieldauer_gesamt_gross->text();
  ASSERT_EQ(s().Spieldauer, 14);

  f().Ed_Rue->setText(first);
  f().gemerkten_Spielstand_uebernehmen();
  EXPECT_EQ(recordOf(s()), kFirst);
  EXPECT_EQ(buildRecord(recordOf(s())), first);
  // Per-move times are not part of a record, and the caller redraws.
  EXPECT_EQ(s().Zugzeit_weiss, zugzeitWeiss);
  EXPECT_EQ(s().Zugzeit_schwarz, zugzeitSchwarz);
  EXPECT_EQ(f().Lb_Spieldauer_gesamt_gross->text(), spieldauerShown);
}
