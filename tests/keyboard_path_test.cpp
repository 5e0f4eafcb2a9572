// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <functional>

#include "core/move_record.h"
#include "support/clock_fixture.h"
#include "support/notices.h"

// The keys that reach every panel: the take-back panel's own keys, I for the info panel and A
// for the announcement of the clocks, with what a screen reader reads of them.
class KeyboardPath : public ClockTest {
 protected:
  // Four presses with 3, 4 and 5 seconds of thought between them: four distinct history lines.
  void playFourMoves() {
    move();
    think(3);
    move();
    think(4);
    move();
    think(5);
    move();
  }
  bool takeBackShown() {
    return f().Pn_ZugRuecknahme->isVisible() && f().Pn_ZugRuecknahme->x() == 8;
  }
  QStringList heard() { return heardNotices(&f()); }
};

TEST_F(KeyboardPath, TakeBackOpensOnTheNewestLineAndTheArrowsHomeAndEndChooseLikeAClick) {
  playFourMoves();
  heard();
  key(Qt::Key_R);
  ASSERT_TRUE(takeBackShown());
  EXPECT_EQ(f().ListBo->currentRow(), 3);
  EXPECT_TRUE(f().ListBo->item(3)->isSelected());
  EXPECT_EQ(f().ListBo->line(3), "Zug:    2 -> Schwarz (0:12)");
  EXPECT_EQ(heard(), QStringList{});

  const struct {
    Qt::Key key;
    int row;
  } steps[] = {{Qt::Key_Up, 2},   {Qt::Key_Up, 1},  {Qt::Key_Home, 0}, {Qt::Key_Up, 0},
               {Qt::Key_Down, 1}, {Qt::Key_End, 3}, {Qt::Key_Down, 3}, {Qt::Key_Home, 0}};
  for (const auto& step : steps) {
    SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
    key(step.key);
    EXPECT_EQ(f().ListBo->currentRow(), step.row);
    EXPECT_TRUE(f().ListBo->item(step.row)->isSelected());
    EXPECT_EQ(f().Ed_Rue->text(), f().ListBx->line(step.row));
  }
  EXPECT_TRUE(takeBackShown());
  EXPECT_EQ(f().ListBo->count(), 4);
}

// Backspace restores the chosen state exactly as "Spiel zurücksetzen" does.
TEST_F(KeyboardPath, BackspaceRestoresTheChosenLine) {
  playFourMoves();
  const MoveRecord chosen = parseRecord(f().ListBx->line(1));
  key(Qt::Key_R);
  key(Qt::Key_Home);
  key(Qt::Key_Down);

  BoxAnswers answers({QMessageBox::Ok});
  key(Qt::Key_Backspace);
  windowManagerReturnsFocus();
  EXPECT_EQ(answers.texts(), QStringList{"Setzen Sie nun das Spiel mit der Leertaste fort!\r\n\r\n"
                                         "Schwarz zieht!    Zug: 1 -> Zeit: 0:03"});
  MoveRecord now = recordOf(s());
  EXPECT_EQ(now.Am_Zug, 1);
  now.Am_Zug = chosen.Am_Zug;
  EXPECT_EQ(now, chosen);
  EXPECT_FALSE(f().Time_gesamt->isActive());
  EXPECT_EQ(f().Pn_ZugRuecknahme->x(), leftOf(ParkingPlace::Pn_ZugRuecknahme_nach_Ruecknahme));
  EXPECT_EQ(f().BtStart->text(), "Schwarz zieht!  -> [Leertaste]");

  // Opened again, the panel stands on the restored line until the next press.
  key(Qt::Key_R);
  EXPECT_EQ(f().ListBo->currentRow(), 1);
  key(Qt::Key_Delete);
  key(Qt::Key_Space);
  key(Qt::Key_R);
  EXPECT_EQ(f().ListBo->currentRow(), 4);
}

// Delete cancels as "Abbrechen" does: a pause ends, the panel is parked.
TEST_F(KeyboardPath, DeleteCancelsAndEndsAPause) {
  move();
  key(Qt::Key_P);
  ASSERT_EQ(s().Pause_aktiv, 1);
  key(Qt::Key_R);
  key(Qt::Key_Delete);
  EXPECT_EQ(s().Pause_aktiv, 0);
  EXPECT_TRUE(f().Time_gesamt->isActive());
  EXPECT_TRUE(f().Timer_zug->isActive());
  EXPECT_EQ(f().Pn_ZugRuecknahme->x(), leftOf(ParkingPlace::Pn_ZugRuecknahme));
  EXPECT_FALSE(f().Pn_ZugRuecknahme->isVisible());
}

// Before the first press the panel has nothing to offer: it says so, and Backspace restores
// nothing (the restore button is disabled); Delete still cancels.
TEST_F(KeyboardPath, AnEmptyHistoryIsAnnouncedAndBackspaceRestoresNothing) {
  key(Qt::Key_R);
  EXPECT_EQ(heard(), QStringList{"Zugrücknahme: noch kein Zug"});
  for (Qt::Key k : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_Backspace})
    key(k);  // a box would fail the test
  EXPECT_TRUE(takeBackShown());
  EXPECT_EQ(heard(), QStringList{});
  EXPECT_EQ(s().Am_Zug, 0);
  key(Qt::Key_Delete);
  EXPECT_FALSE(f().Pn_ZugRuecknahme->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), f().BtStart);
}

// Without the panel these keys do nothing; with it, Space and Return still switch, and the
// press's line becomes the chosen one at once.
TEST_F(KeyboardPath, TakeBackKeysActOnlyOnTheOpenPanelAndSwitchingGoesOn) {
  playFourMoves();
  think(2);
  const MoveRecord before = recordOf(s());
  const QString current = f().Ed_Rue->text();
  for (Qt::Key k :
       {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_Backspace, Qt::Key_Delete}) {
    SCOPED_TRACE(QKeySequence(k).toString().toStdString());
    key(k);
    EXPECT_EQ(recordOf(s()), before);
    EXPECT_EQ(f().Ed_Rue->text(), current);
    EXPECT_FALSE(f().Pn_ZugRuecknahme->isVisible());
    EXPECT_TRUE(f().Time_gesamt->isActive());
  }

  key(Qt::Key_R);
  key(Qt::Key_Home);
  for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return}) {
    SCOPED_TRACE(QKeySequence(k).toString().toStdString());
    const std::int32_t side = s().Am_Zug;
    key(k);
    tick(f().Timer_rot_Zugpause);
    EXPECT_NE(s().Am_Zug, side);
    EXPECT_TRUE(takeBackShown());
    EXPECT_EQ(f().ListBo->currentRow(), f().ListBo->count() - 1);
    EXPECT_EQ(f().Ed_Rue->text(), f().ListBx->line(f().ListBo->count() - 1));
  }
  key(Qt::Key_Up);
  EXPECT_EQ(f().ListBo->currentRow(), 4);
}

// I opens the info panel, whose text is read out, and closes it again.
TEST_F(KeyboardPath, IOpensTheInfoPanelReadingItsTextAndCloses) {
  key(Qt::Key_I);
  EXPECT_TRUE(f().Pn_Info->isVisible());
  EXPECT_EQ(f().Pn_Info->pos(), f().Pn_Haupt->pos());
  const QStringList info = heard();
  ASSERT_EQ(info.size(), 1);
  EXPECT_TRUE(info[0].startsWith("Zugwacht Einfache Schachuhr (Version: "))
      << info[0].toStdString();
  EXPECT_TRUE(info[0].endsWith("wenn Ihnen \"Zugwacht\" gefällt!")) << info[0].toStdString();

  key(Qt::Key_I);
  EXPECT_FALSE(f().Pn_Info->isVisible());
  EXPECT_EQ(f().Pn_Info->x(), leftOf(ParkingPlace::Pn_Info));
  EXPECT_EQ(heard(), QStringList{});

  // The panel's own button closes it as well; the next I opens it again.
  key(Qt::Key_I);
  click(f().Bt_Info_Ende);
  EXPECT_FALSE(f().Pn_Info->isVisible());
  key(Qt::Key_I);
  EXPECT_TRUE(f().Pn_Info->isVisible());
}

// A announces whose clock runs and both remaining times, at any moment of a game.
TEST_F(KeyboardPath, AAnnouncesWhoseClockRunsAndBothRemainingTimes) {
  const struct {
    const char* when;
    std::function<void()> action;
    const char* heard;
  } steps[] = {
      {"before the first press", [] {}, "Die Uhren stehen. Weiß 30:00, Schwarz 30:00"},
      {"White thinks",
       [&] {
         move();
         think(750);
       },
       "Weiß am Zug. Weiß 17:30, Schwarz 30:00"},
      {"Black thinks",
       [&] {
         move();
         think(1255);
       },
       "Schwarz am Zug. Weiß 17:30, Schwarz 9:05"},
      {"pause", [&] { key(Qt::Key_P); }, "Pause. Weiß 17:30, Schwarz 9:05"},
      {"pause off", [&] { key(Qt::Key_P); }, "Schwarz am Zug. Weiß 17:30, Schwarz 9:05"},
      {"Black's time runs out", [&] { think(550); }, "Schwarz am Zug. Weiß 17:30, Schwarz -0:05"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.when);
    step.action();
    heard();
    key(Qt::Key_A);
    EXPECT_EQ(heard(), QStringList{QString::fromUtf8(step.heard)});
  }

  // After a take-back both clocks stand until the next press.
  key(Qt::Key_R);
  BoxAnswers answers({QMessageBox::Ok});
  key(Qt::Key_Backspace);
  windowManagerReturnsFocus();
  heard();
  key(Qt::Key_A);
  EXPECT_EQ(heard(), QStringList{"Die Uhren stehen. Weiß 17:30, Schwarz 30:00"});
}
