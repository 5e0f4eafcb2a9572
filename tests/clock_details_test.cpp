// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractEventDispatcher>

#include "support/clock_fixture.h"

namespace {
// Place of one of an object's timers in the order in which they fall due: a timer started
// afresh falls due after one started before it with the same period.
int dueRank(QObject* owner, int timerId) {
  const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(owner);
  for (int i = 0; i < timers.size(); ++i)
    if (timers[i].timerId == timerId) return i;
  return -1;
}
}  // namespace

// Details of the switch and the ticks that the larger scenarios do not show.
class ClockDetails : public ClockTest {};

// Every switch starts the per-move clock with a full period, while the game clock keeps its
// own: a reference timer started just before the press falls due before the per-move timer
// afterwards, but still after the game clock.
TEST_F(ClockDetails, ASwitchGivesThePerMoveTimerAFreshPeriod) {
  move();
  think(2);
  for (TTimer* t : {f().Timer_zug, f().Time_gesamt}) {
    SCOPED_TRACE(t->objectName().toStdString());
    const int reference = static_cast<QObject*>(t)->startTimer(t->interval(), Qt::PreciseTimer);
    ASSERT_LT(dueRank(t, t->timerId()), dueRank(t, reference));
    move();
    ASSERT_TRUE(t->isActive());
    if (t == f().Timer_zug)
      EXPECT_GT(dueRank(t, t->timerId()), dueRank(t, reference));
    else
      EXPECT_LT(dueRank(t, t->timerId()), dueRank(t, reference));
    static_cast<QObject*>(t)->killTimer(reference);
  }
}

// In phase 1 the phase display is rewritten on every tick while both players have time, and
// left alone once one of them has used it up.
TEST_F(ClockDetails, PhaseOneDisplayIsWrittenOnlyWhileBothHaveTime) {
  settings({{f().Ed_Zeit_erlaubt_Ph1, "0:05"}});
  move();
  ASSERT_EQ(s().Spielphase, 1);
  const QString marker = QStringLiteral("?");

  f().Lb_maxzug->setText(marker);
  think(1);
  EXPECT_EQ(f().Lb_maxzug->text(), "40");
  EXPECT_EQ(color(f().Lb_PH_1), clLime);

  think(4);
  ASSERT_EQ(s().Rest_weiss, 0);
  f().Lb_maxzug->setText(marker);
  setColor(f().Lb_PH_1, clWhite);
  think(1);
  EXPECT_EQ(f().Lb_maxzug->text(), marker);
  EXPECT_EQ(color(f().Lb_PH_1), clWhite);
  EXPECT_EQ(f().Lb_Rest_weiss_gross->text(), ":-(");
}

// A new game during a Bronstein delay leaves its timer running with nothing left to count:
// its next tick ends the delay at 0, not below.
TEST_F(ClockDetails, TheBronsteinCountdownEndsAtZero) {
  settings({{f().Ed_Bronstein__Zeitvorgabe, "0:05"}});
  move();
  tick(f().Timer_Bronstein, 2);
  ASSERT_EQ(s().Bronstein_Rest, 3);
  {
    BoxAnswers answers({QMessageBox::Yes});
    key(Qt::Key_N);
    ASSERT_EQ(answers.seen(), 1);
  }
  windowManagerReturnsFocus();
  ASSERT_EQ(s().Bronstein_Rest, 0);
  ASSERT_TRUE(f().Timer_Bronstein->isActive());

  tick(f().Timer_Bronstein);
  EXPECT_EQ(s().Bronstein_Rest, 0);
  EXPECT_EQ(f().Lb_Bronstein_zaehlen->text(), "0:00");
  EXPECT_FALSE(f().Timer_Bronstein->isActive());
  EXPECT_FALSE(f().Lb_Bron_Pause1->isVisible());
}
