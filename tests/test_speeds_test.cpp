// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/clock_fixture.h"

// The test speeds (F1, F2, F3) and the automatic moves (F8 on, F9 off).
class TestSpeeds : public ClockTest {
 protected:
  void expectIntervals(int clockMs, int lockMs) {
    EXPECT_EQ(f().Time_gesamt->interval(), clockMs);
    EXPECT_EQ(f().Timer_zug->interval(), clockMs);
    EXPECT_EQ(f().Timer_rot_Zugpause->interval(), lockMs);
    EXPECT_EQ(f().Timer_Bronstein->interval(), 1000);
    EXPECT_EQ(f().Timer_Zugfolge->interval(), 1050);
  }
};

// A speed changes only the pace of the following ticks: running clocks keep running and the
// seconds counted so far stay.
TEST_F(TestSpeeds, FunctionKeysSetTheIntervalsDuringAGame) {
  move();
  tick(f().Time_gesamt, 12);
  const struct {
    Qt::Key key;
    int clockMs;
    int lockMs;
  } speeds[] = {{Qt::Key_F3, 100, 100}, {Qt::Key_F2, 25, 25}, {Qt::Key_F1, 1000, 800}};
  for (const auto& e : speeds) {
    SCOPED_TRACE(e.clockMs);
    key(e.key);
    expectIntervals(e.clockMs, e.lockMs);
    EXPECT_TRUE(f().Time_gesamt->isActive());
    EXPECT_TRUE(f().Timer_zug->isActive());
    EXPECT_FALSE(f().Timer_Zugfolge->isActive());
    EXPECT_EQ(s().Spieldauer, 12);
    EXPECT_EQ(s().Rest_weiss, 1788);
  }
}

// The first automatic tick starts a game not yet begun, with White to move; every tick after
// the lock has ended hands the move over. The settings button stays enabled.
TEST_F(TestSpeeds, AutomaticMovesStartTheGameAndSwitch) {
  key(Qt::Key_F8);
  EXPECT_TRUE(f().Timer_Zugfolge->isActive());
  EXPECT_EQ(s().Am_Zug, 0);

  tick(f().Timer_Zugfolge);
  EXPECT_EQ(s().Am_Zug, 1);
  EXPECT_EQ(s().Zugnummer, 1);
  EXPECT_TRUE(f().Time_gesamt->isActive());
  EXPECT_EQ(f().ListBx->count(), 1);
  for (int side : {2, 1, 2}) {
    tick(f().Timer_rot_Zugpause);
    tick(f().Timer_Zugfolge);
    EXPECT_EQ(s().Am_Zug, side);
  }
  EXPECT_EQ(s().Zugnummer, 2);
  EXPECT_TRUE(f().Bt_Zeitvorgaben->isEnabled());
  EXPECT_TRUE(f().Timer_Zugfolge->isActive());
}

// A new game ends a test speed but not the automatic moves, which start the new game.
TEST_F(TestSpeeds, NewGameKeepsTheAutomaticMovesAtNormalSpeed) {
  key(Qt::Key_F8);
  key(Qt::Key_F2);
  tick(f().Timer_Zugfolge);
  tick(f().Timer_rot_Zugpause);
  tick(f().Timer_Zugfolge);
  ASSERT_EQ(s().Am_Zug, 2);

  {
    BoxAnswers answers({QMessageBox::Yes});
    key(Qt::Key_N);
    ASSERT_EQ(answers.seen(), 1);
  }
  EXPECT_EQ(s().Am_Zug, 0);
  expectIntervals(1000, 800);
  EXPECT_TRUE(f().Timer_Zugfolge->isActive());

  tick(f().Timer_Zugfolge);
  EXPECT_EQ(s().Am_Zug, 1);
  EXPECT_EQ(s().Zugnummer, 1);
  EXPECT_EQ(f().ListBx->count(), 1);
}

// F9 while the automatic moves are off changes nothing; once on, F9 stops them.
TEST_F(TestSpeeds, F9StopsTheAutomaticMovesAndIsHarmlessTwice) {
  BoxAnswers unexpected({});
  key(Qt::Key_F9);
  key(Qt::Key_F9);
  EXPECT_FALSE(f().Timer_Zugfolge->isActive());
  EXPECT_EQ(s().Am_Zug, 0);
  expectIntervals(1000, 800);

  key(Qt::Key_F8);
  tick(f().Timer_Zugfolge);
  key(Qt::Key_F9);
  key(Qt::Key_F9);
  EXPECT_FALSE(f().Timer_Zugfolge->isActive());
  EXPECT_EQ(s().Am_Zug, 1);
  EXPECT_TRUE(f().Time_gesamt->isActive());
  EXPECT_EQ(unexpected.seen(), 0);
  EXPECT_EQ(f().ListBx->count(), 1);
}
